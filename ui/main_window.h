// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window_sizing.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QDialog;
class QPropertyAnimation;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace reelmend {

class AboutDialog;
class ActionBar;
class AddPrinterDialog;
class AppModel;
class BannerView;
class DropZoneView;
class HelpDialog;
class HelpTopicNotifier;
class OutputFolderBox;
class PrinterOptionsDialog;
class PrintersSection;
class ShareDialog;
class ThumbnailCache;
class VideosSection;

// The application's one window: header, notices, the scrolling work area and the action bar.
// It keeps its height matched to what the model shows, and holds the pictures of the videos'
// last frames that its rows show.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(AppModel& model, HelpTopicNotifier& helpTopics, QWidget* parent = nullptr);
    ~MainWindow() override;

    ThumbnailCache& thumbnails() { return *thumbnails_; }

    // Places for the sections that are added to the window separately.
    QVBoxLayout* noticeSlot() const { return noticeSlot_; }
    BannerView* banner() const { return banner_; }
    QVBoxLayout* playlistsSlot() const { return playlistsSlot_; }
    QScrollArea* workArea() const { return workArea_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    void updateSections();
    void scheduleSizing();
    int contentWidth() const;
    void applySizing();
    // The banner floats over the top of the work area, so nothing below it moves.
    void placeBanner();
    void scrollToRequestedRow();
    // The About, Help, Share, Add Printer and printer options sheets follow the model's
    // showingAbout, showingHelp, showingShare, showingAddPrinter and showingPrinterOptions.
    void connectSheets();
    // One sheet that opens while the model says it shows and closes when it says it does not.
    void tellModelWhenClosed(QDialog* sheet, void (AppModel::*setShowing)(bool));
    // The focus goes back to the control that opened a sheet, or the nearest one before it.
    void returnFocusTo(QWidget* opener);
    template <typename Sheet>
    void followSheet(QPointer<Sheet>& sheet, void (AppModel::*changed)(),
                     bool (AppModel::*showing)() const, void (AppModel::*setShowing)(bool),
                     const std::function<Sheet*()>& make);

    AppModel& model_;
    // Before the views that draw from it, so it goes after them.
    std::unique_ptr<ThumbnailCache> thumbnails_;
    QScrollArea* workArea_ = nullptr;
    QVBoxLayout* noticeSlot_ = nullptr;
    BannerView* banner_ = nullptr;
    QVBoxLayout* playlistsSlot_ = nullptr;
    QWidget* playlistsArea_ = nullptr;
    PrintersSection* printers_ = nullptr;
    VideosSection* videos_ = nullptr;
    ActionBar* actionBar_ = nullptr;
    WindowSizingState sizing_;
    bool sizingScheduled_ = false;
    QSize sizedTo_; // the content size the automatic sizing last asked for
    QPointer<QPropertyAnimation> sizingAnimation_;
    QPointer<AboutDialog> about_;
    QPointer<HelpDialog> help_;
    QPointer<ShareDialog> share_;
    QPointer<AddPrinterDialog> addPrinter_;
    QPointer<PrinterOptionsDialog> printerOptions_;
};

} // namespace reelmend
