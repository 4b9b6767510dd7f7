#include "ui/dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSizeGrip>
#include <algorithm>
#include <cmath>

#include "game/commands.h"
#include "ui/commands.h"
#include "ui/sync.h"
#include "ui/taskleiste.h"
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

// A length at a zoom step, in whole pixels.
int mal(int v, int prozent) {
    return static_cast<int>(std::lround(v * prozent / 100.0));
}

// A rectangle at a zoom step. Its edges are rounded rather than its width, so that controls that
// meet at 100 % still meet at every step.
QRect gezoomt(const QRect& r, int prozent) {
    const int links = mal(r.left(), prozent);
    const int oben = mal(r.top(), prozent);
    return QRect(links, oben, mal(r.left() + r.width(), prozent) - links,
                 mal(r.top() + r.height(), prozent) - oben);
}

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
    setFont(panelSchrift());
    grundSchrift_ = font();
}

int GameDialog::zpx(int twips) const {
    return mal(px(twips), zoomGezeigt_);
}

void GameDialog::platzieren(QWidget* w, int x, int y, int breite, int hoehe) {
    const QRect grund = rectTw(x, y, breite, hoehe);
    auto m = std::find_if(grundmasse_.begin(), grundmasse_.end(),
                          [w](const Grundmass& g) { return g.w == w; });
    if (m == grundmasse_.end())
        grundmasse_.push_back({w, grund});
    else
        m->rect = grund;
    const QRect ziel = gezoomt(grund, zoomGezeigt_);
    if (w->geometry() != ziel)
        w->setGeometry(ziel);
}

// Every control moves and grows with the step and the window's font with it, so text and lines
// are drawn anew at the larger size, crisp, instead of an enlarged picture.
void GameDialog::zoomAnwenden(int prozent) {
    // A control that was placed without its twips is taken as it lies at 100 %.
    if (zoomGezeigt_ == 100) {
        for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool bekannt = std::any_of(grundmasse_.begin(), grundmasse_.end(),
                                             [c](const Grundmass& g) { return g.w == c; });
            if (!bekannt && !c->isWindow() && !qobject_cast<QSizeGrip*>(c))
                grundmasse_.push_back({c, c->geometry()});
        }
    }
    zoomGezeigt_ = prozent;
    QFont f = grundSchrift_;
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * prozent / 100.0);
    else if (f.pixelSize() > 0)
        f.setPixelSize(mal(f.pixelSize(), prozent));
    setFont(f);
    for (const Grundmass& m : grundmasse_)
        m.w->setGeometry(gezoomt(m.rect, prozent));
    zoomGeaendert();
}

int GameDialog::innenHoehe() const {
    int unten = 0;
    for (const QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isVisibleTo(this) && !qobject_cast<const QSizeGrip*>(c))
            unten = std::max(unten, c->geometry().bottom() + 1);
    }
    const int gezeichnet = zpx(std::max(0, heightTw_ - kRahmenHoehe));
    return unten > 0 ? std::max(gezeichnet, unten + zpx(kRandUnten)) : gezeichnet;
}

namespace {

const Fenster& fensterZeile(std::string_view name) {
    const Fenster* f = findeFenster(name);
    Q_ASSERT_X(f, "GameDialog", "no such window");
    return *f;
}

// The free windows in the order of the window table, so that each gets a place of its own.
int freiesFensterNummer(const Fenster& f) {
    int n = 0;
    for (const Fenster& z : fensterTabelle()) {
        if (&z == &f)
            return n;
        if (z.platz == Platz::Frei)
            ++n;
    }
    return n;
}

}  // namespace

QPoint neben(const QRect& haupt, const QSize& groesse, const QRect& bildschirm, int nummer) {
    // Each later window a little further in, so that two never lie exactly on one another.
    const QPoint versatz(30 * nummer, 30 * nummer);
    const QPoint vorschlaege[] = {
        QPoint(haupt.left(), haupt.bottom() + 1) + versatz,              // below
        QPoint(haupt.right() + 1, haupt.top()) + versatz,                // on the right
        QPoint(haupt.left() - groesse.width(), haupt.top()) + versatz,   // on the left
        QPoint(haupt.left(), haupt.top() - groesse.height()) + versatz,  // above
    };
    QPoint bester = vorschlaege[0];
    qint64 wenigsteDeckung = -1;
    for (QPoint p : vorschlaege) {
        // Pushed back onto the screen where it would stick out.
        p.setX(std::clamp(p.x(), bildschirm.left(),
                          std::max(bildschirm.left(), bildschirm.right() + 1 - groesse.width())));
        p.setY(std::clamp(p.y(), bildschirm.top(),
                          std::max(bildschirm.top(), bildschirm.bottom() + 1 - groesse.height())));
        const QRect deckung = QRect(p, groesse).intersected(haupt);
        const qint64 flaeche = qint64(deckung.width()) * deckung.height();
        if (wenigsteDeckung < 0 || flaeche < wenigsteDeckung) {
            wenigsteDeckung = flaeche;
            bester = p;
        }
    }
    return bester;
}

