#include "ui/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>

#include "core/ordner.h"

namespace wl::ui {

namespace {
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

QtPlatform::QtPlatform() {
    monotonic_.start();
    startOfDay_ = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// Seconds since midnight of the day the program started, counted on a monotonic clock so that a
// change of the computer's time never makes the game jump; the game handles the wrap itself.
double QtPlatform::clockSeconds() {
    double t = startOfDay_ + monotonic_.elapsed() / 1000.0;
    return t >= 86400.0 ? t - 86400.0 * static_cast<int>(t / 86400.0) : t;
}

Date QtPlatform::today() {
    QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

// The desktop's own bell sound where its sound theme player is installed; the X bell, which most
// desktops keep silent, only where it is not. The program and its words are fixed.
void QtPlatform::beep() {
    static const QString spieler =
        QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
    if (spieler.isEmpty() || !QProcess::startDetached(spieler, {QStringLiteral("--id=bell")}))
        QApplication::beep();
}

// The boxes write as large as the game's windows at the zoom step: the main window's menu bar
// follows the step, so its font is the one to take.
void QtPlatform::schriftUebernehmen(QWidget& box) const {
    if (auto* haupt = qobject_cast<QMainWindow*>(parent_))
        box.setFont(haupt->menuBar()->font());
}

// The boxes stay above the game's own top-most windows (a notice, the fault list): a modal box
// hidden behind one of them would block every window while the player cannot see it.
void QtPlatform::messageBox(std::string_view text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Wendlinie"), q(text), QMessageBox::Ok,
                    parent_);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    schriftUebernehmen(box);
    box.exec();
}

std::optional<std::string> QtPlatform::inputBox(std::string_view title, std::string_view prompt,
                                                std::string_view defaultText) {
    QInputDialog box(parent_);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    schriftUebernehmen(box);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(q(title));
    box.setLabelText(q(prompt));
    box.setTextValue(q(defaultText));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

// The page goes to the desktop's handler as a URL: no shell and no command line is ever made
// from it. A local page that is not there counts as failed, since most handlers would say nothing.
bool QtPlatform::openWebPage(std::string_view url) {
    const QUrl adresse(q(url), QUrl::StrictMode);
    if (!adresse.isValid())
        return false;
    if (adresse.isLocalFile() && !QFileInfo(adresse.toLocalFile()).isFile())
        return false;
    return QDesktopServices::openUrl(adresse);
}

void programmBeenden() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

void QtPlatform::quit() {
    programmBeenden();
}

// Where the shipped files lie (ordner.h); where none are found, the program's own folder, whose
// missing timetable the game then reports.
std::filesystem::path QtPlatform::programFolder() {
    if (!programFolder_.empty())
        return programFolder_;
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    programFolder_ = programmDatenOrdner(bin);
    if (programFolder_.empty())
        programFolder_ = bin;
    return programFolder_;
}

// The player's files always lie in his own data folder, also when the game runs from the build
// folder (where `make clean` would delete them) or from a copy unpacked anywhere. Only where the
// user has no such folder (no HOME) do they stay next to the program, as they used to.
std::filesystem::path QtPlatform::dataFolder() {
    if (!dataFolder_.empty())
        return dataFolder_;
    dataFolder_ = spielerOrdner();
    if (dataFolder_.empty())
        dataFolder_ = programFolder();
    QDir().mkpath(QString::fromStdString(dataFolder_.string()));
    return dataFolder_;
}

}  // namespace wl::ui
