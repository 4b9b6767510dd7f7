#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <vector>

#include "core/game.h"
#include "ui/clickable_label.h"
#include "ui/diagram_view.h"
#include "ui/emergency_window.h"
#include "ui/entry_window.h"
#include "ui/fault_window.h"
#include "ui/general_windows.h"
#include "ui/graph_window.h"
#include "ui/info_windows.h"
#include "ui/log_window.h"
#include "ui/operations_windows.h"
#include "ui/scoring_windows.h"
#include "ui/sync.h"

namespace wl::ui {

// The signal box `frmHaupt`. It owns no game logic: it renders the screen model after every tick
// and every input, and forwards clicks, keys and buttons to the core.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Game& g);
    ~MainWindow() override;

    // Every window of the game, the main window first. The ordinary windows are not Qt children
    // of the main window, so whoever looks for a control by name looks through these.
    QList<QWidget*> fenster() const;
    template <class T>
    T* finde(const QString& name) const {
        for (QWidget* f : fenster()) {
            if (auto* t = qobject_cast<T*>(f); t && f->objectName() == name)
                return t;
            if (T* t = f->findChild<T*>(name))
                return t;
        }
        return nullptr;
    }
    template <class T>
    QList<T*> findeAlle() const {
        QList<T*> alle;
        for (QWidget* f : fenster())
            alle += f->findChildren<T*>();
        return alle;
    }

    // Copies the screen model into the widgets, touching only what changed.
    void sync();
    // The 1000 ms timer's work: one tick, then render.
    void onTimer();

    QTimer& timer() { return timer_; }

    // A window of the game gets the place the player gave it in an earlier run, instead of the
    // first place it would take.
    void platzVorgeben(QWidget* fenster, QPoint p);
    // The speed a new game starts at, set through the speed bar's command as the player would.
    void startGeschwindigkeit(int v) { startGeschwindigkeit_ = v; }

    // Shows a recorded shift instead of playing one: each firing of the timer runs `schritt` (the
    // recorded commands up to the next tick, then that tick) until it returns false. The player
    // only watches; the replay stands paused at its start until he starts it from the menu
    // "Wiedergabe".
    void wiedergabeZeigen(std::function<bool()> schritt);

    // The largest zoom step at which the main window, with the desktop's frame, fits into the
    // given area of the screen; the smallest step when none does.
    int passendeZoomStufe(const QSize& verfuegbar) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildPanel();
    void buildDiagram();
    void buildAnnouncementPanels();
    void buildLists();
    void buildButtons();
    void zeigeAblehnung();
    void zoomAnwenden(int prozent);
    // The ordinary windows that the front end draws itself get their first place beside the main
    // window, as the information windows do.
    void ersterPlatz(QWidget* fenster, std::string_view name, bool sichtbar);

    Game& g_;
    QTimer timer_;
    std::function<bool()> wiedergabe_;
    int startGeschwindigkeit_ = 1;
    QAction* abspielen_ = nullptr;
    QWidget* panel_ = nullptr;
    DiagramView* diagram_ = nullptr;
    QLabel* lblName_ = nullptr;
    ClickableLabel* lblUhr_ = nullptr;
    QLabel* lblSpeed_ = nullptr;
    QScrollBar* hscSpeed_ = nullptr;

    // The refusal line under the diagram and the label that flashes for a refused click.
    QLabel* lblGrund_ = nullptr;
    uint32_t ablehnungGezeigt_ = 0;
    QTimer grundTimer_;
    QTimer blinkTimer_;
    QPointer<QWidget> blinkend_;
    // Colours the refused control's face red, or gives it its own face back.
    void blinken(bool an);

    // Every label that follows a model label: track labels, announcement rows, the lists.
    std::vector<std::pair<LabelView, const Label*>> labels_;
    struct Box {
        QCheckBox* w;
        const CheckBox* model;
    };
    std::vector<Box> boxes_;
    // The display switches of the menu show whether they are on.
    std::vector<std::pair<QAction*, bool (*)(const Game&)>> haken_;

    // Every control of the panel as it lies at 100 %, for the zoom steps. The diagram scales its
    // painter, so its font stays.
    struct Grundmass {
        QWidget* w;
        QRect rect;
        QFont font;
        bool schrift;
    };
    std::vector<Grundmass> grundmasse_;
    int zoomGezeigt_ = 100;
    // The menu bar's font and height at 100 %: the menus follow the step too.
    QFont menueSchrift_;
    // The font of the windows the front end lays out itself (graph, debrief, log) at 100 %.
    QFont fensterSchrift_;
    int menueHoehe_ = 0;
    ClickableLabel* logo_ = nullptr;
    std::vector<QWidget*> platziert_;

    // The ordinary windows, which have no Qt parent: deleted with the main window, last made first.
    std::vector<QWidget*> eigene_;

    AboutWindow* frmVamo_ = nullptr;
    PauseWindow* frmPause_ = nullptr;
    NoticeWindow* frmHinweis_ = nullptr;
    QuestionWindow* frmFrage_ = nullptr;
    QuitWindow* frmAufhoeren_ = nullptr;
    EntryWindow* frmEinfahrt_ = nullptr;
    TrainInfoWindow* frmZugInfo_ = nullptr;
    LineInfoWindow* frmStreckenInfo_ = nullptr;
    TrackInfoWindow* frmGleisInfo_ = nullptr;
    ProfileWindow* frmGrafik_ = nullptr;
    StatisticsWindow* frmAuswertung_ = nullptr;
    AnnouncementNoticeWindow* frmVormeldung_ = nullptr;
    ExitNoticeWindow* frmAusfahrt_ = nullptr;
    PhoneWindow* frmTeleFdl_ = nullptr;
    OrderWindow* frmTeleBef_ = nullptr;
    FaultHelpWindow* frmStoerHilfe_ = nullptr;
    FaultWindow* frmStoerung_ = nullptr;
    EmergencyStopWindow* frmNothalt_ = nullptr;
    GraphWindow* frmBildfahrplan_ = nullptr;
    DebriefWindow* frmSchichtbericht_ = nullptr;
    EndWindow* frmEnde_ = nullptr;
    BestListWindow* frmBestlist_ = nullptr;
    CheatWindow* frmCheat_ = nullptr;
    LogWindow* frmProtokoll_ = nullptr;
};

}  // namespace wl::ui
