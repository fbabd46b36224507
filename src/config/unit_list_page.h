#pragma once
// A page of the set-up wizard's family on which the names (or numbers) of the units that are
// booked are entered one by one into the wizard's record. No driver shows it, and nothing reads
// the list it builds.

#include "config/setup_record.h"
#include "widgets/selection.h"
#include "widgets/wizard.h"

#include <QLineEdit>

namespace config {

class UnitListPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    UnitListPage(widgets::Ui& ui, SetUpRecord& record, QWidget* parent = nullptr);
    void load() override;

    QLineEdit* txtName;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    widgets::ListBox* lstRooms;
    QLabel* Label3_0;
    QLabel* Label1_9;

    void cmdAdd_Click();
    void cmdRemove_Click();

protected:
    bool store() override;

private:
    SetUpRecord& record_;
};

}  // namespace config
