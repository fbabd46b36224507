#include "store/departures.h"
#include "store/tax_rates.h"
#include "store/tours.h"
#include "support/fixture.h"
#include "tours/add_tour_wizard.h"
#include "tours/tour_config_dialog.h"
#include "tours/tour_dialogs.h"
#include "tours/tour_notes_dialog.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::Answer;
using namespace tours;

QDateTime at(const char* text) { return platform::parseStoredDateTime(QString::fromLatin1(text)); }

struct Tours : test::Fixture {
    platform::Database& db = newDatabase();
    Tours() {
    }
    core::Id tour(const QString& name, const QString& notes = {}, core::Id rate = 1) {
        return store::addTour(db, {name, 2, 10, notes, QStringLiteral("Per Tour"), core::Money::fromWhole(40), rate},
                              std::nullopt);
    }
    core::Id departure(core::Id ofTour, const char* from, const char* to) {
        return store::addDeparture(db, {at(from), at(to), ofTour, QString(), 10, 2, false, QStringLiteral("Per Tour"), {}});
    }
    qint64 count(const char* sql) { return db.value(platform::Sql(sql))->toInteger(); }
    AddTourRecord record;
    template <class D>
    void dialog(const char* name, std::function<void(D&)> work) {
        modal.expect(QString::fromLatin1(name), [work](QDialog& d) {
            work(static_cast<D&>(d));
            return d.result();
        });
    }
};

QStringList texts(const widgets::ListBox& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

TEST(ConfigureTours, ListsToursAndTheirDatesAndRemovesThem) {
    Tours f;
    const core::Id bay = f.tour(QStringLiteral("Bay"), QStringLiteral("two\nlines"));
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    f.departure(bay, "2026-12-01 09:00:00", "2026-12-02 09:00:00");
    const core::Id later = f.departure(bay, "2026-12-10 09:00:00", "2026-12-10 09:00:00");
    f.db.run("INSERT INTO Booking (NoAdults) VALUES (2)");
    f.db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (1, ?)", {later});

    TourConfigDialog d(f.ui, f.record);
    EXPECT_EQ(texts(*d.lstTours), (QStringList{"Bay - two lines", "Harbour"}));
    ASSERT_EQ(d.gTourDates->rows(), 2);
    EXPECT_EQ(d.gTourDates->grid().text(0, 0), QStringLiteral("12/10/2026"));
    EXPECT_EQ(d.gTourDates->selectedRowData(), later);
    EXPECT_EQ(d.gTourDates->grid().headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("R"));

    // The opener's Setup(-1) leaves no tour selected: the date commands say so.
    d.Setup(-1);
    f.prompts.expect(QStringLiteral("No tour has been selected. Please select a tour to continue."));
    d.cmdAddManyDates_Click();
    f.prompts.expect(QStringLiteral("No Tour has been selected. Please select a Tour to continue."));
    d.cmdRemove_Click();

    d.lstTours->select(0);
    f.prompts.expect(QStringLiteral("Unable to delete tour as it still has tour dates."));
    d.cmdRemove->click();
    f.prompts.expect(QStringLiteral("Delete tour date? This will also delete any customer reservations associated with it."),
                     Answer::Yes);
    d.cmdRemoveDate->click();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 0);
    // The opener learns which bookings went with the departure.
    EXPECT_EQ(d.removedBookings(), std::vector<core::Id>{1});
    EXPECT_EQ(d.gTourDates->rows(), 1);
    f.prompts.expect(QStringLiteral("Delete tour date?"), Answer::Yes);
    d.cmdRemoveDate->click();
    EXPECT_EQ(d.gTourDates->rows(), 0);
    EXPECT_EQ(d.removedBookings(), std::vector<core::Id>{1});
    f.prompts.expect(QStringLiteral("No date has been selected. Please select a date to continue."));
    d.cmdEditDate->click();
    f.prompts.expect(QStringLiteral("Delete tour?"), Answer::Yes);
    d.cmdRemove->click();
    EXPECT_EQ(texts(*d.lstTours), QStringList{"Harbour"});
    EXPECT_TRUE(d.lstTours->selectedItems().isEmpty());
    EXPECT_TRUE(d.cmdAddDate->isEnabled());
    f.prompts.expect(QStringLiteral("Delete tour?"), Answer::Yes);
    d.lstTours->select(0);
    d.cmdRemove->click();
    EXPECT_FALSE(d.cmdAddDate->isEnabled());
    EXPECT_FALSE(d.gTourDates->isEnabled());
    (void)harbour;
}

