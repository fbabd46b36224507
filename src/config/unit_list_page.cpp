#include "config/unit_list_page.h"

#include "errors/guard.h"
#include "widgets/layout.h"
#include "widgets/text_columns.h"

namespace config {

using namespace widgets;
using errors::on;

UnitListPage::UnitListPage(Ui& ui, SetUpRecord& record, QWidget* parent)
    : WizardPage(ui, {record.WizConfig_Screen, record.WizConfig_Cancel}, QStringLiteral("frmWizConfig_Rooms"),
                 tr("Enter your ") + record.WizConfig_CommoditySingular + tr(" information"), parent),
      record_(record) {
    const QString& singular = record.WizConfig_CommoditySingular;
    txtName = textBox(QStringLiteral("txtName"));
    cmdAdd = button(tr("&Add"), QStringLiteral("cmdAdd"));
    cmdRemove = button(tr("&Remove"), QStringLiteral("cmdRemove"));
    for (auto* b : {cmdAdd, cmdRemove}) b->setMinimumWidth(90);
    lstRooms = new ListBox(QStringLiteral("lstRooms"));
    Label3_0 = plainLabel(singular + tr(" name:"), QStringLiteral("Label3_0"));
    Label3_0->setBuddy(txtName);
    Label1_9 = plainLabel(tr("Available ") + record.WizConfig_CommodityPlural + tr(":"), QStringLiteral("Label1_9"));
    Label1_9->setBuddy(lstRooms);
    build(tr("Enter your ") + singular + tr(" information. For each ") + singular +
              tr(" enter it's name (or number) and then click Add."),
          column({Label3_0, row({txtName, cmdAdd}), Label1_9, row({lstRooms, column({cmdRemove, Stretch{}})})}));
    tabOrder({txtName, cmdAdd, lstRooms, cmdRemove, cmdBack, cmdNext, cmdCancel});
    on(cmdAdd, &QPushButton::clicked, this, &UnitListPage::cmdAdd_Click);
    on(cmdRemove, &QPushButton::clicked, this, &UnitListPage::cmdRemove_Click);
}

void UnitListPage::load() {
    const errors::Trap trap{"frmWizConfig_Rooms", {}, "Form_Load"};
    lstRooms->clear();
    const auto& rooms = record_.WizConfig_Rooms;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (!rooms[i].removed) lstRooms->addEntry(rooms[i].name, static_cast<qint64>(i));
    txtName->setFocus();
}

void UnitListPage::cmdAdd_Click() {
    const errors::Trap trap{"frmWizConfig_Rooms", {}, "cmdAdd_Click"};
    const QString& singular = record_.WizConfig_CommoditySingular;
    // A name of blanks is a name.
    if (txtName->text().isEmpty()) {
        ui_.ctx.prompts.tell(tr("No ") + singular + tr(" name has been entered. Please enter a ") + singular +
                                 tr(" name (or number) to continue."),
                             core::Icon::Critical);
        txtName->setFocus();
        return;
    }
    record_.WizConfig_Rooms.push_back({-1, false, txtName->text()});
    lstRooms->addEntry(txtName->text(), static_cast<qint64>(record_.WizConfig_Rooms.size() - 1));
    txtName->clear();
    txtName->setFocus();
}

void UnitListPage::cmdRemove_Click() {
    const errors::Trap trap{"frmWizConfig_Rooms", {}, "cmdRemove_Click"};
    const QString& singular = record_.WizConfig_CommoditySingular;
    const int chosen = lstRooms->currentRow();
    if (chosen < 0 || !lstRooms->item(chosen)->isSelected()) {
        ui_.ctx.prompts.tell(tr("No ") + singular + tr(" has been selected to remove. Select a ") + singular +
                                 tr(" from the list to continue."),
                             core::Icon::Critical);
        lstRooms->setFocus();
        return;
    }
    auto& entry = record_.WizConfig_Rooms.at(static_cast<std::size_t>(lstRooms->entryData(chosen)));
    if (entry.id != -1 &&
        ui_.ctx.prompts.ask(tr("Deleting this ") + singular +
                                tr(" will also remove any reservations that have been made with it. Are you sure "
                                   "you want to delete the ") +
                                singular + tr("?"),
                            core::Buttons::YesNoCancel, core::Icon::Question) != core::Answer::Yes)
        return;
    entry.removed = true;
    delete lstRooms->takeItem(chosen);
}

bool UnitListPage::store() {
    if (lstRooms->count() > 0) return true;
    ui_.ctx.prompts.tell(tr("No ") + record_.WizConfig_CommodityPlural + tr(" have been entered. Please enter your ") +
                             record_.WizConfig_CommoditySingular + tr(" information to continue."),
                         core::Icon::Critical);
    txtName->setFocus();
    return false;
}

}  // namespace config
