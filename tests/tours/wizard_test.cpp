#include "store/departures.h"
#include "store/tax_rates.h"
#include "store/tours.h"
#include "support/fixture.h"
#include "tours/add_tour_wizard.h"
#include "tours/entry.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace tours;

struct Wizard : test::Fixture {
    Wizard() { newDatabase(); }
    AddTourRecord record;
    std::optional<core::Id> run() { return AddTourWizard(ui, record).run(); }
    qint64 count(const char* sql) { return ctx.db().value(platform::Sql(sql))->toInteger(); }
    template <class Page>
    void page(const char* name, std::function<void(Page&)> work) {
        modal.expect(QString::fromLatin1(name), [work](QDialog& d) {
            work(static_cast<Page&>(d));
            return d.result();
        });
    }
    void welcome() { page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) { p.cmdNext->click(); }); }
    void details(const QString& name) {
        page<TourDetailsPage>("frmWizAdd_Details", [name](auto& p) {
            p.txtName->setText(name);
            p.txtMinPeople->setText(QStringLiteral("2"));
            p.txtMaxPeople->setText(QStringLiteral("1,000"));
            p.txtNotes->setPlainText(QStringLiteral("Meet at the pier"));
            p.cmdNext->click();
        });
    }
    void charges() {
        page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
            p.txtUnitPrice->setText(QStringLiteral("$1,234.56"));
            p.cmdNext->click();
        });
    }
    void dates(int choice) {
        page<TourDatesPage>("frmWizAdd_TourDates", [choice](auto& p) {
            p.optTour[static_cast<size_t>(choice)]->setChecked(true);
            p.cmdNext->click();
        });
    }
    void finish() { page<TourCompletePage>("frmWizAdd_Complete", [](auto& p) { p.cmdNext->click(); }); }
};

TEST(AddTourWizard, OneDateWithTheDefaultsOfItsPages) {
    Wizard f;
    f.welcome();
    f.details(QString::fromUtf8("O'Zoë \"翔太\" }\\par <b><fax>, 5%"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        EXPECT_EQ(p.cboChargePer->currentText(), QStringLiteral("Per Tour"));
        EXPECT_EQ(p.txtUnitPrice->text(), QStringLiteral("$0.00"));
        EXPECT_EQ(p.cboTaxRate->currentText(), QStringLiteral("None"));
        EXPECT_TRUE(p.txtTaxName->isHidden());
        EXPECT_EQ(p.cboTaxRate->itemText(1), QStringLiteral("Add Tax..."));
        EXPECT_EQ(p.cboTaxRate->itemText(2), QStringLiteral("Sales Tax 10%"));
        p.txtUnitPrice->setText(QStringLiteral("$1,234.56"));
        p.cmdNext->click();
    });
    f.page<TourDatesPage>("frmWizAdd_TourDates", [](auto& p) {
        EXPECT_TRUE(p.optTour[0]->isChecked());
        p.optTour[1]->setChecked(true);
        p.cmdNext->click();
    });
    f.page<TourIndividualPage>("frmWizAdd_Individual", [&f](auto& p) {
        EXPECT_EQ(p.dtDeparture->value(), test::kNow.date());
        EXPECT_EQ(p.dtReturn->value(), test::kNow.date().addDays(7));
        p.dtReturn->setValue(test::kNow.date().addDays(-1));
        f.prompts.expect(QStringLiteral("The return date is before or the same as the departure date."));
        p.cmdNext->click();
        EXPECT_EQ(p.result(), 0);
        p.dtReturn->setValue(test::kNow.date());
        p.cmdNext->click();
    });
    f.finish();
    ASSERT_TRUE(f.run());

    const auto t = store::tour(f.ctx.db(), f.record.WizAdd_TourID);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->values.name, QString::fromUtf8("O'Zoë \"翔太\" }\\par <b><fax>, 5%"));
    EXPECT_EQ(t->values.maxPeople, 1000);
    EXPECT_EQ(t->values.unitPrice, core::Money::fromUnits(12'345'600));
    EXPECT_EQ(t->values.taxRateId, 1);
    EXPECT_EQ(f.count("SELECT IsRecurrance FROM Tour"), 0);
    const auto listed = store::departuresOf(f.ctx.db(), t->id);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_FALSE(listed[0].isMany);
    // Both dates keep the time of day of the moment the wizard began.
    EXPECT_EQ(listed[0].from, test::kNow);
    EXPECT_EQ(listed[0].to, test::kNow);
    EXPECT_EQ(f.settings.text(QStringLiteral("ShowWizAddWelcome"), {}), QStringLiteral("True"));
}

