#include "ui/dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

GameDialog::GameDialog(QWidget* parent, const Window& model, bool onTop)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint |
                          (onTop ? Qt::WindowStaysOnTopHint : Qt::WindowType(0))) {
    setModal(false);
    setWindowTitle(qs(model.caption));
    // Only the size here: the subclass adds its controls first, the first render shows it.
    widthTw_ = model.width;
    heightTw_ = model.height;
    setFixedSize(px(model.width), px(model.height));
}

void GameDialog::syncWindow(const Window& model) {
    if (model.width != widthTw_ || model.height != heightTw_) {
        widthTw_ = model.width;
        heightTw_ = model.height;
        setFixedSize(px(model.width), px(model.height));
    }
    QString caption = qs(model.caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    if (isVisible() != model.visible) {
        syncing_ = true;
        setVisible(model.visible);
        if (model.visible)
            raise();
        syncing_ = false;
    }
}

void GameDialog::closeEvent(QCloseEvent* e) {
    if (!syncing_ && onClose) {
        e->ignore();  // the game hides the window on its next render
        onClose();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape closes like the frame's close box; Enter presses the default button as usual.
void GameDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

QLabel* GameDialog::addLabel(int x, int y, int w, int h) {
    auto* l = new QLabel(this);
    l->setGeometry(rectTw(x, y, w, h));
    l->setWordWrap(true);
    return l;
}

QPushButton* GameDialog::addButton(int x, int y, int w, int h, const std::string& caption) {
    auto* b = new QPushButton(qs(caption), this);
    b->setGeometry(rectTw(x, y, w, h));
    b->setAutoDefault(false);
    return b;
}

}  // namespace wl::ui
