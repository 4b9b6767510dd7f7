#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QMenuBar>

#include "core/tick.h"
#include "core/windows.h"
#include "ui/artwork.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// Courier New is what the panel was drawn for; Liberation Mono has its metrics.
QFont monoFont(double pointSize, bool bold) {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace

MainWindow::MainWindow(Game& g) : g_(g) {
    setWindowTitle(qs(g.ui.frmHaupt.caption));
    setWindowIcon(windowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildPanel();

    auto rendered = [this] { sync(); };
    frmVamo_ = new AboutWindow(this, g, rendered);
    frmPause_ = new PauseWindow(this, g, rendered);
    frmHinweis_ = new NoticeWindow(this, g, rendered);
    frmFrage_ = new QuestionWindow(this, g, rendered);
    frmAufhoeren_ = new QuitWindow(this, g, rendered);
    frmEinfahrt_ = new EntryWindow(this, g, rendered);

    timer_.setInterval(1000);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::onTimer);
}

void MainWindow::act(void (*handler)(Game&)) {
    handler(g_);
    sync();
}

void MainWindow::buildMenus() {
    auto add = [this](QMenu* menu, const char* caption, QKeySequence key, void (*handler)(Game&)) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setShortcut(key);
        if (handler)
            connect(a, &QAction::triggered, this, [this, handler] { act(handler); });
        return a;
    };
    QMenu* spiel = menuBar()->addMenu(QStringLiteral("Spiel"));
    add(spiel, "Pause", QKeySequence(Qt::Key_F1), onPause);
    add(spiel, "Neu starten", QKeySequence(Qt::Key_F3), onNeuStarten);
    spiel->addSeparator();
    add(spiel, "Beenden", QKeySequence(Qt::Key_Delete), onBeenden);
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
    add(hilfe, "Über Wendlinie", QKeySequence(Qt::Key_F9), onAboutMenu);
}

void MainWindow::buildPanel() {
    panel_ = new QWidget(this);
    panel_->setAutoFillBackground(true);
    QPalette pal = panel_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    panel_->setPalette(pal);
    panel_->setFixedSize(px(13455), px(8175));
    setCentralWidget(panel_);

    lblName_ = new QLabel(panel_);
    lblName_->setGeometry(rectTw(240, 0, 9015, 375));
    QFont nameFont = lblName_->font();
    nameFont.setPointSizeF(13.5);
    nameFont.setBold(true);
    lblName_->setFont(nameFont);
    setForeColour(lblName_, 0x000080);

    auto* logo = new QLabel(panel_);
    logo->setGeometry(rectTw(9600, 0, 3720, 1215));
    logo->setPixmap(logoPixmap(px(3720), px(1215)));

    lblUhr_ = new ClickableLabel(panel_);
    lblUhr_->setGeometry(rectTw(10800, 1320, 2400, 465));
    lblUhr_->setFont(monoFont(24, true));
    lblUhr_->setAlignment(Qt::AlignCenter);
    setForeColour(lblUhr_, 0xFF00FF);
    lblUhr_->setCursor(Qt::PointingHandCursor);
    connect(lblUhr_, &ClickableLabel::clicked, this, [this] { act(onClockClicked); });

    lblSpeed_ = new QLabel(panel_);
    lblSpeed_->setGeometry(rectTw(6960, 6000, 1935, 255));
    hscSpeed_ = new QScrollBar(Qt::Horizontal, panel_);
    hscSpeed_->setGeometry(rectTw(6960, 6360, 1935, 255));
    hscSpeed_->setRange(1, 5);
    hscSpeed_->setPageStep(2);
    connect(hscSpeed_, &QScrollBar::valueChanged, this, [this](int v) {
        if (v == g_.ui.hscSpeed.value)
            return;  // our own render
        onSpeedChanged(g_, v);
        sync();
    });
}

void MainWindow::sync() {
    const Screen& ui = g_.ui;
    setText(lblName_, ui.lblName.caption);
    setText(lblUhr_, ui.lblUhr.caption);
    setText(lblSpeed_, ui.lblSpeed.caption);
    if (hscSpeed_->value() != ui.hscSpeed.value)
        hscSpeed_->setValue(ui.hscSpeed.value);

    frmVamo_->sync();
    frmPause_->sync();
    frmHinweis_->sync();
    frmFrage_->sync();
    frmAufhoeren_->sync();
    frmEinfahrt_->sync();
}

void MainWindow::onTimer() {
    tick(g_);
    sync();
}

// The close box ends the program at once, without a question and without saving.
void MainWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    timer_.stop();
    QApplication::closeAllWindows();
    QApplication::quit();
}

}  // namespace wl::ui
