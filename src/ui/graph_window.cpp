/*
 * Shows the train graph and a debrief table. GraphView maps game seconds to x through a horizontal
 * scroll bar counted in minutes and a pixels-per-minute zoom, and line positions 0 to 24.9 to y;
 * x/zeitBei and y/posBei are inverse pairs used for painting and for the tooltip's hit test.
 * GraphWindow owns a recorder that watches the state on every sync, and it rebuilds the view's
 * model only while visible and when the game time has moved. DebriefWindow reads a recorder it is
 * handed and rebuilds its table the same way. Closing either window tells the core and asks for a
 * new render.
 */
#include "ui/graph_window.h"

#include "ui/commands.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/text.h"
#include "display/rueckblick.h"
#include "display/schichtbericht.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

constexpr double kLinks = 90;  // room for the station names
constexpr double kOben = 24;   // room for the hours
constexpr double kUnten = 8;
// Zoom range in pixels per game minute, enforced in zoom(); the default is 6.
constexpr double kMinZoom = 1.0;
constexpr double kMaxZoom = 40.0;

QColor farbe(uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Restriction bands are filled half-transparent (alpha 80) so paths and grid stay visible through
// them; an unlisted kind falls back to grey.
QColor bandFarbe(BandArt a) {
    switch (a) {
        case BandArt::Gesperrt:
            return QColor(224, 64, 64, 80);
        case BandArt::Langsam:
            return QColor(240, 192, 0, 80);
        case BandArt::Befehl:
            return QColor(64, 128, 255, 80);
        case BandArt::Vorsicht:
            return QColor(128, 192, 128, 80);
    }
    return QColor(128, 128, 128, 80);
}

}  // namespace

// --- the graph -------------------------------------------------------------------------------

GraphView::GraphView(QWidget* parent, const Game& g) : QWidget(parent), g_(g) {
    // Mouse tracking delivers moves without a pressed button, which the train tooltip in
    // mouseMoveEvent needs.
    setMouseTracking(true);
    setMinimumSize(400, 300);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The scroll value counts whole game minutes from the model's start; x() and zeitBei() both
    // read it, so every change repaints.
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { update(); });
}

// Only the first model scrolls to the present; later models keep the player's scroll position,
// with the range refitted to the new span.
void GraphView::setModel(Bildfahrplan b) {
    b_ = std::move(b);
    bereichAnpassen();
    if (!gefolgt_) {
        gefolgt_ = true;
        zurJetztzeit();
    }
    update();
}

// Times are game seconds. Example: von 0, scroll 10, 6 px per minute and zeit 1200 s give 90 + (20
// − 10) × 6 = 150 px.
double GraphView::x(int32_t zeit) const {
    return kLinks + ((zeit - b_.von) / 60.0 - scroll_->value()) * proMinute_;
}

// Positions outside 0 to 24.9 are clamped to the top or bottom edge; the drawable height leaves
// room for the hours, the bottom margin and the scroll bar.
double GraphView::y(float pos) const {
    double hoehe = height() - kOben - kUnten - scroll_->height();
    pos = std::clamp(pos, 0.0f, 24.9f);
    return kOben + pos / 24.9 * hoehe;
}

// Inverse of x(), used for the tooltip's hit test and for finding the time at the middle when
// zooming.
int32_t GraphView::zeitBei(double px) const {
    return b_.von + static_cast<int32_t>(((px - kLinks) / proMinute_ + scroll_->value()) * 60.0);
}

float GraphView::posBei(double py) const {
    double hoehe = height() - kOben - kUnten - scroll_->height();
    return static_cast<float>((py - kOben) / hoehe * 24.9);
}

// Example: a span of 240 minutes in a 490 px wide view at 6 px per minute shows 66 minutes, so the
// range is 0 to 174, a page 66 and a wheel step 6 minutes.
void GraphView::bereichAnpassen() {
    int minuten = (b_.bis - b_.von) / 60;
    int sichtbar = static_cast<int>((width() - kLinks) / proMinute_);
    scroll_->setRange(0, std::max(0, minuten - sichtbar));
    scroll_->setPageStep(std::max(1, sichtbar));
    scroll_->setSingleStep(std::max(1, sichtbar / 10));
}

