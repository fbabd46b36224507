#pragma once
// The record of the set-up wizard: what its pages edit, filled from the settings each time the
// wizard starts and saved once when it finishes. Whether the wizard opens on its welcome page is
// kept for the whole run in `core::ModuleState::WizConfig_ShowWelcome`.

#include "core/money.h"

#include <QString>

#include <vector>

namespace config {

// One unit of the unit list page: -1 as id for a unit entered on the page.
struct WizConfig_Room {
    qint64 id = -1;
    bool removed = false;
    QString name;
};

struct SetUpRecord {
    qint64 WizConfig_Screen = 1;  // 1 to 5; 6 ends the wizard
    bool WizConfig_Cancel = false;
    QString WizConfig_PostCode;
    QString WizConfig_SalesTaxName;
    QString WizConfig_SalesTaxName2;
    bool WizConfig_EnableTax2 = false;
    core::Percentage WizConfig_SalesTaxPercentage;
    core::Percentage WizConfig_SalesTaxPercentage2;
    core::Money WizConfig_CostPerNight;
    QString WizConfig_CurrencySymbol;  // nothing sets it: saved as the empty text
    QString WizConfig_CommoditySingular;
    QString WizConfig_CommodityPlural;
    // The units entered on the unit list page, removed ones kept with their flag set; their count
    // is the number ever added.
    std::vector<WizConfig_Room> WizConfig_Rooms;
};

}  // namespace config
