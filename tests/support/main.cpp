// Every test program runs with a real Qt application on the offscreen platform.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    Q_INIT_RESOURCE(icons);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
