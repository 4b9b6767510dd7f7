#include "ui/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTime>
#include <QUrl>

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

void QtPlatform::beep() {
    QApplication::beep();
}

// The boxes stay above the game's own top-most windows (a notice, the fault list): a modal box
// hidden behind one of them would block every window while the player cannot see it.
void QtPlatform::messageBox(std::string_view text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Wendlinie"), q(text), QMessageBox::Ok,
                    parent_);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

std::optional<std::string> QtPlatform::inputBox(std::string_view title, std::string_view prompt,
                                                std::string_view defaultText) {
    QInputDialog box(parent_);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(q(title));
    box.setLabelText(q(prompt));
    box.setTextValue(q(defaultText));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

void QtPlatform::openWebPage(std::string_view url) {
    QDesktopServices::openUrl(QUrl(q(url)));
}

void QtPlatform::quit() {
    QApplication::closeAllWindows();
    QApplication::quit();
}

std::filesystem::path QtPlatform::programFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

// A folder counts as writable when a file can really be created in it: the permission bits alone
// say nothing about a read-only mount or a folder guarded by the system.
std::filesystem::path QtPlatform::dataFolder() {
    if (!dataFolder_.empty())
        return dataFolder_;
    const QString programm = QCoreApplication::applicationDirPath();
    QTemporaryFile probe(QDir(programm).filePath(QStringLiteral("wendlinie-XXXXXX.tmp")));
    if (probe.open()) {
        dataFolder_ = programm.toStdString();
    } else {
        const QString eigen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(eigen);
        dataFolder_ = eigen.toStdString();
    }
    return dataFolder_;
}

}  // namespace wl::ui
