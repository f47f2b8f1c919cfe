// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/add_printer_dialog.h"

#include "model/app_model.h"
#include "model/printer_discovery.h"
#include "ui/accent_button.h"
#include "ui/busy_indicator.h"
#include "ui/rounded_panel.h"
#include "ui/sheet_parts.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

namespace reelmend {
namespace {

// Leads the user through adding a network printer on two pages, driven by step_. The first takes
// an address, picked or typed, and an access code, and askForKey requests the device's key; the
// second shows serial and fingerprint, and trustAndAdd submits them for adding once the user
// agrees. Answers arrive as signals of the model's Printers, and the handlers drop those that do
// not fit the current step and the host or serial asked about. setStep changes step_ together with
// the pages and buttons, and ends in a new fit of the height.
constexpr int kWidth = 480;
// More printers than this scroll in the list.
constexpr int kMostRowsShown = 4;
// Where each list item keeps its host: the delegate draws it as the second line, and picking and
// matching go by it.
constexpr int kHostRole = Qt::UserRole;

// Text a person compares character by character, as a key's fingerprint: monospace,
// selectable, broken anywhere (it has no spaces to break at) and exactly as tall as its lines.
class CodeText : public QTextEdit {
public:
    explicit CodeText(QWidget* parent)
        : QTextEdit(parent) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Tab moves on to the next control instead of staying in the text.
        setTabChangesFocus(true);
        setFrameShape(QFrame::NoFrame);
        // Scroll bars are not needed, as the height follows the text, and a vertical one would
        // narrow the lines that heightForWidth has measured.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAnywhere);
        document()->setDocumentMargin(0);
        // Lets the fill of the panel behind show through.
        viewport()->setAutoFillBackground(false);
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSizeF(theme::body().pointSizeF());
        setFont(mono);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    // Lays the text out in a document of its own, so asking about a trial width does not reflow
    // the one on screen. Font, margin and wrap mode must match those set in the constructor, or
    // the measured height would differ from what is drawn.
    int heightForWidth(int width) const override {
        QTextDocument laidOut;
        laidOut.setDefaultFont(font());
        laidOut.setDocumentMargin(0);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        laidOut.setDefaultTextOption(option);
        laidOut.setPlainText(toPlainText());
        laidOut.setTextWidth(width - 2 * frameWidth());
        // Rounded up, so that a fraction of a pixel does not cut off the last line.
        return qCeil(laidOut.size().height()) + 2 * frameWidth();
    }
    // Both hints measure at the present width, because the height means nothing without one; the
    // minimum width of 0 lets a layout make the text narrower.
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }
};

// A printer heard on the network as one row: its name and model, its address under them.
class DiscoveredPrinterDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kPaddingX = 8;
    static constexpr int kPaddingY = 5;
    static constexpr int kLineGap = 1;

    // With a body font 17 high and a subheadline of 15 this is 2 * 5 + 17 + 1 + 15 = 43. paint
    // stacks its lines from the same constants and showDiscovered sizes the list by this value, so
    // the three must agree.
    static int rowHeight() {
        return 2 * kPaddingY + QFontMetrics(theme::body()).height() + kLineGap +
               QFontMetrics(theme::subheadline()).height();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString title = item.text;
        // The style draws the row's background from this copy; with the text left in, it would
        // draw the title a second time beneath the lines painted below.
        item.text.clear();
        const QWidget* view = item.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view); // fill and selection

        const bool selected = item.state.testFlag(QStyle::State_Selected);
        const QColor primary =
            item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // On the selection fill both lines take the highlight's text colour, so the address loses
        // its quieter shade there.
        const QColor secondary = selected ? primary : theme::secondary(item.palette);
        const QRect area = item.rect.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
        const QFont titleFont = theme::body();
        const QFont addressFont = theme::subheadline();
        const QFontMetrics titleMetrics(titleFont);
        const QFontMetrics addressMetrics(addressFont);
        // The view paints other rows with the same painter, so font and pen are put back at the
        // end.
        painter->save();
        painter->setFont(titleFont);
        painter->setPen(primary);
        const QRect titleLine(area.left(), area.top(), area.width(), titleMetrics.height());
        painter->drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(title, Qt::ElideRight, area.width()));
        painter->setFont(addressFont);
        painter->setPen(secondary);
        // QRect::bottom() is top + height - 1, hence the + 1. A title at top 5 and 17 high has its
        // bottom at 21, so the address starts at 21 + 1 + 1 = 23; its 15 and the padding of 5 then
        // end at 43, the row height.
        const QRect addressLine(area.left(), titleLine.bottom() + 1 + kLineGap, area.width(),
                                addressMetrics.height());
        painter->drawText(addressLine, Qt::AlignLeft | Qt::AlignVCenter,
                          addressMetrics.elidedText(index.data(kHostRole).toString(),
                                                    Qt::ElideRight, area.width()));
        painter->restore();
    }

    // The height is the same for every row, which setUniformItemSizes on the list relies on.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), rowHeight()};
    }
};

