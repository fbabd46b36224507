#pragma once
// The list-and-edit pair that every small reference table is kept with: a list dialog with Add,
// Edit, Remove and Close over the table's rows, and an edit dialog that adds or changes one row.
// Each table is a description given to the same two classes.

#include "core/context.h"
#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/text_columns.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace widgets {

struct ListEntry {
    core::Id id = 0;
    QString text;
    std::vector<Cell> cells = {};  // the cells of a list shown as a grid
};

class EditDialog;

// Fields above the list that belong to the table as a whole rather than to one row.
class ListFields : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Run when the dialog is left by its Close button or Esc; closing its window by the frame
    // does not run it.
    virtual void closed() {}
};

// What makes one list dialog of the table it keeps.
struct ListDescription {
    QString objectName;  // "frmTaxRate"
    QString caption;     // "Advanced Tax Rates"
    QString heading;     // "Tax Rates:"
    QString instructions;
    QString editWithoutSelection;
    QString removeWithoutSelection;
    QString question;
    // The rows in the order the list shows them, of the entry chosen in the filter (-1 without one).
    std::function<std::vector<ListEntry>(core::Context&, core::Id filter)> list;
    // A list of several columns is shown in a grid of that name instead of the list box.
    struct Column {
        QString heading;
        int twips = 1600;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    QString gridName;
    std::vector<Column> columns;
    // The column that takes the grid's spare width.
    int fitColumn = 0;
    // A box above the list that narrows it to one of its entries, each carrying the filter's id.
    struct Filter {
        QString objectName;
        QString label;
        std::function<std::vector<ListEntry>(core::Context&)> entries;
    };
    std::optional<Filter> filter;
    // Fields shown between the instructions and the list, made anew for each dialog.
    std::function<ListFields*(Ui&)> fields;
    // The message that refuses Add, or none.
    std::function<std::optional<QString>(core::Context&)> addRefusal;
    // After an edit the edited row stays selected; otherwise the first row is.
    bool keepEditedSelected = false;
    // The message of the first check that refuses the row's removal, or none.
    std::function<std::optional<QString>(core::Context&, core::Id)> refusal;
    std::function<void(core::Context&, core::Id)> remove;
    // The edit dialog of `row`, none for a new row, made anew at each opening. `chosen` is the id
    // of the filter's entry when Add was pressed (-1 without a filter).
    std::function<std::unique_ptr<EditDialog>(Ui&, QWidget* parent, std::optional<core::Id> row, core::Id chosen)>
        editor;
};

class ListDialog : public QDialog {
    Q_OBJECT
public:
    ListDialog(Ui& ui, ListDescription description, QWidget* parent = nullptr);
    ~ListDialog() override;

    // Refills the list from the database and selects its first entry, or the row of `select`.
    void Setup(core::Id select = 0);
    // The id of the selected row; 0 when none is selected.
    core::Id selectedId() const;
    int entryCount() const;
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();

    QLabel* lblHeading;
    QLabel* lblInstructions;
    ListBox* lstItems = nullptr;      // a list of one column
    Grid* gItems = nullptr;           // a list of several columns
    ComboBox* cboFilter = nullptr;    // with a filter only
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdRemove;
    QPushButton* cmdCancel;
    ListFields* fields = nullptr;     // with fields only

    // Opens the edit dialog of `row` (none for a new row) and refills the list; gives the id of
    // the row saved, none when the edit was cancelled.
    std::optional<core::Id> openEditor(std::optional<core::Id> row);

protected:
    // Esc presses the Close button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdCancel_Click();

    Ui& ui_;
    ListDescription d_;
    QByteArray name_;
    qint16 trapInstanceID = 0;
};

// The edit dialog of one row: `txtName` and the fields of its table, OK and Cancel. A table's
// dialog derives from it and loads and saves its own columns. It is given the row it edits, none
// for a new row, and gives back the id of the row it saved.
class EditDialog : public QDialog {
    Q_OBJECT
public:
    // A table without a name column passes `withName` false: the dialog then has no `txtName`.
    // `nameLength` is the length of the name's column.
    EditDialog(Ui& ui, const QString& objectName, const QString& caption, std::optional<core::Id> row, QWidget* parent,
               bool withName = true, int nameLength = kTextLength);
    ~EditDialog() override;

    QLineEdit* txtName = nullptr;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Loads the row, or the defaults for a new one.
    void prepare();
    void cmdOK_Click();
    // The id of the row that OK saved; none until then, after Cancel, and when the row to edit
    // no longer exists.
    std::optional<core::Id> saved() const { return saved_; }

protected:
    // Lays out the instructions, `txtName` under its label, the table's fields and the buttons.
    void build(const QString& instructions, QList<QPair<QString, QWidget*>> fields);
    // The row's values into the fields; false when the row does not exist.
    virtual bool load(core::Id id) = 0;
    virtual void defaults() = 0;
    // The message when the name is missing.
    virtual QString missingName() const { return {}; }
    // Reads the typed boxes and makes any further check before saving: false keeps the dialog open.
    virtual bool complete() { return true; }
    // Writes the fields: appends a row for none, else updates the row. Gives the row's id.
    virtual core::Id save(std::optional<core::Id> row) = 0;

    Ui& ui_;
    const std::optional<core::Id> row_;

private:
    std::optional<core::Id> saved_;
    // The row to edit was not found when the dialog opened: OK then stores nothing.
    bool missing_ = false;
    QByteArray name_;
    QWidget* first_ = nullptr;
    qint16 trapInstanceID = 0;
};

}  // namespace widgets
