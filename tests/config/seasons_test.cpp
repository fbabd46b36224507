#include "config/seasons_dialog.h"
#include "store/seasons.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

struct Seasons : test::Fixture {
    Seasons() {
        newDatabase();
        ctx.db().run("DELETE FROM season");
        // Every month but March; June's value is lower case and August's is missing.
        for (int month = 1; month <= 12; ++month) {
            if (month == 3) continue;
            const char* value = month == 6 ? "h" : month == 8 ? nullptr : month >= 11 || month <= 2 ? "H" : "L";
            ctx.db().run("INSERT INTO season (month, highlow) VALUES (?, ?)",
                         {month, value ? platform::SqlValue(value) : platform::SqlValue()});
        }
    }
    QStringList lines(const config::SeasonsDialog& d) const {
        QStringList texts;
        for (int i = 0; i < d.lstList->count(); ++i) texts << d.lstList->item(i)->text();
        return texts;
    }
    QString stored(int month) { return ctx.db().value("SELECT highlow FROM season WHERE month = ?", {month})->toText(); }
    qint64 changes() { return ctx.db().value("SELECT total_changes()")->toInteger(); }
};

TEST(Seasons, EachMonthWithARowIsListedWithItsSeason) {
    Seasons f;
    config::SeasonsDialog d{f.ui};
    EXPECT_EQ(f.lines(d), (QStringList{"Jan - High", "Feb - High", "Apr - Low", "May - Low", "Jun - Low", "Jul - Low",
                                       "Aug - Low", "Sep - Low", "Oct - Low", "Nov - High", "Dec - High"}));
    EXPECT_EQ(d.lstList->currentRow(), 0);
    EXPECT_EQ(d.cboHighLow->currentText(), QStringLiteral("High"));
    EXPECT_EQ(d.lstList->entryData(2), 4);
}

TEST(Seasons, ChoosingASeasonWritesItOnceAndKeepsTheMonth) {
    Seasons f;
    config::SeasonsDialog d{f.ui};
    const qint64 before = f.changes();
    // Selecting a month shows its season and writes nothing, a lower-case "h" shown as Low.
    d.lstList->setCurrentRow(4);
    EXPECT_EQ(d.cboHighLow->currentText(), QStringLiteral("Low"));
    EXPECT_EQ(f.changes(), before);
    EXPECT_EQ(f.stored(6), QStringLiteral("h"));

    struct Case {
        int index;  // in the combo
        const char* stored;
        const char* line;
    };
    // Low again writes "L"; then High; then High once more leaves the list as it was.
    const Case cases[] = {{0, "L", "Jun - Low"}, {1, "H", "Jun - High"}, {1, "H", "Jun - High"}};
    qint64 expected = before;
    for (const auto& c : cases) {
        d.cboHighLow->select(c.index);
        expected += 1;
        EXPECT_EQ(f.changes(), expected);
        EXPECT_EQ(f.stored(6), QString::fromUtf8(c.stored));
        EXPECT_EQ(d.lstList->currentRow(), 4);
        EXPECT_EQ(d.lstList->currentItem()->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(d.cboHighLow->currentIndex(), c.index);
    }
}

TEST(Seasons, ADoubleClickTurnsTheSeason) {
    Seasons f;
    config::SeasonsDialog d{f.ui};
    d.lstList->setCurrentRow(1);
    for (const char* expected : {"L", "H", "L"}) {
        emit d.lstList->itemDoubleClicked(d.lstList->currentItem());
        EXPECT_EQ(f.stored(2), QString::fromUtf8(expected));
        EXPECT_EQ(d.lstList->currentRow(), 1);
    }
}

TEST(Seasons, AnEmptyTableShowsNothingAndWritesNothing) {
    Seasons f;
    f.ctx.db().run("DELETE FROM season");
    config::SeasonsDialog d{f.ui};
    const qint64 before = f.changes();
    EXPECT_EQ(d.lstList->count(), 0);
    EXPECT_EQ(d.cboHighLow->currentIndex(), -1);
    d.cboHighLow->select(1);
    emit d.lstList->itemDoubleClicked(nullptr);
    EXPECT_EQ(f.changes(), before);
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
