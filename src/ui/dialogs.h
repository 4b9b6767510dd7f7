#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/screen.h"

namespace wl::ui {

// A small modeless game window: fixed size in twips, top-most where the game wants it, shown and
// hidden from the screen model. Closing it by its frame does what its "no" or only button does,
// so that no request is left pending.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    GameDialog(QWidget* parent, const Window& model, bool onTop);
    void syncWindow(const Window& model);
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QLabel* addLabel(int x, int y, int w, int h);
    QPushButton* addButton(int x, int y, int w, int h, const std::string& caption);

private:
    int widthTw_ = 0;
    int heightTw_ = 0;
    bool syncing_ = false;
};

}  // namespace wl::ui
