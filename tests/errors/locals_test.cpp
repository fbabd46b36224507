// The locals that a failing procedure's report lists: their names in declaration order and the
// values they held when the error came, for screens worked as a user works them.
#include "booking/find_booking_dialog.h"
#include "booking/summary_dialog.h"
#include "charges/tax_rates.h"
#include "customers/booking_history.h"
#include "errors/report.h"
#include "support/fixture.h"
#include "widgets/list_dialog.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The text between the report file's LocalVariables tags.
QString localsOfReport() {
    QFile report(errors::lastReportFile());
    if (!report.open(QIODevice::ReadOnly)) return QStringLiteral("<no report>");
    const QString text = QString::fromUtf8(report.readAll());
    const qsizetype from = text.indexOf(QLatin1String("<LocalVariables>"));
    const qsizetype to = text.indexOf(QLatin1String("</LocalVariables>"));
    if (from < 0 || to < from) return QStringLiteral("<no locals>");
    return text.mid(from + 16, to - from - 16);
}

// The names of the elements at the first level of the locals, in order.
QStringList namesOf(const QString& locals) {
    QStringList names;
    static const QRegularExpression element(QStringLiteral("^    <([A-Za-z0-9_]+)>"),
                                            QRegularExpression::MultilineOption);
    for (auto it = element.globalMatch(locals); it.hasNext();) names << it.next().captured(1);
    return names;
}

struct Case {
    const char* what;
    std::vector<const char*> sql;  // what breaks the database before the screen is worked
    std::function<void(test::Fixture&)> work;
    QString procedure;
    QStringList names;
    QStringList values;  // elements that the locals hold, each as the report writes it
};

TEST(Locals, AFailingProcedureListsItsLocalsWithTheirValues) {
    const std::vector<Case> cases{
        {"Find Booking's search, before its query returned",
         {"DROP TABLE Booking"},
         [](test::Fixture& f) {
             booking::FindBookingDialog dialog(f.ui);
             dialog.chkArrive->setChecked(true);
             dialog.cmdOk->click();
         },
         QStringLiteral("Procedure: cmdOk_Click"),
         {"rs", "n"},
         {"<rs>{Nothing}</rs>", "<n>0</n>"}},
        {"the summary's load, after its amounts",
         {"INSERT INTO Booking (ID, CustomerID, Tip, AmountPayed) VALUES (5, 7, 25000, 10000)", "DROP TABLE Customer"},
         [](test::Fixture& f) { booking::SummaryDialog dialog(f.ui, 5); },
         QStringLiteral("Procedure: Form_Load"),
         {"rs", "rsCustomer", "cTotalPayable", "cSubTotal", "cSalesTax1", "cSalesTax2", "cBalanceDue", "cTip",
          "cPayments"},
         {"<rs>{DataObject}</rs>", "<rsCustomer>{DataObject}</rsCustomer>", "<cTip>2.5</cTip>",
          "<cPayments>1</cPayments>", "<cBalanceDue>1.5</cBalanceDue>"}},
        {"the booking history's list",
         {"INSERT INTO Customer (ID, FirstName, LastName) VALUES (7, 'Ann', 'Lee')", "DROP TABLE BookingRoom"},
         [](test::Fixture& f) { customers::BookingHistory dialog(f.ui, 7, {}); },
         QStringLiteral("Procedure: ShowArrivals"),
         {"rs", "rsRooms", "sName", "sArrive", "sDepart", "sRoom", "sFromDate", "sToDate", "iThisBookingID",
          "sCostPerNight"},
         {"<rs>{Nothing}</rs>", "<iThisBookingID>0</iThisBookingID>"}},
        {"an edit dialog's OK on a row that its table refuses to change",
         {"CREATE TRIGGER refuse BEFORE UPDATE ON TaxRate BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         [](test::Fixture& f) {
             widgets::ListDialog list(f.ui, charges::taxRatesList());
             list.lstItems->setCurrentRow(1);
             f.modal.expect(QStringLiteral("frmAddTaxRate"), [](QDialog& d) {
                 static_cast<charges::TaxRateEdit&>(d).cmdOK->click();
                 return d.result();
             });
             list.cmdEdit->click();
         },
         QStringLiteral("Procedure: cmdOK_Click"),
         {"rs", "sID"},
         {"<rs>{Nothing}</rs>", "<sID>3</sID>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::Fixture f;
        auto& db = f.newDatabase();
        for (const char* statement : c.sql) db.run(statement);
        EXPECT_TRUE(test::endsTheRun(f, [&] { c.work(f); }));
        ASSERT_EQ(f.errorTexts.size(), 1u);
        EXPECT_TRUE(f.errorTexts[0].contains(c.procedure)) << f.errorTexts[0].toStdString();
        const QString locals = localsOfReport();
        EXPECT_EQ(namesOf(locals), c.names) << locals.toStdString();
        for (const QString& value : c.values) EXPECT_TRUE(locals.contains(value)) << locals.toStdString();
    }
}

}  // namespace