// A printer without a name goes by its serial, and one without a model shows no dash. Name and
// model are filled in by one arg call, so a "%2" inside a name is left as it is.
QString printerTitle(const DiscoveredPrinter& printer) {
    const QString name = printer.name.isEmpty() ? printer.serial : printer.name;
    if (printer.model.isEmpty()) return name;
    //: A printer heard on the network: %1 its name, %2 its model ("P1S").
    return AddPrinterDialog::tr("%1 — %2").arg(name, printer.model);
}

// Builds a spinner with a text beside it and returns the line that owns both. The two parts come
// back through the reference parameters, so the caller can change them later.
QWidget* busyLine(QLabel*& text, BusyIndicator*& indicator, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    indicator = new BusyIndicator(line);
    text = sheetLabel(QString(), theme::subheadline(), line, {.secondary = true, .wrap = true});
    // Aligned to the top, so the spinner stays beside the first line when the text wraps.
    row->addWidget(indicator, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return line;
}

} // namespace

AddPrinterDialog::AddPrinterDialog(AppModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , discovery_(new PrinterDiscovery(this)) {
    setObjectName(QStringLiteral("addPrinterSheet"));
    setWindowTitle(tr("Add Printer"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    column->addWidget(sheetLabel(tr("Add Printer"), theme::title3(QFont::DemiBold), this));
    choosingPage_ = makeChoosingPage();
    column->addWidget(choosingPage_);
    confirmingPage_ = makeConfirmingPage();
    column->addWidget(confirmingPage_);
    problem_ = sheetLabel(QString(), theme::subheadline(), this, {.wrap = true});
    problem_->setObjectName(QStringLiteral("addPrinterProblem"));
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    theme::setTextColour(problem_, theme::red(palette()));
    problem_->hide();
    column->addWidget(problem_);
    column->addLayout(makeEnding());

    connect(discovery_, &PrinterDiscovery::printersChanged, this,
            &AddPrinterDialog::showDiscovered);
    connect(discovery_, &PrinterDiscovery::failed, this, &AddPrinterDialog::showDiscoveryFailure);
    const Printers* printers = &model_.printers();
    // The outcome of learn and trust reaches the dialog only through these four signals. They are
    // connected before any request can be made, since a failure may be reported during the call
    // itself.
    connect(printers, &Printers::identityLearned, this, &AddPrinterDialog::keyLearned);
    connect(printers, &Printers::learnFailed, this, &AddPrinterDialog::keyNotLearned);
    connect(printers, &Printers::printerAdded, this, &AddPrinterDialog::added);
    connect(printers, &Printers::trustFailed, this, &AddPrinterDialog::notAdded);
    // These two calls touch widgets of both pages and of the ending, so they come after everything
    // is built. setStep also gives the pages and buttons their first visible and enabled states,
    // which the builders leave open.
    showDiscovered();
    setStep(Step::choosing);
}

AddPrinterDialog::~AddPrinterDialog() = default;

QWidget* AddPrinterDialog::makeChoosingPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("choosePrinterPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* heard = sheetLabel(tr("Printers on this network"), theme::headline(), page);
    column->addWidget(heard);
    discovered_ = new QListWidget(page);
    discovered_->setObjectName(QStringLiteral("discoveredPrinters"));
    discovered_->setAccessibleName(heard->text());
    // The list does not take ownership of a delegate, so it is made the delegate's parent.
    discovered_->setItemDelegate(new DiscoveredPrinterDelegate(discovered_));
    discovered_->setSelectionMode(QAbstractItemView::SingleSelection);
    discovered_->setUniformItemSizes(true);
    discovered_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The buddy ties the heading to the list for assistive tools, as is done for the address and
    // code fields below.
    heard->setBuddy(discovered_);
    column->addWidget(discovered_);
    listening_ = busyLine(listeningText_, listeningIndicator_, page);
    listening_->setObjectName(QStringLiteral("listeningForPrinters"));
    listeningText_->setObjectName(QStringLiteral("listeningText"));
    listeningText_->setText(tr("Listening for printers…"));
    column->addWidget(listening_);

    column->addSpacing(6);
    auto* typed = sheetLabel(tr("Or type its address"), theme::body(), page, {.wrap = true});
    column->addWidget(typed);
    address_ = new QLineEdit(page);
    address_->setObjectName(QStringLiteral("printerAddress"));
    address_->setPlaceholderText(tr("Host name or IP address"));
    address_->setAccessibleName(tr("Printer address"));
    typed->setBuddy(address_);
    column->addWidget(address_);

    column->addSpacing(6);
    auto* code = sheetLabel(tr("Access code"), theme::body(), page);
    column->addWidget(code);
    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(10);
    accessCode_ = new QLineEdit(page);
    accessCode_->setObjectName(QStringLiteral("accessCode"));
    accessCode_->setEchoMode(QLineEdit::Password);
    accessCode_->setAccessibleName(code->text());
    code->setBuddy(accessCode_);
    showCode_ = new QCheckBox(tr("Show"), page);
    showCode_->setObjectName(QStringLiteral("showAccessCode"));
    showCode_->setAccessibleName(tr("Show the access code"));
    connect(showCode_, &QCheckBox::toggled, this, [this](bool shown) {
        // Only the display changes; the text in the field, and so the state of Continue, stays the
        // same.
        accessCode_->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    codeRow->addWidget(accessCode_, 1);
    codeRow->addWidget(showCode_);
    column->addLayout(codeRow);
    auto* where = sheetLabel(tr("Settings ▸ Network on the printer's screen"), theme::caption(),
                             page, {.secondary = true, .wrap = true});
    where->setObjectName(QStringLiteral("accessCodeHelp"));
    accessCode_->setAccessibleDescription(where->text());
    column->addWidget(where);
    if (!model_.canKeepSecrets()) {
        auto* note = sheetLabel(tr("No secret store is running, so Reelmend keeps the access code "
                                   "only until it quits."),
                                theme::caption(), page, {.secondary = true, .wrap = true});
        note->setObjectName(QStringLiteral("noSecretStoreNote"));
        column->addWidget(note);
    }

    connect(discovered_, &QListWidget::itemSelectionChanged, this, &AddPrinterDialog::pickFromList);
    // textEdited fires for the user's typing only, textChanged for setText as well. When
    // pickFromList fills the field, refresh therefore runs and can enable Continue, but
    // pickFromAddress does not run and disturb the selection just made.
    connect(address_, &QLineEdit::textEdited, this, &AddPrinterDialog::pickFromAddress);
    connect(address_, &QLineEdit::textChanged, this, &AddPrinterDialog::refresh);
    connect(accessCode_, &QLineEdit::textChanged, this, &AddPrinterDialog::refresh);
    return page;
}

// Intro, serial and fingerprint are created empty; keyLearned fills them before it moves to this
// page.
QWidget* AddPrinterDialog::makeConfirmingPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("printerKeyPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    keyIntro_ = sheetLabel(QString(), theme::body(), page, {.wrap = true});
    keyIntro_->setObjectName(QStringLiteral("printerKeyIntro"));
    column->addWidget(keyIntro_);

    auto* box = new RoundedPanel(page);
    box->setRadius(12);
    box->setFill(theme::withOpacity(palette().color(QPalette::Base), 0.65));
    auto* facts = new QVBoxLayout(box);
    facts->setContentsMargins(14, 12, 14, 12);
    facts->setSpacing(4);
    auto* serialCaption =
        sheetLabel(tr("Serial number"), theme::subheadline(), box, {.secondary = true});
    facts->addWidget(serialCaption);
    serial_ = sheetLabel(QString(), theme::body(), box);
    serial_->setObjectName(QStringLiteral("printerSerial"));
    serial_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    serial_->setAccessibleName(serialCaption->text());
    facts->addWidget(serial_);
    facts->addSpacing(8);
    auto* keyCaption = sheetLabel(tr("Key fingerprint (SHA-256)"), theme::subheadline(), box,
                                  {.secondary = true, .wrap = true});
    facts->addWidget(keyCaption);
    fingerprint_ = new CodeText(box);
    fingerprint_->setObjectName(QStringLiteral("printerFingerprint"));
    fingerprint_->setAccessibleName(keyCaption->text());
    facts->addWidget(fingerprint_);
    column->addWidget(box);

    auto* advice = sheetLabel(tr("Compare it with the printer's if you can: the access code is "
                                 "sent only once you trust this key."),
                              theme::subheadline(), page, {.secondary = true, .wrap = true});
    advice->setObjectName(QStringLiteral("trustAdvice"));
    column->addWidget(advice);
    return page;
}

QLayout* AddPrinterDialog::makeEnding() {
    auto* ending = new QVBoxLayout;
    ending->setSpacing(14);
    // A local is enough: the spinner shows and hides with busy_, the line that contains it, and
    // nothing addresses it separately later.
    BusyIndicator* indicator = nullptr;
    busy_ = busyLine(busyText_, indicator, this);
    busy_->setObjectName(QStringLiteral("addPrinterBusy"));
    busyText_->setObjectName(QStringLiteral("addPrinterBusyText"));
    ending->addWidget(busy_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("addPrinterCancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    back_ = new QPushButton(tr("Back"), this);
    back_->setObjectName(QStringLiteral("addPrinterBackButton"));
    connect(back_, &QPushButton::clicked, this, &AddPrinterDialog::goBack);
    buttons->addWidget(back_);
    // Continue and Trust and Add share the end of the row; setStep shows one of them at a time.
    continue_ = new AccentButton(tr("Continue"), this);
    continue_->setObjectName(QStringLiteral("addPrinterContinueButton"));
    connect(continue_, &QPushButton::clicked, this, &AddPrinterDialog::askForKey);
    buttons->addWidget(continue_);
    trust_ = new AccentButton(tr("Trust and Add"), this);
    trust_->setObjectName(QStringLiteral("trustPrinterButton"));
    connect(trust_, &QPushButton::clicked, this, &AddPrinterDialog::trustAndAdd);
    buttons->addWidget(trust_);
    ending->addLayout(buttons);
    return ending;
}

void AddPrinterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Discovery is tied to visibility: it starts when the dialog is shown and hideEvent stops it
    // again, so the constructor only displays whatever list there is.
    discovery_->start();
}

void AddPrinterDialog::hideEvent(QHideEvent* event) {
    discovery_->stop();
    QDialog::hideEvent(event);
}

// Rebuilds the list whole, which drops the selection. The address field is the record of the
// chosen host, so the row to select again is found by comparing with it.
void AddPrinterDialog::showDiscovered() {
    const QList<DiscoveredPrinter>& printers = discovery_->printers();
    const QString typed = typedHost();
    {
        // Filling the list picks nothing: the address field stays as the user left it.
        const QSignalBlocker quiet(discovered_);
        discovered_->clear();
        for (const DiscoveredPrinter& printer : printers) {
            auto* item = new QListWidgetItem(printerTitle(printer), discovered_);
            item->setData(kHostRole, printer.host);
            //: A printer heard on the network, as a screen reader says it: its name and model,
            //: then its address.
            item->setData(Qt::AccessibleTextRole,
                          tr("%1, %2").arg(printerTitle(printer), printer.host));
            if (!typed.isEmpty() && printer.host == typed) discovered_->setCurrentItem(item);
        }
    }
    // Seven printers give min(7, 4) = 4 rows, so at a row height of 43 the list is 172 plus its
    // frame and the other three scroll. With none the list is hidden altogether.
    const int rows = std::min(static_cast<int>(printers.size()), kMostRowsShown);
    discovered_->setFixedHeight(rows * DiscoveredPrinterDelegate::rowHeight() +
                                2 * discovered_->frameWidth());
    discovered_->setVisible(!printers.isEmpty());
    // After a failure this line carries the message, so it stays visible even beside a list that
    // has printers in it.
    listening_->setVisible(printers.isEmpty() || !discoveryFailure_.isEmpty());
    fitHeight();
}

void AddPrinterDialog::showDiscoveryFailure(const QString& message) {
    // Kept beyond the label's text, because showDiscovered decides by it whether the line remains
    // visible.
    discoveryFailure_ = message;
    listeningIndicator_->hide();
    listeningText_->setText(message);
    listening_->show();
    fitHeight();
}

void AddPrinterDialog::pickFromList() {
    const QList<QListWidgetItem*> picked = discovered_->selectedItems();
    // Deselecting a row also leads here; the address then stays as it was.
    if (picked.isEmpty()) return;
    address_->setText(picked.front()->data(kHostRole).toString());
    if (step_ == Step::connecting) setStep(Step::choosing); // another printer: that key is moot
}

// Keeps the list in step with the typed address. The match is exact after trimming: typing "lab"
// selects no row whose host is "lab-2". Signals are blocked meanwhile, or selecting the row would
// call pickFromList and rewrite the field under the user's cursor.
void AddPrinterDialog::pickFromAddress() {
    const QString typed = typedHost();
    const QSignalBlocker quiet(discovered_);
    discovered_->clearSelection();
    for (int row = 0; row < discovered_->count(); ++row) {
        QListWidgetItem* item = discovered_->item(row);
        if (item->data(kHostRole).toString() != typed) continue;
        discovered_->setCurrentItem(item);
        break;
    }
    discovered_->viewport()->update();
    // Typing gives up a request under way: back in the choosing step, keyLearned and keyNotLearned
    // ignore its answer.
    if (step_ == Step::connecting) setStep(Step::choosing);
}

// Returns null for a host that was not heard, as with an address typed by hand. The pointer leads
// into the discovery's list, which can change, so callers use it within one method and do not
// store it.
const DiscoveredPrinter* AddPrinterDialog::discoveredAt(const QString& host) const {
    for (const DiscoveredPrinter& printer : discovery_->printers())
        if (printer.host == host) return &printer;
    return nullptr;
}

QString AddPrinterDialog::typedHost() const {
    // Field contents are compared and requested through this method, so spaces pasted around an
    // address do not matter, and a field of spaces alone counts as empty.
    return address_->text().trimmed();
}

void AddPrinterDialog::askForKey() {
    if (step_ != Step::choosing || !continue_->isEnabled()) return;
    // The host is fixed here. Answers are compared with this copy and trustAndAdd uses it too, so
    // a later edit of the field cannot pair one device's key with another's address.
    askedHost_ = typedHost();
    learnedSerial_.clear();
    showProblem({});
    // Set before learn is called, because keyLearned and keyNotLearned drop any answer that finds
    // the dialog in another step.
    setStep(Step::connecting);
    // Only the address and ports are passed here; the access code stays in its field until
    // trustAndAdd.
    model_.printers().learn(askedHost_, ports_);
}

void AddPrinterDialog::keyLearned(const QString& host, const QString& serial,
                                  const QString& fingerprint) {
    // Filters out an answer that comes after the user changed the address, or one for a different
    // host.
    if (step_ != Step::connecting || host != askedHost_) return;
    // Kept for added, which recognises the new printer by this serial.
    learnedSerial_ = serial;
    const DiscoveredPrinter* heard = discoveredAt(host);
    if (heard && !heard->name.isEmpty())
        //: %1 is the printer's name, %2 its address.
        keyIntro_->setText(tr("“%1” at %2 answered with this key.").arg(heard->name, host));
    else
        keyIntro_->setText(tr("The printer at %1 answered with this key.").arg(host));
    // Another device answering at a printer's address shows itself here: its certificate names
    // another serial than the printer announced.
    if (heard && heard->serial != serial)
        //: %1 is the serial the printer announced on the network, %2 the one its key names.
        keyIntro_->setText(tr("Careful: the printer announced the serial %1, but this key names "
                              "%2. Trust it only if %2 is the serial on the printer.")
                               .arg(heard->serial, serial));
    // The texts go in before setStep, so the height it fits at its end already counts the wrapped
    // fingerprint.
    serial_->setText(serial);
    fingerprint_->setPlainText(fingerprint);
    setStep(Step::confirming);
    // Follows setStep, which has just enabled the button; a disabled one could not take the focus.
    trust_->setFocus();
}

void AddPrinterDialog::keyNotLearned(const QString& host, const QString& message) {
    if (step_ != Step::connecting || host != askedHost_) return;
    // Address and code are still in their fields, so Continue is enabled again and another try
    // needs nothing retyped.
    setStep(Step::choosing);
    showProblem(message);
}

void AddPrinterDialog::trustAndAdd() {
    if (step_ != Step::confirming) return;
    // Looked up again instead of being remembered from keyLearned. If the printer is no longer in
    // the list, or was typed by hand, it is submitted with an empty name and model.
    const DiscoveredPrinter* heard = discoveredAt(askedHost_);
    const QString name = heard ? heard->name : QString();
    const QString printerModel = heard ? heard->model : QString();
    // Before the call: a printer whose key is not at hand fails at once.
    setStep(Step::trusting);
    // The fingerprint is read back from the page, so what is submitted is the very text the user
    // was shown.
    model_.printers().trust(askedHost_, accessCode_->text(), name, printerModel,
                            fingerprint_->toPlainText());
}

void AddPrinterDialog::added(const QString& id) {
    // The id is compared with the serial from the key, so another printer being added does not
    // close this dialog.
    if (step_ != Step::trusting || id != learnedSerial_) return;
    accept();
}

void AddPrinterDialog::notAdded(const QString& host, const QString& message) {
    if (step_ != Step::trusting || host != askedHost_) return;
    // Goes back to the first page and not to the key, so a new attempt asks for the key again
    // before the code is submitted.
    setStep(Step::choosing);
    showProblem(message);
    // A code the printer refused is the likely cause: ready to be typed again.
    accessCode_->setFocus();
    // With the old code selected, typing replaces it at once.
    accessCode_->selectAll();
}

void AddPrinterDialog::goBack() {
    // Back works only while the key awaits a decision; once trust has been called, this dialog
    // waits for its answer or is cancelled.
    if (step_ != Step::confirming) return;
    setStep(Step::choosing);
    // setStep has shown and enabled Continue by now, as address and code are still filled in, so
    // it can take the focus.
    continue_->setFocus();
}

void AddPrinterDialog::setStep(Step step) {
    // A button about to be disabled hands the focus on first, so Return never lands on Cancel.
    if (step == Step::connecting && continue_->hasFocus()) address_->setFocus();
    // The fingerprint takes over because it stays visible and enabled on the same page while the
    // code is checked.
    if (step == Step::trusting && trust_->hasFocus()) fingerprint_->setFocus();
    step_ = step;
    // The two waiting steps keep the page they were started from: connecting stays with the
    // fields, trusting with the key. Only the buttons and the busy line change.
    const bool choosing = step == Step::choosing || step == Step::connecting;
    choosingPage_->setVisible(choosing);
    confirmingPage_->setVisible(!choosing);
    continue_->setVisible(choosing);
    // The default role moves with visibility, so Return goes to the button of the page on show.
    continue_->setDefault(choosing);
    trust_->setVisible(!choosing);
    trust_->setDefault(!choosing);
    back_->setVisible(!choosing);
    // Both are disabled while trusting, so the request cannot be sent twice or left halfway by
    // Back; Cancel stays available.
    trust_->setEnabled(step == Step::confirming);
    back_->setEnabled(step == Step::confirming);
    busy_->setVisible(step == Step::connecting || step == Step::trusting);
    busyText_->setText(step == Step::trusting ? tr("Checking the access code…")
                                              : tr("Connecting to the printer…"));
    // Continue depends on step_, so this has to come after the assignment above; it also refits
    // the height to the parts just shown or hidden.
    refresh();
}

void AddPrinterDialog::showProblem(const QString& message) {
    problem_->setText(message);
    // An empty message hides the label, and a hidden label takes no room in the layout, so the
    // sheet shrinks again.
    problem_->setVisible(!message.isEmpty());
    fitHeight();
}

void AddPrinterDialog::refresh() {
    // Needs the choosing step, an address and a code together. The address is trimmed but the code
    // is not, so a single space counts as a code.
    continue_->setEnabled(step_ == Step::choosing && !typedHost().isEmpty() &&
                          !accessCode_->text().isEmpty());
    fitHeight();
}

void AddPrinterDialog::fitHeight() {
    // Always the sheet's own width; only the height follows what shows.
    QLayout* column = layout();
    // Discards cached sizes before the layout is redone, since pages, labels and the list may just
    // have changed their visibility or height.
    column->invalidate();
    column->activate();
    // Wrapped labels and the fingerprint get taller as they get narrower, so the height is
    // computed for kWidth and not taken from a general hint.
    setFixedHeight(column->hasHeightForWidth() ? column->totalHeightForWidth(kWidth)
                                               : column->totalSizeHint().height());
}

} // namespace reelmend
