#pragma once

#include <QCheckBox>
#include <functional>

#include "core/game.h"
#include "ui/dialogs.h"

namespace wl::ui {

// The small general windows: about, pause, notice, question and quit confirmation. Each forwards
// its buttons to the core and then asks the main window to render again (`rendered`).

class AboutWindow : public GameDialog {
    Q_OBJECT
public:
    AboutWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

protected:
    void zoomGeaendert() override;

private:
    Game& g_;
    QLabel* logo_ = nullptr;
};

class PauseWindow : public GameDialog {
    Q_OBJECT
public:
    PauseWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
};

class NoticeWindow : public GameDialog {
    Q_OBJECT
public:
    NoticeWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    QLabel* text_;
    QPushButton* ok_;
};

class QuestionWindow : public GameDialog {
    Q_OBJECT
public:
    QuestionWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    QLabel* text_;
    QPushButton* yes_;
    QPushButton* no_;
};

class QuitWindow : public GameDialog {
    Q_OBJECT
public:
    QuitWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    QCheckBox* speichern_;
};

}  // namespace wl::ui