// Started from the set-up wizard, the charges page offers the taxes just entered there; a new
// rate typed as one of them is that rate, and a rate of another name or percentage is new.
TEST(AddTourWizard, TheTaxesOfferedAreShownAndNotMadeTwice) {
    const core::Percentage fifteen = core::Percentage::fromMicros(15'000'000);
    const std::vector<store::TaxRate> offered{{2, QStringLiteral("GST"), fifteen},
                                              {3, QStringLiteral("PST"), core::Percentage::fromMicros(7'000'000)}};
    const struct {
        const char* name;
        const char* percentage;
        qint64 rows;  // tax rates after the tour is added
        bool sameRate;
    } cases[] = {{"GST", "15", 3, true}, {"GST", "16", 4, false}, {"gst", "15", 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.percentage);
        Wizard f;
        f.welcome();
        f.details(QStringLiteral("Island"));
        f.page<TourChargesPage>("frmWizAdd_Charges", [&c](auto& p) {
            QStringList shown;
            for (int i = 0; i < p.cboTaxRate->count(); ++i) shown << p.cboTaxRate->itemText(i);
            EXPECT_EQ(shown, (QStringList{"None", "Add Tax...", "GST 15%", "PST 7%"}));
            SelectCombo_ItemData(*p.cboTaxRate, -1);
            p.txtTaxName->setText(QString::fromLatin1(c.name));
            p.txtTaxPercentage->setText(QString::fromLatin1(c.percentage));
            p.cmdNext->click();
        });
        f.dates(0);
        f.finish();
        const auto made = AddTourWizard(f.ui, f.record, nullptr, offered).run();
        ASSERT_TRUE(made);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM TaxRate"), c.rows);
        const qint64 rate = f.ctx.db().value(platform::Sql("SELECT TaxRateID FROM Tour WHERE ID = ?"), {*made})->toInteger();
        EXPECT_EQ(rate == 2, c.sameRate);
        // The stored rows keep their names until the set-up wizard saves them.
        EXPECT_EQ(store::taxRate(f.ctx.db(), 2)->name, QStringLiteral("Sales Tax"));
    }
}

