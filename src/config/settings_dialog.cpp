#include "config/settings_dialog.h"

#include "charges/tax_rates.h"
#include "core/settings.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "platform/database.h"
#include "store/tax_rates.h"
#include "widgets/layout.h"
#include "widgets/list_dialog.h"
#include "widgets/text_columns.h"

namespace config {

using namespace widgets;
using errors::on;
namespace setting = core::setting;

namespace {

constexpr const char* kForm = "frmTerminology";

// A box followed by its unit.
QHBoxLayout* withUnit(QWidget* box, const QString& unit) {
    return tight(row({box, plainLabel(unit), Stretch{}}));
}

}  // namespace

QString storedTime(QTime time) { return QLocale::c().toString(time, QStringLiteral("h:mm:ss AP")); }

std::optional<QTime> timeOf(const QString& stored) {
    const QString t = stored.trimmed().toUpper();
    for (const char* format : {"h:mm:ss AP", "h:mm AP", "h:mm:ssAP", "h:mmAP", "H:mm:ss", "H:mm"}) {
        const QTime time = QLocale::c().toTime(t, QString::fromLatin1(format));
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

SettingsDialog::SettingsDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    errors::loadNotice(kForm, errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{kForm, {}, "Form_Load"};
    setObjectName(QString::fromLatin1(kForm));
    setWindowTitle(tr("Settings"));
    widgets::fixedFrame(*this);
    const auto& regional = ui.ctx.regional;

    cmdPostcode = new ComboBox(QStringLiteral("cmdPostcode"));
    cmdPostcode->addEntry(tr("Post Code"));
    cmdPostcode->addEntry(tr("Zip Code"));
    txtSalesTax = new PercentBox(QStringLiteral("txtSalesTax"), regional);
    txtSalesTaxName = textBox(QStringLiteral("txtSalesTaxName"));
    cmdTaxAdvanced = button(tr("Advanced..."), QStringLiteral("cmdTaxAdvanced"));
    chkEnableTax2 = new QCheckBox(tr("Enable Secondary Tax"));
    chkEnableTax2->setObjectName(QStringLiteral("chkEnableTax2"));
    txtSalesTax2 = new PercentBox(QStringLiteral("txtSalesTax2"), regional);
    txtSalesTaxName2 = textBox(QStringLiteral("txtSalesTaxName2"));
    txtCostPerNight = new MoneyBox(QStringLiteral("txtCostPerNight"), regional, MoneyBox::Rounding::Price);
    cmdChargePer = new ComboBox(QStringLiteral("cmdChargePer"));
    cmdChargePer->addEntry(tr("Night"));
    cmdChargePer->addEntry(tr("Night and Person"));
    txtTip = new PercentBox(QStringLiteral("txtTip"), regional);
    // An empty percentage is none.
    for (auto* box : {txtSalesTax, txtSalesTax2, txtTip}) box->setEmptyIsZero(true);
    for (QWidget* box : {static_cast<QWidget*>(txtSalesTax), static_cast<QWidget*>(txtSalesTax2),
                         static_cast<QWidget*>(txtCostPerNight), static_cast<QWidget*>(txtTip)})
        box->setFixedWidth(110);
    chkCreditCardValidation = new QCheckBox(tr("Enable Credit Card validation:"));
    chkCreditCardValidation->setObjectName(QStringLiteral("chkCreditCardValidation"));
    chkAutoSelectFirstUnit = new QCheckBox(tr("Auto select first ") +
                                           core::commodityWords(ui.ctx.settings).singular + QLatin1Char(':'));
    chkAutoSelectFirstUnit->setObjectName(QStringLiteral("chkAutoSelectFirstUnit"));
    chkEnableCommission = new QCheckBox(tr("Enable Commission Payments"));
    chkEnableCommission->setObjectName(QStringLiteral("chkEnableCommission"));
    dtFromTime = new QTimeEdit;
    dtFromTime->setObjectName(QStringLiteral("dtFromTime"));
    dtToTime = new QTimeEdit;
    dtToTime->setObjectName(QStringLiteral("dtToTime"));
    auto* lblFromTime = new QLabel(tr("Check-in Time:"));
    lblFromTime->setBuddy(dtFromTime);
    auto* lblToTime = new QLabel(tr("Check Out Time:"));
    lblToTime->setBuddy(dtToTime);
    auto* hidden = new QWidget;
    hidden->setObjectName(QStringLiteral("picHidden"));
    hidden->setLayout(tight(row({lblFromTime, dtFromTime, lblToTime, dtToTime, chkAutoSelectFirstUnit,
                                 chkEnableCommission})));
    hidden->hide();
    cmdOk = button(tr("OK"), QStringLiteral("cmdOk"));
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdOk, cmdCancel}) b->setMinimumWidth(96);

    auto* fields = form({
        {tr("Show 'Zip Code' or 'Post Code':"), cmdPostcode},
        {tr("Sales Tax Percentage:"), txtSalesTax},
        {tr("Sales Tax Name (i.e. VAT, GST etc):"), txtSalesTaxName},
        {QString(), chkEnableTax2},
        {tr("2nd Sales Tax Percentage:"), txtSalesTax2},
        {tr("2nd Sales Tax Name (i.e. PST, VAT, GST etc):"), txtSalesTaxName2},
        {tr("Default Cost Per Night to:"), txtCostPerNight},
        {tr("Charge For Each:"), cmdChargePer},
        {tr("Gratuity Percentage:"), txtTip},
        {QString(), chkCreditCardValidation},
    });
    // The units beside their boxes, the Advanced button beside the first tax's name.
    const auto place = [fields](QWidget* box, QLayout* replacement) {
        int at = -1;
        QFormLayout::ItemRole role{};
        fields->getWidgetPosition(box, &at, &role);
        fields->removeWidget(box);
        fields->setLayout(at, QFormLayout::FieldRole, replacement);
    };
    place(txtSalesTax, withUnit(txtSalesTax, QStringLiteral("%")));
    place(txtSalesTax2, withUnit(txtSalesTax2, QStringLiteral("%")));
    place(txtTip, withUnit(txtTip, QStringLiteral("%")));
    place(txtSalesTaxName, tight(row({txtSalesTaxName, cmdTaxAdvanced})));
    for (QWidget* box : {static_cast<QWidget*>(cmdPostcode), static_cast<QWidget*>(cmdChargePer)})
        box->setMinimumWidth(180);
    txtSalesTaxName->setMinimumWidth(200);
    txtSalesTaxName2->setMinimumWidth(200);
    fields->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    auto* heading = plainLabel(tr("Configure the system to show your regional settings and preferences."),
                               QStringLiteral("lblHeading"));
    setLayout(column({heading, Space{6}, fields, hidden, Stretch{}, buttons({cmdOk, cmdCancel})}));
    makeDefault(cmdOk);
    tabOrder({cmdPostcode, txtSalesTax, txtSalesTaxName, cmdTaxAdvanced, chkEnableTax2, txtSalesTax2,
              txtSalesTaxName2, txtCostPerNight, cmdChargePer, txtTip, chkCreditCardValidation, cmdOk, cmdCancel});
    setFixedSize(sizeHint());

    on(chkEnableTax2, &QCheckBox::toggled, this, [this] { chkEnableTax2_Click(); });
    on(cmdTaxAdvanced, &QPushButton::clicked, this, &SettingsDialog::cmdTaxAdvanced_Click);
    on(cmdOk, &QPushButton::clicked, this, &SettingsDialog::cmdOK_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

SettingsDialog::~SettingsDialog() { errors::NotifyObjectUnload(kForm, trapInstanceID); }

void SettingsDialog::fill() {
    const errors::Trap trap{kForm, {}, "mnuConfigureTerminology_Click"};
    auto& settings = ui_.ctx.settings;
    // A stored word that is neither entry leaves the list without a choice.
    cmdPostcode->setCurrentIndex(-1);
    SelectCombo(*cmdPostcode, settings.get(setting::PostCode));
    cmdChargePer->setCurrentIndex(-1);
    SelectCombo(*cmdChargePer, settings.get(setting::ChargePer));
    fillTaxes();
    txtCostPerNight->setValue(settings.get(setting::CostPerNight, ui_.ctx.regional));
    txtTip->setValue(settings.get(setting::TipPercentage));
    dtFromTime->setTime(timeOf(settings.get(setting::CheckinTime)).value_or(QTime(9, 0)));
    dtToTime->setTime(timeOf(settings.get(setting::CheckoutTime)).value_or(QTime(14, 0)));
    chkAutoSelectFirstUnit->setChecked(settings.get(setting::AutoSelectFirstUnit));
    chkEnableCommission->setChecked(false);
    chkCreditCardValidation->setChecked(settings.get(setting::CreditCardValidation));
    chkEnableTax2->setChecked(settings.get(setting::EnabledSalesTax2));
    chkEnableTax2_Click();
}

void SettingsDialog::fillTaxes() {
    auto& db = ui_.ctx.db();
    auto& settings = ui_.ctx.settings;
    if (const auto first = store::taxRate(db, 2)) {
        txtSalesTaxName->setText(first->name);
        txtSalesTax->setValue(first->percentage);
    } else {
        txtSalesTaxName->setText(settings.get(setting::SalesTaxName));
        txtSalesTax->setValue(settings.get(setting::SalesTaxPercentage));
    }
    if (const auto second = store::taxRate(db, 3)) {
        txtSalesTaxName2->setText(second->name);
        txtSalesTax2->setValue(second->percentage);
    } else {
        txtSalesTaxName2->setText(tr("2nd Sales Tax"));
        txtSalesTax2->setValue({});
    }
}

void SettingsDialog::chkEnableTax2_Click() {
    const bool on = chkEnableTax2->isChecked();
    txtSalesTax2->setEnabled(on);
    txtSalesTaxName2->setEnabled(on);
}

void SettingsDialog::cmdTaxAdvanced_Click() {
    const errors::Trap trap{kForm};
    ListDialog rates(ui_, charges::taxRatesList(), this);
    ui_.modal.exec(rates);
    // The list may have renamed or changed the two taxes: OK is to write what they are now.
    fillTaxes();
}

void SettingsDialog::cmdOK_Click() {
    const errors::Trap trap{kForm};
    auto& ctx = ui_.ctx;
    if (!TypedBox::commitAll({txtSalesTax, txtSalesTax2, txtCostPerNight, txtTip}, ctx.prompts)) return;
    if (txtSalesTaxName2->text().isEmpty()) txtSalesTaxName2->setText(tr("2nd Sales Tax"));
    if (txtSalesTaxName->text().isEmpty()) txtSalesTaxName->setText(tr("Sales Tax"));

    {
        platform::Transaction change{ctx.db()};
        store::updateTaxRate(ctx.db(), 3, txtSalesTaxName2->text(), txtSalesTax2->value());
        store::updateTaxRate(ctx.db(), 2, txtSalesTaxName->text(), txtSalesTax->value());
        change.commit();
    }
    auto& settings = ctx.settings;
    settings.batch([&] {
        settings.set(setting::ChargePer, cmdChargePer->currentText());
        settings.set(setting::PostCode, cmdPostcode->currentText());
        // The copies that the main window's labels show.
        settings.set(setting::SalesTaxName, txtSalesTaxName->text());
        settings.set(setting::SalesTaxPercentage, txtSalesTax->value());
        settings.set(setting::SalesTaxName2, txtSalesTaxName2->text());
        settings.set(setting::SalesTaxPercentage2, txtSalesTax2->value());
        settings.set(setting::CostPerNight, txtCostPerNight->value());
        settings.set(setting::CheckinTime, storedTime(dtFromTime->time()));
        settings.set(setting::CheckoutTime, storedTime(dtToTime->time()));
        settings.set(setting::TipPercentage, txtTip->value());
        settings.set(setting::AutoSelectFirstUnit, chkAutoSelectFirstUnit->isChecked());
        settings.set(setting::EnableCommission, chkEnableCommission->isChecked());
        settings.set(setting::CreditCardValidation, chkCreditCardValidation->isChecked());
        settings.set(setting::EnabledSalesTax2, chkEnableTax2->isChecked());
    });
    accept();
}

void SettingsDialog::SetCountry(int i) {
    const errors::Trap trap{kForm, NAMED(i)};
    struct Preset {
        int postcode;
        qint64 taxMicros;
        const char* tax;
    };
    static constexpr Preset presets[] = {
        {0, 10'000'000, "GST"}, {0, 10'000'000, "Sales Tax"}, {0, 17'500'000, "VAT"}, {1, 10'000'000, "Sales Tax"}};
    if (i < 1 || i > 4) return;
    const Preset& p = presets[i - 1];
    cmdPostcode->select(p.postcode);
    txtSalesTax->setValue(core::Percentage::fromMicros(p.taxMicros));
    txtSalesTaxName->setText(tr(p.tax));
}

bool mnuConfigureTerminology_Click(Ui& ui, QWidget* parent) {
    const errors::Trap trap{"frmMain"};
    SettingsDialog dialog(ui, parent);
    dialog.fill();
    return ui.modal.exec(dialog) == QDialog::Accepted;
}

}  // namespace config
