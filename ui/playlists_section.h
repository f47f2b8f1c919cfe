#pragma once

#include <QHash>
#include <QUuid>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace reelmend {

class AppModel;
class PlaylistCardView;

// The saved playlists: a header with the count and "Clear Playlists", then one card per
// playlist, redrawn from the model whenever the playlists or the expanded one change.
class PlaylistsSection : public QWidget {
    Q_OBJECT

public:
    explicit PlaylistsSection(AppModel& model, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();

    AppModel& model_;
    QLabel* count_;
    QPushButton* clear_;
    QVBoxLayout* cardsLayout_;
    QHash<QUuid, PlaylistCardView*> cards_;
};

} // namespace reelmend
