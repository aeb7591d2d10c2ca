#include "app/terminal.h"
#include "drive/display.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Tests that run side by side on a desktop would take the keyboard from each other.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const vesk::drive::Display display;
    vesk::Terminal::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
