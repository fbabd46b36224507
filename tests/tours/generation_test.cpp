// Making many departures at once: the bounds of one generation, cancelling it, and its failure.
#include "errors/report.h"
#include "store/tours.h"
#include "support/fixture.h"
#include "tours/add_tour_wizard.h"
#include "tours/tour_config_dialog.h"
#include "tours/tour_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace tours;

struct Generation : test::Fixture {
    platform::Database& db = newDatabase();
    core::Id tour = store::addTour(db, {QStringLiteral("Bay"), 2, 10, QStringLiteral("n"), QStringLiteral("Per Tour"),
                                        core::Money::fromWhole(40), 1},
                                   std::nullopt);
    AddTourRecord record;
    qint64 departures() { return db.value(platform::Sql("SELECT COUNT(*) FROM TourInstance"))->toInteger(); }
    bool recurrenceStored() {
        return db.value(platform::Sql("SELECT IsRecurrance FROM Tour WHERE ID = ?"), {tour})->toInteger() != 0;
    }
    template <class Page>
    void expectPage(const char* name, std::function<void(Page&)> work) {
        modal.expect(QString::fromLatin1(name), [work](QDialog& d) {
            work(static_cast<Page&>(d));
            return d.result();
        });
    }
    // Opens the Tour Dates dialog from Configure Tours and works it with `work`.
    void addManyDates(const std::function<void(RecurringDeparturesDialog&)>& work) {
        TourConfigDialog config(ui, record);
        modal.expect(QStringLiteral("frmAddManyTourDates"), [&work](QDialog& d) {
            work(static_cast<RecurringDeparturesDialog&>(d));
            return d.result();
        });
        config.cmdAddManyDates->click();
    }
};

void fill(RecurringDeparturesDialog& e, QDate start, QDate end, std::array<bool, 7> weekdays, int duration) {
    e.dtStart->setValue(start);
    e.dtEnd->setValue(end);
    e.txtRecur->setValue(1);
    e.txtDuration->setValue(duration);
    e.lstList->mark(weekdays);
}

// Presses Cancel on the progress dialog as soon as one looks at the events. Its looks end with it.
class ProgressCanceller : public QObject {
public:
    ProgressCanceller() { QTimer::singleShot(0, this, &ProgressCanceller::look); }
    bool pressed = false;

private:
    void look() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(w)) {
                progress->findChild<QPushButton*>()->click();
                pressed = true;
                return;
            }
        }
        QTimer::singleShot(0, this, &ProgressCanceller::look);
    }
};

constexpr std::array<bool, 7> kDaily{true, true, true, true, true, true, true};
constexpr std::array<bool, 7> kMondays{true, false, false, false, false, false, false};

