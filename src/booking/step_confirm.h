#pragma once
// Step 3 of the booking view: the booking as stored, read only, with its money by the one rule.

#include "booking/confirmation_labels.h"
#include "booking/booking_in_progress.h"
#include "widgets/ui.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>


namespace booking {

class ConfirmStep : public QWidget {
    Q_OBJECT
public:
    ConfirmStep(widgets::Ui& ui, Progress& progress, QWidget* parent = nullptr);

    // Fills the labels from the database; the notes of the booking are handed back.
    void fill(QString& notes);
    QLabel* lblConfirmDates;
    ConfirmationLabels labels{{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, this};
    QPushButton* cmdConfirmation;

signals:
    void emailClicked();
    // "Print Confirmation" of the booking, which the documents print.
    void printConfirmation(core::Id booking);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::Ui& ui_;
    Progress& progress_;
};

}  // namespace booking
