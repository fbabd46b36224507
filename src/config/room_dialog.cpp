#include "config/room_dialog.h"

#include "core/settings.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "store/commissions.h"
#include "store/tax_rates.h"
#include "widgets/colours.h"
#include "widgets/layout.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>

#include <algorithm>
#include <functional>

namespace config {

using namespace widgets;
using errors::on;

namespace {

// The charge bases in the order of the list, and whether a unit charged so has weekend prices.
// The text is what the unit stores.
struct Basis {
    const char* text;
    bool weekends;
};
constexpr std::array<Basis, 8> kBases{{
    {"Night", true},
    {"Night and Person", true},
    {"Hour", true},
    {"Week", false},
    {"Week and Person", false},
    {"Month", false},
    {"Month and Person", false},
    {"Person", true},
}};

// The unit price box, which tells when the user leaves it with a price in it.
class UnitPriceBox final : public MoneyBox {
public:
    UnitPriceBox(const core::Regional& regional, std::function<void()> left)
        : MoneyBox(QStringLiteral("txtUnitPrice"), regional, Rounding::Price), left_(std::move(left)) {}

protected:
    void focusOutEvent(QFocusEvent* event) override {
        MoneyBox::focusOutEvent(event);
        // Another window taking the focus is not leaving the box.
        if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
        if (read(text()) == Reading::Value) errors::guarded(left_);
    }

private:
    std::function<void()> left_;
};

MoneyBox* seasonalBox(const QString& name, const QString& field, const core::Regional& regional) {
    auto* box = new MoneyBox(name, regional, MoneyBox::Rounding::Price);
    box->setFieldName(field);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QWidget* panel(const QString& name, QLayout* content) {
    auto* w = new QWidget;
    w->setObjectName(name);
    w->setLayout(tight(content));
    return w;
}

}  // namespace

RoomDialog::RoomDialog(Ui& ui, std::optional<core::Id> room, QWidget* parent)
    : QDialog(parent), ui_(ui), room_(room) {
    errors::loadNotice("frmRoomAdd", errors::kKindWindow, trapInstanceID);
    setObjectName(QStringLiteral("frmRoomAdd"));
    widgets::fixedFrame(*this);
    const auto& regional = ui.ctx.regional;

    txtName = widgets::textBox(QStringLiteral("txtName"));
    cboChargePer = new ComboBox(QStringLiteral("cboChargePer"));
    txtUnitPrice = new UnitPriceBox(regional, [this] { txtUnitPrice_LostFocus(); });
    txtUnitPrice->setAlignment(Qt::AlignRight);
    lblShowAdvancedPricing = plainLabel(QString(), QStringLiteral("lblShowAdvancedPricing"));
    showAsLink(lblShowAdvancedPricing);
    // Space toggles the panel from the keyboard.
    lblShowAdvancedPricing->setFocusPolicy(Qt::StrongFocus);
    const char* pictures[] = {":/icons/advanced-pricing-show.svg", ":/icons/advanced-pricing-hide.svg"};
    for (int i = 0; i < 2; ++i) {
        auto* pic = new QLabel;
        pic->setObjectName(QStringLiteral("picShowAdvancedPricing_%1").arg(i));
        setPicture(pic, QIcon(QString::fromLatin1(pictures[i])), QSize(16, 16));
        pic->setFixedSize(16, 16);
        picShowAdvancedPricing[i] = pic;
    }
    for (QWidget* w : {static_cast<QWidget*>(lblShowAdvancedPricing), static_cast<QWidget*>(picShowAdvancedPricing[0]),
                       static_cast<QWidget*>(picShowAdvancedPricing[1])}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }

    txtLowUnitPrice = seasonalBox(QStringLiteral("txtLowUnitPrice"), tr("Low Season Unit Price"), regional);
    txtHighUnitPrice = seasonalBox(QStringLiteral("txtHighUnitPrice"), tr("High Season Unit Price"), regional);
    txtLowWeekendPrice = seasonalBox(QStringLiteral("txtLowWeekendPrice"), tr("Low Season Weekend Price"), regional);
    txtHighWeekendPrice =
        seasonalBox(QStringLiteral("txtHighWeekendPrice"), tr("High Season Weekend Price"), regional);
    auto* seasons = new QGridLayout;
    seasons->addWidget(plainLabel(tr("Low Season"), QStringLiteral("lblLowSeason")), 0, 1, Qt::AlignHCenter);
    seasons->addWidget(plainLabel(tr("High Season"), QStringLiteral("lblHighSeason")), 0, 2, Qt::AlignHCenter);
    auto* unitLabel = plainLabel(tr("Unit Price:"), QStringLiteral("lblSeasonUnitPrice"));
    unitLabel->setBuddy(txtLowUnitPrice);
    auto* weekendLabel = plainLabel(tr("Weekend Price:"), QStringLiteral("lblSeasonWeekendPrice"));
    weekendLabel->setBuddy(txtLowWeekendPrice);
    seasons->addWidget(unitLabel, 1, 0);
    seasons->addWidget(txtLowUnitPrice, 1, 1);
    seasons->addWidget(txtHighUnitPrice, 1, 2);
    seasons->addWidget(weekendLabel, 2, 0);
    seasons->addWidget(txtLowWeekendPrice, 2, 1);
    seasons->addWidget(txtHighWeekendPrice, 2, 2);
    seasons->setColumnMinimumWidth(0, 130);
    picAdvancedPrice = panel(QStringLiteral("picAdvancedPrice"), seasons);

    cboAccount = new ComboBox(QStringLiteral("cboAccount"));
    txtCommissionPercentage = new PercentBox(QStringLiteral("txtCommissionPercentage"), regional);
    txtCommissionPercentage->setAlignment(Qt::AlignRight);
    txtCommissionPercentage->setMaximumWidth(120);
    auto* commission = form({{tr("Commission Account:"), cboAccount}});
    auto* percentLabel = new QLabel(tr("Commission Percentage:"));
    percentLabel->setBuddy(txtCommissionPercentage);
    commission->addRow(percentLabel, tight(row({txtCommissionPercentage, plainLabel(QStringLiteral("%")), Stretch{}})));
    picCommission = panel(QStringLiteral("picCommission"), commission);

    cboTaxRate = new ComboBox(QStringLiteral("cboTaxRate"));
    txtNotes = new widgets::NotesBox(QStringLiteral("txtNotes"));
    txtNotes->setFixedHeight(72);
    cmdOK = button(tr("OK"), QStringLiteral("cmdOK"));
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdOK, cmdCancel}) b->setMinimumWidth(90);
    auto* bottom = form({{tr("Tax Rate:"), cboTaxRate}, {tr("Room Notes:"), txtNotes, QStringLiteral("lblNotes")}});
    lblNotes = qobject_cast<QLabel*>(bottom->labelForField(txtNotes));
    picBot = panel(QStringLiteral("picBot"), column({bottom, Space{6}, buttons({cmdOK, cmdCancel})}));

