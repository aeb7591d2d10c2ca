#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace vesk::test {
namespace {

void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

/// Loads User.qml in a process of its own, started as the terminal is, and says where its child went: under
/// the part that Base.qml gives its children, or the error.
std::string loadUser(const QString& folder, const QString& cache) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QML_DISK_CACHE_PATH", cache);
    environment.insert("VESK_TEST_FOLDER", folder);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests", "--gtest_filter=CompiledScreens.DISABLED_LoadUser"});
    process.waitForFinished(20000);
    const QString output = process.readAllStandardOutput();
    const qsizetype at = output.indexOf("user: ");
    return (at < 0 ? output : output.mid(at + 6).section('\n', 0, 0)).toStdString();
}

// Run only by the test below, in a process of its own.
TEST(CompiledScreens, DISABLED_LoadUser) {
    QQmlEngine engine;
    QQmlComponent component(&engine,
                            QUrl::fromLocalFile(qEnvironmentVariable("VESK_TEST_FOLDER") + "/User.qml"));
    const std::unique_ptr<QObject> made(component.create());
    const auto* child = made ? made->findChild<QQuickItem*>("child") : nullptr;
    std::cout << "user: "
              << (!made ? component.errorString().simplified().toStdString()
                  : child && child->parentItem() && child->parentItem()->objectName() == "inner"
                      ? "under inner"
                      : "elsewhere")
              << std::endl;
}

// After an update the terminal must show every screen as it now is. Qt keeps the screens that it compiled on
// disk and checks each against its own file only: a screen that had not changed, built through another on a
// part that had, came from that cache as compiled against the old part, and failed to load. The terminal
// compiles its screens afresh.
TEST(CompiledScreens, AScreenLoadsAfterAPartThatItBuildsOnChanged) {
    QTemporaryDir folder, cache;
    ASSERT_TRUE(folder.isValid() && cache.isValid());
    write(folder.filePath("Base.qml"),
          "import QtQuick\nItem {\n    default property alias content: inner.data\n"
          "    Item { id: inner; objectName: \"inner\" }\n}\n");
    write(folder.filePath("Middle.qml"),
          "import QtQuick\nItem {\n    default property alias content: base.content\n"
          "    Base { id: base }\n}\n");
    write(folder.filePath("User.qml"), "import QtQuick\nMiddle {\n    Item { objectName: \"child\" }\n}\n");
    EXPECT_EQ(loadUser(folder.path(), cache.path()), "under inner");

    // The part gains properties ahead of the one that takes its children; what builds on it stays as it was.
    write(folder.filePath("Base.qml"), "import QtQuick\nItem {\n    property real shown: 1\n"
                                       "    property bool kept: false\n"
                                       "    default property alias content: inner.data\n"
                                       "    Item { id: inner; objectName: \"inner\" }\n}\n");
    EXPECT_EQ(loadUser(folder.path(), cache.path()), "under inner");
}

} // namespace
} // namespace vesk::test
