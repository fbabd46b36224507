#pragma once
// "Manifest": the bookings of one departure, with the total of guests. From it the operator adds
// a reservation to the departure, cancels one, looks at a booking's summary (and from there edits
// it), and prints the departure's manifest and a booking's receipt.

#include "booking/booking_in_progress.h"
#include "widgets/grid.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace documents {

// How the manifest ended.
enum class ManifestAnswer {
    Closed,          // "Close", Escape or the window's close box
    EditBooking,     // "Edit Booking" in a booking's summary
    AddReservation,  // a new booking on this departure
};
struct ManifestOutcome {
    ManifestAnswer answer = ManifestAnswer::Closed;
    core::Id booking = 0;  // the booking to edit
};

class ManifestDialog : public QDialog {
    Q_OBJECT
public:
    // The manifest of `departure`. A booking that it cancels is let go by `inProgress` (the
    // booking view) when that holds it.
    ManifestDialog(widgets::Ui& ui, core::Id departure, booking::BookingInProgress* inProgress,
                   QWidget* parent = nullptr);
    ~ManifestDialog() override;

    ManifestOutcome outcome() const { return outcome_; }

    // Lists the departure's bookings and selects the first.
    void RefreshManifest();
    void InitHeader();
    void cmdAddReservation_Click();
    void cmdSimpleCalCancel_Click();
    void cmdSimpleCalShowSummary_Click();
    void cmdPrintManifest_Click();
    void cmdPrintReceipt_Click();

    QLabel* lblInstructions;
    widgets::Grid* gManifest;
    std::array<QLabel*, 1> lblLabels{};
    QLabel* lblTotal;
    QPushButton* cmdAddReservation;
    QPushButton* cmdSimpleCalCancel;
    QPushButton* cmdViewDetails;
    QPushButton* cmdPrintReceipt;
    QPushButton* cmdSimpleCalShowSummary;
    QPushButton* cmdPrintManifest;
    QPushButton* cmdCancel;

private:
    // The booking of the selected row; none (after the message) when no booking is selected.
    std::optional<core::Id> selectedBooking();
    void cancel(core::Id booking);
    widgets::Ui& ui_;
    const core::Id departure_;
    booking::BookingInProgress* inProgress_;
    ManifestOutcome outcome_;
    qint16 trapInstanceID = 0;
};

// Shows the manifest of `departure` and gives how it ended.
ManifestOutcome showManifest(widgets::Ui& ui, core::Id departure, booking::BookingInProgress* inProgress,
                             QWidget* parent);

}  // namespace documents