void GraphView::zoom(double faktor) {
    // Zoom about the middle of the view, so what the player looks at stays put.
    int32_t mitte = zeitBei(kLinks + (width() - kLinks) / 2);
    proMinute_ = std::clamp(proMinute_ * faktor, kMinZoom, kMaxZoom);
    bereichAnpassen();
    int sichtbar = static_cast<int>((width() - kLinks) / proMinute_);
    scroll_->setValue((mitte - b_.von) / 60 - sichtbar / 2);
    update();
}

// Puts the present a third of the way in from the left; setValue keeps the result within the
// scroll range.
void GraphView::zurJetztzeit() {
    int sichtbar = static_cast<int>((width() - kLinks) / proMinute_);
    scroll_->setValue((b_.jetzt - b_.von) / 60 - sichtbar / 3);
}

void GraphView::resizeEvent(QResizeEvent*) {
    // The scroll bar runs along the bottom, right of the name column; a resize changes how many
    // minutes fit, so the range is refitted.
    int h = scroll_->sizeHint().height();
    scroll_->setGeometry(static_cast<int>(kLinks), height() - h, width() - static_cast<int>(kLinks),
                         h);
    bereichAnpassen();
}

void GraphView::wheelEvent(QWheelEvent* e) {
    // One wheel notch is 120; a horizontal wheel is used when there is no vertical movement.
    // Turning forward scrolls earlier by single steps.
    int schritte = e->angleDelta().y() / 120;
    if (schritte == 0)
        schritte = e->angleDelta().x() / 120;
    if (e->modifiers() & Qt::ControlModifier) {
        zoom(schritte > 0 ? 1.25 : 0.8);
    } else {
        scroll_->setValue(scroll_->value() - schritte * scroll_->singleStep());
    }
    e->accept();
}

void GraphView::mouseMoveEvent(QMouseEvent* e) {
    QPointF p = e->position();
    // Zero means no train; the name column never shows one. 0.4 is the position tolerance passed
    // to zugBei.
    int slot = 0;
    if (p.x() > kLinks)
        slot = zugBei(b_, zeitBei(p.x()), posBei(p.y()), 0.4f);
    if (slot == 0) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(e->globalPosition().toPoint(), qs(zugBeschreibung(g_.s, slot)), this);
}

