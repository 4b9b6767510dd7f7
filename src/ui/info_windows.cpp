/*
 * Builds the information dialogs from twip positions through two helpers, zelle for a plain label
 * and kopfzelle for a bold heading. Train info and statistics pair each label with a pointer into
 * the core's window model and copy it on sync, but only while visible; line and track info are
 * filled once from fixed tables. The profile window paints a fixed height and speed profile and
 * shows fault markers from the core's visibility flags, repainting only when those change. The
 * announcement and exit notices mirror a check state and otherwise only the window state.
 */
#include "ui/info_windows.h"

#include <QPainter>

#include "display/menu.h"
#include "interlocking/layout.h"
#include "traffic/vormeldung.h"
#include "ui/commands.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// Positions are in twips via the dialog's platzieren; vertical centring is added to whatever
// alignment is passed.
QLabel* zelle(GameDialog* parent, int x, int y, int w, int h, Qt::Alignment align,
              const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    parent->platzieren(l, x, y, w, h);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// Headings have a fixed height of 255 twips and the bold font.
QLabel* kopfzelle(GameDialog* parent, int x, int y, int w, Qt::Alignment align, const char* text) {
    QLabel* l = zelle(parent, x, y, w, 255, align, QString::fromUtf8(text));
    l->setFont(fett());
    return l;
}

}  // namespace

// --- timetable details ---------------------------------------------------------------------

TrainInfoWindow::TrainInfoWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmZugInfo", rendered), g_(g) {
    FrmZugInfo& m = g.ui.frmZugInfo;
    // Each column pairs a model column with its width in twips; row 0 of the model column holds
    // the heading.
    struct Spalte {
        ListColumn* zellen;
        int breite;
        Qt::Alignment align;
    };
    const Spalte spalten[] = {
        {&m.lblZugNr, 600, Qt::AlignHCenter},     {&m.lblZugArt, 600, Qt::AlignHCenter},
        {&m.lblZugGeschw, 780, Qt::AlignHCenter}, {&m.lblZugHG, 420, Qt::AlignHCenter},
        {&m.lblZugGew, 660, Qt::AlignHCenter},    {&m.lblZugLänge, 660, Qt::AlignHCenter},
        {&m.lblZugPos, 1380, Qt::AlignHCenter},   {&m.lblZugRicht, 540, Qt::AlignHCenter},
        {&m.lblZugBf0, 660, Qt::AlignHCenter},    {&m.lblZugBf1, 810, Qt::AlignHCenter},
        {&m.lblZugBf2, 810, Qt::AlignHCenter},    {&m.lblZugBf3, 810, Qt::AlignHCenter},
        {&m.lblZugBf4, 720, Qt::AlignHCenter},
    };
    // Columns follow each other from x 120: the first spans 120 to 720, the second 720 to 1320,
    // and so on by width.
    int x = 120;
    for (const Spalte& s : spalten) {
        // Headings are read once here; later changes to row 0 in the model are not shown.
        QLabel* k = kopfzelle(this, x, 240, s.breite, s.align, (*s.zellen)[0].caption.c_str());
        (void)k;
        // Rows 1 to kListRows lie 240 twips apart from y 600, each bound to the matching row of
        // the model column.
        for (int r = 1; r <= kListRows; ++r) {
            QLabel* l = zelle(this, x, 600 + 240 * (r - 1), s.breite, 240, s.align);
            // The stored pointer points into g.ui, so the core's model must live as long as this
            // window.
            cells_.emplace_back(LabelView(l), &(*s.zellen)[r]);
        }
        x += s.breite;
    }
    schliessKnopf(2640, 4320, 4455, "frmZugInfo.cmdOk");
}

void TrainInfoWindow::sync() {
    syncWindow(g_.ui.frmZugInfo);
    // Hidden rows are brought up to date when the window opens.
    if (!isVisible())
        return;
    for (auto& [view, model] : cells_)
        view.sync(*model);
}

// --- line information ----------------------------------------------------------------------

