// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include "model/app_model.h"
#include "ui/app_identity.h"
#include "ui/busy_indicator.h"
#include "ui/rounded_panel.h"
#include "ui/sheet_parts.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace reelmend {
namespace {

// Builds the About sheet once in the constructor and afterwards only rewrites the texts of its
// update box. Signals of the model's UpdateChecker lead to refresh, which reads the checker's
// state afresh, fills the rows and the button, and ends in fitHeight, because new texts can wrap
// to another height. Where the checker does not check for updates, the box holds a plain notice
// and the null checkNow_ tells refresh to skip the rows.
constexpr int kWidth = 560;

// QLocale has no medium date style: the long one without the weekday, with abbreviated months.
QString mediumDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Matches three or four d's at either end, with the commas and spaces beside them. "dddd, MMMM
    // d, yyyy" becomes "MMMM d, yyyy" and, after the next replacement, "MMM d, yyyy". A day of the
    // month, written d or dd, is too short to match.
    static const QRegularExpression weekday(
        QStringLiteral("^\\s*d{3,4}[,\\s]*|[,\\s]*d{3,4}\\s*$"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    // The shortened format counts only if it still holds a month and a year; otherwise the
    // locale's short date is used whole.
    if (!format.contains(QLatin1Char('M')) || !format.contains(QLatin1Char('y')))
        return locale.dateFormat(QLocale::ShortFormat);
    return format;
}

// Hands back the label it was given, so it can wrap a sheetLabel call in place.
QLabel* centred(QLabel* label) {
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

QString AboutDialog::formatCheckDate(const QDateTime& date) {
    const QLocale locale;
    // Date and time are joined into one format string and formatted in a single call, after the
    // conversion to local time, so a date kept in UTC shows the user's own day and hour.
    return locale.toString(date.toLocalTime(), mediumDateFormat(locale) + QLatin1Char(' ') +
                                                   locale.timeFormat(QLocale::ShortFormat));
}

AboutDialog::AboutDialog(AppModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Quillbrook Reelmend"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(16);
    addIdentity(column);
    column->addWidget(sheetDivider(this));
    column->addWidget(makeUpdateBox());
    auto* trademark = centred(
        sheetLabel(trademarkNotice(), theme::caption(), this, {.secondary = true, .wrap = true}));
    trademark->setObjectName(QStringLiteral("trademarkNotice"));
    column->addWidget(trademark);
    column->addLayout(makeEnding());

    // The braced list compiles only because the three signals have the same type; one with other
    // parameters would need a connect of its own. Their order does not matter, since refresh reads
    // everything anew.
    for (const auto signal :
         {&UpdateChecker::lastUpdateCheckDateChanged, &UpdateChecker::updateCheckStatusChanged,
          &UpdateChecker::isCheckingForUpdatesChanged})
        connect(&model_.updates(), signal, this, &AboutDialog::refresh);
    // The builders leave the status values and the button's text empty and set no height, so the
    // first refresh has to run here, once the whole layout exists.
    refresh();
}

void AboutDialog::addIdentity(QVBoxLayout* column) {
    auto* icon = appIconLabel(72, this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* name = centred(
        sheetLabel(QStringLiteral("Quillbrook Reelmend"), theme::title2(QFont::DemiBold), this));
    name->setObjectName(QStringLiteral("aboutTitle"));
    column->addWidget(name);
    auto* version = centred(sheetLabel(tr("Version %1").arg(UpdateChecker::currentVersion()),
                                       theme::body(), this, {.secondary = true}));
    version->setObjectName(QStringLiteral("aboutVersion"));
    column->addWidget(version);
    // Who made the app, said once.
    auto* maker =
        centred(sheetLabel(tr("A free app from Quillbrook"), theme::body(), this, {.wrap = true}));
    maker->setObjectName(QStringLiteral("aboutEdition"));
    column->addWidget(maker);
    auto* description = centred(
        sheetLabel(tr("This app rebuilds a playable QuickTime MOV file directly from the Motion "
                      "JPEG frames in a Bambu Lab compatible 3D printer AVI timelapse. It does "
                      "not recompress the video and does not alter the original file."),
                   theme::body(), this, {.wrap = true}));
    description->setObjectName(QStringLiteral("aboutDescription"));
    column->addWidget(description);
}

QWidget* AboutDialog::makeUpdateBox() {
    auto* box = new RoundedPanel(this);
    box->setObjectName(QStringLiteral("updateStatusBox"));
    box->setRadius(12);
    box->setFill(theme::withOpacity(palette().color(QPalette::Base), 0.65));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    // Returning early leaves lastChecked_, nextCheck_, status_, checkNow_ and checking_ null. As
    // refresh tests checkNow_ alone, the five must be created together or not at all.
    if (!model_.updates().checksForUpdates()) {
        // A distribution's package: its package manager brings updates, so nothing to follow.
        column->addWidget(sheetLabel(tr("Updates"), theme::headline(), box));
        auto* fromDistribution =
            sheetLabel(tr("Updates come from your distribution's package manager."),
                       theme::subheadline(), box, {.wrap = true});
        fromDistribution->setObjectName(QStringLiteral("updatesFromDistribution"));
        column->addWidget(fromDistribution);
        return box;
    }
    column->addWidget(sheetLabel(tr("Update checking"), theme::headline(), box));
    lastChecked_ = addStatusRow(column, tr("Last checked"), "lastCheckedValue", QFont::Normal);
    nextCheck_ = addStatusRow(column, tr("Next automatic check"), "nextCheckValue", QFont::Normal);
    status_ = addStatusRow(column, tr("Status"), "updateStatusValue", QFont::DemiBold);
    column->addLayout(makeCheckRow(box));
    auto* note =
        sheetLabel(tr("Reelmend looks for a new version by itself at most once a day, without "
                      "interrupting you. The dates above say when it last looked and when it "
                      "will look next."),
                   theme::caption(), box, {.secondary = true, .wrap = true});
    note->setObjectName(QStringLiteral("updateNote"));
    column->addWidget(note);
    return box;
}

// Adds one caption and value pair and returns the value label, which stays empty until refresh
// fills it. The column must already be installed on a widget, because that widget becomes the
// parent of both labels.
QLabel* AboutDialog::addStatusRow(QVBoxLayout* column, const QString& caption,
                                  const char* valueName, QFont::Weight weight) {
    QWidget* box = column->parentWidget();
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // A caption longer than its column (a language's longer words) wraps instead.
    auto* label = sheetLabel(caption, theme::subheadline(), box, {.secondary = true, .wrap = true});
    // The fixed width lines up the values of all rows; the value's stretch of 1 gives it the rest
    // of the row.
    label->setFixedWidth(150);
    auto* value = sheetLabel(QString(), theme::subheadline(weight), box, {.wrap = true});
    value->setObjectName(QString::fromLatin1(valueName));
    row->addWidget(label, 0, Qt::AlignTop);
    row->addWidget(value, 1, Qt::AlignTop);
    column->addLayout(row);
    return value;
}

// The button gets no text here, because refresh chooses it. The returned layout has no parent
// until makeUpdateBox adds it to the column.
QLayout* AboutDialog::makeCheckRow(QWidget* box) {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    checkNow_ = new QPushButton(box);
    checkNow_->setObjectName(QStringLiteral("checkNowButton"));
    // Buttons in a dialog are auto-default, so with the focus this one would take the default
    // role, and with it Return, from Done.
    checkNow_->setAutoDefault(false);
    connect(checkNow_, &QPushButton::clicked, this, [this] { model_.checkForUpdatesNow(); });
    checking_ = new BusyIndicator(box);
    checking_->setObjectName(QStringLiteral("checkingIndicator"));
    row->addWidget(checkNow_);
    row->addWidget(checking_);
    row->addStretch(1);
    return row;
}

QLayout* AboutDialog::makeEnding() {
    auto* ending = new QVBoxLayout;
    ending->setSpacing(12);
    auto* links = new QHBoxLayout;
    links->setSpacing(18);
    links->addStretch(1);
    auto* website = webLink(QStringLiteral("Quillbrook"), model_.config().websiteURL, this);
    website->setObjectName(QStringLiteral("websiteLink"));
    auto* privacy = webLink(tr("Privacy Policy"), model_.config().privacyPolicyURL, this);
    privacy->setObjectName(QStringLiteral("privacyLink"));
    for (QLabel* link : {website, privacy}) {
        links->addWidget(link);
        // The address comes from the label's "url" property, not from the signal's argument, so a
        // link added to this loop must carry that property too.
        connect(link, &QLabel::linkActivated, this,
                [this, link] { model_.openWebPage(link->property("url").toUrl()); });
    }
    links->addStretch(1);
    ending->addLayout(links);
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    ending->addWidget(done, 0, Qt::AlignHCenter);
    return ending;
}

void AboutDialog::refresh() {
    if (!checkNow_) return fitHeight(); // no status to follow
    const std::optional<QDateTime>& last = model_.updates().lastUpdateCheckDate();
    if (!last) {
        lastChecked_->setText(tr("Not yet checked"));
        nextCheck_->setText(tr("When the app is next used"));
    } else {
        lastChecked_->setText(formatCheckDate(*last));
        // Dereferenced without a test: this relies on the checker having a next date whenever it
        // has a last one.
        const QDateTime next = *model_.updates().nextCheckDate();
        // A date equal to now already reads "Due now". The time comes from the checker's now(),
        // not straight from the system clock.
        nextCheck_->setText(next > model_.updates().now() ? formatCheckDate(next) : tr("Due now"));
    }
    status_->setText(model_.updates().updateCheckStatus());
    const bool checking = model_.updates().isCheckingForUpdates();
    checkNow_->setText(checking ? tr("Checking…") : tr("Check Now"));
    // Disabled while a check runs, so this button cannot ask for a second one meanwhile.
    checkNow_->setEnabled(!checking);
    checking_->setVisible(checking);
    fitHeight();
}

void AboutDialog::fitHeight() {
    // Always the sheet's own width; only the height follows the texts.
    QLayout* column = layout();
    // Applies pending layout changes first, so the height below is measured with the texts just
    // set.
    column->activate();
    // Wrapped labels grow taller as they get narrower, so the height is asked for at kWidth; a
    // plain size hint could assume another width.
    setFixedHeight(column->hasHeightForWidth() ? column->totalHeightForWidth(kWidth)
                                               : column->totalSizeHint().height());
}

} // namespace reelmend
