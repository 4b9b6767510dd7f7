#include "ui/dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSizeGrip>
#include <algorithm>

#include "game/commands.h"
#include "ui/commands.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// The game gives a window's height as the desktop it was drawn for measured it: title bar and
// border included, 540 twips (36 pixels) in all. Qt sizes the inner area, so that much comes off,
// and the band under the buttons is what the window was drawn with.
constexpr int kRahmenHoehe = 540;
// A window whose controls reach lower than its drawn inner area keeps them whole, with this much
// room under the lowest one.
constexpr int kRandUnten = 120;

}  // namespace

GameDialog::GameDialog(QWidget* parent, const Window& model, bool onTop)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint |
                          (onTop ? Qt::WindowStaysOnTopHint : Qt::WindowType(0))) {
    setModal(false);
    setWindowTitle(qs(model.caption));
    // Only the size here: the subclass adds its controls first, the first render shows it.
    widthTw_ = model.width;
    heightTw_ = model.height;
    setFixedSize(px(model.width), px(std::max(0, model.height - kRahmenHoehe)));
}

int GameDialog::innenHoehe() const {
    int unten = 0;
    for (const QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isVisibleTo(this) && !qobject_cast<const QSizeGrip*>(c))
            unten = std::max(unten, c->geometry().bottom() + 1);
    }
    const int gezeichnet = px(std::max(0, heightTw_ - kRahmenHoehe));
    return unten > 0 ? std::max(gezeichnet, unten + px(kRandUnten)) : gezeichnet;
}

namespace {

const Fenster& fensterZeile(std::string_view name) {
    const Fenster* f = findeFenster(name);
    Q_ASSERT_X(f, "GameDialog", "no such window");
    return *f;
}

}  // namespace

GameDialog::GameDialog(QWidget* parent, Game& g, std::string_view fenster,
                       std::function<void()> rendered)
    : GameDialog(parent, fensterModell(g.ui, fensterZeile(fenster)),
                 fensterZeile(fenster).obenauf) {
    const Fenster& f = fensterZeile(fenster);
    fenster_ = &f;
    game_ = &g;
    // Notices that come and go by themselves must not take the keyboard from the player.
    if (f.name == "frmVormeldung" || f.name == "frmAusfahrt")
        setAttribute(Qt::WA_ShowWithoutActivating);
    if (f.groesseVariabel)
        setSizeGripEnabled(true);
    rendered_ = rendered;
    setObjectName(QString::fromUtf8(f.name));
    if (!f.schliessen.empty())
        onClose = befehlAls(g, f.schliessen, std::move(rendered));
}

void GameDialog::erstesMalPlatzieren() {
    if (platziert_ || !fenster_)
        return;
    platziert_ = true;
    QRect bezug;
    if (fenster_->platz == Platz::Bildschirmmitte) {
        QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
        if (s)
            bezug = s->availableGeometry();
    } else if (fenster_->platz == Platz::Hauptfenstermitte && parentWidget()) {
        bezug = parentWidget()->frameGeometry();
    }
    // Free windows are left to the window manager the first time; afterwards every window keeps
    // the place the player gave it, since it is only hidden, never destroyed.
    if (bezug.isValid())
        move(bezug.center() - QPoint(width() / 2, height() / 2));
}

QPushButton* GameDialog::addCommandButton(int x, int y, int w, int h, std::string_view befehl) {
    const Befehl* b = befehlNachName(befehl);
    Q_ASSERT_X(b && game_, "addCommandButton", "no such command, or a dialog outside the table");
    QPushButton* k = addButton(x, y, w, h, std::string(b->caption));
    binde(k, *game_, befehl, rendered_);
    return k;
}

QPushButton* GameDialog::schliessKnopf(int x, int y, int w, std::string_view befehl) {
    QPushButton* k = addCommandButton(x, y, w, 495, befehl);
    k->setDefault(true);
    return k;
}

void GameDialog::syncWindow(const Window& model) {
    widthTw_ = model.width;
    heightTw_ = model.height;
    // The controls may have moved with the text (the notice and question windows), so the inner
    // height follows them as well as the model.
    const QSize innen(px(model.width), innenHoehe());
    if (size() != innen || minimumSize() != innen || maximumSize() != innen)
        setFixedSize(innen);
    QString caption = qs(model.caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    if (isVisible() != model.visible) {
        if (model.visible)
            erstesMalPlatzieren();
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