LineInfoWindow::LineInfoWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmStreckenInfo", rendered), g_(g) {
    const Qt::Alignment links = Qt::AlignLeft;
    const Qt::Alignment mitte = Qt::AlignHCenter;
    kopfzelle(this, 240, 240, 1080, mitte, "Strecken-km");
    kopfzelle(this, 1440, 240, 1680, links, "Ort");
    kopfzelle(this, 3120, 240, 1800, links, "Bezugspunkt");
    kopfzelle(this, 4920, 240, 2400, links, "Signale");
    kopfzelle(this, 7440, 240, 1440, mitte, "Höhe über NN");
    int y = 600;
    // One row per reference point, 240 twips apart from y 600; the close button leaves one empty
    // row below the table.
    for (const Bezugspunkt& b : kBezugspunkte) {
        zelle(this, 240, y, 1080, 240, mitte, qs(streckenKmText(b.pos)));
        zelle(this, 1440, y, 1680, 240, links, QString::fromUtf8(b.ort));
        zelle(this, 3120, y, 1800, 240, links, QString::fromUtf8(b.punkt));
        QString signale;
        // The signal list ends at the first 0. Example: 3, 4, 0 gives "Signale 3, 4"; 7, 0 gives
        // "Signal 7"; a leading 0 leaves the cell empty.
        for (int n : b.signale) {
            if (n == 0)
                break;
            signale += (signale.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(n);
        }
        if (!signale.isEmpty()) {
            // A comma appears only when two or more numbers were joined, so it picks the plural.
            const bool mehrere = signale.contains(QLatin1Char(','));
            signale = (mehrere ? QStringLiteral("Signale ") : QStringLiteral("Signal ")) + signale;
        }
        zelle(this, 4920, y, 2400, 240, links, signale);
        zelle(this, 7440, y, 1440, 240, mitte, QStringLiteral("%1 m").arg(b.hoehe));
        y += 240;
    }
    schliessKnopf(2280, y + 240, 4575, "frmStreckenInfo.cmdOk");
}

void LineInfoWindow::sync() {
    syncWindow(g_.ui.frmStreckenInfo);
}

// --- track information ---------------------------------------------------------------------

TrackInfoWindow::TrackInfoWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmGleisInfo", rendered), g_(g) {
    const Qt::Alignment links = Qt::AlignLeft;
    const Qt::Alignment mitte = Qt::AlignHCenter;
    kopfzelle(this, 120, 240, 840, mitte, "Gleis");
    kopfzelle(this, 1080, 240, 4800, links, "Beschreibung");
    kopfzelle(this, 5880, 240, 960, mitte, "Länge");
    kopfzelle(this, 6840, 240, 1200, mitte, "Höchstgeschw.");
    kopfzelle(this, 8040, 240, 1440, mitte, "Neigung Ri LAN");
    int y = 600;
    // One row per track from kGleise, 240 twips apart; the note and the button follow below the
    // last row.
    for (const GleisDaten& t : kGleise) {
        zelle(this, 120, y, 840, 240, mitte, QString::fromUtf8(t.label));
        zelle(this, 1080, y, 4800, 240, links, QString::fromUtf8(t.beschreibung));
        zelle(this, 5880, y, 960, 240, mitte, QStringLiteral("%1 m").arg(t.laenge));
        zelle(this, 6840, y, 1200, 240, mitte, QStringLiteral("%1 km/h").arg(t.hg));
        zelle(this, 8040, y, 1440, 240, mitte, QString::fromUtf8(t.neigung));
        y += 240;
    }
    QLabel* hinweis = zelle(this, 120, y + 120, 9360, 480, links,
                            QStringLiteral("Bitte immer daran denken, dem Lokführer ein "
                                           "zusätzlichen Freiraum von etwa 20 Metern einzuräumen, "
                                           "denn dieser kann ja nicht auf den Meter genau in das "
                                           "Gleis hineinfahren!"));
    // The note spans 480 twips, two table rows, and wraps within them.
    hinweis->setWordWrap(true);
    schliessKnopf(2760, y + 720, 4095, "frmGleisInfo.cmdOk");
}

void TrackInfoWindow::sync() {
    syncWindow(g_.ui.frmGleisInfo);
}

// --- line profile --------------------------------------------------------------------------

