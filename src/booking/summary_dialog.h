#pragma once
// "Reservation Summary": one booking at a glance. It writes nothing: it answers whether the
// booking it was given is to be edited or cancelled, and its opener acts on the answer.

#include "booking/confirmation_labels.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include "widgets/notes_box.h"
#include <QPushButton>


namespace booking {

enum class SummaryAnswer {
    Closed,  // closed without a choice: Close, Esc or the close box
    Edit,    // "Edit Booking"
    Cancel,  // "Cancel Booking", confirmed; the booking still exists until the opener cancels it
};

class SummaryDialog : public QDialog {
    Q_OBJECT
public:
    SummaryDialog(widgets::Ui& ui, core::Id booking, QWidget* parent = nullptr);
    SummaryAnswer answer() const { return answer_; }

    ConfirmationLabels labels{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, this};
    widgets::NotesBox* txtBookingNotes;
    QPushButton* cmdEdit;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;
    QString sEmail;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    widgets::Ui& ui_;
    const core::Id booking_;
    SummaryAnswer answer_ = SummaryAnswer::Closed;
};

// Shows the summary of `booking` and gives its answer.
SummaryAnswer showSummary(widgets::Ui& ui, core::Id booking, QWidget* parent);

}  // namespace booking