// Mondays and Fridays every 2 weeks for three months, through every page both ways.
TEST(AddTourWizard, ARecurrenceBothWays) {
    Wizard f;
    f.welcome();
    f.details(QStringLiteral("Island"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [&f](auto& p) {
        p.cboTaxRate->select(1);
        EXPECT_FALSE(p.txtTaxName->isHidden());
        EXPECT_FALSE(p.lblPercent->isHidden());
        p.txtUnitPrice->setText(QStringLiteral("1e3"));
        f.prompts.expect(QStringLiteral("The unit price entered is not a number."));
        p.cmdNext->click();
        p.txtUnitPrice->setText(QStringLiteral("25"));
        p.txtTaxPercentage->setText(QString());
        f.prompts.expect(QStringLiteral("The percentage entered is not a number."));
        p.cmdNext->click();
        p.txtTaxPercentage->setText(QStringLiteral("10"));
        f.prompts.expect(QStringLiteral("No tax name has been entered."));
        p.cmdNext->click();
        p.txtTaxName->setText(QStringLiteral("Island levy"));
        p.cmdNext->click();
    });
    f.dates(2);
    f.page<TourManyPage>("frmWizAdd_Many", [&f](auto& p) {
        EXPECT_EQ(p.txtRecur->text(), QStringLiteral("1"));
        p.dtEnd->setValue(test::kNow.date());
        f.prompts.expect(QStringLiteral("The end date is before or the same as the start date."));
        p.cmdNext->click();
        p.dtEnd->setValue(test::kNow.date().addMonths(3));
        p.txtRecur->setText(QStringLiteral("5000"));
        f.prompts.expect(QStringLiteral("The recurrence entered is out of range. Please enter a number of weeks from -32,768 to 4,681 to continue."));
        p.cmdNext->click();
        EXPECT_EQ(p.result(), 0);
        p.txtRecur->setText(QStringLiteral("2"));
        p.txtDuration->setText(QStringLiteral("1e3"));
        p.lstList->item(0)->setSelected(true);
        p.lstList->item(4)->setSelected(true);
        p.cmdNext->click();
        EXPECT_EQ(p.txtDuration->text(), QStringLiteral("0"));
    });
    f.page<TourCompletePage>("frmWizAdd_Complete", [](auto& p) { p.cmdBack->click(); });
    f.page<TourManyPage>("frmWizAdd_Many", [](auto& p) {
        EXPECT_EQ(p.txtRecur->text(), QStringLiteral("2"));
        EXPECT_TRUE(p.lstList->item(0)->isSelected() && p.lstList->item(4)->isSelected());
        EXPECT_FALSE(p.lstList->item(1)->isSelected());
        p.cmdBack->click();
    });
    f.page<TourDatesPage>("frmWizAdd_TourDates", [](auto& p) { p.cmdBack->click(); });
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        EXPECT_EQ(p.cboTaxRate->currentText(), QStringLiteral("Add Tax..."));
        EXPECT_EQ(p.txtTaxName->text(), QStringLiteral("Island levy"));
        EXPECT_EQ(p.txtUnitPrice->text(), QStringLiteral("$25.00"));
        p.cmdBack->click();
    });
    f.page<TourDetailsPage>("frmWizAdd_Details", [](auto& p) {
        EXPECT_EQ(p.txtMaxPeople->text(), QStringLiteral("1000"));
        p.cmdBack->click();
    });
    f.page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) {
        p.chkDisplayNext->setChecked(false);
        p.cmdNext->click();
    });
    for (const char* name : {"frmWizAdd_Details", "frmWizAdd_Charges", "frmWizAdd_TourDates", "frmWizAdd_Many"})
        f.page<widgets::WizardPage>(name, [](auto& p) { p.cmdNext->click(); });
    f.finish();
    ASSERT_TRUE(f.run());

    auto& db = f.ctx.db();
    const core::Id tour = f.record.WizAdd_TourID;
    const auto rate = store::tour(db, tour)->values.taxRateId;
    EXPECT_EQ(store::taxRate(db, rate)->name, QStringLiteral("Island levy"));
    const auto recurrence = store::tourRecurrence(db, tour);
    ASSERT_TRUE(recurrence);
    EXPECT_EQ(recurrence->recurEvery, 2);
    EXPECT_EQ(recurrence->duration, 0);
    // Tuesday 2026-12-29 to 2027-03-29: the start day, then Mondays and Fridays of every other week.
    QStringList days;
    for (const auto& d : store::departuresOf(db, tour)) days.prepend(d.from.date().toString(Qt::ISODate));
    EXPECT_EQ(days, (QStringList{"2026-12-29", "2027-01-01", "2027-01-04", "2027-01-15", "2027-01-18", "2027-01-29",
                                 "2027-02-01", "2027-02-12", "2027-02-15", "2027-02-26", "2027-03-01", "2027-03-12",
                                 "2027-03-15", "2027-03-26", "2027-03-29"}));
    EXPECT_EQ(f.settings.text(QStringLiteral("ShowWizAddWelcome"), {}), QStringLiteral("False"));

    // The next run opens on the details page; Back still shows the welcome page.
    f.page<TourDetailsPage>("frmWizAdd_Details", [](auto& p) { p.cmdBack->click(); });
    f.page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
}

