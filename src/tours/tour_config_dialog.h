#pragma once
// "Configure Tours": every tour, the departures ("tour dates") of the one selected, and the
// commands that add, change and remove them.

#include "tours/add_tour_record.h"
#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <vector>

namespace tours {

class TourConfigDialog : public QDialog {
    Q_OBJECT
public:
    // `record` is the add-tour wizard's, which Add Tour and Add Many fill.
    TourConfigDialog(widgets::Ui& ui, AddTourRecord& record, QWidget* parent = nullptr);
    ~TourConfigDialog() override;

    // Refills the tour list and selects the tour `SelectID`; -1 selects none.
    void Setup(core::Id SelectID);
    void EnableDisableTourDateBit();
    void InitHeaders();
    // Lists the selected tour's departures with `SelectID`'s row current; otherwise the latest.
    void RefreshTourInstances(core::Id SelectID);

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdAddDate_Click();
    void cmdAddManyDates_Click();
    void cmdEditDate_Click();
    void cmdRemoveDate_Click();
    // The bookings that removing departures took with them while the dialog was open.
    const std::vector<core::Id>& removedBookings() const { return removedBookings_; }

    QLabel* Picture1;
    QLabel* Label1_2;
    QLabel* Label1_9;
    QLabel* Label1_0;
    widgets::ListBox* lstTours;
    widgets::Grid* gTourDates;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdRemove;
    QPushButton* cmdAddDate;
    QPushButton* cmdAddManyDates;
    QPushButton* cmdEditDate;
    QPushButton* cmdRemoveDate;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<core::Id> selectedTour() const;
    // The selected tour; the message `noTour`, and none, without one.
    std::optional<core::Id> tourToConfigure(void (TourConfigDialog::*noTour)());
    void noTourMessage();
    void noCommodityMessage();
    void noDateMessage();
    // The selected departure and its tour; the message of what is missing, and none, otherwise.
    struct DateAndTour {
        core::Id departure;
        core::Id tour;
    };
    std::optional<DateAndTour> selectedDateAndTour();
    widgets::Ui& ui_;
    AddTourRecord& record_;
    std::vector<core::Id> removedBookings_;
    qint16 trapInstanceID = 0;
};

}  // namespace tours
