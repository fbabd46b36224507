#include "platform/card_seal.h"
#include "platform/key_files.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>


namespace {

using test::contents;
using test::modeOf;
using test::writeFile;

// Whatever the file named as the key is, a file that exists is never written and its folder keeps
// its mode; only where nothing is there is a key made.
TEST(CardKeyFile, OnlyAFileOfThisProgramsOwnIsAKeyAndNoneIsWrittenOver) {
    test::Fixture f;
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    const auto everyone = owner | QFile::ReadGroup | QFile::ReadOther;
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;  // makes the file named as the key
        platform::CardKeyState state;
    };
    const std::vector<Case> cases{
        {"missing", [](const QString&) {}, platform::CardKeyState::Missing},
        {"short", [&](const QString& k) { writeFile(k, QByteArray(31, 'k'), owner); }, platform::CardKeyState::NotAKey},
        {"long", [&](const QString& k) { writeFile(k, QByteArray(33, 'k'), owner); }, platform::CardKeyState::NotAKey},
        {"readable by others", [&](const QString& k) { writeFile(k, QByteArray(32, 'k'), everyone); },
         platform::CardKeyState::NotAKey},
        {"settings", [&](const QString& k) { writeFile(k, "[Options]\nCardKeyFile=\n", everyone); },
         platform::CardKeyState::NotAKey},
        {"a folder", [](const QString& k) { QDir().mkpath(k); }, platform::CardKeyState::NotAKey},
        {"a link to nothing",
         [&](const QString& k) { QFile::link(QFileInfo(k).absolutePath() + QStringLiteral("/gone"), k); },
         platform::CardKeyState::Missing},
        {"a key", [&](const QString& k) { writeFile(k, QByteArray(32, 'k'), owner); }, platform::CardKeyState::Key},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = f.folder() + QLatin1Char('/') + QString::fromLatin1(c.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::setPermissions(folder, everyone | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup |
                                                      QFile::ExeOther));
        const QString keyFile = folder + QStringLiteral("/card.key");
        c.make(keyFile);
        const QByteArray before = contents(keyFile);
        platform::CardSeal seal(keyFile);
        EXPECT_EQ(seal.state(), c.state);
        const bool exists = QFileInfo(keyFile).exists() || QFileInfo(keyFile).isSymLink();
        const auto made = seal.makeKey();
        EXPECT_EQ(made.has_value(), exists);
        if (exists) {
            EXPECT_EQ(contents(keyFile), before);
            EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/gone")));
        } else {
            EXPECT_EQ(seal.state(), platform::CardKeyState::Key);
            EXPECT_EQ(modeOf(keyFile), 0600u);
        }
        EXPECT_EQ(modeOf(folder), 0755u);
        EXPECT_EQ(QDir(folder).entryList(QDir::Hidden | QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    }
}

TEST(CardKeyFile, MissingFoldersAreMadeForTheUserAlone) {
    test::Fixture f;
    const QString keyFile = f.folder() + QStringLiteral("/a/b/card.key");
    platform::CardSeal seal(keyFile);
    ASSERT_EQ(seal.makeKey(), std::nullopt);
    EXPECT_EQ(modeOf(f.folder() + QStringLiteral("/a")), 0700u);
    EXPECT_EQ(modeOf(f.folder() + QStringLiteral("/a/b")), 0700u);
    EXPECT_EQ(QFileInfo(keyFile).size(), 32);
}

}  // namespace
