#include "core/base64.h"
#include "core/dialog_rules.h"
#include "core/module_state.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "errors/trap.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const core::Regional kUs(QLocale(QLocale::English, QLocale::UnitedStates));

TEST(TextHelpers, LeadingNumber) {
    struct Case {
        const char* text;
        const char* number;
    };
    for (const Case& c : {Case{"2", "2"}, Case{"2 adults", "2"}, Case{"", "0"}, Case{"abc", "0"}, Case{"3.5", "3.5"},
                          Case{" 12", "12"}, Case{"1,000", "1"}, Case{"1 2", "12"}, Case{"-4", "-4"}, Case{".5", "0.5"},
                          Case{"10%", "10"}, Case{"1e3", "1000"}, Case{"007", "7"}})
        EXPECT_EQ(core::leadingNumberText(QString::fromLatin1(c.text)), QLatin1String(c.number)) << c.text;
}

TEST(TextHelpers, Conversions) {
    EXPECT_EQ(core::FormatNumberText(QVariant(), kUs), QStringLiteral("0"));
    EXPECT_EQ(core::FormatNumberText(QStringLiteral(" 12"), kUs), QStringLiteral("12"));
    EXPECT_EQ(core::FormatNumberText(QStringLiteral("3.5"), core::Regional(QLocale(QLocale::German))), QStringLiteral("3,5"));
    EXPECT_EQ(core::Nz(QVariant(), kUs), QString());
    EXPECT_EQ(core::Nz(0, kUs), QStringLiteral("0"));
    EXPECT_EQ(core::MakeIntDate(QDateTime(QDate(2005, 3, 7), QTime(14, 30)), kUs), QStringLiteral("2005-3-7"));
    EXPECT_EQ(core::MakeIntDate(QDate(2005, 12, 31), kUs), QStringLiteral("2005-12-31"));
    EXPECT_EQ(core::MakeIntDate(QVariant(), kUs), QString());
    EXPECT_EQ(core::MakeUSDate(QDate(2005, 3, 7), kUs), QStringLiteral("3/7/2005"));
    EXPECT_EQ(core::GetS(QVariant(), QStringLiteral(", "), kUs), QString());
    EXPECT_EQ(core::GetS(QString(), QStringLiteral(", "), kUs), QString());
    EXPECT_EQ(core::GetS(QStringLiteral("Main St"), QStringLiteral(", "), kUs), QStringLiteral("Main St, "));
    EXPECT_EQ(core::GetS(0, QStringLiteral(" "), kUs), QStringLiteral("0 "));
    EXPECT_EQ(core::GetMonthName(1), QStringLiteral("Jan"));
    EXPECT_EQ(core::GetMonthName(0), QString());
    EXPECT_EQ(core::GetMonthName(13), QString());
    EXPECT_EQ(core::GetDayOfWeekIndex(QStringLiteral("Sunday")), 7);
    EXPECT_EQ(core::GetDayOfWeekIndex(QStringLiteral("monday")), 0);
    EXPECT_EQ(core::StripTerminator(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(core::StripTerminator(QString(QChar(0)) + QStringLiteral("abc")), QString());
}

TEST(Settings, StoredValuesThatDoNotConvertOrFitReadAsTheDefault) {
    test::Fixture f;
    namespace s = core::setting;
    // An empty store gives each reader its own default.
    EXPECT_EQ(f.settings.get(s::SalesTaxName2), QStringLiteral("Sales Tax2"));
    EXPECT_EQ(f.settings.get(s::SalesTaxName2AtSetUpStart), QStringLiteral("2nd Sales Tax"));
    EXPECT_EQ(f.settings.get(s::PostCode), QStringLiteral("Post Code"));
    EXPECT_EQ(f.settings.get(s::PostCodeAfterSetUp), QStringLiteral("Zip Code"));
    EXPECT_EQ(f.settings.get(s::CostPerNight, f.regional), core::Money::fromWhole(123));
    EXPECT_EQ(f.settings.get(s::CostPerNightAfterSetUp, f.regional), core::Money::fromWhole(10));
    EXPECT_EQ(f.settings.get(s::SalesTaxPercentage).micros(), 10'000'000);
    EXPECT_FALSE(f.settings.get(s::EnabledSalesTax2));
    EXPECT_TRUE(f.settings.get(s::FirstRun));

    f.settings.setTyped(s::FirstRun, QStringLiteral("abc"));
    f.settings.setTyped(s::CostPerNight, QStringLiteral("lots"));
    f.settings.setTyped(s::ShowTipsAtStartup, QString());
    f.settings.setTyped(s::CurrentTip, QStringLiteral("99999999999999999999"));
    f.settings.setTyped(s::SalesTaxPercentage2, QStringLiteral("99999999999999999999"));
    EXPECT_TRUE(f.settings.get(s::FirstRun));
    EXPECT_EQ(f.settings.get(s::CostPerNight, f.regional), core::Money::fromWhole(123));
    EXPECT_EQ(f.settings.get(s::ShowTipsAtStartup), 1);
    EXPECT_EQ(f.settings.get(s::CurrentTip), 1);
    EXPECT_EQ(f.settings.get(s::SalesTaxPercentage2).micros(), 10'000'000);
    // A percentage as stored now, in the regional form of a comma-decimal locale as stored before,
    // or the number that a text begins with.
    for (const auto& [stored, micros] : {std::pair{"7.5%", 7'500'000}, std::pair{"7,5", 7'500'000},
                                         std::pair{"-2,25 %", -2'250'000}, std::pair{"12 abc", 12'000'000},
                                         std::pair{"abc", 0}}) {
        f.settings.setTyped(s::SalesTaxPercentage, QString::fromLatin1(stored));
        EXPECT_EQ(f.settings.get(s::SalesTaxPercentage).micros(), micros) << stored;
    }
    f.settings.setTyped(s::CostPerNight, QStringLiteral("$1,234.50"));
    EXPECT_EQ(f.settings.get(s::CostPerNight, f.regional), *core::Money::fromDecimalText(u"1234.5"));

    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    for (const Case& c : {Case{"True", true}, Case{"false", false}, Case{"0", false}, Case{"-1", true},
                          Case{"abc", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(core::textToBoolean(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Settings, AWrittenValueIsOnTheDiskAtOnce) {
    test::Fixture f;
    f.settings.set(core::setting::FirstRun, false);
    platform::SettingsStore other(f.paths.configFolder);
    EXPECT_EQ(other.get(QStringLiteral("Quorvel Pellor"), QStringLiteral("Config"), QStringLiteral("FirstRun"), {}),
              QStringLiteral("False"));
    EXPECT_TRUE(QFile::exists(f.paths.configFolder + QStringLiteral("/Quorvel Pellor.ini")));
}

TEST(Base64, EncodesAndDecodes) {
    const core::Base64 b;
    EXPECT_EQ(b.Encode(QString()), QString());
    EXPECT_EQ(b.Decode(QString()), QString());
    EXPECT_EQ(b.EncodeArr(QByteArray("A")), QStringLiteral("QQ=="));
    EXPECT_EQ(b.EncodeArr(QByteArray("AB")), QStringLiteral("QUI="));
    EXPECT_EQ(b.EncodeArr(QByteArray("ABC")), QStringLiteral("QUJD"));
    EXPECT_EQ(b.EncodeArr(QByteArray(57, 'x')).size(), 76);
    const QString two = b.EncodeArr(QByteArray(58, 'x'));
    EXPECT_EQ(two.size(), 76 + 2 + 4);
    EXPECT_EQ(two.mid(76, 2), QStringLiteral("\r\n"));
    EXPECT_TRUE(b.EncodeArr(QByteArray(114, 'x')).endsWith(QStringLiteral("\r\n")));
    for (const char* text : {"QQ==", "QQ", "Q=Q", "Q Q", "Q\nQ"}) EXPECT_EQ(b.DecodeArr(QString::fromLatin1(text)), QByteArray("A")) << text;
    EXPECT_EQ(b.DecodeArr(QStringLiteral("QUJDR")), QByteArray("ABC\0", 4));
    const QByteArray bytes(300, '\x7f');
    EXPECT_EQ(b.DecodeArr(b.EncodeArr(bytes)), bytes);
    EXPECT_FALSE(b.DecodeArr(QStringLiteral("QU-J")));
    EXPECT_FALSE(b.DecodeArr(QStringLiteral("QU_J")));
}

TEST(Base64, Files) {
    QTemporaryDir dir;
    const core::Base64 b;
    EXPECT_EQ(b.EncodeFromFile(dir.filePath(QStringLiteral("missing"))), QString());
    const QString target = dir.filePath(QStringLiteral("out.bin"));
    b.DecodeToFile(QStringLiteral("QUJD"), target);
    EXPECT_EQ(b.EncodeFromFile(target), QStringLiteral("QUJD"));
    try {
        b.DecodeToFile(QStringLiteral("QQ=="), target);
        FAIL() << "an existing file was overwritten";
    } catch (const errors::TrappedError& e) {
        EXPECT_EQ(e.report().number, -2147220504);
        EXPECT_EQ(e.report().description, QStringLiteral("File already exists."));
    }
    EXPECT_EQ(b.EncodeFromFile(target), QStringLiteral("QUJD"));
}

TEST(SaveDialogRules, FilterAndPlacement) {
    const QString converted = core::convertFilter(QStringLiteral("CSV(*.CSV)|*.CSV"));
    EXPECT_EQ(core::FilterLookup(converted, 1), QStringLiteral("CSV(*.CSV)") + QChar(0) + QStringLiteral("*.CSV"));
    EXPECT_EQ(core::FilterLookup(QString(), 1), QString());
    const QSize screen(1000, 800), dialog(400, 300);
    EXPECT_EQ(core::dialogPosition(2, screen, dialog), QPoint(300, 0));
    EXPECT_EQ(core::dialogPosition(5, screen, dialog), QPoint(300, 250));
    EXPECT_EQ(core::dialogPosition(9, screen, dialog), QPoint(600, 500));
    EXPECT_EQ(core::dialogPosition(0, screen, dialog), QPoint(0, 0));
    EXPECT_EQ(core::dialogPosition(10, screen, dialog), QPoint(0, 0));
    EXPECT_EQ(core::dialogPosition(2, QSize(1000, 800), QSize(1101, 10)).x(), -50);
}

TEST(ModuleState, TheDumpListsEveryVariableInOrder) {
    const char* const names[] = {
        "giAddPaymentMethodID", "giAddAccountID", "giCommissionPaymentID", "giAddCommissionPaymentID",
        "giAddCommission_CommissionID", "giAddItemID", "gsCommoditySingular", "gsCommodityPlural", "giRoomConfigID",
        "giTourConfigID", "giDateConfigID", "giAddTaxRateID", "giAddBookingUDFID", "giInvoiceItemAdd_ItemID",
        "giCustomerHistoryID", "giSummaryReturnCode", "giSummaryCancelBookingID", "giSummaryReservationID",
        "giResCustomerSearchID", "WizConfig_EnableTax2", "WizConfig_SalesTaxName2", "WizConfig_SalesTaxPercentage2",
        "WizConfig_Rooms", "WizConfig_RoomCount", "WizConfig_PostCode", "WizConfig_CurrencySymbol",
        "WizConfig_SalesTaxName", "WizConfig_CostPerNight", "WizConfig_SalesTaxPercentage", "WizConfig_ShowWelcome",
        "WizConfig_Screen", "WizConfig_Cancel", "WizConfig_CommoditySingular", "WizConfig_CommodityPlural",
        "WizAdd_ShowWelcome", "WizAdd_TourID", "WizAdd_Screen", "WizAdd_Cancel", "WizAdd_TourDates", "WizAdd_Name",
        "WizAdd_MinPeople", "WizAdd_MaxPeople", "WizAdd_Notes", "WizAdd_ChargePer", "WizAdd_UnitPrice",
        "WizAdd_TaxRateID", "WizAdd_TaxName", "WizAdd_TaxPercentage", "WizAdd_Individual_Departure",
        "WizAdd_Individual_Return", "WizAdd_Many_Start", "WizAdd_Many_End", "WizAdd_Many_Recur", "WizAdd_Many_Duration",
        "WizAdd_Many_Monday", "WizAdd_Many_Tuesday", "WizAdd_Many_Wednesday", "WizAdd_Many_Thursday",
        "WizAdd_Many_Friday", "WizAdd_Many_Saturday", "WizAdd_Many_Sunday", "WizMailList_Filename",
        "WizMailList_ShowWelcome", "WizOConfig_Cancel", "WizOConfig_Screen", "WizOConfig_ShowWelcome",
        "WizOConfig_Email", "WizOConfig_ProviderIndex", "WizOConfig_ProviderCustom", "WizOConfig_CoverName",
        "WizOConfig_Tables", "WizOConfig_TableCount", "WizOConfig_DineLength", "WizOConfig_EndBreakfast",
        "WizOConfig_EndLunch", "WizOConfig_StartDinner", "WizOConfig_WhoID", "WizOConfig_Rooms",
        "WizOConfig_RoomsCount", "WizOConfig_Tutors", "WizOConfig_TutorsCount", "giFindThenGotoBooking_BookingID",
        "gbFindThenGotoBooking", "giCustomerID", "sSQL", "g_dlgPos", "bViewDetails", "iBookingStep", "objConn",
        "sDBPath", "iBookingID", "iTourInstanceID", "iAddTourInstanceID", "sCostPerNight", "dSalesTaxPercentage",
        "dSalesTaxPercentage2", "iNoOfNights", "giNoApartments", "lBookingCommissionID",
        "dBookingCommissionPercentage"};
    static_assert(std::size(names) == 100);
    core::ModuleVariables fresh;
    fresh.gsCommodityPlural = QStringLiteral("Trips");
    const QString dump = core::DumpModuleVariables(fresh);
    qsizetype at = 0;
    for (const char* name : names) {
        const QString open = QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>');
        const qsizetype found = dump.indexOf(open, at);
        ASSERT_GE(found, at) << name << " missing or out of order";
        at = found + open.size();
    }
    EXPECT_TRUE(dump.startsWith(QStringLiteral("    <giAddPaymentMethodID>0</giAddPaymentMethodID>\r\n")));
    EXPECT_TRUE(dump.contains(QStringLiteral("<gsCommodityPlural>Trips</gsCommodityPlural>")));
    EXPECT_TRUE(dump.contains(QStringLiteral("<WizConfig_Rooms>{Cannot dump UDT arrays}</WizConfig_Rooms>")));
    EXPECT_TRUE(dump.contains(QStringLiteral("<sSQL>{Cannot dump external UDTs}</sSQL>")));
    EXPECT_EQ(dump.count(QStringLiteral("{Cannot dump UDT arrays}")), 4);
    EXPECT_EQ(dump.count(QStringLiteral("{Cannot dump external UDTs}")), 74);
}

TEST(ModuleState, TheReportShowsTheCommodityWordsThatTheSettingsHold) {
    test::Fixture f;
    f.settings.set(core::setting::CommoditySingular, QStringLiteral("Cruise"));
    const QString dump = errors::moduleText("modMain");
    EXPECT_TRUE(dump.contains(QStringLiteral("<gsCommoditySingular>Cruise</gsCommoditySingular>"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("<gsCommodityPlural>Tours</gsCommodityPlural>")));
}

}  // namespace
