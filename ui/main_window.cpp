// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "help/help_search.h"
#include "model/app_model.h"
#include "platform/platform_words.h"
#include "ui/about_dialog.h"
#include "ui/action_bar.h"
#include "ui/add_printer_dialog.h"
#include "ui/app_identity.h"
#include "ui/banner_view.h"
#include "ui/drop_zone_view.h"
#include "ui/help_dialog.h"
#include "ui/output_folder_box.h"
#include "ui/playlists_section.h"
#include "ui/printer_options_dialog.h"
#include "ui/printers_section.h"
#include "ui/share_dialog.h"
#include "ui/tab_order.h"
#include "ui/theme.h"
#include "ui/thumbnail_cache.h"
#include "ui/update_notice_view.h"
#include "ui/videos_section.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    // Only the line itself: a taller frame leaves a strip of window colour beside it.
    line->setFixedHeight(1);
    return line;
}

// The header's and action bar's plain background.
void useWindowBackground(QWidget* widget) {
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Window);
}

} // namespace

MainWindow::MainWindow(AppModel& model, HelpTopicNotifier& helpTopics, QWidget* parent)
    : QMainWindow(parent)
    , model_(model)
    , thumbnails_(std::make_unique<ThumbnailCache>()) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quillbrook Reelmend"));
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(makeHeader());
    column->addWidget(divider(central));
    noticeSlot_ = new QVBoxLayout;
    noticeSlot_->setSpacing(0);
    noticeSlot_->addWidget(new UpdateNoticeView(model_, central));
    column->addLayout(noticeSlot_);

    workArea_ = new QScrollArea(central);
    workArea_->setObjectName(QStringLiteral("workArea"));
    workArea_->setWidgetResizable(true);
    workArea_->setFrameShape(QFrame::NoFrame);
    workArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its controls take the focus; the area itself would be a stop nobody sees.
    workArea_->setFocusPolicy(Qt::NoFocus);
    auto* work = new QWidget(workArea_);
    auto* stack = new QVBoxLayout(work);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(16);
    stack->addWidget(new DropZoneView(model_, work));
    printers_ = new PrintersSection(model_, work);
    stack->addWidget(printers_);
    playlistsArea_ = new QWidget(work);
    playlistsSlot_ = new QVBoxLayout(playlistsArea_);
    playlistsSlot_->setContentsMargins(0, 0, 0, 0);
    playlistsSlot_->setSpacing(10);
    playlistsSlot_->addWidget(new PlaylistsSection(model_, *thumbnails_, playlistsArea_));
    stack->addWidget(playlistsArea_);
    videos_ = new VideosSection(model_, *thumbnails_, work);
    stack->addWidget(videos_);
    stack->addWidget(new OutputFolderBox(model_, work));
    stack->addStretch(1);
    workArea_->setWidget(work);
    column->addWidget(workArea_, 1);

    column->addWidget(divider(central));
    actionBar_ = new ActionBar(model_, central);
    useWindowBackground(actionBar_);
    actionBar_->setContentsMargins(20, 12, 20, 12);
    column->addWidget(actionBar_);
    setCentralWidget(central);
    setMinimumSize(contentWidth(), kMinimumContentHeight);

    // Laid over the top of the work area rather than in the column, so a banner coming or going
    // never pushes the rows under the pointer.
    banner_ = new BannerView(model_, central);
    banner_->setAutoFillBackground(true); // the list under it does not show through
    central->installEventFilter(this);
    workArea_->installEventFilter(this);

    // Only changes that can move the window's content height resize it; a row's progress
    // does not.
    const auto resized = [this] {
        updateSections();
        scheduleSizing();
    };
    VideoList& videos = model_.videos();
    connect(&videos, &VideoList::rowsInserted, this, resized);
    connect(&videos, &VideoList::rowsRemoved, this, resized);
    connect(&videos, &VideoList::modelReset, this, resized);
    connect(&model_.updates(), &UpdateChecker::availableUpdateChanged, this, resized);
    connect(&model_.playlists(), &SavedPlaylists::savedPlaylistsChanged, this, resized);
    connect(&model_.playlists(), &SavedPlaylists::expandedPlaylistIDChanged, this, resized);
    connect(&model_.printers(), &Printers::printersChanged, this, resized);
    connect(printers_, &PrintersSection::cardsChanged, this, resized);
    connect(&model_, &AppModel::scrollRequestChanged, this, &MainWindow::scrollToRequestedRow);
    // A topic picked in the help search opens Help on that topic; an unknown one on its overview.
    connect(&helpTopics, &HelpTopicNotifier::showHelpTopicRequested, this,
            [this](const QString& raw) { model_.showHelpTopic(helpTopicFromRawValue(raw)); });
    connectSheets();
    updateSections();
}