TEST(ConfigureTours, AddAndMoveADate) {
    Tours f;
    const core::Id bay = f.tour(QStringLiteral("Bay"), QString(), 1);
    f.departure(bay, "2027-06-01 09:00:00", "2027-06-01 09:00:00");
    TourConfigDialog d(f.ui, f.record);
    f.dialog<DepartureDialog>("frmAddIndividualTourDate", [&f](DepartureDialog& e) {
        EXPECT_EQ(e.dtDeparture->value(), test::kNow.date());
        EXPECT_EQ(e.dtReturn->value(), test::kNow.date().addDays(7));
        e.dtReturn->setValue(test::kNow.date().addDays(-1));
        f.prompts.expect(QStringLiteral("The return date is before or the same as the departure date."));
        e.cmdOK->click();
        e.dtReturn->setValue(test::kNow.date());
        e.cmdOK->click();
    });
    d.cmdAddDate->click();
    const core::Id added = f.count("SELECT MAX(ID) FROM TourInstance");
    EXPECT_EQ(d.gTourDates->selectedRowData(), added);
    const auto dates = store::departureDates(f.db, added);
    EXPECT_EQ(platform::storedDateTime(dates->from), QStringLiteral("2026-12-29 00:00:00"));
    EXPECT_EQ(f.count("SELECT UnitPrice FROM TourInstance WHERE IsMany = 0 ORDER BY ID DESC"), 400000);

    f.dialog<DepartureDialog>("frmAddIndividualTourDate", [](DepartureDialog& e) {
        EXPECT_EQ(e.dtDeparture->value(), test::kNow.date());
        e.dtDeparture->setValue(QDate(2027, 2, 1));
        e.dtReturn->setValue(QDate(2027, 2, 3));
        e.cmdOK->click();
    });
    d.cmdEditDate->click();
    EXPECT_EQ(store::departureDates(f.db, added)->to.date(), QDate(2027, 2, 3));
}

TEST(ConfigureTours, EditATourWhoseRateWasRemoved) {
    Tours f;
    const core::Id rate = store::addTaxRate(f.db, QStringLiteral("Gone"), {});
    const core::Id bay = f.tour(QStringLiteral("Bay"), QStringLiteral("old"), rate);
    f.departure(bay, "2020-01-01 09:00:00", "2020-01-01 09:00:00");
    f.departure(bay, "2027-06-01 09:00:00", "2027-06-02 09:00:00");
    store::deleteTaxRate(f.db, rate);
    TourConfigDialog d(f.ui, f.record);
    f.dialog<TourEditDialog>("frmTourEdit", [&f](TourEditDialog& e) {
        EXPECT_TRUE(e.cmdOK->isEnabled());
        EXPECT_EQ(e.cboTaxRate->currentText(), QStringLiteral("None"));
        EXPECT_EQ(e.txtUnitPrice->text(), QStringLiteral("$40.00"));
        e.txtMaxPeople->setText(QStringLiteral("99999"));
        f.prompts.expect(QStringLiteral("The number of people entered is out of range."));
        e.cmdOK->click();
        EXPECT_EQ(e.result(), 0);
        e.txtMaxPeople->setText(QStringLiteral("1,200"));
        e.txtNotes->setPlainText(QStringLiteral("it's new"));
        e.txtUnitPrice->setText(QStringLiteral("$12.50"));
        e.cmdOK->click();
    });
    d.cmdEdit->click();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance WHERE MaxPeople = 1200 AND Notes = 'it''s new' AND UnitPrice = 125000"), 2);
    EXPECT_EQ(f.count("SELECT TaxRateID FROM Tour"), 1);
    EXPECT_EQ(texts(*d.lstTours), QStringList{"Bay - it's new"});
}

