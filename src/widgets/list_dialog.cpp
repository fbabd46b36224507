#include "widgets/list_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "widgets/layout.h"

#include <QKeyEvent>

namespace widgets {

using errors::on;

namespace {
void fixedDialog(QDialog& d) {
    widgets::fixedFrame(d);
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
    QWidget* list;
    if (d_.columns.empty()) {
        lstItems = new ListBox(QStringLiteral("lstItems"));
        list = lstItems;
        on(lstItems, &QListWidget::itemDoubleClicked, this, &ListDialog::cmdEdit_Click);
    } else {
        gItems = new Grid(d_.gridName);
        gItems->setCols(static_cast<int>(d_.columns.size()));
        for (size_t c = 0; c < d_.columns.size(); ++c)
            gItems->grid().setHeader(static_cast<int>(c), d_.columns[c].heading, Qt::AlignHCenter | Qt::AlignTop);
        list = gItems;
        on(gItems, &QAbstractItemView::doubleClicked, this, &ListDialog::cmdEdit_Click);
    }
    lblHeading = new QLabel(literal(d_.heading));
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setBuddy(list);
    cmdAdd = button(tr("&Add"), QStringLiteral("cmdAdd"));
    cmdEdit = button(tr("&Edit"), QStringLiteral("cmdEdit"));
    cmdRemove = button(tr("&Remove"), QStringLiteral("cmdRemove"));
    cmdCancel = button(tr("&Close"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdAdd, cmdEdit, cmdRemove, cmdCancel}) b->setMinimumWidth(96);

    auto* body = column({lblHeading, row({list, column({cmdAdd, cmdEdit, cmdRemove, Stretch{}, cmdCancel})})});
    if (d_.filter) {
        cboFilter = new ComboBox(d_.filter->objectName);
        auto* label = new QLabel(d_.filter->label);
        label->setBuddy(cboFilter);
        cboFilter->setMinimumWidth(220);
        body->insertLayout(0, row({label, cboFilter, Stretch{}}));
    }
    if (d_.fields) {
        fields = d_.fields(ui_);
        setLayout(column({lblInstructions, fields, body}));
    } else {
        setLayout(column({lblInstructions, body}));
    }
    if (gItems) {
        setFixedSize(620, 400);
    } else {
        setFixedSize(460, 340);
    }

    on(cmdAdd, &QPushButton::clicked, this, &ListDialog::cmdAdd_Click);
    on(cmdEdit, &QPushButton::clicked, this, &ListDialog::cmdEdit_Click);
    on(cmdRemove, &QPushButton::clicked, this, &ListDialog::cmdRemove_Click);
    on(cmdCancel, &QPushButton::clicked, this, &ListDialog::cmdCancel_Click);
    if (gItems) {
        // Widths are set once the grid has its size, so that the fitting column takes what is left.
        for (size_t c = 0; c < d_.columns.size(); ++c) gItems->setColWidthTwips(static_cast<int>(c), d_.columns[c].twips);
        gItems->setFitColumn(d_.fitColumn);
    }
    if (cboFilter) {
        on(cboFilter, &ComboBox::clicked, this, [this] { Setup(); });
        for (const auto& entry : d_.filter->entries(ui_.ctx)) cboFilter->addEntry(entry.text, entry.id);
        cboFilter->select(0);
    } else {
        Setup();
    }
}

ListDialog::~ListDialog() { errors::NotifyObjectUnload(name_.constData(), trapInstanceID); }

void ListDialog::Setup(core::Id select) {
    const errors::Trap trap{name_.constData(), NAMED(select)};
    errors::Recordset rs;
    trap.locals(NAMED(rs));
    const core::Id filter = cboFilter ? cboFilter->selectedData(-1) : -1;
    auto entries = d_.list(ui_.ctx, filter);
    rs.open = true;
    if (lstItems) {
        lstItems->clear();
        for (const auto& entry : entries) lstItems->addEntry(entry.text, entry.id);
        if (lstItems->count() > 0) lstItems->setCurrentRow(0);
        return;
    }
    int selected = 0;
    std::vector<GridRow> rows;
    rows.reserve(entries.size());
    for (auto& entry : entries) {
        if (select != 0 && entry.id == select) selected = static_cast<int>(rows.size());
        rows.push_back({std::move(entry.cells), entry.id});
    }
    gItems->grid().setRows(std::move(rows));
    gItems->selectRow(selected);
}

void ListDialog::cmdCancel_Click() {
    const errors::Trap trap{name_.constData()};
    if (fields) fields->closed();
    reject();
}

void ListDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

core::Id ListDialog::selectedId() const {
    if (lstItems) return lstItems->selectedRow() < 0 ? 0 : lstItems->entryData(lstItems->selectedRow());
    return gItems->selectedRowData(0);
}

int ListDialog::entryCount() const { return lstItems ? lstItems->count() : gItems->rows(); }

std::optional<core::Id> ListDialog::openEditor(std::optional<core::Id> row) {
    const core::Id chosen = cboFilter ? cboFilter->selectedData(-1) : -1;
    const auto editor = d_.editor(ui_, this, row, chosen);
    editor->prepare();
    ui_.modal.exec(*editor);
    const auto saved = editor->saved();
    Setup(d_.keepEditedSelected && row ? *row : 0);
    return saved;
}

void ListDialog::cmdAdd_Click() {
    const errors::Trap trap{name_.constData()};
    if (const auto refusal = d_.addRefusal ? d_.addRefusal(ui_.ctx) : std::nullopt) {
        ui_.ctx.prompts.tell(*refusal, core::Icon::Critical);
        return;
    }
    openEditor(std::nullopt);
}

void ListDialog::cmdEdit_Click() {
    const errors::Trap trap{name_.constData()};
    const core::Id id = selectedId();
    if (id == 0) {
        ui_.ctx.prompts.tell(d_.editWithoutSelection, core::Icon::Critical);
        return;
    }
    openEditor(id);
}

void ListDialog::cmdRemove_Click() {
    const errors::Trap trap{name_.constData()};
    // The removal works on the id alone: its recordset is never opened.
    const errors::Recordset rs;
    trap.locals(NAMED(rs));
    const core::Id id = selectedId();
    if (id == 0) {
        ui_.ctx.prompts.tell(d_.removeWithoutSelection, core::Icon::Critical);
        return;
    }
    if (const auto refusal = d_.refusal ? d_.refusal(ui_.ctx, id) : std::nullopt) {
        ui_.ctx.prompts.tell(*refusal, core::Icon::Critical);
        return;
    }
    if (!ui_.ctx.prompts.yes(d_.question, core::Buttons::YesNoCancel)) return;
    d_.remove(ui_.ctx, id);
    Setup();
}

EditDialog::EditDialog(Ui& ui, const QString& objectName, const QString& caption, std::optional<core::Id> row,
                       QWidget* parent, bool withName, int nameLength)
    : QDialog(parent), ui_(ui), row_(row), name_(objectName.toUtf8()) {
    errors::loadNotice(name_.constData(), errors::kKindWindow, trapInstanceID);
    setObjectName(objectName);
    setWindowTitle(caption);
    fixedDialog(*this);
    if (withName) {
        txtName = textBox(QStringLiteral("txtName"), nameLength);
    }
    cmdOK = button(tr("OK"), QStringLiteral("cmdOK"));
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
    if (txtName) add(tr("Name:"), txtName);
    for (const auto& [label, box] : fields) add(label, box);
    first_ = txtName ? static_cast<QWidget*>(txtName) : fields.isEmpty() ? nullptr : fields.front().second;
    for (auto* b : {cmdOK, cmdCancel}) b->setMinimumWidth(96);
    setLayout(column({instructions(text, QStringLiteral("lblInstructions")), layout, Stretch{}, buttons({cmdOK, cmdCancel})}));
    makeDefault(cmdOK);
    setMinimumWidth(420);
}

void EditDialog::prepare() {
    const errors::Trap trap{name_.constData(), {}, "Form_Load"};
    errors::Recordset rs;
    trap.locals(NAMED(rs));
    rs.open = row_.has_value();
    if (!row_) {
        defaults();
    } else if (!load(*row_)) {
        missing_ = true;
        ui_.ctx.prompts.tell(tr("Record not found."));
    }
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    if (first_) first_->setFocus();
}

void EditDialog::cmdOK_Click() {
    const errors::Trap trap{name_.constData()};
    errors::Recordset rs;
    QString sID;
    trap.locals(NAMED(rs, sID));
    // A row removed since the list was filled is not made anew, and nothing else is changed.
    if (missing_) {
        reject();
        return;
    }
    if (txtName && txtName->text().isEmpty()) {
        ui_.ctx.prompts.tell(missingName(), core::Icon::Critical);
        txtName->setFocus();
        return;
    }
    if (!complete()) return;
    // A new row is added through its table's recordset; an edited one is updated by its id.
    rs.open = !row_;
    if (row_) sID = QString::number(*row_);
    saved_ = save(row_);
    accept();
}

}  // namespace widgets
