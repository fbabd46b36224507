#pragma once
// The add-tour wizard: a tour's details, its charges and tax rate (an existing one, none, or a new
// one made on the way), and its first departures, one date or a weekly recurrence. The pages show
// and store the wizard's record; nothing is written before the last page.

#include "tours/add_tour_record.h"
#include "tours/entry.h"
#include "widgets/date_picker.h"
#include "widgets/selection.h"
#include "widgets/wizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include "widgets/notes_box.h"
#include <QRadioButton>

#include <array>
#include <optional>

namespace tours {

class AddTourWizard {
public:
    // The pages show and store `record` and stand over `parent`. The charges page shows the rates
    // among `offered` with the names and percentages given there (taxes entered and not yet
    // stored), and a new rate equal to one of them is that rate, not a second row.
    AddTourWizard(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr,
                  std::vector<store::TaxRate> offered = {})
        : ui_(ui), record_(record), parent_(parent), offered_(std::move(offered)) {}
    // Runs the wizard modally. Finished: the setting, the new tax rate if any, the tour and its
    // departures are written in one transaction, and the new tour is given (and kept in the
    // record's `WizAdd_TourID`). Cancelled: nothing is written and none is given.
    std::optional<core::Id> run();

    static constexpr qint64 kFinished = 7;

private:
    void reset();
    // Stores the tour with its departures in one transaction; false when the user cancelled the
    // making of the departures, and nothing is stored.
    bool save();
    std::unique_ptr<widgets::WizardPage> pageFor(qint64 screen);
    widgets::Ui& ui_;
    AddTourRecord& record_;
    QWidget* parent_;
    std::vector<store::TaxRate> offered_;
};

// A page of the wizard over its record.
class AddTourPage : public widgets::WizardPage {
    Q_OBJECT
public:
    AddTourPage(widgets::Ui& ui, AddTourRecord& record, const QString& objectName, const QString& caption,
                QWidget* parent);

protected:
    AddTourRecord& record_;
};

class TourDetailsPage final : public AddTourPage {
    Q_OBJECT
public:
    TourDetailsPage(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr);
    void load() override;
    QLineEdit* txtName;
    widgets::WholeBox* txtMinPeople;
    widgets::WholeBox* txtMaxPeople;
    widgets::NotesBox* txtNotes;

protected:
    bool store() override;
};

class TourChargesPage final : public AddTourPage {
    Q_OBJECT
public:
    TourChargesPage(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr,
                    std::vector<store::TaxRate> offered = {});
    void load() override;
    widgets::ComboBox* cboChargePer;
    widgets::MoneyBox* txtUnitPrice;
    widgets::ComboBox* cboTaxRate;
    QLineEdit* txtTaxName;
    widgets::PercentBox* txtTaxPercentage;
    QLabel* lblTaxName;
    QLabel* lblTaxPercentage;
    QLabel* lblPercent;

protected:
    bool store() override;

private:
    void cboTaxRate_Click();
    std::vector<store::TaxRate> offered_;
};

class TourDatesPage final : public AddTourPage {
    Q_OBJECT
public:
    TourDatesPage(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr);
    void load() override;
    std::array<QRadioButton*, 3> optTour;

protected:
    bool store() override;
};

class TourIndividualPage final : public AddTourPage {
    Q_OBJECT
public:
    TourIndividualPage(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr);
    void load() override;
    widgets::DatePicker* dtDeparture;
    widgets::DatePicker* dtReturn;

protected:
    bool store() override;
};

// The seven weekdays from Monday, any number of them marked.
class WeekdayList : public QListWidget {
    Q_OBJECT
public:
    WeekdayList(const core::Regional& regional, QWidget* parent = nullptr);
    std::array<bool, 7> marked() const;
    void mark(const std::array<bool, 7>& days);
};

class TourManyPage final : public AddTourPage {
    Q_OBJECT
public:
    TourManyPage(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr);
    void load() override;
    widgets::DatePicker* dtStart;
    widgets::DatePicker* dtEnd;
    widgets::WholeBox* txtRecur;
    widgets::WholeBox* txtDuration;
    WeekdayList* lstList;

protected:
    bool store() override;
};

class TourCompletePage final : public AddTourPage {
    Q_OBJECT
public:
    TourCompletePage(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr);

protected:
    int backStep() const override;
};

}  // namespace tours
