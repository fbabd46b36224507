#pragma once
// The working state that the screens share: the current booking, the ids handed between a list
// and its edit dialog, the answers of dialogs, the wizard records and the user's words. Every id
// is 64-bit. Declared in the order that the error report lists them in.

#include "core/money.h"

#include <QDateTime>
#include <QString>

namespace core {

using Id = qint64;

struct ModuleState {
    // 1-22
    Id giAddPaymentMethodID = 0;
    Id giAddAccountID = 0;
    Id giCommissionPaymentID = 0;
    Id giAddCommissionPaymentID = 0;
    Id giAddCommission_CommissionID = 0;
    Id giAddItemID = 0;
    QString gsCommoditySingular;
    QString gsCommodityPlural;
    Id giRoomConfigID = 0;
    Id giTourConfigID = 0;
    Id giDateConfigID = 0;
    Id giAddTaxRateID = 0;
    Id giAddBookingUDFID = 0;
    Id giInvoiceItemAdd_ItemID = 0;
    Id giCustomerHistoryID = 0;
    qint64 giSummaryReturnCode = 0;
    Id giSummaryCancelBookingID = 0;
    Id giSummaryReservationID = 0;
    Id giResCustomerSearchID = 0;
    bool WizConfig_EnableTax2 = false;
    QString WizConfig_SalesTaxName2;
    double WizConfig_SalesTaxPercentage2 = 0;

    // Set-up wizard (23-34)
    QString WizConfig_PostCode;
    QString WizConfig_CurrencySymbol;
    QString WizConfig_SalesTaxName;
    Money WizConfig_CostPerNight;
    double WizConfig_SalesTaxPercentage = 0;
    bool WizConfig_ShowWelcome = false;
    qint64 WizConfig_Screen = 0;
    bool WizConfig_Cancel = false;
    QString WizConfig_CommoditySingular;
    QString WizConfig_CommodityPlural;

    // Add-tour wizard (35-61)
    bool WizAdd_ShowWelcome = false;
    Id WizAdd_TourID = 0;
    qint64 WizAdd_Screen = 0;
    bool WizAdd_Cancel = false;
    qint64 WizAdd_TourDates = 0;
    QString WizAdd_Name;
    qint64 WizAdd_MinPeople = 0;
    qint64 WizAdd_MaxPeople = 0;
    QString WizAdd_Notes;
    QString WizAdd_ChargePer;
    Money WizAdd_UnitPrice;
    Id WizAdd_TaxRateID = 0;
    QString WizAdd_TaxName;
    double WizAdd_TaxPercentage = 0;
    QDateTime WizAdd_Individual_Departure;
    QDateTime WizAdd_Individual_Return;
    QDateTime WizAdd_Many_Start;
    QDateTime WizAdd_Many_End;
    qint64 WizAdd_Many_Recur = 0;
    qint64 WizAdd_Many_Duration = 0;
    bool WizAdd_Many_Monday = false;
    bool WizAdd_Many_Tuesday = false;
    bool WizAdd_Many_Wednesday = false;
    bool WizAdd_Many_Thursday = false;
    bool WizAdd_Many_Friday = false;
    bool WizAdd_Many_Saturday = false;
    bool WizAdd_Many_Sunday = false;

    // Mailing-list and web-booking wizards (62-69)
    QString WizMailList_Filename;
    bool WizMailList_ShowWelcome = false;
    bool WizOConfig_Cancel = false;
    qint64 WizOConfig_Screen = 0;
    bool WizOConfig_ShowWelcome = false;
    QString WizOConfig_Email;
    qint64 WizOConfig_ProviderIndex = 0;
    QString WizOConfig_ProviderCustom;

    // 82-100
    Id giFindThenGotoBooking_BookingID = 0;
    bool gbFindThenGotoBooking = false;
    Id giCustomerID = 0;
    qint64 g_dlgPos = 0;
    bool bViewDetails = false;
    qint64 iBookingStep = 0;
    QString sDBPath;
    Id iBookingID = 0;
    Id iTourInstanceID = 0;
    Id iAddTourInstanceID = 0;
    Money sCostPerNight;
    Percentage dSalesTaxPercentage;
    Percentage dSalesTaxPercentage2;
    qint64 iNoOfNights = 0;
    qint64 giNoApartments = 0;
    Id lBookingCommissionID = 0;
    double dBookingCommissionPercentage = 0;
};

// The values that the error report lists for the first 22 of the shared variables, gathered from
// their owners when a report is written. A variable that no code holds any more keeps its
// initial value.
struct ModuleVariables {
    Id giAddPaymentMethodID = 0;
    Id giAddAccountID = 0;
    Id giCommissionPaymentID = 0;
    Id giAddCommissionPaymentID = 0;
    Id giAddCommission_CommissionID = 0;
    Id giAddItemID = 0;
    QString gsCommoditySingular;
    QString gsCommodityPlural;
    Id giRoomConfigID = 0;
    Id giTourConfigID = 0;
    Id giDateConfigID = 0;
    Id giAddTaxRateID = 0;
    Id giAddBookingUDFID = 0;
    Id giInvoiceItemAdd_ItemID = 0;
    Id giCustomerHistoryID = 0;
    qint64 giSummaryReturnCode = 0;
    Id giSummaryCancelBookingID = 0;
    Id giSummaryReservationID = 0;
    Id giResCustomerSearchID = 0;
    bool WizConfig_EnableTax2 = false;
    QString WizConfig_SalesTaxName2;
    double WizConfig_SalesTaxPercentage2 = 0;
};

// The shared variables as the error report lists them, in their order: the first 22 with their
// values, the rest by name only.
QString DumpModuleVariables(const ModuleVariables& variables);

}  // namespace core