namespace {

// A line segment from (x1, y1) to (x2, y2) in twips of the unzoomed profile.
struct Strecke {
    int x1, y1, x2, y2;
};

// The fault markers, drawn down from the speed profile where a restriction lies.
constexpr Strecke kLine3[] = {{3270, 3360, 3270, 4680}, {3300, 3360, 3300, 4680},
                              {5040, 3120, 5040, 4680}, {5070, 3120, 5070, 4680},
                              {4860, 3480, 4860, 4680}, {4890, 3120, 4890, 4680},
                              {7470, 3120, 7470, 4680}, {7500, 3120, 7500, 4680}};
// As with kLine3, entry i of this table and of kLine5 to kLine7 is drawn when flag i of the model
// array with the same number is visible.
constexpr Strecke kLine4[] = {{4680, 3120, 4680, 4560}, {4710, 4560, 4860, 4560},
                              {4860, 3480, 4860, 4560}, {7560, 3480, 7560, 4560},
                              {7650, 3480, 7650, 4560}, {7560, 4560, 7650, 4560}};
constexpr Strecke kLine5[] = {
    {2070, 3120, 2070, 4200}, {2130, 3000, 2130, 4200}, {2070, 4200, 2130, 4200},
    {4200, 3120, 4200, 4200}, {4200, 4200, 4260, 4200}, {4260, 3120, 4260, 4200},
    {7230, 3120, 7230, 4200}, {7230, 4200, 7290, 4200}, {7290, 3120, 7290, 4200}};
constexpr Strecke kLine6[] = {
    {2760, 3000, 2760, 3960}, {2760, 3960, 2910, 3960}, {2910, 3000, 2910, 3960},
    {5400, 2880, 5400, 3960}, {5400, 3960, 5820, 3960}, {5820, 2880, 5820, 3960},
    {7830, 3480, 7830, 3960}, {7830, 3960, 8040, 3960}, {8040, 3480, 8040, 3960}};
constexpr Strecke kLine7[] = {{2310, 3000, 2310, 3720}, {2340, 3000, 2340, 3720},
                              {3540, 3360, 3540, 3720}, {3570, 3360, 3570, 3720},
                              {6690, 2880, 6690, 3720}, {6720, 2880, 6720, 3720},
                              {8250, 3480, 8250, 3720}, {8280, 3480, 8280, 3720}};

// Polyline points in twips of the unzoomed profile; paintEvent draws them in brown with round
// joins.
constexpr QPoint kHoehe[] = {{1200, 1440}, {1440, 1440}, {2220, 1320}, {2280, 1320},
                             {3150, 1080}, {3600, 1080}, {4710, 1920}, {5190, 1920},
                             {7230, 1560}, {7650, 1560}, {8400, 960},  {8670, 960}};
// The speed profile, drawn in blue with mitred joins so its steps stay square.
constexpr QPoint kTempo[] = {{1200, 3600}, {1440, 3600}, {1440, 3120}, {2100, 3120}, {2100, 3000},
                             {3150, 3000}, {3150, 3360}, {3600, 3360}, {3600, 3120}, {4710, 3120},
                             {4710, 3480}, {4860, 3480}, {4860, 3120}, {5190, 3120}, {5190, 2880},
                             {7230, 2880}, {7230, 3120}, {7560, 3120}, {7560, 3480}, {8400, 3480},
                             {8400, 3360}, {8670, 3360}};

// A text anchored at a twip position; kOrte centres it horizontally there, kAchsen starts it
// there.
struct Text {
    const char* text;
    int x, y;
};
// Centred over their place.
constexpr Text kOrte[] = {
    {"Röppisch", 840, 240},    {"Lusan", 1920, 240},    {"Debschwitz", 2880, 240},
    {"Zwötzen", 4560, 240},    {"Leumnitz", 6000, 240}, {"Bieblach", 7080, 240},
    {"Langenberg", 8040, 240}, {"21,6", 1080, 2160},    {"25,1", 1920, 2160},
    {"28,9", 3120, 2160},      {"34,2", 4680, 2160},    {"39,8", 6120, 2160},
    {"42,4", 7200, 2160},      {"46,5", 8280, 2160}};
// Left-aligned at the axes.
constexpr Text kAchsen[] = {
    {"Kilometer", 240, 2160}, {"Höhe über NN", 240, 600},     {"540 m", 240, 840},
    {"530 m", 240, 1080},     {"520 m", 240, 1320},           {"510 m", 240, 1560},
    {"500 m", 240, 1800},     {"Geschwindigkeit", 240, 2520}, {"160 km/h", 240, 2760},
    {"140 km/h", 240, 3000},  {"120 km/h", 240, 3240},        {"100 km/h", 240, 3480},
    {"80 km/h", 240, 3720},   {"60 km/h", 240, 3960},         {"40 km/h", 240, 4200},
    {"20 km/h", 240, 4440},   {"0 km/h", 240, 4680}};

// The profile is drawn for 9150 twips; the view's width tells the zoom step it is shown at.
constexpr int kProfilBreite = 9150;

}  // namespace

