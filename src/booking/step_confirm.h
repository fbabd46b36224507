#pragma once
// Step 3 of the booking view: the booking as stored, read only, with its money by the one rule.

#include "widgets/ui.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <map>

namespace booking {

class ConfirmStep : public QWidget {
    Q_OBJECT
public:
    explicit ConfirmStep(widgets::Ui& ui, QWidget* parent = nullptr);

    // Fills the labels from the database; the notes of the booking are handed back.
    void fill(QString& notes);
    // Opens a new mail message to the address in `email`, when it is one plain address.
    static void openMail(widgets::Ui& ui, const QString& email);

    QLabel* lblConfirmDates;
    QLabel* lblConfirmContact;
    QLabel* lblEmail;
    QLabel* lblConfirmAdultsChildren;
    std::map<int, QLabel*> lblConfirm;  // members 0 and 2 to 11
    QLabel* lblSalesTaxName_1;
    QLabel* lblSalesTaxName2_1;
    QPushButton* cmdConfirmation;

signals:
    void emailClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::Ui& ui_;
};

// The "Email" label drawn as a link.
QLabel* emailLink(QObject* filterOwner);

}  // namespace booking
