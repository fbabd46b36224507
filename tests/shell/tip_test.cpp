#include "shell/tip_dialog.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct Tips : test::Fixture {
    Tips() {
        paths.programFolder = folder();
    }
    void write(const QByteArray& text) {
        QFile file(QDir(folder()).filePath(QStringLiteral("TipOfTheDay.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    shell::TipDialog dialog{ctx};
    QString shown() const { return dialog.lblTipText->text(); }
};

TEST(TipOfTheDay, WalksThroughTheFileAndWraps) {
    Tips f;
    f.write("one\r\ntwo\r\nthree\r\n");
    f.dialog.prepare();
    EXPECT_EQ(f.shown(), QStringLiteral("two"));
    EXPECT_EQ(f.settings.option(QStringLiteral("Current Tip"), {}), QStringLiteral("2"));
    f.dialog.cmdNextTip->click();
    EXPECT_EQ(f.shown(), QStringLiteral("three"));
    f.dialog.cmdNextTip->click();
    EXPECT_EQ(f.shown(), QStringLiteral("one"));
    // Opening again does not read the tips a second time into the list.
    f.dialog.prepare();
    EXPECT_EQ(f.dialog.Tips.size(), 3);
    EXPECT_EQ(f.shown(), QStringLiteral("two"));
}

TEST(TipOfTheDay, OddFiles) {
    Tips f;
    f.write("only\r\n");
    f.dialog.prepare();
    EXPECT_EQ(f.shown(), QStringLiteral("only"));
    f.settings.setOption(QStringLiteral("Current Tip"), QStringLiteral("40"));
    f.write("first\r\nsecond\r\n");
    f.dialog.prepare();
    EXPECT_EQ(f.shown(), QStringLiteral("first"));
    f.write("");
    f.dialog.prepare();
    EXPECT_EQ(f.shown(), QString());
    QFile::remove(QDir(f.folder()).filePath(QStringLiteral("TipOfTheDay.txt")));
    f.dialog.prepare();
    EXPECT_TRUE(f.shown().startsWith(QStringLiteral("That the TipOfTheDay.txt file was not found? \r\n\r\nCreate a text")));
}

TEST(TipOfTheDay, TheStartUpChoice) {
    Tips f;
    f.write("one\r\n");
    f.settings.setOption(QStringLiteral("Show Tips at Startup"), QStringLiteral("2"));
    f.dialog.prepare();
    EXPECT_TRUE(f.dialog.chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(f.settings.option(QStringLiteral("Show Tips at Startup"), {}), QStringLiteral("1"));
    f.dialog.chkLoadTipsAtStartup->click();
    EXPECT_EQ(f.settings.option(QStringLiteral("Show Tips at Startup"), {}), QStringLiteral("0"));
    f.dialog.prepare();
    EXPECT_FALSE(f.dialog.chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(f.settings.option(QStringLiteral("Show Tips at Startup"), {}), QStringLiteral("0"));
}

}  // namespace