// Painting order sets what lies on top: bands, time grid, place lines, planned then run paths,
// crossings, the present, and last the names over a white column.
void GraphView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double rechts = width();
    const double unten = y(24.9f);
    p.setClipRect(QRectF(kLinks, 0, rechts - kLinks, height()));

    for (const Band& band : b_.baender) {
        // A negative end marks a band still open; it is drawn up to the present.
        int32_t ende = band.ende < 0 ? b_.jetzt : band.ende;
        p.fillRect(QRectF(QPointF(x(band.beginn), y(band.von)), QPointF(x(ende), y(band.bis))),
                   bandFarbe(band.art));
    }

    // Hours across, with the minutes between them once there is room.
    p.setPen(QColor(192, 192, 192));
    // Grid spacing in seconds by zoom: 10 minutes from 12 px per minute, 30 minutes from 4, else
    // an hour.
    int schritt = proMinute_ >= 12 ? 600 : (proMinute_ >= 4 ? 1800 : 3600);
    // Starts at the first multiple of the step at or after von: von 3700 with step 1800 gives
    // 5400.
    for (int32_t t = (b_.von + schritt - 1) / schritt * schritt; t <= b_.bis; t += schritt) {
        double px = x(t);
        if (px < kLinks || px > rechts)
            continue;
        // Full hours are drawn darker than the lines between them; the label wraps the hour at 24.
        p.setPen(t % 3600 == 0 ? QColor(160, 160, 160) : QColor(224, 224, 224));
        p.drawLine(QPointF(px, kOben - 4), QPointF(px, unten));
        p.setPen(Qt::black);
        p.drawText(
            QPointF(px + 3, kOben - 8),
            QString::fromStdString(zweistellig(t / 3600 % 24) + ":" + zweistellig(t / 60 % 60)));
    }
    for (const GraphOrt& o : kGraphOrte) {
        p.setPen(o.bahnhof ? QColor(128, 128, 128) : QColor(216, 216, 216));
        p.drawLine(QPointF(kLinks, y(o.pos)), QPointF(rechts, y(o.pos)));
    }

    for (const GraphZug& z : b_.zuege) {
        for (int dick = 0; dick < 2; ++dick) {
            // Pass 0 draws the plan thin and translucent, pass 1 the run path thick over it.
            const std::vector<Messpunkt>& pfad = dick ? z.verlauf : z.plan;
            if (pfad.size() < 2)
                continue;
            if (x(pfad.back().zeit) < kLinks || x(pfad.front().zeit) > rechts)
                continue;
            QPainterPath weg;
            weg.moveTo(x(pfad.front().zeit), y(pfad.front().pos));
            for (size_t i = 1; i < pfad.size(); ++i)
                weg.lineTo(x(pfad[i].zeit), y(pfad[i].pos));
            QColor c = farbe(z.farbe);
            if (!dick)
                c.setAlpha(170);
            p.setPen(QPen(c, dick ? 2.5 : 1.0));
            p.drawPath(weg);
        }
    }

    for (const Kreuzung& k : b_.kreuzungen) {
        // Planned crossings are ringed in black, others in magenta.
        p.setPen(QPen(k.geplant ? Qt::black : Qt::magenta, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x(k.zeit), y(k.pos)), 4, 4);
    }

    p.setPen(QPen(Qt::blue, 1.5));
    p.drawLine(QPointF(x(b_.jetzt), kOben - 4), QPointF(x(b_.jetzt), unten));

    // The names of the places stay at the left edge whatever the scroll.
    p.setClipping(false);
    // Clipping is off from here; the white strip covers the name column before the names are drawn
    // into it.
    p.fillRect(QRectF(0, 0, kLinks, height()), Qt::white);
    for (const GraphOrt& o : kGraphOrte) {
        QFont f = font();
        f.setBold(o.bahnhof);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(4, y(o.pos) + 4), QString::fromUtf8(o.name));
    }
}

// --- the graph window ------------------------------------------------------------------------

GraphWindow::GraphWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    // An ordinary window with a sizable border; like every window but the main one, it has
    // neither a minimise nor a maximise button.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      g_(g),
      rendered_(std::move(rendered)) {
    setObjectName(QStringLiteral("frmBildfahrplan"));
    setModal(false);
    setWindowTitle(qs(g.ui.frmBildfahrplan.caption));
    // Starts at the model's width and height converted from twips with px; the sizable border lets
    // the player change it afterwards.
    resize(px(g.ui.frmBildfahrplan.width), px(g.ui.frmBildfahrplan.height));
    view_ = new GraphView(this, g);
    auto* knoepfe = new QHBoxLayout;
    // The view buttons never become default, so Enter does not zoom; they act on the view alone,
    // while Schließen is bound to the core.
    auto knopf = [&](const char* text, auto handler) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        knoepfe->addWidget(b);
        return b;
    };
    knopf("Vergrößern", [this] { view_->zoom(1.5); });
    knopf("Verkleinern", [this] { view_->zoom(1 / 1.5); });
    knopf("Jetzt", [this] { view_->zurJetztzeit(); });
    knoepfe->addStretch();
    auto* schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
    schliessen->setAutoDefault(false);
    binde(schliessen, g, "frmBildfahrplan.cmdSchliessen", rendered_);
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(knoepfe);
}

void GraphWindow::sync() {
    // The recorder watches the state on every sync, so it keeps recording while the window is
    // hidden.
    schreiber_.beobachte(g_.s);
    const Window& m = g_.ui.frmBildfahrplan;
    if (isVisible() != m.visible)
        setVisible(m.visible);
    vorholenFalls(this, m, vorgeholt_);
    // The model is rebuilt only while shown and when ZeitWert differs from the last build;
    // gezeichnet_ starts at −1.
    if (m.visible && gezeichnet_ != g_.s.ZeitWert) {
        gezeichnet_ = g_.s.ZeitWert;
        view_->setModel(bildfahrplanAufbauen(g_.s, schreiber_));
    }
}

