#pragma once
// Every setting of the program, declared once: where it is kept, its key, its type and the
// default that its reader gives. Screens read and write settings only through these entries
// (`Settings::get` and `Settings::set`). Where two readers of one key give different defaults,
// each has an entry of its own under the same key.

#include "core/money.h"

#include <QString>

namespace core {

// Section "Config" of the application "Quorvel Pellor", or section "Options" of the program's
// executable name (the tip window's two values).
enum class Section { Config, Options };

template <class T>
struct Setting {
    Section section;
    QString key;
    // The default as text, converted like a stored value.
    QString fallback;
};

// The type of a setting's value: text, Boolean ("True"/"False", or a whole number), whole
// number, the number a text begins with as a percentage, or money (digits with a point, or the
// regional form that the user typed).
using TextSetting = Setting<QString>;
using BooleanSetting = Setting<bool>;
using WholeSetting = Setting<qint64>;
using PercentageSetting = Setting<Percentage>;
using MoneySetting = Setting<Money>;

namespace setting {

inline Setting<QString> text(const char* key, const char* fallback) {
    return {Section::Config, QString::fromLatin1(key), QString::fromLatin1(fallback)};
}
inline Setting<bool> boolean(const char* key, bool fallback) {
    return {Section::Config, QString::fromLatin1(key), fallback ? QStringLiteral("True") : QStringLiteral("False")};
}

// The database folder; an empty value is read as the program's data folder.
inline const TextSetting DBPath = text("DBPath", "");
inline const BooleanSetting FirstRun = boolean("FirstRun", true);
inline const TextSetting CommoditySingular = text("CommoditySingular", "Tour");
inline const TextSetting CommodityPlural = text("CommodityPlural", "Tours");

// Taxes
inline const TextSetting SalesTaxName = text("SalesTaxName", "Sales Tax");
inline const TextSetting SalesTaxName2 = text("SalesTaxName2", "Sales Tax2");
inline const TextSetting SalesTaxName2AtSetUpStart = text("SalesTaxName2", "2nd Sales Tax");
inline const PercentageSetting SalesTaxPercentage{Section::Config, QStringLiteral("SalesTaxPercentage"),
                                                  QStringLiteral("10")};
inline const PercentageSetting SalesTaxPercentage2{Section::Config, QStringLiteral("SalesTaxPercentage2"),
                                                   QStringLiteral("10")};
inline const BooleanSetting EnabledSalesTax2 = boolean("EnabledSalesTax2", false);

// Regional labels and prices
inline const TextSetting PostCode = text("PostCode", "Post Code");
inline const TextSetting PostCodeAfterSetUp = text("PostCode", "Zip Code");
inline const MoneySetting CostPerNight{Section::Config, QStringLiteral("CostPerNight"), QStringLiteral("123")};
inline const MoneySetting CostPerNightAfterSetUp{Section::Config, QStringLiteral("CostPerNight"),
                                                 QStringLiteral("10.00")};
inline const TextSetting CurrencySymbol = text("CurrencySymbol", "");
inline const TextSetting ChargePer = text("ChargePer", "Night");
inline const TextSetting Tip = text("Tip", "5");
inline const PercentageSetting TipPercentage{Section::Config, QStringLiteral("Tip"), QStringLiteral("5")};
inline const TextSetting CheckinTime = text("CheckinTime", "9:00 AM");
inline const TextSetting CheckoutTime = text("CheckoutTime", "2:00 PM");

// Options
inline const BooleanSetting AutoSelectFirstUnit = boolean("AutoSelectFirstUnit", true);
inline const BooleanSetting CreditCardValidation = boolean("CreditCardValidation", false);
inline const BooleanSetting EnableCommission = boolean("EnableCommission", false);
inline const BooleanSetting EnableCustomField = boolean("EnableCustomField", false);
inline const TextSetting CustomFieldTitle = text("CustomFieldTitle", "Custom Field");
inline const BooleanSetting ShowWizAddWelcome = boolean("ShowWizAddWelcome", true);
inline const BooleanSetting IncludeEndDate = boolean("IncludeEndDate", false);
inline const BooleanSetting AdvancedPricing = boolean("AdvancedPricing", false);
// The key file of the sealed card numbers; empty is the file in the configuration folder.
inline const TextSetting CardKeyFile = text("CardKeyFile", "");

// The tip window's, in section "Options" of the executable's name.
inline const WholeSetting ShowTipsAtStartup{Section::Options, QStringLiteral("Show Tips at Startup"),
                                            QStringLiteral("1")};
inline const WholeSetting CurrentTip{Section::Options, QStringLiteral("Current Tip"), QStringLiteral("1")};

// The width in twips of column `column` of the grid named `grid`; -1 when none is stored.
inline WholeSetting gridColumnWidth(const QString& grid, int column) {
    return {Section::Config, grid + QStringLiteral("ColWidth") + QString::number(column), QStringLiteral("-1")};
}

}  // namespace setting

}  // namespace core