// Transparent for mouse events, so clicks land on the dialog beneath. It reads the model it was
// given by reference on every sync and paint.
class ProfileView : public QWidget {
public:
    ProfileView(QWidget* parent, const FrmGrafik& m) : QWidget(parent), m_(m) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Repaints only when a marker came or went.
    void sync() {
        // Builds one bit per marker, in the order Line3 to Line7 and by index within each, and
        // compares it with the set last painted.
        uint64_t bits = 0;
        int i = 0;
        auto merke = [&bits, &i](const auto& lines) {
            for (const Line& l : lines)
                bits |= static_cast<uint64_t>(l.visible) << i++;
        };
        merke(m_.Line3);
        merke(m_.Line4);
        merke(m_.Line5);
        merke(m_.Line6);
        merke(m_.Line7);
        if (bits != shown_) {
            shown_ = bits;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        // Coordinates and lines follow the zoom step; the font already does (the window's).
        const double z = width() / static_cast<double>(px(kProfilBreite));
        auto tw = [z](int x, int y) { return QPointF(x / 15.0 * z, y / 15.0 * z); };
        // Strokes are 3 px at z 1 and grow with the zoom.
        const double strich = 3 * z;
        // A touch smaller than the window's font, so "Kilometer" keeps clear of "21,6".
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        p.setFont(f);
        const QFontMetrics fm = p.fontMetrics();
        for (const Text& t : kOrte) {
            const QString s = QString::fromUtf8(t.text);
            // Centred by moving the box left by half the text width, with 2 px of slack on its
            // width.
            p.drawText(QRectF(tw(t.x, t.y) - QPointF(fm.horizontalAdvance(s) / 2.0, 0),
                              QSizeF(fm.horizontalAdvance(s) + 2, fm.height())),
                       Qt::AlignLeft | Qt::AlignTop, s);
        }
        for (const Text& t : kAchsen)
            p.drawText(QRectF(tw(t.x, t.y), QSizeF(px(1200) * z, fm.height())),
                       Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(t.text));

        // Draws a polyline of n twip points with flat caps in the given colour and join style.
        auto zug = [&](const QPoint* pts, size_t n, QColor c, Qt::PenJoinStyle join) {
            p.setPen(QPen(c, strich, Qt::SolidLine, Qt::FlatCap, join));
            QPolygonF poly;
            for (size_t i = 0; i < n; ++i)
                poly << tw(pts[i].x(), pts[i].y());
            p.drawPolyline(poly);
        };
        zug(kHoehe, std::size(kHoehe), QColor(128, 64, 0), Qt::RoundJoin);
        zug(kTempo, std::size(kTempo), QColor(0, 0, 255), Qt::MiterJoin);

        auto marken = [&](const auto& lines, const Strecke* s, QColor c) {
            p.setPen(QPen(c, strich, Qt::SolidLine, Qt::FlatCap));
            // i pairs flag i of the model array with segment i of the table, so both must share
            // their order and the table must have at least as many entries.
            int i = 0;
            for (const Line& l : lines) {
                if (l.visible)
                    p.drawLine(tw(s[i].x1, s[i].y1), tw(s[i].x2, s[i].y2));
                ++i;
            }
        };
        // Line3 and Line4 markers are red, Line5 to Line7 yellow.
        marken(m_.Line3, kLine3, QColor(255, 0, 0));
        marken(m_.Line4, kLine4, QColor(255, 0, 0));
        marken(m_.Line5, kLine5, QColor(255, 255, 0));
        marken(m_.Line6, kLine6, QColor(255, 255, 0));
        marken(m_.Line7, kLine7, QColor(255, 255, 0));
    }

private:
    const FrmGrafik& m_;
    uint64_t shown_ = 0;
};

ProfileWindow::ProfileWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmGrafik", rendered), g_(g) {
    // White background for the whole dialog, behind the profile and the button.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    view_ = new ProfileView(this, g.ui.frmGrafik);
    // The view covers 9150 × 4980 twips from the top left; its width is what paintEvent reads as
    // the zoom step, and the button sits below at 5040.
    platzieren(view_, 0, 0, kProfilBreite, 4980);
    schliessKnopf(3000, 5040, 3135, "frmGrafik.cmdOk");
}

void ProfileWindow::sync() {
    syncWindow(g_.ui.frmGrafik);
    // Window state first, then the markers, which repaint only when their set changed.
    view_->sync();
}

// --- statistics ----------------------------------------------------------------------------