// Windows that stay on top are Qt children of the main window, so the desktop keeps them above
// it. The ordinary ones (the information windows) have no parent: a child would be transient for
// the main window and could never go behind it. The main window deletes them itself.
GameDialog::GameDialog(QWidget* hauptfenster, Game& g, std::string_view fenster,
                       std::function<void()> rendered)
    : GameDialog(fensterZeile(fenster).obenauf ? hauptfenster : nullptr,
                 fensterModell(g.ui, fensterZeile(fenster)), fensterZeile(fenster).obenauf) {
    const Fenster& f = fensterZeile(fenster);
    fenster_ = &f;
    game_ = &g;
    hauptfenster_ = hauptfenster;
    // Notices that come and go by themselves must not take the keyboard from the player.
    if (f.name == "frmVormeldung" || f.name == "frmAusfahrt")
        setAttribute(Qt::WA_ShowWithoutActivating);
    if (f.groesseVariabel) {
        setSizeGripEnabled(true);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    rendered_ = rendered;
    setObjectName(QString::fromUtf8(f.name));
    if (!f.schliessen.empty())
        onClose = befehlAls(g, f.schliessen, std::move(rendered));
}

void GameDialog::erstesMalPlatzieren() {
    if (platziert_ || !fenster_)
        return;
    platziert_ = true;
    QScreen* s = hauptfenster_ ? hauptfenster_->screen() : screen();
    if (fenster_->platz == Platz::Bildschirmmitte) {
        if (s)
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    } else if (fenster_->platz == Platz::Hauptfenstermitte && hauptfenster_) {
        move(hauptfenster_->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    } else if (fenster_->platz == Platz::Frei && hauptfenster_ && s) {
        move(neben(hauptfenster_->frameGeometry(), size(), s->availableGeometry(),
                   freiesFensterNummer(*fenster_)));
    }
    // Afterwards every window keeps the place the player gave it, since it is only hidden, never
    // destroyed.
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
    // A window open while the zoom step changes grows or shrinks about its centre: one placed in
    // the middle of the screen stays there, and none grows off the screen's right edge.
    const bool neuerZoom = game_ && game_->ui.zoom != zoomGezeigt_;
    const QPoint mitte = frameGeometry().center();
    const QSize rahmen = frameGeometry().size() - size();
    if (neuerZoom)
        zoomAnwenden(game_->ui.zoom);
    widthTw_ = model.width;
    heightTw_ = model.height;
    // The controls may have moved with the text (the notice and question windows), so the inner
    // height follows them as well as the model.
    const QSize innen(zpx(model.width), innenHoehe());
    if (fenster_ && fenster_->groesseVariabel) {
        // A sizable border: the player may make it larger, never so small that a control is cut.
        if (minimumSize() != innen) {
            setMinimumSize(innen);
            resize(innen);
        }
    } else if (size() != innen || minimumSize() != innen || maximumSize() != innen) {
        setFixedSize(innen);
    }
    if (neuerZoom && isVisible()) {
        const QSize aussen = size() + rahmen;
        move(mitte - QPoint((aussen.width() - 1) / 2, (aussen.height() - 1) / 2));
    }
    QString caption = qs(model.caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    if (isVisible() != model.visible) {
        if (model.visible) {
            erstesMalPlatzieren();
            // A window with a parent is the main window's own and stays out of the task bar by
            // itself; an ordinary one must ask, unless the window table gives it an entry.
            if (fenster_ && !fenster_->taskleiste && parentWidget() == nullptr)
                ausDerTaskleiste(this);
        }
        syncing_ = true;
        setVisible(model.visible);
        if (model.visible)
            raise();
        syncing_ = false;
    }
    vorholenFalls(this, model, vorgeholt_);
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
    platzieren(l, x, y, w, h);
    l->setWordWrap(true);
    return l;
}

QPushButton* GameDialog::addButton(int x, int y, int w, int h, const std::string& caption) {
    auto* b = new QPushButton(qs(caption), this);
    platzieren(b, x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

}  // namespace wl::ui
