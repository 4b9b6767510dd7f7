#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

#include "core/game.h"
#include "ui/clickable_label.h"
#include "ui/dialogs.h"
#include "ui/sync.h"

namespace wl::ui {

// The five information windows. They do not stop the game and are not kept on top; their own
// button (or the frame's close box) hides them.

// `frmZugInfo`: the fifteen trains of the main list with their timetable.
class TrainInfoWindow : public GameDialog {
    Q_OBJECT
public:
    TrainInfoWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    std::vector<std::pair<LabelView, const Label*>> cells_;
};

// `frmStreckenInfo`: the reference places of the line with their kilometres and heights.
class LineInfoWindow : public GameDialog {
    Q_OBJECT
public:
    LineInfoWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
};

// `frmGleisInfo`: every track with its length, speed and gradient.
class TrackInfoWindow : public GameDialog {
    Q_OBJECT
public:
    TrackInfoWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
};

// `frmGrafik`: heights and line speeds over the line, with the markers of the faults.
class ProfileView;
class ProfileWindow : public GameDialog {
    Q_OBJECT
public:
    ProfileWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    ProfileView* view_;
};

// `frmAuswertung`: the day's statistics.
class StatisticsWindow : public GameDialog {
    Q_OBJECT
public:
    StatisticsWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    std::vector<std::pair<LabelView, const Label*>> cells_;
};

// `frmVormeldung`: a train has been announced. A click on the box toggles it, a click on its
// text only ticks it.
class AnnouncementNoticeWindow : public GameDialog {
    Q_OBJECT
public:
    AnnouncementNoticeWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    QCheckBox* box_;
};

// `frmAusfahrt`: a short note while an exit route is being set; no buttons.
class ExitNoticeWindow : public GameDialog {
    Q_OBJECT
public:
    ExitNoticeWindow(QWidget* parent, Game& g);
    void sync();

private:
    Game& g_;
};

}  // namespace wl::ui