TEST(AddTourWizard, CancelWritesNothingAndNoDatesMakesNone) {
    Wizard f;
    f.page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) {
        p.chkDisplayNext->setChecked(false);
        p.cmdNext->click();
    });
    f.details(QStringLiteral("Harbour"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        p.cboTaxRate->select(1);
        p.txtTaxName->setText(QStringLiteral("levy"));
        p.txtTaxPercentage->setText(QStringLiteral("5"));
        p.cmdNext->click();
    });
    f.page<TourDatesPage>("frmWizAdd_TourDates", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Tour"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TaxRate"), 3);
    EXPECT_FALSE(f.settings.contains(QStringLiteral("ShowWizAddWelcome")));

    f.welcome();
    f.page<TourDetailsPage>("frmWizAdd_Details", [&f](auto& p) {
        f.prompts.expect(QStringLiteral("No tour name has been entered. Please enter a tour name to continue."));
        p.cmdNext->click();
        p.txtName->setText(QStringLiteral("Harbour"));
        p.txtMinPeople->setText(QStringLiteral("letters"));
        p.txtMaxPeople->setText(QStringLiteral("40000"));
        f.prompts.expect(QStringLiteral("The number of people entered is out of range."));
        p.cmdNext->click();
        EXPECT_EQ(p.txtMinPeople->text(), QStringLiteral("0"));
        p.txtMaxPeople->setText(QStringLiteral("12.5"));
        p.cmdNext->click();
    });
    f.charges();
    f.dates(0);
    f.page<TourCompletePage>("frmWizAdd_Complete", [](auto& p) { p.cmdBack->click(); });
    f.dates(0);
    f.finish();
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance"), 0);
    EXPECT_EQ(f.count("SELECT MinPeople * 100 + MaxPeople FROM Tour"), 12);
}

TEST(AddTourWizard, AFailedSaveLeavesNoTaxRateOrTour) {
    Wizard f;
    f.ctx.db().run("CREATE TRIGGER refuse BEFORE INSERT ON TourInstance BEGIN SELECT RAISE(ABORT, 'refused'); END");
    f.welcome();
    f.details(QStringLiteral("Harbour"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        p.cboTaxRate->select(1);
        p.txtTaxName->setText(QStringLiteral("levy"));
        p.txtTaxPercentage->setText(QStringLiteral("5"));
        p.cmdNext->click();
    });
    f.dates(1);
    f.page<TourIndividualPage>("frmWizAdd_Individual", [](auto& p) { p.cmdNext->click(); });
    f.finish();
    EXPECT_TRUE(test::endsTheRun(f, [&f] { f.run(); }));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Tour"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TaxRate"), 3);
}

// How the user moves on from a page once a box is typed into: the box keeps the focus.
enum class Way { Button, AccessKey, Enter };

void moveOn(widgets::WizardPage& page, Way way, QWidget* box) {
    switch (way) {
        case Way::Button: page.cmdNext->click(); break;
        case Way::AccessKey:
            // The access key presses the button and lets it go a moment later, as a click would.
            QTest::keyClick(&page, Qt::Key_N, Qt::AltModifier);
            EXPECT_TRUE(page.cmdNext->isDown());
            EXPECT_TRUE(QTest::qWaitFor([&page] { return !page.cmdNext->isDown(); }));
            break;
        case Way::Enter: QTest::keyClick(box, Qt::Key_Return); break;
    }
}

