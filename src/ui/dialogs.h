#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/game.h"
#include "core/screen.h"
#include "game/commands.h"

namespace wl::ui {

// The first place of a free window of the given size: beside the main window where it covers
// least of it, inside the screen; the window's number among the free ones sets it a little apart.
QPoint neben(const QRect& haupt, const QSize& groesse, const QRect& bildschirm, int nummer);

// A small modeless game window: fixed size in twips, top-most where the game wants it, shown and
// hidden from the screen model. Closing it by its frame does what its "no" or only button does,
// so that no request is left pending.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    // A window of the game's window table: its model, whether it stays on top, its border and
    // what its close box does all come from the table.
    // Ordinary windows get no Qt parent; the main window deletes them.
    GameDialog(QWidget* hauptfenster, Game& g, std::string_view fenster,
               std::function<void()> rendered);
    GameDialog(QWidget* parent, const Window& model, bool onTop);
    void syncWindow(const Window& model);
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QLabel* addLabel(int x, int y, int w, int h);
    QPushButton* addButton(int x, int y, int w, int h, const std::string& caption);
    // A button of the command table, with the table's caption and handler.
    QPushButton* addCommandButton(int x, int y, int w, int h, std::string_view befehl);
    // The closing button of an information window: the default button, 495 twips high.
    QPushButton* schliessKnopf(int x, int y, int w, std::string_view befehl);

private:
    // Puts the window where the window table says, the first time it appears.
    void erstesMalPlatzieren();
    // The inner height in pixels: the model's outer height less the frame, but never cutting off
    // a control.
    int innenHoehe() const;

    const Fenster* fenster_ = nullptr;
    QWidget* hauptfenster_ = nullptr;
    bool platziert_ = false;
    Game* game_ = nullptr;
    std::function<void()> rendered_;
    int widthTw_ = 0;
    int heightTw_ = 0;
    bool syncing_ = false;
};

}  // namespace wl::ui
