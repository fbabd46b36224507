#pragma once
// "Reservation Summary": one booking at a glance. It writes nothing: it answers in
// giSummaryReturnCode (1 edit, 2 cancel confirmed, -1 closed) for the booking in
// giSummaryReservationID, and its opener acts on the answer.

#include "booking/confirmation_labels.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>


namespace booking {

class SummaryDialog : public QDialog {
    Q_OBJECT
public:
    SummaryDialog(widgets::Ui& ui, QWidget* parent = nullptr);

    ConfirmationLabels labels{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, this};
    QPlainTextEdit* txtBookingNotes;
    QPushButton* cmdEdit;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;
    QString sEmail;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    widgets::Ui& ui_;
};

// Sets the id and the preset answer, shows the summary and gives its answer.
qint64 showSummary(widgets::Ui& ui, core::Id booking, QWidget* parent);

}  // namespace booking