TEST(ConfigureTours, AddManyKeepsTheRecurrenceOnTheTour) {
    Tours f;
    const core::Id bay = f.tour(QStringLiteral("Bay"), QStringLiteral("n"), 1);
    TourConfigDialog d(f.ui, f.record);
    f.dialog<RecurringDeparturesDialog>("frmAddManyTourDates", [&f](RecurringDeparturesDialog& e) {
        EXPECT_EQ(e.txtRecur->text(), QStringLiteral("1"));
        EXPECT_EQ(e.dtEnd->value(), test::kNow.date().addDays(7));
        f.prompts.expect(QStringLiteral("The end date is before or the same as the start date."));
        e.dtEnd->setValue(test::kNow.date());
        e.cmdOK->click();
        e.dtEnd->setValue(test::kNow.date().addDays(13));
        e.txtRecur->setText(QStringLiteral("letters"));
        e.lstList->item(5)->setSelected(true);
        e.lstList->item(6)->setSelected(true);
        e.cmdOK->click();
    });
    d.cmdAddManyDates->click();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance WHERE IsMany = 1 AND Notes = 'n'"), 5);
    EXPECT_TRUE(f.record.WizAdd_Many_Saturday && f.record.WizAdd_Many_Sunday && !f.record.WizAdd_Many_Monday);
    f.dialog<RecurringDeparturesDialog>("frmAddManyTourDates", [](RecurringDeparturesDialog& e) {
        EXPECT_EQ(e.txtRecur->text(), QStringLiteral("0"));
        EXPECT_TRUE(e.lstList->item(5)->isSelected());
        EXPECT_FALSE(e.lstList->item(0)->isSelected());
        e.cmdCancel->click();
    });
    d.cmdAddManyDates->click();
    (void)bay;
}

TEST(TourNotes, WrittenWhenTheBoxLosesTheFocusAndWhenClosed) {
    Tours f;
    f.settings.set(core::setting::CommodityPlural, QStringLiteral("Trips"));
    const core::Id a = f.tour(QStringLiteral("A"));
    const core::Id b = f.tour(QStringLiteral("B"), QStringLiteral("b's"));
    {
        TourNotesDialog d(f.ui);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Trips Notes"));
        EXPECT_EQ(d.Label1_9->text(), QStringLiteral("Available Trips"));
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.txtNotes->setFocus();
        d.txtNotes->setPlainText(QStringLiteral("O'Zoë\nline two"));
        d.lstRooms->setFocus();
        d.lstRooms->select(1);
        EXPECT_EQ(d.txtNotes->toPlainText(), QStringLiteral("b's"));
        d.txtNotes->setFocus();
        d.txtNotes->setPlainText(QStringLiteral("changed, then Esc"));
        d.reject();
    }
    EXPECT_EQ(store::tourNotes(f.db, a), QString::fromUtf8("O'Zoë\nline two"));
    EXPECT_EQ(store::tourNotes(f.db, b), QStringLiteral("changed, then Esc"));
}

TEST(TourNotes, NoToursDisablesTheBoxes) {
    Tours f;
    TourNotesDialog d(f.ui);
    EXPECT_FALSE(d.lstRooms->isEnabled());
    EXPECT_FALSE(d.txtNotes->isEnabled());
}

