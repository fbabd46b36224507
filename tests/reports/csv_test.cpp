#include "reports/csv.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using reports::csv::q;
using reports::csv::quotedValue;

using test::readAll;
using test::writeFile;

TEST(Csv, CellsAreQuotedDoubledAndGuardedAgainstFormulas) {
    const struct {
        QString text;
        QString user;      // as q writes a user's text
        QString computed;  // as a computed value is written
    } cases[] = {
        {QString(), QStringLiteral("\"\""), QStringLiteral("\"\"")},
        {QStringLiteral("Ann"), QStringLiteral("\"Ann\""), QStringLiteral("\"Ann\"")},
        {QStringLiteral("The \"Inn\""), QStringLiteral("\"The \"\"Inn\"\"\""), QStringLiteral("\"The \"\"Inn\"\"\"")},
        {QStringLiteral("a,b\r\nc"), QStringLiteral("\"a,b\r\nc\""), QStringLiteral("\"a,b\r\nc\"")},
        {QStringLiteral("=1+1"), QStringLiteral("\"'=1+1\""), QStringLiteral("\"=1+1\"")},
        // Numbers and telephone numbers cannot compute anything and are written as stored.
        {QStringLiteral("+61 2"), QStringLiteral("\"+61 2\""), QStringLiteral("\"+61 2\"")},
        {QStringLiteral("+44 20 7946 0958"), QStringLiteral("\"+44 20 7946 0958\""), QStringLiteral("\"+44 20 7946 0958\"")},
        {QStringLiteral("+1 (555) 010-9999"), QStringLiteral("\"+1 (555) 010-9999\""), QStringLiteral("\"+1 (555) 010-9999\"")},
        {QStringLiteral("-12.50"), QStringLiteral("\"-12.50\""), QStringLiteral("\"-12.50\"")},
        {QStringLiteral("-3/4"), QStringLiteral("\"-3/4\""), QStringLiteral("\"-3/4\"")},
        {QStringLiteral("(02) 9876 5432"), QStringLiteral("\"(02) 9876 5432\""), QStringLiteral("\"(02) 9876 5432\"")},
        // A sign before anything but a number keeps the guard, and so does a sign alone.
        {QStringLiteral("+SUM(A1)"), QStringLiteral("\"'+SUM(A1)\""), QStringLiteral("\"+SUM(A1)\"")},
        {QStringLiteral("-1+cmd|' /C calc'!A0"), QStringLiteral("\"'-1+cmd|' /C calc'!A0\""),
         QStringLiteral("\"-1+cmd|' /C calc'!A0\"")},
        {QStringLiteral("+44 20 7946 0958 ext"), QStringLiteral("\"'+44 20 7946 0958 ext\""),
         QStringLiteral("\"+44 20 7946 0958 ext\"")},
        {QStringLiteral("-1,5"), QStringLiteral("\"'-1,5\""), QStringLiteral("\"-1,5\"")},
        {QStringLiteral("+1\t2"), QStringLiteral("\"'+1\t2\""), QStringLiteral("\"+1\t2\"")},
        {QStringLiteral("- ()"), QStringLiteral("\"'- ()\""), QStringLiteral("\"- ()\"")},
        {QStringLiteral("=1"), QStringLiteral("\"'=1\""), QStringLiteral("\"=1\"")},
        {QStringLiteral("@1"), QStringLiteral("\"'@1\""), QStringLiteral("\"@1\"")},
        {QStringLiteral("@SUM(A1)"), QStringLiteral("\"'@SUM(A1)\""), QStringLiteral("\"@SUM(A1)\"")},
        {QStringLiteral("\t=x"), QStringLiteral("\"'\t=x\""), QStringLiteral("\"\t=x\"")},
        {QStringLiteral("\r=x"), QStringLiteral("\"'\r=x\""), QStringLiteral("\"\r=x\"")},
        {QStringLiteral("\"=\"x"), QStringLiteral("\"\"\"=\"\"x\""), QStringLiteral("\"\"\"=\"\"x\"")},
        {QStringLiteral("a=1"), QStringLiteral("\"a=1\""), QStringLiteral("\"a=1\"")},
        {QStringLiteral("Zoë Ångström"), QStringLiteral("\"Zoë Ångström\""), QStringLiteral("\"Zoë Ångström\"")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(q(c.text), c.user) << c.text.toStdString();
        EXPECT_EQ(quotedValue(c.text), c.computed) << c.text.toStdString();
    }
    EXPECT_EQ(reports::csv::quotedHeader({QStringLiteral("FirstName"), QStringLiteral("LastName")}),
              QStringLiteral("\"FirstName\", \"LastName\""));
}

TEST(Csv, LinesEndInCrLfAsUtf8WithoutAByteOrderMark) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    writeFile(path, QByteArray(5000, 'x'));  // an older, longer file
    reports::csv::Writer w(path);
    ASSERT_TRUE(w.open());
    w.raw(u"A, B\r\n");
    w.line({q(QStringLiteral("Zoë")), quotedValue(QStringLiteral("2"))});
    // Cells written one by one, a user's text guarded and a value not.
    for (int i = 0; i < 2; ++i) {
        w.text(u"=Zoë \"x\"");
        w.value(u"-2");
        w.text(u"");
        w.endLine();
    }
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(readAll(path), QByteArray("A, B\r\n\"Zo\xc3\xab\",\"2\"\r\n"
                                        "\"'=Zo\xc3\xab \"\"x\"\"\",\"-2\",\"\"\r\n"
                                        "\"'=Zo\xc3\xab \"\"x\"\"\",\"-2\",\"\"\r\n"));
}

