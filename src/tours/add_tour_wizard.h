#pragma once
// The add-tour wizard: a tour's details, its charges and tax rate (an existing one, none, or a new
// one made on the way), and its first departures, one date or a weekly recurrence. The record is
// the `WizAdd_` part of the module state; nothing is written before the last page.

#include "widgets/date_picker.h"
#include "widgets/selection.h"
#include "widgets/wizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <array>

namespace tours {

class AddTourWizard {
public:
    // The pages stand over `parent`.
    explicit AddTourWizard(widgets::Ui& ui, QWidget* parent = nullptr) : ui_(ui), parent_(parent) {}
    // Runs the wizard modally. Finished: the setting, the new tax rate if any, the tour and its
    // departures are written in one transaction, and `WizAdd_TourID` holds the tour. Cancelled:
    // nothing is written. True when finished.
    bool run();

    static constexpr qint64 kFinished = 7;

private:
    void reset();
    void save();
    std::unique_ptr<widgets::WizardPage> pageFor(qint64 screen);
    widgets::Ui& ui_;
    QWidget* parent_;
};

class TourDetailsPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    explicit TourDetailsPage(widgets::Ui& ui, QWidget* parent = nullptr);
    void load() override;
    QLineEdit* txtName;
    QLineEdit* txtMinPeople;
    QLineEdit* txtMaxPeople;
    QPlainTextEdit* txtNotes;

protected:
    bool store() override;
};

class TourChargesPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    explicit TourChargesPage(widgets::Ui& ui, QWidget* parent = nullptr);
    void load() override;
    widgets::ComboBox* cboChargePer;
    QLineEdit* txtUnitPrice;
    widgets::ComboBox* cboTaxRate;
    QLineEdit* txtTaxName;
    QLineEdit* txtTaxPercentage;
    QLabel* lblTaxName;
    QLabel* lblTaxPercentage;
    QLabel* lblPercent;

protected:
    bool store() override;

private:
    void cboTaxRate_Click();
};

class TourDatesPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    explicit TourDatesPage(widgets::Ui& ui, QWidget* parent = nullptr);
    void load() override;
    std::array<QRadioButton*, 3> optTour;

protected:
    bool store() override;
};

class TourIndividualPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    explicit TourIndividualPage(widgets::Ui& ui, QWidget* parent = nullptr);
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

class TourManyPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    explicit TourManyPage(widgets::Ui& ui, QWidget* parent = nullptr);
    void load() override;
    widgets::DatePicker* dtStart;
    widgets::DatePicker* dtEnd;
    QLineEdit* txtRecur;
    QLineEdit* txtDuration;
    WeekdayList* lstList;

protected:
    bool store() override;
};

class TourCompletePage final : public widgets::WizardPage {
    Q_OBJECT
public:
    explicit TourCompletePage(widgets::Ui& ui, QWidget* parent = nullptr);

protected:
    int backStep() const override;
};

}  // namespace tours