void typeOver(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Figures and dates typed into the dialogs and confirmed by OK or by Enter in the box: what the
// box shows is stored, and what it cannot hold is refused with the dialog left open.
TEST(ConfigureTours, TheDialogsReadWhatIsTypedWhenConfirmed) {
    Tours f;
    const core::Id bay = f.tour(QStringLiteral("Bay"));
    const core::Id moved = f.departure(bay, "2027-06-01 09:00:00", "2027-06-02 09:00:00");
    struct Case {
        const char* dialog;
        const char* box;
        const char* typed;
        bool byEnter;
        const char* message;  // none where it is stored
        const char* stored;   // a query that gives 1 once the value is stored
    };
    const Case cases[] = {
        {"frmTourEdit", "txtUnitPrice", "12.3456", true, "", "SELECT UnitPrice = 123456 FROM Tour"},
        {"frmTourEdit", "txtMaxPeople", "20.5", false, "", "SELECT MaxPeople = 20 FROM TourInstance"},
        {"frmTourEdit", "txtUnitPrice", "99999999999999999999", true, "The Unit Price entered is out of range.",
         "SELECT UnitPrice = 400000 FROM Tour"},
        {"frmTourEdit", "txtMinPeople", "40000", true, "The number of people entered is out of range.",
         "SELECT MinPeople = 2 FROM Tour"},
        {"frmAddManyTourDates", "txtDuration", "3", true, "",
         "SELECT COUNT(*) = 1 FROM TourInstance WHERE julianday(ToDate) - julianday(FromDate) = 2"},
        {"frmAddManyTourDates", "txtRecur", "99999999999999999999", true, "The recurrence entered is out of range.",
         "SELECT COUNT(*) = 1 FROM TourInstance"},
        {"frmAddIndividualTourDate", "dtReturn", "6/9/2027", true, "",
         "SELECT ToDate = '2027-06-09 00:00:00' FROM TourInstance"},
        {"frmAddIndividualTourDate", "dtReturn", "June 9", false, "The Return Date entered is not a date.",
         "SELECT ToDate = '2027-06-02 09:00:00' FROM TourInstance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.box + " " + c.typed);
        f.db.run("UPDATE Tour SET UnitPrice = 400000, MinPeople = 2, MaxPeople = 10");
        f.db.run("DELETE FROM TourInstance WHERE ID <> ?", {moved});
        f.db.run("UPDATE TourInstance SET FromDate = '2027-06-01 09:00:00', ToDate = '2027-06-02 09:00:00'");
        std::unique_ptr<QDialog> d;
        const QString name = QString::fromLatin1(c.dialog);
        if (name == QStringLiteral("frmTourEdit")) d = std::make_unique<TourEditDialog>(f.ui, bay);
        else if (name == QStringLiteral("frmAddManyTourDates"))
            d = std::make_unique<RecurringDeparturesDialog>(f.ui, f.record, bay);
        else d = std::make_unique<DepartureDialog>(f.ui, bay, moved);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        auto* box = d->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        typeOver(box, QString::fromLatin1(c.typed));
        const bool refused = *c.message != 0;
        if (refused) f.prompts.expect(QString::fromLatin1(c.message));
        if (c.byEnter) QTest::keyClick(box, Qt::Key_Return);
        else d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        EXPECT_EQ(d->isVisible(), refused);
        EXPECT_EQ(f.count(c.stored), 1);
    }
}

TEST(ConfigureTours, AddTourSelectsTheNewTour) {
    Tours f;
    f.tour(QStringLiteral("Alpha"));
    TourConfigDialog d(f.ui, f.record);
    auto next = [](QDialog& page) {
        static_cast<widgets::WizardPage&>(page).cmdNext->click();
        return page.result();
    };
    f.modal.expect(QStringLiteral("frmWizAdd_Welcome"), next);
    f.modal.expect(QStringLiteral("frmWizAdd_Details"), [](QDialog& page) {
        static_cast<TourDetailsPage&>(page).txtName->setText(QStringLiteral("Zulu"));
        static_cast<TourDetailsPage&>(page).cmdNext->click();
        return page.result();
    });
    for (const char* name : {"frmWizAdd_Charges", "frmWizAdd_TourDates", "frmWizAdd_Complete"})
        f.modal.expect(QString::fromLatin1(name), next);
    d.cmdAdd->click();
    ASSERT_EQ(d.lstTours->selectedItems().size(), 1);
    EXPECT_EQ(d.lstTours->selectedItems().front()->text(), QStringLiteral("Zulu"));

    // A cancelled wizard selects the tour it made last.
    d.lstTours->select(0);
    f.modal.expect(QStringLiteral("frmWizAdd_Welcome"), [](QDialog& page) {
        static_cast<widgets::WizardPage&>(page).cmdCancel->click();
        return page.result();
    });
    d.cmdAdd->click();
    EXPECT_EQ(d.lstTours->selectedItems().front()->text(), QStringLiteral("Zulu"));
}

}  // namespace

namespace {

// Worked from the keyboard, as a user does: the tour chosen by the arrows is the tour whose
// departure Remove Date takes; with the tour removed by its access key no tour or date is chosen.
TEST(ConfigureTours, RemoveDateTakesTheDepartureOfTheTourChosenByTheKeys) {
    Tours f;
    const core::Id bay = f.tour(QStringLiteral("Bay"));
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    f.tour(QStringLiteral("Zephyr"));
    const core::Id bayLatest = f.departure(bay, "2026-12-10 09:00:00", "2026-12-10 17:00:00");
    f.departure(harbour, "2026-12-01 09:00:00", "2026-12-01 17:00:00");
    const core::Id harbourLatest = f.departure(harbour, "2026-12-20 09:00:00", "2026-12-20 17:00:00");

    TourConfigDialog d(f.ui, f.record);
    d.Setup(-1);  // as the Tours menu opens it
    d.show();
    QApplication::setActiveWindow(&d);
    d.lstTours->setFocus();
    // Taking the focus chooses no tour: the list shows none highlighted and none is chosen.
    EXPECT_EQ(d.lstTours->selectedRow(), -1);
    EXPECT_EQ(d.gTourDates->selectedRowData(), bayLatest);

    QTest::keyClick(d.lstTours, Qt::Key_Down);
    QTest::keyClick(d.lstTours, Qt::Key_Down);
    EXPECT_EQ(d.lstTours->selectedRow(), 1);
    ASSERT_EQ(d.gTourDates->rows(), 2);
    EXPECT_EQ(d.gTourDates->grid().text(0, 0), QStringLiteral("12/20/2026"));
    EXPECT_EQ(d.gTourDates->selectedRowData(), harbourLatest);

    f.prompts.expect(QStringLiteral("Delete tour date?"), Answer::Yes);
    QTest::mouseClick(d.cmdRemoveDate, Qt::LeftButton);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance WHERE TourID = 2"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance WHERE TourID = 1"), 1);
    EXPECT_EQ(d.lstTours->selectedRow(), 1);
    EXPECT_EQ(d.gTourDates->rows(), 1);

    // End chooses the tour without departures; Alt+R removes it with the focus in the list.
    d.lstTours->setFocus();
    QTest::keyClick(d.lstTours, Qt::Key_End);
    EXPECT_EQ(d.gTourDates->rows(), 0);
    f.prompts.expect(QStringLiteral("Delete tour?"), Answer::Yes);
    QTest::keyClick(d.lstTours, Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.prompts.done(); }));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Tour"), 2);
    EXPECT_EQ(d.lstTours->selectedRow(), -1);

    // The next command finds nothing chosen and says so; it takes no other tour's date.
    f.prompts.expect(QStringLiteral("No date has been selected. Please select a date to continue."));
    QTest::mouseClick(d.cmdRemoveDate, Qt::LeftButton);
    f.prompts.expect(QStringLiteral("No tour has been selected. Please select a tour to continue."));
    QTest::mouseClick(d.cmdAddManyDates, Qt::LeftButton);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance"), 2);
    EXPECT_TRUE(f.prompts.done());
    EXPECT_TRUE(f.modal.done());
}

}  // namespace
