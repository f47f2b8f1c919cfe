// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUuid>
#include <QWidget>

class QLabel;
class QPushButton;

namespace reelmend {

class AppModel;
class DividedList;

// The saved playlists: a header with the count and "Clear Playlists", then one card per
// playlist. Cards are laid out again when playlists come or go or another one expands; a
// playlist that changes in place redraws its own card.
class PlaylistsSection : public QWidget {
    Q_OBJECT

public:
    explicit PlaylistsSection(AppModel& model, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void updateCard(const QUuid& playlistID);

    AppModel& model_;
    QLabel* count_;
    QPushButton* clear_;
    DividedList* cards_;
};

} // namespace reelmend
