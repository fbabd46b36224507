#pragma once
// The little working state that the screens share for the whole run, and the shared variables
// as the error report lists them. Every id is 64-bit.

#include "core/money.h"

#include <QDateTime>
#include <QString>

namespace core {

using Id = qint64;

// What the screens share for the whole run: whether the three later wizards open on their
// welcome page (the user may turn it off until the program ends). Everything else is handed
// over in the calls.
struct ModuleState {
    bool WizConfig_ShowWelcome = false;
    bool WizOConfig_ShowWelcome = false;
    bool WizMailList_ShowWelcome = false;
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
