#pragma once

#include <QCheckBox>
#include <array>
#include <functional>
#include <vector>

#include "core/game.h"
#include "ui/dialogs.h"
#include "ui/sync.h"

namespace wl::ui {

// The end-of-shift evaluation "Feierabend!": its button and its close box end the program.
class EndWindow : public GameDialog {
    Q_OBJECT
public:
    EndWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    std::vector<std::pair<LabelView, const Label*>> labels_;
};

// The best list from the menu.
class BestListWindow : public GameDialog {
    Q_OBJECT
public:
    BestListWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    std::vector<std::pair<LabelView, const Label*>> labels_;
};

// The helper options "Helferlein", opened by a click on the logo.
class CheatWindow : public GameDialog {
    Q_OBJECT
public:
    CheatWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    std::array<QCheckBox*, 10> boxes_{};
};

}  // namespace wl::ui