StatisticsWindow::StatisticsWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmAuswertung", rendered), g_(g) {
    FrmAuswertung& m = g.ui.frmAuswertung;
    // nr indexes lbl03, lbl04 and lbl05 of the model; rows are listed in display order, so 14 and
    // 13 come before 5.
    struct Zeile {
        int nr;
        const char* text;
        int y;
    };
    // The day as a whole, then passenger and freight trains.
    const Zeile zeilen[] = {
        {0, "im Zulauf:", 480},
        {1, "derzeit aktiv:", 720},
        {2, "abgehandelt:", 960},
        {3, "ausfallend:", 1200},
        {14, "zusätzlich:", 1440},
        {13, "Punkte je Zug:", 1680},
        {5, "planmäßig gefahren:", 2400},
        {6, "Verspätung gehalten:", 2640},
        {7, "Verspätung zugesetzt:", 2880},
        {8, "Verspätung abgebaut:", 3120},
        {9, "planmäßig gefahren:", 3840},
        {10, "Verspätung gehalten:", 4080},
        {11, "Verspätung zugesetzt:", 4320},
        {12, "Verspätung abgebaut:", 4560},
    };
    // Section headings sit above each block: 120 over the rows from 480, 2040 over 2400, 3480 over
    // 3840.
    kopfzelle(this, 240, 120, 4000, Qt::AlignLeft, "ALLE ZÜGE");
    kopfzelle(this, 240, 2040, 4000, Qt::AlignLeft, "REISEZÜGE");
    kopfzelle(this, 240, 3480, 4000, Qt::AlignLeft, "GÜTERZÜGE");
    for (const Zeile& z : zeilen) {
        zelle(this, 240, z.y, 2295, 240, Qt::AlignLeft, QString::fromUtf8(z.text));
        // Each row has its caption plus three value cells at x 2640, 3480 and 4800, the first two
        // right-aligned.
        QLabel* n = zelle(this, 2640, z.y, 735, 240, Qt::AlignRight);
        QLabel* p = zelle(this, 3480, z.y, 1095, 240, Qt::AlignRight);
        QLabel* b = zelle(this, 4800, z.y, 2535, 240, Qt::AlignLeft);
        // All three cells of a row use the same index nr, one from each model column.
        cells_.emplace_back(LabelView(n), &m.lbl03[z.nr]);
        cells_.emplace_back(LabelView(p), &m.lbl04[z.nr]);
        cells_.emplace_back(LabelView(b), &m.lbl05[z.nr]);
    }
    schliessKnopf(1680, 5040, 4095, "frmAuswertung.cmdOk");
}

void StatisticsWindow::sync() {
    syncWindow(g_.ui.frmAuswertung);
    // As in train info, hidden cells are copied only once the window is shown.
    if (!isVisible())
        return;
    for (auto& [view, model] : cells_)
        view.sync(*model);
}

// --- announcement and exit notices -----------------------------------------------------------

AnnouncementNoticeWindow::AnnouncementNoticeWindow(QWidget* parent, Game& g,
                                                   std::function<void()> rendered)
    : GameDialog(parent, g, "frmVormeldung", rendered), g_(g) {
    const FrmVormeldung& m = g.ui.frmVormeldung;
    QLabel* text = addLabel(120, 120, 4095, 720);
    text->setText(qs(m.lblText.caption));
    // The box has no text of its own; its caption is a separate clickable label beside it, bound
    // to its own core command.
    box_ = new QCheckBox(this);
    platzieren(box_, 120, 960, 255, 255);
    auto* boxText = new ClickableLabel(qs(m.chkNichtMehr.caption), this);
    platzieren(boxText, 420, 960, 3795, 255);
    binde(box_, g, "frmVormeldung.chkNichtMehr", rendered);
    binde(boxText, g, "frmVormeldung.lblNichtMehr", rendered);
}

void AnnouncementNoticeWindow::sync() {
    const FrmVormeldung& m = g_.ui.frmVormeldung;
    // The box follows the core's flag only when they differ.
    if (box_->isChecked() != m.chkNichtMehr.checked)
        box_->setChecked(m.chkNichtMehr.checked);
    syncWindow(m);
}

ExitNoticeWindow::ExitNoticeWindow(QWidget* parent, Game& g)
    : GameDialog(parent, g, "frmAusfahrt", [] {}), g_(g) {
    QLabel* text = addLabel(120, 120, 2655, 600);
    text->setAlignment(Qt::AlignCenter);
    text->setText(qs(g.ui.frmAusfahrt.lblText.caption));
}

void ExitNoticeWindow::sync() {
    syncWindow(g_.ui.frmAusfahrt);
}

}  // namespace wl::ui