MainWindow::~MainWindow() {
    // The views go first, while the pictures they show are still there.
    delete takeCentralWidget();
}

QWidget* MainWindow::makeHeader() {
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    useWindowBackground(header);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 12, 20, 12);
    row->setSpacing(14);

    auto* mark = appIconLabel(46, header);
    mark->setObjectName(QStringLiteral("applicationMark"));
    row->addWidget(mark);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Quillbrook Reelmend"), header);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(theme::title2(QFont::DemiBold));
    auto* subtitle = new QLabel(platform_words::text(platform_words::appEdition), header);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    subtitle->setFont(theme::subheadline());
    theme::setTextColour(subtitle, theme::secondary(palette()));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    row->addLayout(titles);
    row->addStretch(1);

    auto* help = new QPushButton(tr("Help"), header);
    help->setObjectName(QStringLiteral("helpButton"));
    connect(help, &QPushButton::clicked, this, [this] { model_.showHelp(); });
    auto* about = new QPushButton(tr("About"), header);
    about->setObjectName(QStringLiteral("aboutButton"));
    connect(about, &QPushButton::clicked, this, [this] { model_.showAbout(); });
    row->addWidget(help);
    row->addWidget(about);
    return header;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The banner's height hints reach the central widget as layout requests; the work area's
    // place changes with the window and the update notice.
    const QEvent::Type type = event->type();
    if ((watched == centralWidget() && type == QEvent::LayoutRequest) ||
        (watched == workArea_ && (type == QEvent::Resize || type == QEvent::Move)))
        QTimer::singleShot(0, this, &MainWindow::placeBanner);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeBanner() {
    if (!banner_->isVisible()) return;
    const QRect area = workArea_->geometry();
    const int height = std::min(banner_->heightForWidth(area.width()), banner_->maximumHeight());
    banner_->setGeometry(area.left(), area.top(), area.width(), height);
    banner_->raise();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeBanner();
    // A size the automatic sizing did not ask for is the user's (or the window manager's on
    // their behalf): from then on the window keeps the size it is given.
    const bool ours = sizingAnimation_ || !sizing_.configured || size() == sizedTo_;
    if (!ours && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        sizing_.userSized = true;
}

void MainWindow::updateSections() {
    videos_->setVisible(!model_.items().isEmpty());
    playlistsArea_->setVisible(!model_.playlists().savedPlaylists().isEmpty());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window opens with no control focused, so Return starts the repair; Tab goes on from
    // the top.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (QWidget* focused = focusWidget()) focused->clearFocus();
        });
    // The first sizing happens before the window is mapped, so the window manager places a
    // window of its final size; later ones wait for the changes of the same turn.
    if (sizing_.configured)
        scheduleSizing();
    else
        applySizing();
}

int MainWindow::contentWidth() const {
    // 680 points, or what the work area, the header and the action bar need at least where a
    // language's words run longer, so nothing is cut off at the right.
    const QWidget* work = workArea_->widget();
    const int scrolled = work->minimumSizeHint().width() +
                         workArea_->verticalScrollBar()->sizeHint().width() +
                         2 * workArea_->frameWidth();
    return std::max({kWindowWidth, scrolled, actionBar_->minimumSizeHint().width(),
                     centralWidget()->minimumSizeHint().width()});
}

void MainWindow::scheduleSizing() {
    if (std::exchange(sizingScheduled_, true)) return;
    QTimer::singleShot(0, this, [this] {
        sizingScheduled_ = false;
        applySizing();
        orderTabsTopToBottom(this);
    });
}

