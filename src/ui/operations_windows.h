#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "core/game.h"
#include "ui/dialogs.h"
#include "ui/sync.h"

namespace wl::ui {

// The windows of the dispatcher's tools against faults: the driver phone, the written order, the
// fault help. Modeless; each forwards its buttons to the core and asks the
// main window to render again (`rendered`).

class PhoneWindow : public GameDialog {
    Q_OBJECT
public:
    PhoneWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    std::array<LabelView, 7> info_;
    std::array<QRadioButton*, 9> options_{};
};

class OrderWindow : public GameDialog {
    Q_OBJECT
public:
    OrderWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    LabelView text_;
    QPushButton* ok_;
};

class FaultHelpWindow : public GameDialog {
    Q_OBJECT
public:
    FaultHelpWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    std::array<QRadioButton*, 3> options_{};
};

}  // namespace wl::ui
