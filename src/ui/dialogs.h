#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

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

    // Places a control at its place in twips, as the window is drawn at 100 %; at another zoom
    // step it lies where that step puts it, and it moves along when the step changes.
    void platzieren(QWidget* w, int x, int y, int breite, int hoehe);
    // The zoom step the window is drawn at, in per cent.
    int zoom() const { return zoomGezeigt_; }
    // The place the player gave the window in an earlier run: it takes it instead of the first
    // place of the window table.
    void platzVorgeben(QPoint p) {
        platziert_ = true;
        move(p);
    }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QLabel* addLabel(int x, int y, int w, int h);
    QPushButton* addButton(int x, int y, int w, int h, const std::string& caption);
    // A button of the command table, with the table's caption and handler.
    QPushButton* addCommandButton(int x, int y, int w, int h, std::string_view befehl);
    // The closing button of an information window: the default button, 495 twips high.
    QPushButton* schliessKnopf(int x, int y, int w, std::string_view befehl);
    // Twips in pixels at the window's zoom step.
    int zpx(int twips) const;
    // Called after the zoom step changed, for what the window draws itself (a picture).
    virtual void zoomGeaendert() {}

private:
    // Puts the window where the window table says, the first time it appears.
    void erstesMalPlatzieren();
    // The inner height in pixels: the model's outer height less the frame, but never cutting off
    // a control.
    int innenHoehe() const;
    // Draws every control, its font and the window at the given step.
    void zoomAnwenden(int prozent);

    // Every control as it lies at 100 %, in pixels.
    struct Grundmass {
        QWidget* w;
        QRect rect;
    };
    std::vector<Grundmass> grundmasse_;
    QFont grundSchrift_;
    int zoomGezeigt_ = 100;

    const Fenster* fenster_ = nullptr;
    QWidget* hauptfenster_ = nullptr;
    bool platziert_ = false;
    Game* game_ = nullptr;
    std::function<void()> rendered_;
    int widthTw_ = 0;
    int heightTw_ = 0;
    bool syncing_ = false;
    uint32_t vorgeholt_ = 0;
};

}  // namespace wl::ui