void MainWindow::applySizing() {
    if (!isVisible()) return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const std::optional<QRect> visible =
        screen ? std::optional(screen->availableGeometry()) : std::nullopt;
    const QRect frame = frameGeometry();
    const QRect content = geometry();
    const QMargins margins(content.left() - frame.left(), content.top() - frame.top(),
                           frame.right() - content.right(), frame.bottom() - content.bottom());
    const bool placed = sizing_.configured;
    const auto plan =
        planWindowSizing(sizing_, desiredContentHeight(model_, printers_->openCardCount()), visible,
                         frame, margins, contentWidth(), windowState());
    if (!plan) return;
    sizedTo_ = plan->contentSize;
    // Until the window manager has placed the window its position is not known: the first
    // sizing only sets the size and leaves the placing to it.
    if (!placed) {
        resize(plan->contentSize);
        return;
    }
    // Wayland does not let a window place itself: there only the size is applied. Elsewhere
    // the window moves only when it has to (a new width, the bottom kept on screen), so a
    // position the window system has not reported yet is never written back.
    const bool moves = plan->frameTopLeft != frame.topLeft() &&
                       QGuiApplication::platformName() != QLatin1String("wayland");
    if (plan->animate) {
        auto* animation = new QPropertyAnimation(this, moves ? "geometry" : "size", this);
        animation->setDuration(250);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setEndValue(
            moves ? QVariant(QRect(plan->frameTopLeft + QPoint(margins.left(), margins.top()),
                                   plan->contentSize))
                  : QVariant(plan->contentSize));
        sizingAnimation_ = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    resize(plan->contentSize);
    if (moves) move(plan->frameTopLeft);
}

void MainWindow::scrollToRequestedRow() {
    const auto& request = model_.scrollRequest();
    if (!request) return;
    // Laid out first: the row may have been added in the same turn.
    QTimer::singleShot(0, this, [this, itemID = request->itemID] {
        // The row may not be built yet; its place is known all the same.
        const QRect row = videos_->rowRect(itemID);
        if (row.isNull() || !workArea_->widget()) return;
        const int centre = videos_->mapTo(workArea_->widget(), row.center()).y();
        QScrollBar* bar = workArea_->verticalScrollBar();
        const int value = std::clamp(centre - workArea_->viewport()->height() / 2, bar->minimum(),
                                     bar->maximum());
        auto* animation = new QPropertyAnimation(bar, "value", bar);
        animation->setDuration(300);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setEndValue(value);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

template <typename Sheet>
void MainWindow::followSheet(QPointer<Sheet>& sheet, void (AppModel::*changed)(),
                             bool (AppModel::*showing)() const, void (AppModel::*setShowing)(bool),
                             const std::function<Sheet*()>& make) {
    connect(&model_, changed, this, [this, &sheet, showing, setShowing, make] {
        if (!(model_.*showing)()) {
            if (sheet) sheet->close();
            return;
        }
        if (sheet) return;
        const QPointer<QWidget> opener = QApplication::focusWidget();
        sheet = make();
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        tellModelWhenClosed(sheet, setShowing);
        connect(sheet, &QDialog::finished, this, [this, opener] {
            // After the turn that closed it, when the rows show what the sheet set off.
            QTimer::singleShot(0, this, [this, opener] { returnFocusTo(opener); });
        });
        sheet->open();
    });
}

void MainWindow::returnFocusTo(QWidget* opener) {
    const auto takes = [this](const QWidget* widget) {
        return widget && widget->window() == this && widget->isVisible() && widget->isEnabled() &&
               (widget->focusPolicy() & Qt::TabFocus);
    };
    // A Share… button gives way to the share's progress: the control before it (play, reveal)
    // takes the focus then, never the remove button after it.
    QWidget* target = opener;
    for (int steps = 0; target && !takes(target) && steps < 64; ++steps)
        target = target->previousInFocusChain();
    if (takes(target)) target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::tellModelWhenClosed(QDialog* sheet, void (AppModel::*setShowing)(bool)) {
    // However the sheet closes, the model learns that it is gone. (std::invoke rather than
    // `.*`: GCC 12's vptr sanitizer misreads a member-pointer call made inside a lambda.)
    connect(sheet, &QDialog::finished, this,
            [this, setShowing] { std::invoke(setShowing, model_, false); });
}

void MainWindow::connectSheets() {
    followSheet<AboutDialog>(about_, &AppModel::showingAboutChanged, &AppModel::showingAbout,
                             &AppModel::setShowingAbout,
                             [this] { return new AboutDialog(model_, this); });
    followSheet<HelpDialog>(
        help_, &AppModel::showingHelpChanged, &AppModel::showingHelp, &AppModel::setShowingHelp,
        [this] {
            auto* help = new HelpDialog(model_.helpTopic(), model_.config().vlcDownloadURL, this);
            connect(help, &HelpDialog::webPageRequested, &model_, &AppModel::openWebPage);
            return help;
        });
    followSheet<ShareDialog>(share_, &AppModel::showingShareChanged, &AppModel::showingShare,
                             &AppModel::setShowingShare,
                             [this] { return new ShareDialog(model_, this); });
    followSheet<AddPrinterDialog>(addPrinter_, &AppModel::showingAddPrinterChanged,
                                  &AppModel::showingAddPrinter, &AppModel::setShowingAddPrinter,
                                  [this] { return new AddPrinterDialog(model_, this); });
    followSheet<PrinterOptionsDialog>(printerOptions_, &AppModel::showingPrinterOptionsChanged,
                                      &AppModel::showingPrinterOptions,
                                      &AppModel::setShowingPrinterOptions,
                                      [this] { return new PrinterOptionsDialog(model_, this); });
    connect(&model_, &AppModel::helpTopicChanged, this, [this] {
        if (help_) help_->showTopic(model_.helpTopic());
    });
}

} // namespace reelmend
