#include "core/module_state.h"

#include "errors/dump_value.h"

namespace core {

namespace {

// Nos. 23 to 100 in declaration order, with whether each is an array of records.
struct Fixed {
    const char* name;
    bool recordArray;
};
constexpr Fixed kFixed[] = {
    {"WizConfig_Rooms", true},
    {"WizConfig_RoomCount", false},
    {"WizConfig_PostCode", false},
    {"WizConfig_CurrencySymbol", false},
    {"WizConfig_SalesTaxName", false},
    {"WizConfig_CostPerNight", false},
    {"WizConfig_SalesTaxPercentage", false},
    {"WizConfig_ShowWelcome", false},
    {"WizConfig_Screen", false},
    {"WizConfig_Cancel", false},
    {"WizConfig_CommoditySingular", false},
    {"WizConfig_CommodityPlural", false},
    {"WizAdd_ShowWelcome", false},
    {"WizAdd_TourID", false},
    {"WizAdd_Screen", false},
    {"WizAdd_Cancel", false},
    {"WizAdd_TourDates", false},
    {"WizAdd_Name", false},
    {"WizAdd_MinPeople", false},
    {"WizAdd_MaxPeople", false},
    {"WizAdd_Notes", false},
    {"WizAdd_ChargePer", false},
    {"WizAdd_UnitPrice", false},
    {"WizAdd_TaxRateID", false},
    {"WizAdd_TaxName", false},
    {"WizAdd_TaxPercentage", false},
    {"WizAdd_Individual_Departure", false},
    {"WizAdd_Individual_Return", false},
    {"WizAdd_Many_Start", false},
    {"WizAdd_Many_End", false},
    {"WizAdd_Many_Recur", false},
    {"WizAdd_Many_Duration", false},
    {"WizAdd_Many_Monday", false},
    {"WizAdd_Many_Tuesday", false},
    {"WizAdd_Many_Wednesday", false},
    {"WizAdd_Many_Thursday", false},
    {"WizAdd_Many_Friday", false},
    {"WizAdd_Many_Saturday", false},
    {"WizAdd_Many_Sunday", false},
    {"WizMailList_Filename", false},
    {"WizMailList_ShowWelcome", false},
    {"WizOConfig_Cancel", false},
    {"WizOConfig_Screen", false},
    {"WizOConfig_ShowWelcome", false},
    {"WizOConfig_Email", false},
    {"WizOConfig_ProviderIndex", false},
    {"WizOConfig_ProviderCustom", false},
    {"WizOConfig_CoverName", false},
    {"WizOConfig_Tables", true},
    {"WizOConfig_TableCount", false},
    {"WizOConfig_DineLength", false},
    {"WizOConfig_EndBreakfast", false},
    {"WizOConfig_EndLunch", false},
    {"WizOConfig_StartDinner", false},
    {"WizOConfig_WhoID", false},
    {"WizOConfig_Rooms", true},
    {"WizOConfig_RoomsCount", false},
    {"WizOConfig_Tutors", true},
    {"WizOConfig_TutorsCount", false},
    {"giFindThenGotoBooking_BookingID", false},
    {"gbFindThenGotoBooking", false},
    {"giCustomerID", false},
    {"sSQL", false},
    {"g_dlgPos", false},
    {"bViewDetails", false},
    {"iBookingStep", false},
    {"objConn", false},
    {"sDBPath", false},
    {"iBookingID", false},
    {"iTourInstanceID", false},
    {"iAddTourInstanceID", false},
    {"sCostPerNight", false},
    {"dSalesTaxPercentage", false},
    {"dSalesTaxPercentage2", false},
    {"iNoOfNights", false},
    {"giNoApartments", false},
    {"lBookingCommissionID", false},
    {"dBookingCommissionPercentage", false},
};
static_assert(std::size(kFixed) == 78);

}  // namespace

QString DumpModuleVariables(const ModuleVariables& s) {
    using errors::dumpValue;
    using errors::FormatVariable;
    QString out;
    const auto add = [&out](const char* name, const errors::DumpValue& v) {
        out += FormatVariable(QString::fromLatin1(name), v);
    };
    add("giAddPaymentMethodID", dumpValue(s.giAddPaymentMethodID));
    add("giAddAccountID", dumpValue(s.giAddAccountID));
    add("giCommissionPaymentID", dumpValue(s.giCommissionPaymentID));
    add("giAddCommissionPaymentID", dumpValue(s.giAddCommissionPaymentID));
    add("giAddCommission_CommissionID", dumpValue(s.giAddCommission_CommissionID));
    add("giAddItemID", dumpValue(s.giAddItemID));
    add("gsCommoditySingular", dumpValue(s.gsCommoditySingular));
    add("gsCommodityPlural", dumpValue(s.gsCommodityPlural));
    add("giRoomConfigID", dumpValue(s.giRoomConfigID));
    add("giTourConfigID", dumpValue(s.giTourConfigID));
    add("giDateConfigID", dumpValue(s.giDateConfigID));
    add("giAddTaxRateID", dumpValue(s.giAddTaxRateID));
    add("giAddBookingUDFID", dumpValue(s.giAddBookingUDFID));
    add("giInvoiceItemAdd_ItemID", dumpValue(s.giInvoiceItemAdd_ItemID));
    add("giCustomerHistoryID", dumpValue(s.giCustomerHistoryID));
    add("giSummaryReturnCode", dumpValue(s.giSummaryReturnCode));
    add("giSummaryCancelBookingID", dumpValue(s.giSummaryCancelBookingID));
    add("giSummaryReservationID", dumpValue(s.giSummaryReservationID));
    add("giResCustomerSearchID", dumpValue(s.giResCustomerSearchID));
    add("WizConfig_EnableTax2", dumpValue(s.WizConfig_EnableTax2));
    add("WizConfig_SalesTaxName2", dumpValue(s.WizConfig_SalesTaxName2));
    add("WizConfig_SalesTaxPercentage2", dumpValue(s.WizConfig_SalesTaxPercentage2));
    // From the first array of records on, the declaration list is shown by names only.
    for (const auto& f : kFixed) {
        const QString name = QString::fromLatin1(f.name);
        out += QLatin1Char('<') + name +
               (f.recordArray ? QLatin1String(">{Cannot dump UDT arrays}</") : QLatin1String(">{Cannot dump external UDTs}</")) +
               name + QLatin1Char('>');
    }
    return out;
}

}  // namespace core
