#include <gtest/gtest.h>

#include <QApplication>

// The Qt tests run on the offscreen platform; one application for all of them.
int main(int argc, char** argv) {
    // Also when CTest lists the tests at build time, where no display is at hand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
