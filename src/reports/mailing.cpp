#include "reports/mailing.h"

#include "errors/guard.h"
#include "reports/csv.h"
#include "store/exports.h"
#include "widgets/file_dialogs.h"
#include "widgets/layout.h"

#include <QFileInfo>

namespace reports {

using namespace widgets;

QString mailingListText(platform::Database& db) {
    const errors::Trap trap{"frmMain", {}, "mnuCustMailingList_Click"};
    return store::customerEmails(db).join(QStringLiteral(", "));
}

MailingListFilePage::MailingListFilePage(Ui& ui, MailingListRecord& record, QWidget* parent)
    : WizardPage(ui, {record.WizOConfig_Screen, record.WizOConfig_Cancel}, QStringLiteral("frmWizMailList_File"),
                 tr("Enter the Mailing List filename"), parent),
      record_(record) {
    txtName = new QLineEdit;
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMinimumWidth(260);
    cmdBrowse = button(tr("&Browse"), QStringLiteral("cmdBrowse"));
    auto* name = row({txtName, cmdBrowse});
    auto* label = plainLabel(tr("Mailing List Filename:"), QStringLiteral("lblName"));
    label->setBuddy(txtName);
    build(tr("Enter the filename you would like to populate with your email list."), column({label, name}));
    errors::on(cmdBrowse, &QPushButton::clicked, this, &MailingListFilePage::cmdBrowse_Click);
}

void MailingListFilePage::load() {
    txtName->setText(record_.WizMailList_Filename);
    txtName->setFocus();
}

void MailingListFilePage::cmdBrowse_Click() {
    const errors::Trap trap{"frmWizMailList_File"};
    SaveFileRequest request;
    request.filter = QStringLiteral("Text documents (*.txt)|*.txt");
    request.placement = 0;
    if (VBGetSaveFileName(this, request)) {
        txtName->setText(request.fileName);
        browsed_ = request.fileName;
    }
}

bool MailingListFilePage::store() {
    auto& prompts = ui_.ctx.prompts;
    const QString name = txtName->text();
    if (name.isEmpty()) {
        prompts.tell(tr("No mailing list filename has been entered. Please enter a filename to continue."),
                     core::Icon::Critical);
        txtName->setFocus();
        return false;
    }
    // A typed name of a file that exists asks first; the save dialog has asked already.
    if (name != browsed_ && QFileInfo(name).isFile() &&
        !prompts.yes(tr("%1 already exists.\nDo you want to replace it?").arg(name))) {
        txtName->setFocus();
        return false;
    }
    record_.WizMailList_Filename = name;
    return true;
}

bool mnuCustMailingList_Click(Ui& ui, MailingListRecord& r, QWidget* parent) {
    const errors::Trap trap{"frmMain"};
    r.WizOConfig_Cancel = false;
    r.WizOConfig_Screen = ui.ctx.state.WizMailList_ShowWelcome ? 1 : 2;
    const WizardFlow flow{r.WizOConfig_Screen, r.WizOConfig_Cancel};
    const bool finished = runWizard(ui, flow, 4, [&](qint64 screen) -> std::unique_ptr<WizardPage> {
        switch (screen) {
            case 1:
                return std::make_unique<WelcomePage>(
                    ui, flow, ui.ctx.state.WizMailList_ShowWelcome, QStringLiteral("frmWizMailList_Welcome"),
                    QObject::tr("Email Mailing List Wizard"), QObject::tr("Welcome to the Email Mailing List Wizard"),
                    QObject::tr("Using this wizard you can create a mailing list of your customers.") +
                        QStringLiteral("\n\n") + QObject::tr("To continue, click Next."),
                    parent);
            case 2: return std::make_unique<MailingListFilePage>(ui, r, parent);
            default: return std::make_unique<CompletePage>(ui, flow, QStringLiteral("frmWizMailList_Complete"), parent);
        }
    });
    if (!finished) return false;
    const QString& file = r.WizMailList_Filename;
    csv::Writer out(file);
    if (out.open()) {
        out.raw(mailingListText(ui.ctx.db()));
        if (out.commit()) return true;
    }
    ui.ctx.prompts.tell(QObject::tr("Unable to write to file %1.").arg(file), core::Icon::Critical);
    return false;
}

}  // namespace reports
