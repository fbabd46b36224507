#pragma once
// The dialogs that the tour configuration opens: a tour's details, a weekly recurrence of new
// departures, and one departure's dates.

#include "tours/add_tour_wizard.h"
#include "widgets/date_picker.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tours {

// "Edit Tour Details": the tour of `giTourConfigID`. OK writes the tour and hands its capacity,
// price, charge basis and notes to all its departures, in one transaction.
class TourEditDialog : public QDialog {
    Q_OBJECT
public:
    TourEditDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~TourEditDialog() override;
    void cmdOK_Click();

    QLabel* lblMessage;
    QLineEdit* txtName;
    QLineEdit* txtMinPeople;
    QLineEdit* txtMaxPeople;
    QPlainTextEdit* txtNotes;
    widgets::ComboBox* cboChargePer;
    QLineEdit* txtUnitPrice;
    widgets::ComboBox* cboTaxRate;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void load();
    widgets::Ui& ui_;
    qint16 trapInstanceID = 0;
};

// "Tour Dates": a weekly recurrence of new departures for the tour of `giDateConfigID`. OK keeps
// the recurrence on the tour, fills the add-tour record with it and the tour's values, and
// generates the departures, in one transaction.
class RecurringDeparturesDialog : public QDialog {
    Q_OBJECT
public:
    RecurringDeparturesDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~RecurringDeparturesDialog() override;
    void cmdOK_Click();

    QLabel* lblMessage;
    widgets::DatePicker* dtStart;
    QLineEdit* txtDuration;
    QLineEdit* txtRecur;
    WeekdayList* lstList;
    widgets::DatePicker* dtEnd;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void load();
    widgets::Ui& ui_;
    qint16 trapInstanceID = 0;
};

// "Individual Date Details": adds a departure to the tour of `giTourConfigID` when
// `giDateConfigID` is -1 (and leaves the new id there), or moves the departure it names.
class DepartureDialog : public QDialog {
    Q_OBJECT
public:
    DepartureDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~DepartureDialog() override;
    void cmdOK_Click();

    QLabel* lblMessage;
    widgets::DatePicker* dtDeparture;
    widgets::DatePicker* dtReturn;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void load();
    widgets::Ui& ui_;
    qint16 trapInstanceID = 0;
};

}  // namespace tours