void GraphWindow::closeEvent(QCloseEvent* e) {
    // Tells the core the window closed, then asks the main window to render again.
    onBildfahrplanZu(g_);
    e->accept();
    rendered_();
}

// --- the debrief window ----------------------------------------------------------------------

DebriefWindow::DebriefWindow(QWidget* parent, Game& g, const Fahrtenschreiber& f,
                             std::function<void()> rendered)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      g_(g),
      f_(f),
      rendered_(std::move(rendered)) {
    setObjectName(QStringLiteral("frmSchichtbericht"));
    setModal(false);
    setWindowTitle(qs(g.ui.frmSchichtbericht.caption));
    resize(px(g.ui.frmSchichtbericht.width), px(g.ui.frmSchichtbericht.height));
    auto* kopf = new QLabel(
        QString::fromUtf8("Woher die Verspätungsminuten des Tages kamen (abgerechnete Züge):"),
        this);
    tabelle_ = new QTableWidget(this);
    tabelle_->setColumnCount(8);
    tabelle_->setHorizontalHeaderLabels(
        {QString::fromUtf8("Gattung"), QString::fromUtf8("Züge"), QString::fromUtf8("bei Einfahrt"),
         QString::fromUtf8("Warten auf Fahrstraße"), QString::fromUtf8("Störungen, Langsamfahrst."),
         QString::fromUtf8("unterwegs"), QString::fromUtf8("abgebaut"),
         QString::fromUtf8("Bilanz")});
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    buchungen_ = new QLabel(this);
    buchungen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
    binde(schliessen, g, "frmSchichtbericht.cmdSchliessen", rendered_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(tabelle_, 1);
    layout->addWidget(buchungen_);
    layout->addWidget(schliessen, 0, Qt::AlignRight);
}

void DebriefWindow::sync() {
    // Runs on every sync, before the visibility check.
    schichtberichtAmSchichtende(g_);
    const Window& m = g_.ui.frmSchichtbericht;
    if (isVisible() != m.visible)
        setVisible(m.visible);
    vorholenFalls(this, m, vorgeholt_);
    // Like the graph, the table is rebuilt only while shown and once per change of ZeitWert.
    if (!m.visible || gezeigt_ == g_.s.ZeitWert)
        return;
    gezeigt_ = g_.s.ZeitWert;
    Schichtbericht b = schichtberichtAufbauen(g_.s, f_);
    // Rows are the categories first, then the passenger, freight and overall totals, which are set
    // in bold.
    std::vector<const BerichtZeile*> zeilen;
    for (const BerichtZeile& z : b.gattungen)
        zeilen.push_back(&z);
    zeilen.push_back(&b.reisezuege);
    zeilen.push_back(&b.gueterzuege);
    zeilen.push_back(&b.gesamt);
    tabelle_->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const BerichtZeile& z = *zeilen[static_cast<size_t>(r)];
        // abgebaut is negated, so reduced delay shows as a negative number in its column.
        const int werte[] = {z.zuege,     z.einfahrt,  z.fahrstrasse, z.stoerung,
                             z.unterwegs, -z.abgebaut, z.bilanz};
        bool summe = r >= static_cast<int>(b.gattungen.size());
        auto setze = [&](int c, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            if (summe) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            tabelle_->setItem(r, c, item);
        };
        setze(0, qs(z.gattung));
        for (int c = 0; c < 7; ++c)
            setze(c + 1, QString::number(werte[c]));
    }
    QString text = QString::fromUtf8("Die teuersten Buchungen:");
    if (b.teuerste.empty())
        text += QString::fromUtf8("\nnoch keine");
    for (const Buchung& bu : b.teuerste)
        text += "\n" + qs(buchungsText(g_.s, bu));
    buchungen_->setText(text);
}

void DebriefWindow::closeEvent(QCloseEvent* e) {
    onSchichtberichtZu(g_);
    e->accept();
    rendered_();
}

}  // namespace wl::ui
