// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printer_card_entry_view.h"

#include "model/app_model.h"
#include "platform/platform_words.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/printer_card_presentation.h"
#include "ui/printer_thumbnails.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {

// The timelapse's picture with rounded corners, a neutral placeholder while there is none.
class PrinterCardEntryView::Picture : public QWidget {
public:
    // Shows one timelapse of a printer's card as a row with a picture, texts and two buttons.
    // setEntry keeps a copy of the entry and fills the texts and buttons from
    // presentPrinterCardEntry, while the picture comes separately from the thumbnail cache, keyed
    // by printer id and card name. A picture that arrives later is taken up through
    // refreshThumbnail. The click handlers read the stored entry, so they act on whatever the row
    // shows at that moment.
    explicit Picture(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("cardThumbnail"));
        setFixedSize(44, 33);
        // Lets clicks and hovering over the picture reach the row beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setPicture(const QImage& picture) {
        // Copies of one QImage share a cache key, so handing over the picture already shown costs
        // no repaint. Two null images match as well, and the placeholder stays as it is.
        if (picture.cacheKey() == picture_.cacheKey()) return;
        picture_ = picture;
        update();
    }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath shape;
        // Drawn in by half a pixel so the one pixel outline stays inside the widget: at 44 wide
        // the path runs from 0.5 to 43.5 and the pen covers 0 to 44.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        const QColor secondary = theme::secondary(palette());
        if (picture_.isNull()) {
            painter.fillPath(shape, theme::withOpacity(secondary, 0.14));
        } else {
            painter.save();
            painter.setClipPath(shape);
            // Scales the picture to fill the whole 44 by 33 area, whatever its own proportions
            // are.
            painter.drawImage(rect(), picture_);
            // Drops the clip before the outline is drawn; with it still set, the outer half of the
            // line would be cut off.
            painter.restore();
        }
        painter.setPen(QPen(theme::withOpacity(secondary, 0.3), 1));
        painter.drawPath(shape);
    }

private:
    QImage picture_;
};

// Builds the row without an entry, so the texts stay empty until setEntry. The printer id is fixed
// here for the row's lifetime, while the entry may be exchanged.
PrinterCardEntryView::PrinterCardEntryView(AppModel& model, PrinterThumbnails& thumbnails,
                                           const QString& printerID, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , thumbnails_(thumbnails)
    , printerID_(printerID) {
    setObjectName(QStringLiteral("printerCardEntry"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(10);

    picture_ = new Picture(this);
    row->addWidget(picture_);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    title_ = new FittedLabel(Qt::ElideMiddle, 1, this);
    title_->setObjectName(QStringLiteral("cardEntryTitle"));
    title_->setFont(theme::subheadline());
    column->addWidget(title_);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("cardEntryState"));
    state_->setFont(theme::caption(QFont::Medium));
    line->addWidget(state_);
    details_ = new FittedLabel(Qt::ElideRight, 1, this);
    details_->setObjectName(QStringLiteral("cardEntryDetails"));
    details_->setFont(theme::caption());
    // The stretch gives the details the width the state leaves over, and they are elided on the
    // right when that is too little.
    line->addWidget(details_, 1);
    column->addLayout(line);
    row->addLayout(column, 1);

    reveal_ = new QPushButton(this);
    reveal_->setObjectName(QStringLiteral("cardRevealButton"));
    reveal_->setToolTip(platform_words::text(platform_words::showInFileManager));
    reveal_->setAccessibleName(reveal_->toolTip());
    row->addWidget(reveal_);
    //: Downloads this one timelapse from the printer and repairs it.
    fetch_ = new QPushButton(tr("Fetch"), this);
    fetch_->setObjectName(QStringLiteral("cardFetchButton"));
    row->addWidget(fetch_);

    // Copies: what the click sets off may give this row another entry.
    connect(fetch_, &QPushButton::clicked, this, [this] {
        const QString printer = printerID_;
        const QString name = entry_.cardName;
        model_.printers().fetch(printer, name);
    });
    connect(reveal_, &QPushButton::clicked, this,
            [this] { model_.revealFile(LocalFile(entry_.fetchedFile)); });
    applyColours();
}

void PrinterCardEntryView::setEntry(const PrinterCardEntry& entry) {
    // Compared before entry_ is overwritten, since afterwards the two names would be equal in
    // every case.
    const bool sameTimelapse = entry.cardName == entry_.cardName;
    entry_ = entry;
    const PrinterCardEntryPresentation shown = presentPrinterCardEntry(entry_);
    title_->setText(shown.title);
    title_->setToolTip(shown.subtitle);
    state_->setText(shown.stateText);
    stateColour_ = shown.stateColour;
    QStringList details;
    // Joins just the parts that have text, so an entry without a readable date shows its size
    // alone, with no leading bullet.
    for (const QString& part : {shown.dateText, shown.sizeText})
        if (!part.isEmpty()) details.append(part);
    details_->setText(details.join(QStringLiteral(" • ")));
    reveal_->setVisible(shown.canReveal);
    fetch_->setEnabled(shown.canFetch);
    //: %1 is the timelapse's name.
    fetch_->setAccessibleName(tr("Fetch %1").arg(shown.title));
    // The button stays in place but disabled while the timelapse cannot be fetched, and the
    // tooltip then gives the reason.
    fetch_->setToolTip(shown.canFetch ? QString()
                                      : tr("The printer is still recording this timelapse."));
    applyColours();
    // The picture belongs to the card name, so a new state or size for the same timelapse leaves
    // it alone. A row that was just built has an empty name and so takes its picture here.
    if (!sameTimelapse) refreshThumbnail();
}

void PrinterCardEntryView::refreshThumbnail() {
    picture_->setPicture(thumbnails_.image(printerID_, entry_.cardName));
}

QImage PrinterCardEntryView::picture() const {
    return picture_->picture();
}

// Resolves the stored colour role against the current palette, so a change of theme needs no new
// entry. The folder icon is tinted when it is made and therefore has to be made again.
void PrinterCardEntryView::applyColours() {
    const QPalette& colours = palette();
    theme::setTextColour(state_, stateColour(stateColour_, colours));
    theme::setTextColour(details_, theme::secondary(colours));
    reveal_->setIcon(tintedIcon(QStringLiteral("folder"), colours.color(QPalette::ButtonText), 16));
}

void PrinterCardEntryView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyColours();
}

} // namespace reelmend
