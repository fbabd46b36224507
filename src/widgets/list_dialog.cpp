#include "widgets/list_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "widgets/layout.h"

namespace widgets {

using errors::on;

namespace {
void fixedDialog(QDialog& d) {
    d.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}
}  // namespace

ListDialog::ListDialog(Ui& ui, ListDescription description, QWidget* parent)
    : QDialog(parent), ui_(ui), d_(std::move(description)), name_(d_.objectName.toUtf8()) {
    errors::loadNotice(name_.constData(), errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{name_.constData(), {}, "Form_Load"};
    setObjectName(d_.objectName);
    setWindowTitle(d_.caption);
    fixedDialog(*this);

    lblInstructions = instructions(d_.instructions, QStringLiteral("lblInstructions"));
    lstItems = new ListBox(QStringLiteral("lstItems"));
    lblHeading = new QLabel(literal(d_.heading));
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setBuddy(lstItems);
    cmdAdd = button(tr("&Add"), QStringLiteral("cmdAdd"));
    cmdEdit = button(tr("&Edit"), QStringLiteral("cmdEdit"));
    cmdRemove = button(tr("&Remove"), QStringLiteral("cmdRemove"));
    cmdCancel = button(tr("&Close"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdAdd, cmdEdit, cmdRemove, cmdCancel}) b->setMinimumWidth(96);

    setLayout(column({lblInstructions, lblHeading,
                      row({lstItems, column({cmdAdd, cmdEdit, cmdRemove, Stretch{}, cmdCancel})})}));
    setFixedSize(460, 340);

    on(cmdAdd, &QPushButton::clicked, this, &ListDialog::cmdAdd_Click);
    on(cmdEdit, &QPushButton::clicked, this, &ListDialog::cmdEdit_Click);
    on(cmdRemove, &QPushButton::clicked, this, &ListDialog::cmdRemove_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    on(lstItems, &QListWidget::itemDoubleClicked, this, &ListDialog::cmdEdit_Click);
    Setup();
}

ListDialog::~ListDialog() { errors::NotifyObjectUnload(name_.constData(), trapInstanceID); }

void ListDialog::Setup() {
    const errors::Trap trap{name_.constData()};
    lstItems->clear();
    for (const auto& entry : d_.list(ui_.ctx)) lstItems->addEntry(entry.text, entry.id);
    if (lstItems->count() > 0) lstItems->setCurrentRow(0);
}

void ListDialog::openEditor(core::Id id) {
    ui_.ctx.state.*d_.idVariable = id;
    const auto editor = d_.editor(ui_, this);
    editor->prepare();
    ui_.modal.exec(*editor);
    Setup();
}

void ListDialog::cmdAdd_Click() {
    const errors::Trap trap{name_.constData()};
    openEditor(-1);
}

void ListDialog::cmdEdit_Click() {
    const errors::Trap trap{name_.constData()};
    if (lstItems->currentRow() < 0) {
        ui_.ctx.prompts.tell(d_.editWithoutSelection, core::Icon::Critical);
        return;
    }
    openEditor(lstItems->entryData(lstItems->currentRow()));
}

void ListDialog::cmdRemove_Click() {
    const errors::Trap trap{name_.constData()};
    if (lstItems->currentRow() < 0) {
        ui_.ctx.prompts.tell(d_.removeWithoutSelection, core::Icon::Critical);
        return;
    }
    const core::Id id = lstItems->entryData(lstItems->currentRow());
    trap.locals(NAMED(id));
    if (const auto refusal = d_.refusal ? d_.refusal(ui_.ctx, id) : std::nullopt) {
        ui_.ctx.prompts.tell(*refusal, core::Icon::Critical);
        return;
    }
    if (!ui_.ctx.prompts.yes(d_.question, core::Buttons::YesNoCancel)) return;
    d_.remove(ui_.ctx, id);
    Setup();
}

EditDialog::EditDialog(Ui& ui, const QString& objectName, const QString& caption,
                       core::Id core::ModuleState::*idVariable, QWidget* parent)
    : QDialog(parent), ui_(ui), idVariable_(idVariable), name_(objectName.toUtf8()) {
    errors::loadNotice(name_.constData(), errors::kKindWindow, trapInstanceID);
    setObjectName(objectName);
    setWindowTitle(caption);
    fixedDialog(*this);
    txtName = new QLineEdit;
    txtName->setObjectName(QStringLiteral("txtName"));
    cmdOK = new QPushButton(tr("OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));
    on(cmdOK, &QPushButton::clicked, this, &EditDialog::cmdOK_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

EditDialog::~EditDialog() { errors::NotifyObjectUnload(name_.constData(), trapInstanceID); }

void EditDialog::build(const QString& text, QList<QPair<QString, QWidget*>> fields) {
    auto* layout = new QFormLayout;
    const auto add = [layout](const QString& label, QWidget* box) {
        auto* l = new QLabel(label);
        l->setBuddy(box);
        layout->addRow(l, box);
    };
    add(tr("Name:"), txtName);
    for (const auto& [label, box] : fields) add(label, box);
    for (auto* b : {cmdOK, cmdCancel}) b->setMinimumWidth(96);
    setLayout(column({instructions(text, QStringLiteral("lblInstructions")), layout, Stretch{}, buttons({cmdOK, cmdCancel})}));
    setMinimumWidth(420);
}

void EditDialog::prepare() {
    const errors::Trap trap{name_.constData(), {}, "Form_Load"};
    const core::Id id = ui_.ctx.state.*idVariable_;
    if (id == -1) {
        defaults();
    } else if (!load(id)) {
        ui_.ctx.prompts.tell(tr("Record not found."));
    }
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    txtName->setFocus();
}

void EditDialog::cmdOK_Click() {
    const errors::Trap trap{name_.constData()};
    if (txtName->text().isEmpty()) {
        ui_.ctx.prompts.tell(missingName(), core::Icon::Critical);
        txtName->setFocus();
        return;
    }
    save(ui_.ctx.state.*idVariable_);
    accept();
}

}  // namespace widgets