// Types `text` over the whole box, as after Ctrl+A.
void typeOver(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

template <class Page>
struct Shown {
    Page page;
    template <class... Args>
    explicit Shown(Args&&... args) : page(std::forward<Args>(args)...) {
        page.load();
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }
};

// A count, a price and a percentage typed into their pages and left by each way of moving on:
// the value that the box shows is stored, or the page refuses it and stays.
TEST(AddTourWizard, TypedFiguresAreReadWhicheverWayThePageMovesOn) {
    struct Case {
        const char* box;
        const char* typed;
        Way way;
        qint64 stored;        // people, or ten-thousandths of money and of a percent
        const char* message;  // the start of the refusal; none where the value is stored
        const char* shown;    // the box afterwards
    };
    const Case cases[] = {
        {"txtMaxPeople", "3", Way::AccessKey, 3, "", "3"},
        {"txtMaxPeople", "12.5", Way::Enter, 12, "", "12"},
        {"txtMaxPeople", "13.5", Way::Button, 14, "", "14"},
        {"txtMaxPeople", "2 adults", Way::AccessKey, 0, "", "0"},
        {"txtMaxPeople", "2,5", Way::Enter, 0, "", "0"},
        {"txtMaxPeople", "99999999999999999999", Way::AccessKey, 0,
         "The number of people entered is out of range. Please enter a number from 0 to 32,767 to continue.", "10"},
        {"txtMinPeople", "-1", Way::Enter, 0, "The number of people entered is out of range.", "1"},
        {"txtUnitPrice", "$1,234.5678", Way::AccessKey, 12'345'678, "", "$1,234.5678"},
        {"txtUnitPrice", "33.335", Way::Enter, 333'350, "", "$33.335"},
        {"txtUnitPrice", "2,5", Way::AccessKey, 0,
         "The unit price entered is not a number. Please enter a unit price to continue.", "$0.00"},
        {"txtUnitPrice", "1e308", Way::Enter, 0, "The unit price entered is not a number.", "$0.00"},
        {"txtUnitPrice", "", Way::Button, 0, "The unit price entered is not a number.", "$0.00"},
        {"txtUnitPrice", "99999999999999999999", Way::Enter, 0, "The Unit Price entered is out of range.", "$0.00"},
        {"txtTaxPercentage", "7.5", Way::AccessKey, 75'000, "", "7.5"},
        {"txtTaxPercentage", "250", Way::Enter, 2'500'000, "", "250"},
        {"txtTaxPercentage", "-5", Way::Button, -50'000, "", "-5"},
        {"txtTaxPercentage", "2,5", Way::Enter, 0,
         "The percentage entered is not a number. Please enter a tax percentage to continue.", "0"},
        {"txtTaxPercentage", "99999999999999", Way::AccessKey, 0, "The Tax Percentage entered is out of range.", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        Wizard f;
        auto& r = f.record;
        r.WizAdd_Screen = 2;
        r.WizAdd_Name = QStringLiteral("Harbour");
        r.WizAdd_MinPeople = 1;
        r.WizAdd_MaxPeople = 10;
        r.WizAdd_ChargePer = QStringLiteral("Per Tour");
        r.WizAdd_TaxRateID = -1;
        r.WizAdd_TaxName = QStringLiteral("levy");
        const bool details = QByteArray(c.box).endsWith("People");
        std::unique_ptr<widgets::WizardPage> page;
        if (details) page = std::make_unique<TourDetailsPage>(f.ui, r);
        else page = std::make_unique<TourChargesPage>(f.ui, r);
        page->load();
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        auto* box = page->findChild<widgets::TypedBox*>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        typeOver(box, QString::fromLatin1(c.typed));
        const bool refused = *c.message != 0;
        if (refused) f.prompts.expect(QString::fromLatin1(c.message));
        moveOn(*page, c.way, box);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(r.WizAdd_Screen, refused ? 2 : 3);
        if (refused) {
            EXPECT_TRUE(page->isVisible());
            EXPECT_TRUE(box->hasFocus());
            continue;
        }
        const QString name = QString::fromLatin1(c.box);
        if (name == QStringLiteral("txtMaxPeople")) {
            EXPECT_EQ(r.WizAdd_MaxPeople, c.stored);
        } else if (name == QStringLiteral("txtUnitPrice")) {
            EXPECT_EQ(r.WizAdd_UnitPrice, core::Money::fromUnits(c.stored));
        } else {
            EXPECT_EQ(r.WizAdd_TaxPercentage, core::Percentage::fromMicros(c.stored * 100));
        }
    }
}

TEST(AddTourWizard, NamesTakeTheirColumnsLength) {
    Wizard f;
    f.record.WizAdd_Screen = 2;
    Shown<TourDetailsPage> shown(f.ui, f.record);
    typeOver(shown.page.txtName, QString(kNameLength + 10, QLatin1Char('x')));
    shown.page.txtNotes->setFocus();
    shown.page.txtNotes->setPlainText(QString(kNotesLength + 10, QLatin1Char('n')));
    moveOn(shown.page, Way::AccessKey, shown.page.txtNotes);
    EXPECT_EQ(f.record.WizAdd_Name.size(), kNameLength);
    EXPECT_EQ(f.record.WizAdd_Notes.size(), kNotesLength);
}

// "29 Dec 2026" as the box shows it in the locale: typed over the whole box, over a part of it,
// or at the cursor that a click puts inside the date.
TEST(AddTourWizard, DatesAreReadAsTheBoxShowsThem) {
    enum class Typing { Whole, Part, AtTheCursor };
    struct Case {
        bool cLocale;
        Typing typing;
        const char* before;  // what the departure box shows at first
        int from, length;    // the part typed over
        const char* typed;
        Way way;
    };
    const Case cases[] = {
        {true, Typing::Whole, "5 Jan 2027", 0, 0, "29 Dec 2026", Way::AccessKey},
        {true, Typing::Part, "5 Dec 2026", 0, 1, "29", Way::Enter},
        {true, Typing::Part, "29 Jan 2026", 3, 8, "Dec 2026", Way::Button},
        {true, Typing::AtTheCursor, "29 Dec 2027", 0, 0, "6", Way::AccessKey},
        {false, Typing::Whole, "1/5/2027", 0, 0, "12/29/2026", Way::Enter},
        {false, Typing::Part, "1/29/2026", 0, 1, "12", Way::AccessKey},
        {false, Typing::AtTheCursor, "12/29/2027", 0, 0, "6", Way::Button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.typed);
        Wizard f;
        if (c.cLocale) f.regional = core::Regional(QLocale::c());
        f.record.WizAdd_Screen = 5;
        f.record.WizAdd_Individual_Departure = QDateTime(f.regional.parseDate(QString::fromLatin1(c.before)).value(),
                                                         QTime(9, 30));
        f.record.WizAdd_Individual_Return = test::kNow.addYears(2);
        Shown<TourIndividualPage> shown(f.ui, f.record);
        auto* box = shown.page.dtDeparture;
        ASSERT_EQ(box->text(), QString::fromLatin1(c.before));
        // The click that brings the focus puts the cursor where it lands.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QCoreApplication::processEvents();
        switch (c.typing) {
            case Typing::Whole: QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); break;
            case Typing::Part: box->setSelection(c.from, c.length); break;
            case Typing::AtTheCursor: {
                // A click inside the date, before the last digit of the year.
                const int y = box->height() / 2;
                const int inside = static_cast<int>(box->text().size()) - 1;
                int x = 0;
                while (x < box->width() && box->cursorPositionAt(QPoint(x, y)) < inside) ++x;
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, y));
                EXPECT_EQ(box->cursorPosition(), inside);
                QTest::keyClick(box, Qt::Key_Delete);
                break;
            }
        }
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        moveOn(shown.page, c.way, box);
        EXPECT_EQ(f.record.WizAdd_Screen, 6);
        EXPECT_EQ(f.record.WizAdd_Individual_Departure, QDateTime(QDate(2026, 12, 29), QTime(9, 30)));
    }
}

TEST(AddTourWizard, TextThatIsNoDateIsRefused) {
    Wizard f;
    f.record.WizAdd_Screen = 5;
    f.record.WizAdd_Individual_Departure = test::kNow;
    f.record.WizAdd_Individual_Return = test::kNow;
    Shown<TourIndividualPage> shown(f.ui, f.record);
    typeOver(shown.page.dtReturn, QStringLiteral("2/31/2027"));
    f.prompts.expect(QStringLiteral("The Return Date entered is not a date."));
    QTest::keyClick(shown.page.dtReturn, Qt::Key_Return);
    EXPECT_EQ(f.record.WizAdd_Screen, 5);
    EXPECT_EQ(shown.page.dtReturn->text(), QStringLiteral("12/29/2026"));
}

// Counts of a recurrence and its dates, through the page, with the record given to the driver.
TEST(AddTourWizard, GivesTheNewTourOrNone) {
    Wizard f;
    f.welcome();
    f.details(QStringLiteral("Harbour"));
    f.charges();
    f.dates(2);
    f.page<TourManyPage>("frmWizAdd_Many", [](TourManyPage& p) {
        p.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
        typeOver(p.dtEnd, QStringLiteral("1/12/2027"));
        typeOver(p.txtRecur, QStringLiteral("1.5"));
        typeOver(p.txtDuration, QStringLiteral("3"));
        QTest::keyClick(p.txtDuration, Qt::Key_Return);
    });
    f.finish();
    const auto made = f.run();
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, f.record.WizAdd_TourID);
    const auto recurrence = store::tourRecurrence(f.ctx.db(), *made);
    ASSERT_TRUE(recurrence);
    EXPECT_EQ(recurrence->end.date(), QDate(2027, 1, 12));
    EXPECT_EQ(recurrence->recurEvery, 2);
    EXPECT_EQ(recurrence->duration, 3);

    f.page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_EQ(f.run(), std::nullopt);
    EXPECT_EQ(f.record.WizAdd_TourID, *made);
}

}  // namespace
