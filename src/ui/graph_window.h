#pragma once

#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>

#include "core/game.h"
#include "display/bildfahrplan.h"
#include "display/fahrtenschreiber.h"

namespace wl::ui {

// Paints the train graph model: time across, the line down the side. The wheel scrolls through
// the day, Ctrl+wheel (or the buttons) zooms, hovering over a path names the train.
class GraphView : public QWidget {
    Q_OBJECT
public:
    GraphView(QWidget* parent, const Game& g);
    void setModel(Bildfahrplan b);
    void zoom(double faktor);
    void zurJetztzeit();  // scrolls so that the present moment is in view

    QScrollBar* scrollBar() { return scroll_; }
    double proMinute() const { return proMinute_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    double x(int32_t zeit) const;
    double y(float pos) const;
    int32_t zeitBei(double px) const;
    float posBei(double py) const;
    void bereichAnpassen();

    const Game& g_;
    Bildfahrplan b_;
    QScrollBar* scroll_;
    double proMinute_ = 6.0;  // pixels per game minute
    bool gefolgt_ = false;    // scrolled to the present once
};

// The window "Bildfahrplan". It owns the recorder of the day, which watches the state on every
// render; the debrief reads the same record.
class GraphWindow : public QDialog {
    Q_OBJECT
public:
    GraphWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();
    const Fahrtenschreiber& schreiber() const { return schreiber_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Game& g_;
    std::function<void()> rendered_;
    Fahrtenschreiber schreiber_;
    GraphView* view_;
    int32_t gezeichnet_ = -1;  // ZeitWert of the model on view
    uint32_t vorgeholt_ = 0;
};

// The window "Schichtbericht": the delay minutes by cause and category, and the costliest
// bookings.
class DebriefWindow : public QDialog {
    Q_OBJECT
public:
    DebriefWindow(QWidget* parent, Game& g, const Fahrtenschreiber& f,
                  std::function<void()> rendered);
    void sync();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Game& g_;
    const Fahrtenschreiber& f_;
    std::function<void()> rendered_;
    QTableWidget* tabelle_;
    QLabel* buchungen_;
    int32_t gezeigt_ = -1;
    uint32_t vorgeholt_ = 0;
};

}  // namespace wl::ui
