#include "reports/web_booking.h"

#include "errors/guard.h"
#include "store/web_booking.h"
#include "widgets/layout.h"

#include <QKeyEvent>

namespace reports {

using namespace widgets;

WebBookingEmailPage::WebBookingEmailPage(Ui& ui, WebBookingRecord& record, QWidget* parent)
    : WizardPage(ui, {record.WizOConfig_Screen, record.WizOConfig_Cancel}, QStringLiteral("frmWizOConfig_Email"),
                 tr("Enter your email booking address"), parent),
      record_(record) {
    txtName = new QLineEdit;
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMinimumWidth(260);
    build(tr("Enter the email address that should recieve the bookings made from the website."),
          form({{tr("Booking email address:"), txtName, QStringLiteral("lblName")}}));
}

void WebBookingEmailPage::load() {
    txtName->setText(record_.WizOConfig_Email);
    txtName->setFocus();
}

bool WebBookingEmailPage::store() {
    if (txtName->text().isEmpty()) {
        ui_.ctx.prompts.tell(tr("No email address has been entered. Please enter an email address to continue."),
                             core::Icon::Critical);
        txtName->setFocus();
        return false;
    }
    record_.WizOConfig_Email = txtName->text();  // as typed
    return true;
}

WebBookingProviderPage::WebBookingProviderPage(Ui& ui, WebBookingRecord& record, QWidget* parent)
    : WizardPage(ui, {record.WizOConfig_Screen, record.WizOConfig_Cancel}, QStringLiteral("frmWizOConfig_Provider"),
                 tr("Choose your email provider"), parent),
      record_(record) {
    cboProvider = new QComboBox;
    cboProvider->setObjectName(QStringLiteral("cboProvider"));
    cboProvider->addItems({tr("Web form mail service (Default)"), tr("Custom...")});
    txtCustom = new QLineEdit;
    txtCustom->setObjectName(QStringLiteral("txtCustom"));
    txtCustom->setMinimumWidth(260);
    txtCustom->installEventFilter(this);
    build(tr("Select the email provider to use to send your email confirmations. If you are not sure then leave "
             "the default setting."),
          form({{tr("Email provider:"), cboProvider, QStringLiteral("lblProvider")},
                {tr("Custom provider:"), txtCustom, QStringLiteral("lblCustom")}}));
}

void WebBookingProviderPage::load() {
    cboProvider->setCurrentIndex(static_cast<int>(record_.WizOConfig_ProviderIndex));
    txtCustom->setText(record_.WizOConfig_ProviderCustom);
}

bool WebBookingProviderPage::eventFilter(QObject* watched, QEvent* event) {
    // Tab only moves the focus on.
    if (watched == txtCustom && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab) cboProvider->setCurrentIndex(1);
    }
    return WizardPage::eventFilter(watched, event);
}

bool WebBookingProviderPage::store() {
    if (txtCustom->text().isEmpty() && cboProvider->currentIndex() == 1 &&
        ui_.ctx.prompts.ask(tr("No custom provider has been entered. Continue anyway?"), core::Buttons::YesNoCancel,
                            core::Icon::None) != core::Answer::Yes) {
        txtCustom->setFocus();
        return false;
    }
    record_.WizOConfig_ProviderIndex = cboProvider->currentIndex();
    record_.WizOConfig_ProviderCustom = txtCustom->text();
    return true;
}

void mnuWebCreatePage_Click() {}

bool mnuWebConfig_Click(Ui& ui, WebBookingRecord& r, QWidget* parent) {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui.ctx;
    r.WizOConfig_Cancel = false;
    r.WizOConfig_Screen = ctx.state.WizOConfig_ShowWelcome ? 1 : 2;
    const auto stored = store::webBooking(ctx.db());
    if (!stored) return false;
    r.WizOConfig_Email = stored->email;
    r.WizOConfig_ProviderIndex = stored->providerIndex;
    r.WizOConfig_ProviderCustom = stored->providerCustom;
    const WizardFlow flow{r.WizOConfig_Screen, r.WizOConfig_Cancel};
    const bool finished = runWizard(ui, flow, 5, [&](qint64 screen) -> std::unique_ptr<WizardPage> {
        switch (screen) {
            case 1: {
                auto welcome = std::make_unique<WelcomePage>(
                    ui, flow, ctx.state.WizOConfig_ShowWelcome, QStringLiteral("frmWizOConfig_Welcome"),
                    QObject::tr("Web Booking Configuration Wizard"),
                    QObject::tr("Welcome to the Web Booking Configuration Wizard"),
                    QObject::tr("Using this wizard you can configure your website to accept online bookings.") +
                        QStringLiteral("\n\n") + QObject::tr("To continue, click Next."),
                    parent);
                welcome->cmdBack->hide();
                return welcome;
            }
            case 2: return std::make_unique<WebBookingEmailPage>(ui, r, parent);
            case 3: return std::make_unique<WebBookingProviderPage>(ui, r, parent);
            case 4: return std::make_unique<CompletePage>(ui, flow, QStringLiteral("frmWizOConfig_Complete"), parent);
            default: return nullptr;
        }
    });
    if (!finished) return false;
    store::setWebBooking(ctx.db(), {r.WizOConfig_Email, r.WizOConfig_ProviderIndex, r.WizOConfig_ProviderCustom});
    if (ctx.prompts.yes(QObject::tr("Would you like to create a booking web page now?"), core::Buttons::YesNoCancel))
        mnuWebCreatePage_Click();
    return true;
}

}  // namespace reports
