#include "ui/scoring_windows.h"

#include <QFrame>

#include "ui/commands.h"
#include "ui/twips.h"

namespace wl::ui {

EndWindow::EndWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmEnde", rendered), g_(g) {
    FrmEnde& w = g.ui.frmEnde;
    auto zelle = [this](int x, int y, int breite, Qt::Alignment a, const Label& m, bool fett) {
        QLabel* l = addLabel(x, y, breite, 240);
        l->setAlignment(a | Qt::AlignVCenter);
        if (fett) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        labels_.emplace_back(LabelView(l), &m);
    };
    // The statistics grid, captions in row 0 and column 0.
    for (int r = 0; r < 7; ++r) {
        const int y = 120 + r * 255;
        zelle(120, y, 2400, Qt::AlignLeft, w.lblStatistik[r][0], r == 0);
        for (int c = 1; c < 4; ++c)
            zelle(2640 + (c - 1) * 1200, y, 1140, Qt::AlignRight, w.lblStatistik[r][c], r == 0);
    }
    // The sentence on the best list takes two lines where it needs them (the one for a shift the
    // automatic dispatcher played does), never cut off at the top and bottom.
    QLabel* zeile = addLabel(120, 1980, 9135, 480);
    zeile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels_.emplace_back(LabelView(zeile), &w.lblText[1]);
    // The point accounts on the left, the best list on the right. The sum (account 9) already
    // includes the two accounts numbered after it, so it comes last, under a line.
    const int konten[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
    int y = 2580;
    for (int i : konten) {
        zelle(120, y, 4800, Qt::AlignLeft, w.lblAuswertText[i], false);
        zelle(4920, y, 600, Qt::AlignRight, w.lblAuswert6[i], false);
        y += 240;
    }
    auto* strich = new QFrame(this);
    strich->setFrameShape(QFrame::HLine);
    strich->setObjectName(QStringLiteral("linSumme"));
    platzieren(strich, 120, y + 30, 5400, 30);
    zelle(120, y + 90, 4800, Qt::AlignLeft, w.lblAuswertText[9], true);
    zelle(4920, y + 90, 600, Qt::AlignRight, w.lblAuswert6[9], true);
    for (int r = 0; r <= 5; ++r) {
        const int yb = 2580 + r * 240;
        zelle(5760, yb, 2100, Qt::AlignLeft, w.liste.lblBestName[r], r == 0);
        zelle(7920, yb, 600, Qt::AlignRight, w.liste.lblBestPkt[r], r == 0);
        zelle(8580, yb, 675, Qt::AlignRight, w.liste.lblBestSchnitt[r], r == 0);
    }
    addCommandButton(5760, 4380, 3495, 375, "frmEnde.cmdOK")->setDefault(true);
}

void EndWindow::sync() {
    syncWindow(g_.ui.frmEnde);
    if (!isVisible())
        return;
    for (auto& [view, model] : labels_)
        view.sync(*model);
}

BestListWindow::BestListWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmBestlist", rendered), g_(g) {
    FrmBestlist& w = g.ui.frmBestlist;
    for (int r = 0; r <= 5; ++r) {
        const int y = 120 + r * 255;
        struct Spalte {
            int x, breite;
            Qt::Alignment a;
            const Label& m;
        } spalten[] = {{120, 2880, Qt::AlignLeft, w.liste.lblBestName[r]},
                       {3060, 1000, Qt::AlignRight, w.liste.lblBestPkt[r]},
                       {4140, 1400, Qt::AlignRight, w.liste.lblBestSchnitt[r]}};
        for (const Spalte& s : spalten) {
            QLabel* l = addLabel(s.x, y, s.breite, 240);
            l->setAlignment(s.a | Qt::AlignVCenter);
            if (r == 0) {
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
            }
            labels_.emplace_back(LabelView(l), &s.m);
        }
    }
    addCommandButton(960, 1800, 3855, 375, "frmBestlist.cmdOK")->setDefault(true);
}

void BestListWindow::sync() {
    syncWindow(g_.ui.frmBestlist);
    if (!isVisible())
        return;
    for (auto& [view, model] : labels_)
        view.sync(*model);
}

CheatWindow::CheatWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmCheat", rendered), g_(g) {
    const FrmCheat& m = g.ui.frmCheat;
    // The window lists saving and the clock first, then the time lapse and the removals, the
    // small fault and slow running last.
    constexpr int kReihenfolge[] = {6, 7, 0, 1, 2, 3, 4, 5, 9, 8};
    int zeile = 0;
    for (int n : kReihenfolge) {
        auto* box = new QCheckBox(qs(m.chkCheat[n].caption), this);
        platzieren(box, 240, 120 + zeile * 300, 7455, 285);
        const std::string name =
            n == 0 ? std::string("frmCheat.chkCheat") : "frmCheat.chkCheat" + std::to_string(n);
        binde(box, g, name, rendered);
        boxes_[static_cast<size_t>(n)] = box;
        ++zeile;
    }
    addCommandButton(2220, 3240, 3495, 375, "frmCheat.cmdOK")->setDefault(true);
}

void CheatWindow::sync() {
    const FrmCheat& m = g_.ui.frmCheat;
    for (int n = 0; n <= 9; ++n) {
        QCheckBox* b = boxes_[static_cast<size_t>(n)];
        if (b->isChecked() != m.chkCheat[n].checked)
            b->setChecked(m.chkCheat[n].checked);
        ui::setEnabled(b, m.chkCheat[n].enabled);
    }
    syncWindow(m);
}

}  // namespace wl::ui
