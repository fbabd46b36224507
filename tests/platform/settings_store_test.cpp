#include "platform/settings_store.h"
#include "support/fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kApp = QStringLiteral("app");
const QString kConfig = QStringLiteral("Config");

// A settings file written by another program: one of its values is Latin-1, not UTF-8.
const QByteArray kForeignFile = "[Config]\nFirstRun=False\nName=caf\xe9 cr\xe8me\nTip=5\n";

struct Folder {
    QTemporaryDir dir;
    platform::SettingsStore store{dir.path()};
    QString file = store.fileName(kApp);
    QStringList told;
    Folder() {
        test::writeFile(file, kForeignFile);
        store.writeFailed = [this](const QString& message) { told << message; };
    }
};

TEST(SettingsStore, AFileIsWrittenOnlyWhenOneOfItsValuesChanges) {
    struct Case {
        const char* name;
        std::function<void(platform::SettingsStore&)> work;
        bool written;
    };
    const auto set = [](const char* key, const QString& value) {
        return [=](platform::SettingsStore& s) { s.set(kApp, kConfig, QString::fromLatin1(key), value); };
    };
    const Case cases[] = {
        {"the same text", set("FirstRun", QStringLiteral("False")), false},
        {"the foreign value as it was read", [](platform::SettingsStore& s) {
             s.set(kApp, kConfig, QStringLiteral("Name"), s.get(kApp, kConfig, QStringLiteral("Name"), {}));
         }, false},
        {"a batch of unchanged values", [](platform::SettingsStore& s) {
             s.batch([&] {
                 s.set(kApp, kConfig, QStringLiteral("FirstRun"), QStringLiteral("False"));
                 s.set(kApp, kConfig, QStringLiteral("Tip"), QStringLiteral("5"));
             });
         }, false},
        {"another text", set("FirstRun", QStringLiteral("True")), true},
        {"a new key", set("PostCode", QStringLiteral("Zip Code")), true},
        {"an empty text where none was", set("CurrencySymbol", QString()), true},
    };
    for (const auto& c : cases) {
        Folder f;
        const QDateTime past = test::agePast(f.file);
        c.work(f.store);
        EXPECT_EQ(test::readAll(f.file) != kForeignFile, c.written) << c.name;
        EXPECT_EQ(QFileInfo(f.file).lastModified() != past, c.written) << c.name;
        EXPECT_TRUE(f.told.empty()) << c.name;
    }
}

TEST(SettingsStore, ABatchThatCannotBeWrittenIsToldOnceAndKeepsNone) {
    QTemporaryDir dir;
    // The settings folder cannot be made: a file holds its name.
    test::writeFile(dir.filePath(QStringLiteral("config")), "not a folder");
    platform::SettingsStore store(dir.filePath(QStringLiteral("config/pellor")));
    QStringList told;
    store.writeFailed = [&](const QString& message) { told << message; };
    store.batch([&] {
        for (int i = 0; i < 12; ++i) store.set(kApp, kConfig, QStringLiteral("Key%1").arg(i), QStringLiteral("v"));
        // A batch inside the batch joins it; a key set twice counts once.
        store.batch([&] {
            store.set(kApp, kConfig, QStringLiteral("Inner"), QStringLiteral("v"));
            store.set(kApp, kConfig, QStringLiteral("Key0"), QStringLiteral("w"));
        });
        store.set(kApp, kConfig, QStringLiteral("Last"), QStringLiteral("v"));
        EXPECT_TRUE(told.empty());
    });
    ASSERT_EQ(told.size(), 1);
    const QString& message = told[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("14 settings could not be saved in"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(store.fileName(kApp))));
    EXPECT_TRUE(message.contains(QStringLiteral("because its folder cannot be written: a file holds the name of a folder "
                                                "on its way (") +
                                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("config"))) + QLatin1Char(')')));
    EXPECT_TRUE(message.contains(QStringLiteral("move that file away, then make the change again")));
    for (const char* key : {"Key0", "Inner", "Last"})
        EXPECT_FALSE(store.contains(kApp, kConfig, QString::fromLatin1(key))) << key;

    // Each write outside a batch is told on its own.
    store.set(kApp, kConfig, QStringLiteral("Alone"), QStringLiteral("v"));
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith(QStringLiteral("The setting \"Alone\" could not be saved in")));
}

}  // namespace
