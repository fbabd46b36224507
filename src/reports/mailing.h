#pragma once
// The mailing-list wizard: a welcome page, a page for the file name and a closing page, after
// which every customer's e-mail address is written into one file as "a, b, c".

#include "widgets/wizard.h"

#include <QLineEdit>

namespace reports {

// What the wizard keeps for the whole run of the program: the last file name accepted, offered
// again by the next run; the page number and cancel flag of a run.
struct MailingListRecord {
    QString WizMailList_Filename;
    qint64 WizOConfig_Screen = 1;
    bool WizOConfig_Cancel = false;
};

// The text of the file: the addresses that are neither empty nor missing, in the database's order
// of text, duplicates kept, separated by ", ", with nothing before or after.
QString mailingListText(platform::Database& db);

class MailingListFilePage final : public widgets::WizardPage {
    Q_OBJECT
public:
    MailingListFilePage(widgets::Ui& ui, MailingListRecord& record, QWidget* parent = nullptr);
    void load() override;
    QLineEdit* txtName;
    QPushButton* cmdBrowse;

protected:
    bool store() override;

private:
    void cmdBrowse_Click();
    MailingListRecord& record_;
    QString browsed_;  // the name the save dialog chose, which it asked about replacing
};

// Runs the wizard and, unless it is cancelled, writes the file. True when the file was written.
bool mnuCustMailingList_Click(widgets::Ui& ui, MailingListRecord& record, QWidget* parent);

}  // namespace reports
