/*
 * Builds the game's main window and keeps it and every other window in step with the game state.
 * The constructor lays out a fixed panel in twips that px turns into pixels, records each child's
 * base geometry and font for zooming, and creates the dialogs. Each player action goes through
 * binde to a named command and is followed by sync. sync reads the Screen model in g_.ui, pushes
 * it into the widgets and then into each dialog in a set order. A one-second timer calls onTimer,
 * which advances the game by one tick, or steps a replay once wiedergabeZeigen has installed one.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "display/menu.h"
#include "game/commands.h"
#include "game/tick.h"
#include "game/windows.h"
#include "interlocking/layout.h"
#include "traffic/vormeldung.h"
#include "ui/artwork.h"
#include "ui/commands.h"
#include "ui/dialogs.h"
#include "ui/qt_platform.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// Courier New is what the panel was drawn for; Liberation Mono has its metrics.
QFont monoFont(double pointSize, bool bold) {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    // The families are tried in this order, and the first one installed is used.
    f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// A label of the panel; transparent, so the frame lines of the diagram show through.
QLabel* panelLabel(QWidget* parent, int x, int y, int w, int h, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setGeometry(rectTw(x, y, w, h));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

}  // namespace

MainWindow::MainWindow(Game& g) : g_(g) {
    setWindowTitle(qs(g.ui.frmHaupt.caption));
    setWindowIcon(windowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    menueSchrift_ = menuBar()->font();
    menueHoehe_ = menuBar()->sizeHint().height();
    buildPanel();
    // Captured before any zoom step is applied, so zoomAnwenden always scales from these originals
    // instead of compounding. The diagram is flagged false because its drawing scales through
    // setZoom.
    for (QWidget* c : panel_->findChildren<QWidget*>())
        grundmasse_.push_back({c, c->geometry(), c->font(), c != diagram_});
    // A fixed border: the panel has one size, and a maximised window would only add blank space.
    setFixedSize(sizeHint());

    // Every window gets this callback, so an action taken in any dialog ends with a full sync of
    // the main window and all its dialogs.
    auto rendered = [this] { sync(); };
    frmVamo_ = new AboutWindow(this, g, rendered);
    frmPause_ = new PauseWindow(this, g, rendered);
    frmHinweis_ = new NoticeWindow(this, g, rendered);
    frmFrage_ = new QuestionWindow(this, g, rendered);
    frmAufhoeren_ = new QuitWindow(this, g, rendered);
    frmEinfahrt_ = new EntryWindow(this, g, rendered);
    frmZugInfo_ = new TrainInfoWindow(this, g, rendered);
    frmStreckenInfo_ = new LineInfoWindow(this, g, rendered);
    frmGleisInfo_ = new TrackInfoWindow(this, g, rendered);
    frmGrafik_ = new ProfileWindow(this, g, rendered);
    frmAuswertung_ = new StatisticsWindow(this, g, rendered);
    frmVormeldung_ = new AnnouncementNoticeWindow(this, g, rendered);
    frmAusfahrt_ = new ExitNoticeWindow(this, g);
    frmTeleFdl_ = new PhoneWindow(this, g, rendered);
    frmTeleBef_ = new OrderWindow(this, g, rendered);
    frmStoerHilfe_ = new FaultHelpWindow(this, g, rendered);
    frmStoerung_ = new FaultWindow(this, g, rendered);
    frmNothalt_ = new EmergencyStopWindow(this, g, rendered);
    frmBildfahrplan_ = new GraphWindow(nullptr, g, rendered);
    frmSchichtbericht_ = new DebriefWindow(nullptr, g, frmBildfahrplan_->schreiber(), rendered);
    frmEnde_ = new EndWindow(this, g, rendered);
    frmBestlist_ = new BestListWindow(this, g, rendered);
    frmCheat_ = new CheatWindow(this, g, rendered);
    frmProtokoll_ = new LogWindow(nullptr, g, rendered);
    // The log window's default font, kept as the base from which zoomAnwenden scales the three
    // windows that have a layout of their own.
    fensterSchrift_ = frmProtokoll_->font();
    // Only windows without a parent are kept in eigene_, since Qt deletes child widgets with their
    // parent. The destructor deletes the ones in this list, and fenster() lists them.
    for (QWidget* f :
         std::initializer_list<QWidget*>{frmZugInfo_, frmStreckenInfo_, frmGleisInfo_, frmGrafik_,
                                         frmAuswertung_, frmBildfahrplan_, frmSchichtbericht_,
                                         frmEnde_, frmBestlist_, frmCheat_, frmProtokoll_}) {
        if (!f->parentWidget())
            eigene_.push_back(f);
    }

    // One tick a second. setInterval alone does not start the timer.
    timer_.setInterval(1000);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::onTimer);
}

// The menu bar, straight from the command table: its menus in the order of their first entry,
// the entries in table order, separators where the table has them.
void MainWindow::buildMenus() {
    auto rendered = [this] { sync(); };
    QMenu* menu = nullptr;
    std::string_view titel;
    for (const Befehl& b : befehle()) {
        // Only menu entries and separators go into the menu bar. Picture buttons are placed by
        // buildButtons.
        if (b.art != Art::Menue && b.art != Art::Trenner)
            continue;
        // A new menu opens whenever the title differs from the previous entry's. The entries of
        // one menu must therefore stand together in the table, because a title that comes back
        // later would make a second menu of the same name.
        if (!menu || b.menue != titel) {
            titel = b.menue;
            menu = menuBar()->addMenu(QString::fromUtf8(titel));
        }
        if (b.art == Art::Trenner) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(b.caption));
        a->setShortcut(QKeySequence(QString::fromUtf8(b.taste), QKeySequence::PortableText));
        // The shortcuts work from every window of the game; a text field being edited keeps
        // its own keys (Qt asks it first).
        a->setShortcutContext(Qt::ApplicationShortcut);
        binde(a, g_, b.name, rendered);
        // haken_ keeps the predicate, so sync can tick the action from the game state each time.
        if (b.haken) {
            a->setCheckable(true);
            haken_.push_back({a, b.haken});
        }
    }
}

void MainWindow::buildPanel() {
    panel_ = new QWidget(this);
    panel_->setFont(panelSchrift());
    QPalette pal = panel_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    panel_->setPalette(pal);
    // 13455 by 8175 twips, turned into pixels by px.
    panel_->setFixedSize(px(13455), px(8175));
    setCentralWidget(panel_);

    // Painted first, so that every control lies on top of it.
    diagram_ = new DiagramView(panel_, g_.ui);
    diagram_->setGeometry(0, 0, px(13455), px(8175));

    lblName_ = new QLabel(panel_);
    lblName_->setGeometry(rectTw(240, 0, 9015, 375));
    QFont nameFont = lblName_->font();
    nameFont.setPointSizeF(13.5);
    nameFont.setBold(true);
    lblName_->setFont(nameFont);
    setForeColour(lblName_, 0x000080);

    logo_ = new ClickableLabel(panel_);
    logo_->setGeometry(rectTw(9600, 0, 3720, 1215));
    logo_->setPixmap(logoPixmap(px(3720), px(1215)));
    logo_->setCursor(Qt::PointingHandCursor);
    binde(logo_, g_, "picWendlinie", [this] { sync(); });

    lblUhr_ = new ClickableLabel(panel_);
    lblUhr_->setGeometry(rectTw(10800, 1320, 2400, 465));
    lblUhr_->setFont(monoFont(24, true));
    lblUhr_->setAlignment(Qt::AlignCenter);
    setForeColour(lblUhr_, 0xFF00FF);
    lblUhr_->setCursor(Qt::PointingHandCursor);
    binde(lblUhr_, g_, "lblUhr", [this] { sync(); });

    lblSpeed_ = new QLabel(panel_);
    lblSpeed_->setGeometry(rectTw(6960, 6000, 1935, 255));
    hscSpeed_ = new QScrollBar(Qt::Horizontal, panel_);
    hscSpeed_->setGeometry(rectTw(6960, 6360, 1935, 255));
    // Five speed steps. A page step of 2 means a click in the trough moves two steps, for example
    // from 1 to 3.
    hscSpeed_->setRange(1, 5);
    hscSpeed_->setPageStep(2);
    hscSpeed_->setObjectName(QStringLiteral("hscSpeed"));
    // sync sets the bar from the model, which also fires valueChanged. Comparing with
    // hscSpeed.value tells that echo apart from a change made by the player.
    connect(hscSpeed_, &QScrollBar::valueChanged, this, [this](int v) {
        if (v == g_.ui.hscSpeed.value)
            return;  // our own render
        if (g_.nurZuschauen) {
            sync();  // the bar goes back to the recorded speed
            return;
        }
        befehlAusfuehren(g_, *befehlNachName("hscSpeed"), v);
        sync();
    });

    // The refusal line: between Zwötzen and Bieblach, under the diagram, where the player looks
    // when a click of his beeped.
    lblGrund_ = new QLabel(panel_);
    lblGrund_->setObjectName(QStringLiteral("lblGrund"));
    lblGrund_->setGeometry(rectTw(4140, 3420, 4320, 390));
    lblGrund_->setAlignment(Qt::AlignCenter);
    lblGrund_->setWordWrap(true);
    QFont grundFont = lblGrund_->font();
    grundFont.setBold(true);
    lblGrund_->setFont(grundFont);
    setForeColour(lblGrund_, 0xFF0000);
    lblGrund_->hide();
    // Both timers are single-shot and restarted by zeigeAblehnung, so a second refusal within six
    // seconds keeps the reason on view for a further six seconds.
    grundTimer_.setSingleShot(true);
    grundTimer_.setInterval(6000);
    connect(&grundTimer_, &QTimer::timeout, lblGrund_, &QLabel::hide);
    blinkTimer_.setSingleShot(true);
    blinkTimer_.setInterval(600);
    // Clearing blinkend_ after its colour is restored keeps a later blinken from touching that
    // widget again.
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        blinken(false);
        blinkend_ = nullptr;
    });

    buildDiagram();
    buildAnnouncementPanels();
    buildLists();
    buildButtons();
}

void MainWindow::buildDiagram() {
    const QFont mono = monoFont(8.25, false);
    for (const DiagramTrackLabel& t : kDiagramTrackLabels) {
        auto* l = new ClickableLabel(panel_);
        l->setObjectName(QString::fromUtf8(t.name));
        l->setGeometry(rectTw(t.x, t.y, t.w, t.h));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(mono);
        l->setCursor(Qt::PointingHandCursor);
        binde(l, g_, t.name, [this] { sync(); });
        // The pointer to the Screen member is fixed here, and sync copies that label into the view
        // each time, so g_.ui must outlive the window.
        labels_.emplace_back(LabelView(l), &(g_.ui.*t.member));
    }
}

void MainWindow::buildAnnouncementPanels() {
    const QFont mono = monoFont(8.25, false);
    struct Tafel {
        const char* seite;
        int x;
        int y;
        Table<VormCheckBox, 5>* chk;
        Table<VormLabel, 5>* lbl;
    };
    const Tafel tafeln[] = {
        {"Li", 240, 1080, &g_.ui.chkVorm_Li, &g_.ui.Gleis_Vorm_Li},
        {"Re", 11880, 2400, &g_.ui.chkVorm_Re, &g_.ui.Gleis_Vorm_Re},
    };
    auto rendered = [this] { sync(); };
    for (const Tafel& t : tafeln) {
        for (int row = 1; row <= kPanelRows; ++row) {
            // Rows are 240 twips apart: row 3 of the left panel lies at 1080 + 480 = 1560.
            const int y = t.y + 240 * (row - 1);
            auto* box = new QCheckBox(panel_);
            box->setGeometry(rectTw(t.x, y, 255, 255));
            // The command name is built from side and row, for example chkVorm_Re3 for the third
            // right-hand row.
            binde(box, g_, "chkVorm_" + std::string(t.seite) + std::to_string(row), rendered);
            // Rows count from 1 here, so the Table is indexed 1 to kPanelRows.
            boxes_.push_back({box, &(*t.chk)[row]});

            auto* l = new ClickableLabel(panel_);
            l->setGeometry(rectTw(t.x + 240, y, 1095, 285));
            l->setFrameShape(QFrame::Box);
            l->setAlignment(Qt::AlignCenter);
            l->setFont(mono);
            binde(l, g_, "Gleis_Vorm_" + std::string(t.seite) + std::to_string(row), rendered);
            labels_.emplace_back(LabelView(l), &(*t.lbl)[row]);
        }
    }
}

void MainWindow::buildLists() {
    Screen& ui = g_.ui;
    struct Spalte {
        ListColumn* zellen;
        int x;
        int breite;
        Qt::Alignment align;
    };
    const Spalte zugliste[] = {
        {&ui.lblZugNr, 120, 615, Qt::AlignHCenter},
        {&ui.lblZugWeg, 720, 1095, Qt::AlignHCenter},
        {&ui.lblZugRel, 1800, 615, Qt::AlignHCenter},
        {&ui.lblZugLänge, 2520, 615, Qt::AlignHCenter},
        {&ui.lblZugHG, 3240, 750, Qt::AlignHCenter},
        {&ui.lblZugStatus, 4080, 1215, Qt::AlignHCenter},
        {&ui.lblZugBem, 5400, 1335, Qt::AlignLeft},
    };
    QFont kopf = panel_->font();
    kopf.setBold(true);
    for (const Spalte& s : zugliste) {
        // Rows 0 to kListRows inclusive. Row 0 is the bold header at 3960, and data row r lies at
        // 4080 + 240·r, so row 1 is at 4320.
        for (int r = 0; r <= kListRows; ++r) {
            const int y = r == 0 ? 3960 : 4080 + 240 * r;
            QLabel* l = panelLabel(panel_, s.x, y, s.breite, 240, s.align);
            if (r == 0)
                l->setFont(kopf);
            labels_.emplace_back(LabelView(l), &(*s.zellen)[r]);
        }
    }
    struct Stoerspalte {
        Table<Label, kRestrictionRows>* zellen;
        int x;
        int breite;
    };
    const Stoerspalte stoerliste[] = {
        {&ui.lblGleisNr, 6840, 735}, {&ui.lblGleisEin, 7560, 1215}, {&ui.lblGleisBem, 8880, 2295}};
    for (const Stoerspalte& s : stoerliste) {
        for (int r = 0; r <= kRestrictionRows; ++r) {
            const int y = r == 0 ? 3960 : 4080 + 240 * r;
            QLabel* l = panelLabel(panel_, s.x, y, s.breite, 240, Qt::AlignLeft);
            if (r == 0)
                l->setFont(kopf);
            labels_.emplace_back(LabelView(l), &(*s.zellen)[r]);
        }
    }
    for (int i = 0; i <= 6; ++i) {
        QLabel* l =
            panelLabel(panel_, 11400, 3960 + 240 * i, i == 3 ? 2055 : 1935, 240, Qt::AlignLeft);
        labels_.emplace_back(LabelView(l), &ui.lblAusgabe[i]);
    }
}

// The picture buttons of the command table, at their places on the panel.
void MainWindow::buildButtons() {
    struct Platz {
        const char* name;
        int x;
        int y;
    };
    const Platz plaetze[] = {
        {"cmdPause", 9120, 5880},     {"cmdTelefon", 10200, 5880}, {"cmdStörung", 11280, 5880},
        {"cmdNothalt", 12360, 5880},  {"cmdZugInfo", 6960, 6960},  {"cmdStreckenInfo", 8040, 6960},
        {"cmdGleisInfo", 9120, 6960}, {"cmdGrafik", 10200, 6960},  {"cmdAuswertung", 11280, 6960},
        {"cmdEnde", 12360, 6960},
    };
    for (const Befehl& k : befehle()) {
        if (k.art != Art::Bildknopf)
            continue;
        auto* b = new QToolButton(panel_);
        // A command not listed in plaetze keeps the default geometry of a new QToolButton.
        for (const Platz& p : plaetze) {
            if (k.name == p.name)
                b->setGeometry(rectTw(p.x, p.y, 855, 855));
        }
        b->setIcon(knopfIcon(k.bild));
        // The icon is 16 pixels smaller than the button on each axis, which leaves 8 pixels per
        // side.
        b->setIconSize(QSize(px(855) - 16, px(855) - 16));
        b->setToolTip(QString::fromUtf8(k.caption));
        // A click on a picture button does not take the keyboard focus from another control.
        b->setFocusPolicy(Qt::NoFocus);
        binde(b, g_, k.name, [this] { sync(); });
    }
}

// A refused click: its label flashes red for a moment, and the line under the diagram says why
// for a few seconds. The beep alone is easily missed.
void MainWindow::zeigeAblehnung() {
    const Ablehnung& a = g_.ui.ablehnung;
    // Storing the number makes sync call this only once per new refusal.
    ablehnungGezeigt_ = a.nummer;
    // Any control still red from an earlier refusal is restored before the new one is looked up.
    blinken(false);
    // The control is found by object name among the panel's children. An empty name, or a name no
    // widget has, leaves nothing to flash.
    blinkend_ = a.steuerung.empty() ? nullptr : panel_->findChild<QWidget*>(qs(a.steuerung));
    if (blinkend_) {
        blinken(true);
        blinkTimer_.start();
    }
    setText(lblGrund_, a.grund);
    // An empty reason hides the line, but the hide timer is restarted anyway.
    setShown(lblGrund_, !a.grund.empty());
    grundTimer_.start();
}

// A label shows the red on its background, a picture button on its face.
void MainWindow::blinken(bool an) {
    if (!blinkend_)
        return;
    const QColor rot(0xFF, 0x60, 0x60);
    QPalette p = blinkend_->palette();
    // Buttons paint their face from the Button role and get the panel's colour back when switched
    // off. Other widgets paint the Window role only while autoFillBackground is on, so switching
    // that off is enough to remove the red.
    if (qobject_cast<QAbstractButton*>(blinkend_)) {
        p.setColor(QPalette::Button, an ? rot : panel_->palette().color(QPalette::Button));
        blinkend_->setPalette(p);
    } else {
        if (an) {
            p.setColor(QPalette::Window, rot);
            blinkend_->setPalette(p);
        }
        blinkend_->setAutoFillBackground(an);
    }
}

// Every control moves and grows with the step, its font with it, so that text and lines are drawn
// anew at the larger size instead of an enlarged picture. The window keeps a fixed size.
void MainWindow::zoomAnwenden(int prozent) {
    zoomGezeigt_ = prozent;
    const double z = prozent / 100.0;
    // Rounds to the nearest pixel: at 125 percent, 255 gives 318.75 + 0.5, which becomes 319.
    auto mal = [z](int v) { return static_cast<int>(v * z + 0.5); };
    panel_->setFixedSize(mal(px(13455)), mal(px(8175)));
    // Each widget is scaled from its stored base rect, never from its current geometry, so moving
    // between steps does not pile up rounding errors.
    for (const Grundmass& m : grundmasse_) {
        m.w->setGeometry(mal(m.rect.x()), mal(m.rect.y()), mal(m.rect.width()),
                         mal(m.rect.height()));
        if (!m.schrift)
            continue;
        QFont f = m.font;
        // A Qt font is sized either in points or in pixels, and the unused one reports -1, so only
        // the size actually set is scaled.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * z);
        else if (f.pixelSize() > 0)
            f.setPixelSize(mal(f.pixelSize()));
        m.w->setFont(f);
    }
    diagram_->setZoom(z);
    auto schrift = [z, &mal](QFont f) {
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * z);
        else if (f.pixelSize() > 0)
            f.setPixelSize(mal(f.pixelSize()));
        return f;
    };
    const QFont menue = schrift(menueSchrift_);
    menuBar()->setFont(menue);
    // Menus are popups of their own and do not take the bar's font, so each gets it explicitly.
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        m->setFont(menue);
    // The windows with a layout of their own keep the size the player gave them; their text
    // follows the step.
    for (QWidget* f :
         std::initializer_list<QWidget*>{frmBildfahrplan_, frmSchichtbericht_, frmProtokoll_})
        f->setFont(schrift(fensterSchrift_));
    logo_->setPixmap(logoPixmap(mal(px(3720)), mal(px(1215))));
    for (QToolButton* b : panel_->findChildren<QToolButton*>())
        b->setIconSize(QSize(mal(px(855) - 16), mal(px(855) - 16)));
    centralWidget()->updateGeometry();
    if (layout())
        layout()->activate();
    // After the children are resized, the window's fixed size is taken again from the new size
    // hint.
    setFixedSize(sizeHint());
}

int MainWindow::passendeZoomStufe(const QSize& verfuegbar) const {
    // The desktop's title bar and border around the window, as most window managers draw them.
    const QSize rahmen(16, 40);
    // Tries the steps from last to first and returns the first one whose panel, scaled menu bar
    // and frame fit. If kZoomStufen is ascending, that is the largest step that fits. At 100
    // percent the width needed is px(13455) + 16. If no step fits, the first step is returned.
    for (auto z = std::rbegin(kZoomStufen); z != std::rend(kZoomStufen); ++z) {
        const double f = *z / 100.0;
        const int menue = static_cast<int>(menueHoehe_ * f + 0.5);
        const QSize noetig(static_cast<int>(px(13455) * f + 0.5) + rahmen.width(),
                           static_cast<int>(px(8175) * f + 0.5) + menue + rahmen.height());
        if (noetig.width() <= verfuegbar.width() && noetig.height() <= verfuegbar.height())
            return *z;
    }
    return kZoomStufen[0];
}

void MainWindow::ersterPlatz(QWidget* fenster, std::string_view name, bool sichtbar) {
    // Acts only when a window is about to be shown for the first time. Windows already in
    // platziert_, including those placed by platzVorgeben, keep the place they have.
    if (!sichtbar || fenster->isVisible() ||
        std::find(platziert_.begin(), platziert_.end(), fenster) != platziert_.end()) {
        return;
    }
    // Recorded before the lookups, so a window with no table entry or no screen is not tried
    // again.
    platziert_.push_back(fenster);
    const Fenster* f = findeFenster(name);
    QScreen* s = screen();
    if (!f || !s)
        return;
    // nummer counts the freely placed windows ahead of this one in fensterTabelle, so each gets
    // its own slot from neben. For example, the third free window gets 2.
    int nummer = 0;
    for (const Fenster& z : fensterTabelle()) {
        if (&z == f)
            break;
        if (z.platz == Platz::Frei)
            ++nummer;
    }
    fenster->move(
        neben(frameGeometry(), fenster->frameGeometry().size(), s->availableGeometry(), nummer));
}

void MainWindow::sync() {
    const Screen& ui = g_.ui;
    // Zoom and refusal are handled only when their value differs from the one last shown, so
    // repeated syncs do no extra work there.
    if (ui.zoom != zoomGezeigt_)
        zoomAnwenden(ui.zoom);
    if (ui.ablehnung.nummer != ablehnungGezeigt_)
        zeigeAblehnung();
    setText(lblName_, ui.lblName.caption);
    setText(lblUhr_, ui.lblUhr.caption);
    setText(lblSpeed_, ui.lblSpeed.caption);
    if (hscSpeed_->value() != ui.hscSpeed.value)
        hscSpeed_->setValue(ui.hscSpeed.value);
    diagram_->sync();
    // Each view is refreshed from the Screen member bound to it in the build functions.
    for (auto& [view, model] : labels_)
        view.sync(*model);
    for (const Box& b : boxes_) {
        if (b.w->isChecked() != b.model->checked)
            b.w->setChecked(b.model->checked);
        ui::setEnabled(b.w, b.model->enabled);
    }
    // The predicate is read from the game on each sync, so a tick changed by any other path is put
    // right here.
    for (const auto& [a, an] : haken_) {
        if (a->isChecked() != an(g_))
            a->setChecked(an(g_));
    }

    frmVamo_->sync();
    frmPause_->sync();
    frmHinweis_->sync();
    frmFrage_->sync();
    frmAufhoeren_->sync();
    frmEinfahrt_->sync();
    frmZugInfo_->sync();
    frmStreckenInfo_->sync();
    frmGleisInfo_->sync();
    frmGrafik_->sync();
    frmAuswertung_->sync();
    frmVormeldung_->sync();
    frmAusfahrt_->sync();
    frmTeleFdl_->sync();
    frmTeleBef_->sync();
    frmStoerHilfe_->sync();
    frmStoerung_->sync();
    frmNothalt_->sync();
    // These come before the windows' own sync, because ersterPlatz acts only while a window is not
    // yet visible.
    ersterPlatz(frmBildfahrplan_, "frmBildfahrplan", ui.frmBildfahrplan.visible);
    ersterPlatz(frmSchichtbericht_, "frmSchichtbericht", ui.frmSchichtbericht.visible);
    ersterPlatz(frmProtokoll_, "frmProtokoll", ui.frmProtokoll.visible);
    frmBildfahrplan_->sync();  // first: it records the day, the debrief reads the record
    frmSchichtbericht_->sync();
    frmProtokoll_->sync();
    frmEnde_->sync();
    frmBestlist_->sync();
    frmCheat_->sync();
}

void MainWindow::platzVorgeben(QWidget* fenster, QPoint p) {
    // A GameDialog handles its own placing. Any other window except the main one is marked as
    // placed, so ersterPlatz leaves it where it is put.
    if (auto* dialog = qobject_cast<GameDialog*>(fenster)) {
        dialog->platzVorgeben(p);
        return;
    }
    if (fenster != this)
        platziert_.push_back(fenster);
    fenster->move(p);
}

void MainWindow::onTimer() {
    if (!wiedergabe_) {
        const int vorher = g_.s.Spiel;
        tick(g_);
        // A new game has begun (not a loaded one): at the speed the player last played.
        if (vorher == 2 && g_.s.Spiel == 1 && startGeschwindigkeit_ != g_.ui.hscSpeed.value)
            befehlAusfuehren(g_, *befehlNachName("hscSpeed"), startGeschwindigkeit_);
    } else if (!wiedergabe_()) {
        timer_.stop();
        abspielen_->setChecked(false);
        abspielen_->setEnabled(false);
        abspielen_->setText(QStringLiteral("Aufzeichnung zu Ende"));
    }
    sync();
}

// A replay runs at the pace it was played, one tick a second, or ten times as fast for a long
// shift. Its menu stands beside the game's, which no longer reaches the game.
void MainWindow::wiedergabeZeigen(std::function<bool()> schritt) {
    wiedergabe_ = std::move(schritt);
    // With nurZuschauen set, the speed bar springs back to the recorded value. The timer stays
    // stopped until the play action is ticked.
    g_.nurZuschauen = true;
    timer_.stop();
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Wiedergabe"));
    menu->setObjectName(QStringLiteral("mnuWiedergabe"));
    abspielen_ = menu->addAction(QStringLiteral("Abspielen"));
    abspielen_->setObjectName(QStringLiteral("mnuAbspielen"));
    abspielen_->setCheckable(true);
    abspielen_->setShortcut(QKeySequence(Qt::Key_Space));
    abspielen_->setShortcutContext(Qt::ApplicationShortcut);
    connect(abspielen_, &QAction::toggled, this, [this](bool an) {
        if (an)
            timer_.start();
        else
            timer_.stop();
    });
    QAction* schnell = menu->addAction(QStringLiteral("Zehnfach schneller"));
    schnell->setObjectName(QStringLiteral("mnuSchneller"));
    schnell->setCheckable(true);
    connect(schnell, &QAction::toggled, this,
            [this](bool an) { timer_.setInterval(an ? 100 : 1000); });
    setWindowTitle(windowTitle() + QStringLiteral(" – Wiedergabe"));
}

MainWindow::~MainWindow() {
    // Deleted in reverse order of creation, so the debrief goes before the graph window whose
    // schreiber it was given.
    for (auto f = eigene_.rbegin(); f != eigene_.rend(); ++f)
        delete *f;
}

QList<QWidget*> MainWindow::fenster() const {
    // The main window comes first, then the windows without a parent. Dialogs parented to the main
    // window are not listed.
    QList<QWidget*> alle{const_cast<MainWindow*>(this)};
    for (QWidget* f : eigene_)
        alle.push_back(f);
    return alle;
}

// The close box ends the program at once, without a question; a running shift is kept in the
// save game first, unless the player unticked that in the quit confirmation.
void MainWindow::closeEvent(QCloseEvent* e) {
    // If the game declines to close, the event is ignored and the screen is synced, so whatever
    // the game changed is shown.
    if (!onHauptfensterSchliessen(g_)) {
        e->ignore();
        sync();
        return;
    }
    e->accept();
    // The timer stops first, so no tick runs while the windows close.
    timer_.stop();
    alleFensterZu(g_);
    programmBeenden();
}

}  // namespace wl::ui