// The writer gathers its bytes in pieces of a megabyte: cells that end a piece, cross into the
// next or are larger than a piece, quotes doubled across the boundary, come out whole and in order.
TEST(Csv, CellsAroundAndBeyondAPieceAreWrittenWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    reports::csv::Writer w(path);
    ASSERT_TRUE(w.open());
    QByteArray expected;
    const auto cell = [](QByteArray text) { return '"' + text.replace('"', "\"\"") + '"'; };
    const QByteArray sizes[] = {QByteArray(), QByteArray(7, 'a'), QByteArray(1000, '"'), QByteArray(65537, 'b'),
                                QByteArray("x\"y")};
    const QByteArray beyond(3 << 20, '"');
    for (int row = 0; row < 200; ++row) {
        for (int c = 0; c < 3; ++c) {
            const QByteArray& text = row == 100 && c == 1 ? beyond : sizes[(row * 3 + c) % std::size(sizes)];
            if (c > 0) expected += ',';
            expected += cell(text);
            if (c == 1) w.value(QByteArrayView(text));
            else w.text(QByteArrayView(text));
        }
        w.endLine();
        expected += "\r\n";
    }
    w.raw(u"end");
    ASSERT_TRUE(w.commit());
    const QByteArray written = readAll(path);
    EXPECT_EQ(written.size(), expected.size() + 3);
    EXPECT_TRUE(written == expected + "end");
}

TEST(Csv, AFailedOrCancelledWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray old("\"old\"\r\n");
    writeFile(path, old);

    {  // cancelled half-way
        reports::csv::Writer w(path);
        ASSERT_TRUE(w.open());
        for (int i = 0; i < 300000; ++i) w.line({q(QStringLiteral("row"))});
        w.cancel();
        EXPECT_EQ(readAll(path), old);
    }
    {  // the disk refuses the file past 64 KiB, after the first pieces went out
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        reports::csv::Writer w(path);
        const bool opened = w.open();
        for (int i = 0; i < 300000; ++i) w.line({q(QStringLiteral("a longer row of text"))});
        const bool committed = w.commit();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(committed);
        EXPECT_EQ(readAll(path), old);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.csv")});
}

}  // namespace
