#pragma once
// The dialogs that the tour configuration opens: a tour's details, a weekly recurrence of new
// departures, and one departure's dates.

#include "tours/add_tour_record.h"
#include "tours/add_tour_wizard.h"
#include "tours/entry.h"
#include "widgets/date_picker.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include "widgets/notes_box.h"
#include <QPushButton>

#include <optional>

namespace tours {

// "Edit Tour Details": the tour `tour`. OK writes the tour and hands its capacity, price, charge
// basis and notes to all its departures, in one transaction.
class TourEditDialog : public QDialog {
    Q_OBJECT
public:
    TourEditDialog(widgets::Ui& ui, core::Id tour, QWidget* parent = nullptr);
    ~TourEditDialog() override;
    void cmdOK_Click();

    QLabel* lblMessage;
    QLineEdit* txtName;
    widgets::WholeBox* txtMinPeople;
    widgets::WholeBox* txtMaxPeople;
    widgets::NotesBox* txtNotes;
    widgets::ComboBox* cboChargePer;
    widgets::MoneyBox* txtUnitPrice;
    widgets::ComboBox* cboTaxRate;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void load();
    widgets::Ui& ui_;
    const core::Id tour_;
    qint16 trapInstanceID = 0;
};

// "Tour Dates": a weekly recurrence of new departures for the tour `tour`. OK keeps the
// recurrence on the tour, fills the add-tour record with it and the tour's values, and
// generates the departures from the record, in one transaction.
class RecurringDeparturesDialog : public QDialog {
    Q_OBJECT
public:
    RecurringDeparturesDialog(widgets::Ui& ui, AddTourRecord& record, core::Id tour, QWidget* parent = nullptr);
    ~RecurringDeparturesDialog() override;
    void cmdOK_Click();

    QLabel* lblMessage;
    widgets::DatePicker* dtStart;
    widgets::WholeBox* txtDuration;
    widgets::WholeBox* txtRecur;
    WeekdayList* lstList;
    widgets::DatePicker* dtEnd;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void load();
    widgets::Ui& ui_;
    AddTourRecord& record_;
    const core::Id tour_;
    qint16 trapInstanceID = 0;
};

// "Individual Date Details": adds a departure to the tour `tour`, or, given `departure`, moves
// that departure to other days.
class DepartureDialog : public QDialog {
    Q_OBJECT
public:
    DepartureDialog(widgets::Ui& ui, core::Id tour, std::optional<core::Id> departure = std::nullopt,
                    QWidget* parent = nullptr);
    ~DepartureDialog() override;
    // Shows the dialog modally; the new departure when it added one.
    std::optional<core::Id> run();
    void cmdOK_Click();

    QLabel* lblMessage;
    widgets::DatePicker* dtDeparture;
    widgets::DatePicker* dtReturn;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void load();
    widgets::Ui& ui_;
    const core::Id tour_;
    const std::optional<core::Id> departure_;
    std::optional<core::Id> added_;
    qint16 trapInstanceID = 0;
};

}  // namespace tours