    auto* top = form({{tr("Room Name:"), txtName, QStringLiteral("lblName")},
                      {tr("Charge For Each:"), cboChargePer},
                      {tr("Unit Price:"), txtUnitPrice}});
    lblName = qobject_cast<QLabel*>(top->labelForField(txtName));
    // The three forms share the width of their labels, so that their boxes line up.
    for (QFormLayout* f : {top, commission, bottom}) f->setLabelAlignment(Qt::AlignLeft);
    for (QLabel* l : {lblName, qobject_cast<QLabel*>(top->labelForField(cboChargePer)),
                      qobject_cast<QLabel*>(top->labelForField(txtUnitPrice)),
                      qobject_cast<QLabel*>(commission->labelForField(cboAccount)), percentLabel,
                      qobject_cast<QLabel*>(bottom->labelForField(cboTaxRate)), lblNotes, unitLabel})
        l->setMinimumWidth(150);

    auto* toggle = row({picShowAdvancedPricing[0], picShowAdvancedPricing[1], lblShowAdvancedPricing, Stretch{}}, 6);
    auto* layout = column({top, toggle, picAdvancedPrice, picCommission, picBot});
    // The dialog's height follows the panels that are shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(layout);
    keepOnScreen(*this);
    makeDefault(cmdOK);
    txtName->setMinimumWidth(260);
    tabOrder({txtName, cboChargePer, txtUnitPrice, lblShowAdvancedPricing, txtLowUnitPrice, txtHighUnitPrice,
              txtLowWeekendPrice, txtHighWeekendPrice, cboAccount, txtCommissionPercentage, cboTaxRate, txtNotes,
              cmdOK, cmdCancel});

