#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTimer>

#include "core/game.h"
#include "ui/clickable_label.h"
#include "ui/entry_window.h"
#include "ui/general_windows.h"

namespace wl::ui {

// The signal box `frmHaupt`. It owns no game logic: it renders the screen model after every tick
// and every input, and forwards clicks, keys and buttons to the core.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Game& g);

    // Copies the screen model into the widgets, touching only what changed.
    void sync();
    // The 1000 ms timer's work: one tick, then render.
    void onTimer();

    QTimer& timer() { return timer_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildPanel();
    // Runs a core handler, then renders.
    void act(void (*handler)(Game&));

    Game& g_;
    QTimer timer_;
    QWidget* panel_ = nullptr;
    QLabel* lblName_ = nullptr;
    ClickableLabel* lblUhr_ = nullptr;
    QLabel* lblSpeed_ = nullptr;
    QScrollBar* hscSpeed_ = nullptr;

    AboutWindow* frmVamo_ = nullptr;
    PauseWindow* frmPause_ = nullptr;
    NoticeWindow* frmHinweis_ = nullptr;
    QuestionWindow* frmFrage_ = nullptr;
    QuitWindow* frmAufhoeren_ = nullptr;
    EntryWindow* frmEinfahrt_ = nullptr;
};

}  // namespace wl::ui
