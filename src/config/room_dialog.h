#pragma once
// The details of one bookable unit of table `room`: its name, charge basis and prices, four
// seasonal prices on a panel that folds away, a commission account with its percentage (shown
// while commissions are in use), its tax rate and notes. The captions use the word for what is
// booked.

#include "store/rooms.h"
#include "tours/entry.h"
#include "widgets/selection.h"
#include "widgets/typed_boxes.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <optional>

namespace config {

class RoomDialog final : public QDialog {
    Q_OBJECT
public:
    // Edits `room`, or adds a unit when none is given.
    RoomDialog(widgets::Ui& ui, std::optional<core::Id> room, QWidget* parent = nullptr);
    ~RoomDialog() override;
    // The unit that OK added or changed; none after Cancel, or when the unit edited had gone.
    std::optional<core::Id> savedRoom() const { return saved_; }

    QLabel* lblName;
    QLineEdit* txtName;
    widgets::ComboBox* cboChargePer;
    widgets::MoneyBox* txtUnitPrice;
    QLabel* lblShowAdvancedPricing;
    std::array<QLabel*, 2> picShowAdvancedPricing;
    QWidget* picAdvancedPrice;
    widgets::MoneyBox* txtLowUnitPrice;
    widgets::MoneyBox* txtHighUnitPrice;
    widgets::MoneyBox* txtLowWeekendPrice;
    widgets::MoneyBox* txtHighWeekendPrice;
    QWidget* picCommission;
    widgets::ComboBox* cboAccount;
    widgets::PercentBox* txtCommissionPercentage;
    QWidget* picBot;
    widgets::ComboBox* cboTaxRate;
    QLabel* lblNotes;
    widgets::NotesBox* txtNotes;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Whether the seasonal prices are shown.
    bool advancedShown() const { return advancedShown_; }

    // Stacks the panels that are shown and fits the dialog's height to them.
    void ResizeForm();
    void cmdOK_Click();
    void cboAccount_Click();
    void cboChargePer_Click();
    void lblShowAdvancedPricing_Click();
    // Seasonal prices never set, or all alike, follow the unit price.
    void txtUnitPrice_LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    std::array<widgets::MoneyBox*, 4> seasonalBoxes() const;
    widgets::Ui& ui_;
    std::optional<core::Id> room_;
    std::optional<store::Room> loaded_;
    std::optional<core::Id> saved_;
    bool advancedShown_ = true;
    qint16 trapInstanceID = 0;
};

// Shows the dialog for `room` (none for a new unit) and gives the unit that was saved.
std::optional<core::Id> showRoomDialog(widgets::Ui& ui, QWidget* parent, std::optional<core::Id> room);

}  // namespace config