    on(cboAccount, &ComboBox::clicked, this, &RoomDialog::cboAccount_Click);
    on(cboChargePer, &ComboBox::clicked, this, &RoomDialog::cboChargePer_Click);
    on(cmdOK, &QPushButton::clicked, this, &RoomDialog::cmdOK_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    Form_Load();
}

RoomDialog::~RoomDialog() { errors::NotifyObjectUnload("frmRoomAdd", trapInstanceID); }

std::array<MoneyBox*, 4> RoomDialog::seasonalBoxes() const {
    return {txtLowUnitPrice, txtHighUnitPrice, txtLowWeekendPrice, txtHighWeekendPrice};
}

void RoomDialog::Form_Load() {
    const errors::Trap trap{"frmRoomAdd", {}, "Form_Load"};
    auto& ctx = ui_.ctx;
    auto& db = ctx.db();
    const QString singular = core::commodityWords(ctx.settings).singular;
    setWindowTitle(singular + tr(" Details"));
    lblName->setText(singular + tr(" Name:"));
    lblNotes->setText(singular + tr(" Notes:"));

    cboAccount->clear();
    cboAccount->addEntry(tr("No Commission"), store::kNoCommission);
    for (const auto& account : store::listedAccounts(db)) cboAccount->addEntry(account.name, account.id);
    picCommission->setVisible(ctx.settings.get(core::setting::EnableCommission));
    for (const Basis& basis : kBases) cboChargePer->addEntry(QString::fromLatin1(basis.text));
    cboTaxRate->clear();
    cboTaxRate->addEntry(tr("n/a"), 1);
    for (const auto& rate : store::listedTaxRates(db))
        cboTaxRate->addEntry(rate.name + QStringLiteral(" (") + ctx.regional.percentage(rate.percentage) +
                                 QStringLiteral("%)"),
                             rate.id);

    if (!room_) {
        SelectCombo_ItemData(*cboTaxRate, 1);
        SelectCombo(*cboChargePer, QString::fromLatin1(kBases[0].text));
        txtUnitPrice->setValue({});
        for (MoneyBox* box : seasonalBoxes()) box->setValue({});
        SelectCombo_ItemData(*cboAccount, store::kNoCommission);
        txtCommissionPercentage->setValue({});
    } else if ((loaded_ = store::room(db, *room_))) {
        txtName->setText(loaded_->name);
        txtNotes->setPlainText(loaded_->notes);
        SelectCombo_ItemData(*cboTaxRate, 1);
        SelectCombo_ItemData(*cboTaxRate, loaded_->taxRateId);
        txtLowUnitPrice->setValue(loaded_->lowUnitPrice);
        txtHighUnitPrice->setValue(loaded_->highUnitPrice);
        txtLowWeekendPrice->setValue(loaded_->lowWeekendPrice);
        txtHighWeekendPrice->setValue(loaded_->highWeekendPrice);
        txtUnitPrice->setValue(loaded_->unitPrice);
        SelectCombo_ItemData(*cboAccount, store::kNoCommission);
        SelectCombo_ItemData(*cboAccount, loaded_->commissionId);
        txtCommissionPercentage->setValue(loaded_->commissionPercentage);
        if (!loaded_->chargeForEach) {
            SelectCombo(*cboChargePer, QString::fromLatin1(kBases[0].text));
        } else {
            // A basis outside the list leaves none chosen.
            cboChargePer->setCurrentIndex(-1);
            SelectCombo(*cboChargePer, *loaded_->chargeForEach);
        }
    } else {
        // A unit that has gone since its list was filled: the dialog opens empty.
        for (ComboBox* combo : {cboTaxRate, cboChargePer, cboAccount}) combo->setCurrentIndex(-1);
        for (TypedBox* box : {static_cast<TypedBox*>(txtUnitPrice), static_cast<TypedBox*>(txtLowUnitPrice),
                              static_cast<TypedBox*>(txtHighUnitPrice), static_cast<TypedBox*>(txtLowWeekendPrice),
                              static_cast<TypedBox*>(txtHighWeekendPrice),
                              static_cast<TypedBox*>(txtCommissionPercentage)})
            box->clear();
    }

    const auto prices = seasonalBoxes();
    const bool alike = std::all_of(prices.begin(), prices.end(),
                                   [&](const MoneyBox* b) { return b->value() == prices[0]->value(); });
    advancedShown_ = true;
    lblShowAdvancedPricing->setText(tr("Hide Advanced Pricing"));
    picShowAdvancedPricing[0]->hide();
    if (!ctx.settings.get(core::setting::AdvancedPricing) && alike) lblShowAdvancedPricing_Click();
    ResizeForm();
}

void RoomDialog::lblShowAdvancedPricing_Click() {
    const errors::Trap trap{"frmRoomAdd", {}, "lblShowAdvancedPricing_Click"};
    advancedShown_ = !advancedShown_;
    lblShowAdvancedPricing->setText(advancedShown_ ? tr("Hide Advanced Pricing") : tr("Show Advanced Pricing"));
    picShowAdvancedPricing[0]->setVisible(!advancedShown_);
    picShowAdvancedPricing[1]->setVisible(advancedShown_);
    picAdvancedPrice->setVisible(advancedShown_);
    ResizeForm();
}

void RoomDialog::ResizeForm() {
    const errors::Trap trap{"frmRoomAdd", {}, "ResizeForm"};
    layout()->activate();
    adjustSize();
}

void RoomDialog::cboAccount_Click() {
    txtCommissionPercentage->setEnabled(cboAccount->selectedData() != store::kNoCommission);
}

void RoomDialog::cboChargePer_Click() {
    const errors::Trap trap{"frmRoomAdd", {}, "cboChargePer_Click"};
    const int chosen = cboChargePer->currentIndex();
    if (chosen < 0) return;
    for (const Basis& basis : kBases) {
        if (cboChargePer->itemText(chosen) != QLatin1String(basis.text)) continue;
        txtLowWeekendPrice->setEnabled(basis.weekends);
        txtHighWeekendPrice->setEnabled(basis.weekends);
        return;
    }
}

void RoomDialog::txtUnitPrice_LostFocus() {
    const core::Money unit = txtUnitPrice->value();
    const auto prices = seasonalBoxes();
    for (MoneyBox* box : prices)
        if (box->value() == core::Money{}) box->setValue(unit);
    const bool alike = std::all_of(prices.begin(), prices.end(),
                                   [&](const MoneyBox* b) { return b->value() == prices[0]->value(); });
    if (alike)
        for (MoneyBox* box : prices) box->setValue(unit);
}

void RoomDialog::cmdOK_Click() {
    const errors::Trap trap{"frmRoomAdd", {}, "cmdOK_Click"};
    auto& ctx = ui_.ctx;
    if (txtName->text().isEmpty()) {
        const QString singular = core::commodityWords(ctx.settings).singular;
        ctx.prompts.tell(tr("No ") + singular + tr(" name has been entered. Please enter a ") + singular +
                             tr(" name to continue."),
                         core::Icon::Critical);
        txtName->setFocus();
        return;
    }
    // Enter from the unit price box saves what leaving it would have shown.
    const bool inUnitPrice = txtUnitPrice->hasFocus();
    if (!txtUnitPrice->commit(ctx.prompts)) return;
    if (inUnitPrice) txtUnitPrice_LostFocus();
    // An empty percentage is none.
    if (txtCommissionPercentage->text().trimmed().isEmpty()) txtCommissionPercentage->setValue({});
    if (!TypedBox::commitAll({txtLowUnitPrice, txtHighUnitPrice, txtLowWeekendPrice, txtHighWeekendPrice,
                              txtCommissionPercentage},
                             ctx.prompts))
        return;
    ctx.settings.set(core::setting::AdvancedPricing, advancedShown_);

    store::Room r;
    r.name = txtName->text();
    r.notes = txtNotes->toPlainText();
    r.unitPrice = txtUnitPrice->value();
    r.lowUnitPrice = txtLowUnitPrice->value();
    r.highUnitPrice = txtHighUnitPrice->value();
    r.lowWeekendPrice = txtLowWeekendPrice->value();
    r.highWeekendPrice = txtHighWeekendPrice->value();
    // With no basis chosen (one stored outside the list) the unit keeps the basis it had.
    if (cboChargePer->currentIndex() >= 0)
        r.chargeForEach = cboChargePer->currentText();
    else if (loaded_)
        r.chargeForEach = loaded_->chargeForEach;
    r.taxRateId = cboTaxRate->selectedData(loaded_ ? loaded_->taxRateId : 1);
    r.commissionId = cboAccount->selectedData(store::kNoCommission);
    r.commissionPercentage = txtCommissionPercentage->value();
    auto& db = ctx.db();
    if (!room_) {
        saved_ = store::addRoom(db, r);
    } else {
        r.id = *room_;
        if (store::updateRoom(db, r))
            saved_ = room_;
        else
            ctx.prompts.tell(tr("Record not found."), core::Icon::Critical);
    }
    accept();
}

bool RoomDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool toggle =
        (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
        (event->type() == QEvent::KeyPress && watched == lblShowAdvancedPricing &&
         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
    if (toggle) {
        errors::guarded([this] { lblShowAdvancedPricing_Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<core::Id> showRoomDialog(Ui& ui, QWidget* parent, std::optional<core::Id> room) {
    RoomDialog dialog(ui, room, parent);
    ui.modal.exec(dialog);
    return dialog.savedRoom();
}

}  // namespace config
