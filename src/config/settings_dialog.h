#pragma once
// The settings dialog: the word for post codes, the two sales taxes and whether the second one is
// in use, credit-card validation and the stored defaults. The two taxes are kept in tax rates 2
// and 3, which the invoices use; the settings hold copies of their names and percentages.

#include "widgets/selection.h"
#include "widgets/typed_boxes.h"
#include "widgets/ui.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>

namespace config {

class SettingsDialog final : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    widgets::ComboBox* cmdPostcode;
    widgets::PercentBox* txtSalesTax;
    QLineEdit* txtSalesTaxName;
    QPushButton* cmdTaxAdvanced;
    QCheckBox* chkEnableTax2;
    widgets::PercentBox* txtSalesTax2;
    QLineEdit* txtSalesTaxName2;
    widgets::MoneyBox* txtCostPerNight;
    widgets::ComboBox* cmdChargePer;
    widgets::PercentBox* txtTip;
    QCheckBox* chkCreditCardValidation;
    // Kept and saved like the visible fields, never shown.
    QCheckBox* chkAutoSelectFirstUnit;
    QCheckBox* chkEnableCommission;
    QTimeEdit* dtFromTime;
    QTimeEdit* dtToTime;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // Fills every field from the settings and the two tax rates.
    void fill();
    void chkEnableTax2_Click();
    void cmdTaxAdvanced_Click();
    // Checks the boxes, writes everything and closes; a refused box keeps the dialog open.
    void cmdOK_Click();
    // A country's post-code word and first tax; no control applies them.
    void SetCountry(int i);

private:
    // The names and percentages of the two taxes, from their tax rates.
    void fillTaxes();
    widgets::Ui& ui_;
    qint16 trapInstanceID = 0;
};

// Shows the dialog; true when OK saved it, so that the main window follows the new settings.
bool mnuConfigureTerminology_Click(widgets::Ui& ui, QWidget* parent);

// The text a check-in or check-out time is stored as, and the time a stored text gives (none when
// it holds no time).
QString storedTime(QTime time);
std::optional<QTime> timeOf(const QString& stored);

}  // namespace config
