#pragma once
// The web-booking wizard: a welcome page, the address that receives the website's bookings, the
// e-mail provider that passes them on, and a closing page, after which the three values are
// stored in the `settings` row.

#include "widgets/wizard.h"

#include <QComboBox>
#include <QLineEdit>

namespace reports {

// What one run of the wizard edits, read afresh from the database at each run.
struct WebBookingRecord {
    QString WizOConfig_Email;
    qint64 WizOConfig_ProviderIndex = 0;  // the entry of the provider list; -1 for none
    QString WizOConfig_ProviderCustom;
    qint64 WizOConfig_Screen = 1;
    bool WizOConfig_Cancel = false;
};

class WebBookingEmailPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    WebBookingEmailPage(widgets::Ui& ui, WebBookingRecord& record, QWidget* parent = nullptr);
    void load() override;
    QLineEdit* txtName;

protected:
    bool store() override;

private:
    WebBookingRecord& record_;
};

class WebBookingProviderPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    WebBookingProviderPage(widgets::Ui& ui, WebBookingRecord& record, QWidget* parent = nullptr);
    void load() override;
    QComboBox* cboProvider;
    QLineEdit* txtCustom;

protected:
    bool store() override;
    // A key pressed in the custom box chooses the custom provider.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WebBookingRecord& record_;
};

// Runs the wizard and, unless it is cancelled, stores the three values and offers to make the
// booking web page. True when the values were stored.
bool mnuWebConfig_Click(widgets::Ui& ui, WebBookingRecord& record, QWidget* parent);
// Making the booking web page: there is no page format to make it in, so it does nothing.
void mnuWebCreatePage_Click();

}  // namespace reports