TEST(Generation, IsBoundedInYearsDeparturesAndTheLastDay) {
    const QDate start(2027, 1, 1);
    struct Case {
        const char* name;
        QDate start;
        QDate end;
        std::array<bool, 7> weekdays;
        int duration;
        const char* refusal;  // none: accepted
        qint64 made;
    };
    const Case cases[] = {
        {"every day of the date boxes", QDate(1900, 1, 1), QDate(9999, 12, 31), kDaily, 1,
         "The end date is more than 20 years after the start date. Departures can be made for at most 20 years", 0},
        {"twenty years of Mondays, and the start day", start, start.addYears(20), kMondays, 1, nullptr, 1045},
        {"a day beyond twenty years", start, start.addYears(20).addDays(1), kMondays, 1,
         "more than 20 years after the start date", 0},
        {"5,000 days, every day", start, start.addDays(4999), kDaily, 1, nullptr, 5000},
        {"5,001 days, every day", start, start.addDays(5000), kDaily, 1,
         "These dates would make 5,001 departures, but at most 5,000 can be made at a time.", 0},
        {"to the last day", QDate(9999, 12, 1), QDate(9999, 12, 31), kDaily, 1, nullptr, 31},
        {"returning after the last day", QDate(9999, 12, 1), QDate(9999, 12, 31), kDaily, 2,
         "The last departure would return after 12/31/9999.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Generation f;
        f.addManyDates([&](RecurringDeparturesDialog& e) {
            fill(e, c.start, c.end, c.weekdays, c.duration);
            if (c.refusal) f.prompts.expect(QString::fromUtf8(c.refusal));
            e.cmdOK->click();
            EXPECT_EQ(e.result() == QDialog::Accepted, c.refusal == nullptr);
            if (c.refusal) {
                const QWidget* box = c.duration > 1 ? static_cast<QWidget*>(e.txtDuration) : e.dtEnd;
                EXPECT_EQ(e.focusWidget(), box);
            }
        });
        EXPECT_EQ(f.departures(), c.made);
        EXPECT_EQ(f.recurrenceStored(), c.refusal == nullptr);
    }
}

// Zero or a negative interval is taken and stored as typed, and makes a departure every week.
TEST(Generation, ANegativeIntervalIsEveryWeek) {
    const QDate monday(2027, 1, 4);
    for (const char* typed : {"-3", "0", "-32768", "1"}) {
        SCOPED_TRACE(typed);
        Generation f;
        f.addManyDates([&](RecurringDeparturesDialog& e) {
            fill(e, monday, monday.addDays(27), kMondays, 1);
            e.txtRecur->setText(QString::fromLatin1(typed));
            e.cmdOK->click();
            EXPECT_EQ(e.result(), QDialog::Accepted);
        });
        EXPECT_EQ(f.departures(), 4);  // the four Mondays
        EXPECT_EQ(f.db.value(platform::Sql("SELECT COUNT(*) FROM TourInstance WHERE julianday(FromDate) - "
                                           "julianday(?) IN (0, 7, 14, 21)"),
                             {platform::dayStart(monday)})
                      ->toInteger(),
                  4);
        EXPECT_EQ(f.db.value(platform::Sql("SELECT R_RecurEvery FROM Tour WHERE ID = ?"), {f.tour})->toInteger(),
                  QByteArray(typed).toLongLong());
    }
    Generation f;
    f.addManyDates([&](RecurringDeparturesDialog& e) {
        fill(e, monday, monday.addDays(27), kMondays, 1);
        e.txtRecur->setText(QStringLiteral("-32769"));
        f.prompts.expect(QStringLiteral("The recurrence entered is out of range."));
        e.cmdOK->click();
        EXPECT_NE(e.result(), QDialog::Accepted);
        e.cmdCancel->click();
    });
    EXPECT_EQ(f.departures(), 0);
}

// Cancel in the progress dialog while the departures are made leaves nothing of them, nor the
// recurrence on the tour, nor in the record; the dialog stays open with what was entered.
TEST(Generation, CancelRollsEverythingBack) {
    Generation f;
    const QDate start(2027, 1, 1);
    f.addManyDates([&](RecurringDeparturesDialog& e) {
        fill(e, start, start.addDays(4999), kDaily, 1);
        const ProgressCanceller cancel;
        e.cmdOK->click();
        EXPECT_TRUE(cancel.pressed);
        EXPECT_NE(e.result(), QDialog::Accepted);
        EXPECT_EQ(e.dtEnd->value(), start.addDays(4999));
        EXPECT_EQ(f.departures(), 0);
        e.cmdCancel->click();
    });
    EXPECT_EQ(f.departures(), 0);
    EXPECT_FALSE(f.recurrenceStored());
    EXPECT_EQ(f.record.WizAdd_TourID, 0);
    EXPECT_FALSE(f.record.WizAdd_Many_Start.isValid());
}

// The wizard's page of many dates refuses what passes the bounds, and Cancel while the tour's
// departures are made stores nothing of the tour: neither its new tax rate nor the tour itself.
TEST(Generation, TheWizardIsBoundedAndCancelledAsTheDialog) {
    Generation f;
    f.settings.set(core::setting::ShowWizAddWelcome, false);
    f.expectPage<TourDetailsPage>("frmWizAdd_Details", [](auto& p) {
        p.txtName->setText(QStringLiteral("Island"));
        p.cmdNext->click();
    });
    f.expectPage<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        p.cboTaxRate->select(1);
        p.txtTaxName->setText(QStringLiteral("Island levy"));
        p.txtTaxPercentage->setText(QStringLiteral("10"));
        p.cmdNext->click();
    });
    f.expectPage<TourDatesPage>("frmWizAdd_TourDates", [](auto& p) {
        p.optTour[2]->setChecked(true);
        p.cmdNext->click();
    });
    const QDate start(2027, 1, 1);
    f.expectPage<TourManyPage>("frmWizAdd_Many", [&](auto& p) {
        p.dtStart->setValue(QDate(1900, 1, 1));
        p.dtEnd->setValue(QDate(9999, 12, 31));
        p.lstList->mark(kDaily);
        f.prompts.expect(QStringLiteral("The end date is more than 20 years after the start date."));
        p.cmdNext->click();
        EXPECT_EQ(p.result(), 0);
        p.dtStart->setValue(start);
        p.dtEnd->setValue(start.addDays(4999));
        p.cmdNext->click();
    });
    f.expectPage<TourCompletePage>("frmWizAdd_Complete", [](auto& p) { p.cmdNext->click(); });
    const ProgressCanceller cancel;
    EXPECT_EQ(AddTourWizard(f.ui, f.record).run(), std::nullopt);
    EXPECT_TRUE(cancel.pressed);
    EXPECT_EQ(f.departures(), 0);
    EXPECT_EQ(f.db.value(platform::Sql("SELECT COUNT(*) FROM Tour"))->toInteger(), 1);
    EXPECT_EQ(f.db.value(platform::Sql("SELECT COUNT(*) FROM TaxRate WHERE Name = 'Island levy'"))->toInteger(), 0);
    EXPECT_EQ(f.record.WizAdd_TourID, 0);
}

// A failure while departures are made is reported by the procedure that appends each one, with
// the values it was given.
TEST(Generation, AFailureNamesTheDepartureBeingAppended) {
    Generation f;
    RecurringDeparturesDialog e(f.ui, f.record, f.tour);
    fill(e, QDate(2027, 1, 6), QDate(2027, 1, 20), kMondays, 3);
    f.db.run("DROP TABLE TourInstance");
    e.cmdOK->click();
    EXPECT_TRUE(f.ended);
    ASSERT_EQ(f.errorTexts.size(), 1u);
    EXPECT_TRUE(f.errorTexts[0].contains(QStringLiteral("Module: frmMain")));
    EXPECT_TRUE(f.errorTexts[0].contains(QStringLiteral("Procedure: AddTourInstance")));
    QFile report(errors::lastReportFile());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<dtDeparture>1/6/2027")));
    EXPECT_TRUE(text.contains(QStringLiteral("<dtReturn>1/8/2027")));
    EXPECT_TRUE(text.contains(QStringLiteral("<TourID>") + QString::number(f.tour) + QStringLiteral("</TourID>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<UnitPrice>40</UnitPrice>")));
    // Nothing of the dialog's work stays.
    EXPECT_FALSE(f.recurrenceStored());
}

}  // namespace
