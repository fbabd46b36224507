#include "tours/tour_dialogs.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "store/departures.h"
#include "store/tours.h"
#include "tours/entry.h"
#include "tours/recurrence.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"

#include <QApplication>

namespace tours {

using namespace widgets;
using errors::on;

namespace {
void fixedDialog(QDialog& d, const QString& name, const QString& caption) {
    d.setObjectName(name);
    d.setWindowTitle(caption);
    widgets::fixedFrame(d);
}

QPushButton* okButton() {
    auto* b = button(QObject::tr("OK"), QStringLiteral("cmdOK"));
    b->setMinimumWidth(96);
    return b;
}

QPushButton* cancelButton(QDialog& d) {
    auto* b = button(QObject::tr("&Cancel"), QStringLiteral("cmdCancel"));
    b->setMinimumWidth(96);
    on(b, &QPushButton::clicked, &d, [&d] { d.reject(); });
    return b;
}

QLabel* message(const QString& text) {
    auto* l = instructions(text, QStringLiteral("lblMessage"));
    return l;
}
}  // namespace

TourEditDialog::TourEditDialog(Ui& ui, core::Id tour, QWidget* parent) : QDialog(parent), ui_(ui), tour_(tour) {
    errors::loadNotice("frmTourEdit", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmTourEdit", {}, "Form_Load"};
    fixedDialog(*this, QStringLiteral("frmTourEdit"), tr("Edit Tour Details"));
    lblMessage = message(tr("Please enter your tour details."));
    txtName = widgets::textBox(QStringLiteral("txtName"));
    txtMinPeople = countBox(QStringLiteral("txtMinPeople"), ui.ctx.regional, peopleRange());
    txtMaxPeople = countBox(QStringLiteral("txtMaxPeople"), ui.ctx.regional, peopleRange());
    txtMinPeople->setValue(2);
    txtMaxPeople->setValue(2);
    for (auto* b : {txtMinPeople, txtMaxPeople}) b->setMaximumWidth(80);
    txtNotes = new NotesBox(QStringLiteral("txtNotes"));
    txtNotes->setFixedHeight(90);
    cboChargePer = new ComboBox(QStringLiteral("cboChargePer"));
    txtUnitPrice = priceBox(QStringLiteral("txtUnitPrice"), ui.ctx.regional);
    cboTaxRate = new ComboBox(QStringLiteral("cboTaxRate"));
    cmdOK = okButton();
    cmdCancel = cancelButton(*this);
    setLayout(column({lblMessage,
                      form({{tr("Tour &Name:"), txtName},
                            {tr("&Min People:"), txtMinPeople},
                            {tr("Ma&x People:"), txtMaxPeople},
                            {tr("Tour N&otes:"), txtNotes},
                            {tr("C&harge For Each:"), cboChargePer},
                            {tr("&Unit Price:"), txtUnitPrice},
                            {tr("&Tax Rate:"), cboTaxRate}}),
                      Stretch{}, buttons({cmdOK, cmdCancel})}));
    tabOrder({txtName, txtMinPeople, txtMaxPeople, txtNotes, cboChargePer, txtUnitPrice, cboTaxRate, cmdOK,
                 cmdCancel});
    makeDefault(cmdOK);
    on(cmdOK, &QPushButton::clicked, this, &TourEditDialog::cmdOK_Click);
    load();
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
}

TourEditDialog::~TourEditDialog() { errors::NotifyObjectUnload("frmTourEdit", trapInstanceID); }

void TourEditDialog::load() {
    const auto tour = store::tour(ui_.ctx.db(), tour_);
    if (!tour) {
        ui_.ctx.prompts.tell(tr("Error - unable to find selected tour."), core::Icon::Critical);
        cmdOK->setEnabled(false);
        return;
    }
    const auto& v = tour->values;
    fillChargeBases(*cboChargePer);
    SelectCombo(*cboChargePer, v.chargeForEach);
    if (cboChargePer->currentText() != v.chargeForEach) cboChargePer->select(0);
    txtUnitPrice->setValue(v.unitPrice);
    fillTaxRates(*cboTaxRate, ui_.ctx, false);
    // A tour whose rate has been removed opens with "None" selected.
    SelectCombo_ItemData(*cboTaxRate, tour->taxRateFound.value_or(1));
    txtName->setText(v.name);
    txtMinPeople->setValue(v.minPeople);
    txtMaxPeople->setValue(v.maxPeople);
    txtNotes->setPlainText(v.notes);
}

void TourEditDialog::cmdOK_Click() {
    const errors::Trap trap{"frmTourEdit"};
    auto& prompts = ui_.ctx.prompts;
    if (txtName->text().isEmpty()) {
        prompts.tell(tr("No tour name has been entered. Please enter a tour name to continue."), core::Icon::Critical);
        txtName->setFocus();
        return;
    }
    if (!TypedBox::commitAll({txtMinPeople, txtMaxPeople}, prompts) || !commitPrice(*txtUnitPrice, prompts)) return;
    auto& db = ui_.ctx.db();
    {
        const widgets::WaitCursor wait;
        platform::Transaction change(db);
        store::updateTour(db, tour_,
                          {txtName->text(), txtMinPeople->value(), txtMaxPeople->value(), txtNotes->toPlainText(),
                           cboChargePer->currentText(), txtUnitPrice->value(), cboTaxRate->selectedData(1)});
        change.commit();
    }
    accept();
}

RecurringDeparturesDialog::RecurringDeparturesDialog(Ui& ui, AddTourRecord& record, core::Id tour, QWidget* parent)
    : QDialog(parent), ui_(ui), record_(record), tour_(tour) {
    errors::loadNotice("frmAddManyTourDates", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmAddManyTourDates", {}, "Form_Load"};
    fixedDialog(*this, QStringLiteral("frmAddManyTourDates"), tr("Tour Dates"));
    lblMessage = message(tr("Please enter your tour dates."));
    dtStart = new DatePicker(QStringLiteral("dtStart"), ui.ctx.regional);
    txtDuration = countBox(QStringLiteral("txtDuration"), ui.ctx.regional, durationRange());
    txtRecur = countBox(QStringLiteral("txtRecur"), ui.ctx.regional, recurRange());
    txtDuration->setValue(2);
    txtRecur->setValue(2);
    for (auto* b : {txtDuration, txtRecur}) b->setMaximumWidth(60);
    lstList = new WeekdayList(ui.ctx.regional);
    lstList->setFixedHeight(lstList->sizeHintForRow(0) * 7 + 2 * lstList->frameWidth() + 2);
    dtEnd = new DatePicker(QStringLiteral("dtEnd"), ui.ctx.regional);
    cmdOK = okButton();
    cmdCancel = cancelButton(*this);
    auto* start = new QLabel(tr("&Start Date:"));
    start->setBuddy(dtStart);
    auto* duration = new QLabel(tr("&Duration:"));
    duration->setBuddy(txtDuration);
    auto* recur = new QLabel(tr("&Recur every"));
    recur->setBuddy(txtRecur);
    auto* end = new QLabel(tr("&End by:"));
    end->setBuddy(dtEnd);
    setLayout(column({lblMessage,
                      row({start, dtStart, Space{16}, duration, txtDuration, plainLabel(tr("Days")), Stretch{}}),
                      plainLabel(tr("Then...")),
                      row({recur, txtRecur, plainLabel(tr("week(s) on:")), Stretch{}}),
                      lstList,
                      row({end, dtEnd, Stretch{}}),
                      buttons({cmdOK, cmdCancel})}));
    tabOrder({dtStart, txtDuration, txtRecur, lstList, dtEnd, cmdOK, cmdCancel});
    makeDefault(cmdOK);
    on(cmdOK, &QPushButton::clicked, this, &RecurringDeparturesDialog::cmdOK_Click);
    load();
    setFixedSize(sizeHint().expandedTo(QSize(400, 0)));
}

RecurringDeparturesDialog::~RecurringDeparturesDialog() {
    errors::NotifyObjectUnload("frmAddManyTourDates", trapInstanceID);
}

void RecurringDeparturesDialog::load() {
    const QDate today = ui_.ctx.clock.today();
    const auto recurrence = store::tourRecurrence(ui_.ctx.db(), tour_);
    const store::Recurrence r =
        recurrence.value_or(store::Recurrence{QDateTime(today, QTime(0, 0)), QDateTime(today.addDays(7), QTime(0, 0)), 1, 1, {}});
    dtStart->setValue(r.start.date());
    dtEnd->setValue(r.end.date());
    txtRecur->setValue(r.recurEvery);
    txtDuration->setValue(r.duration);
    lstList->mark(r.weekdays);
    lstList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void RecurringDeparturesDialog::cmdOK_Click() {
    const errors::Trap trap{"frmAddManyTourDates"};
    const auto entry = readRecurrence(ui_.ctx, *dtStart, *dtEnd, *txtRecur, *txtDuration, lstList->marked());
    if (!entry) return;
    // The record takes the recurrence only once its departures are made.
    AddTourRecord s = record_;
    auto& db = ui_.ctx.db();
    const core::Id id = tour_;
    const store::Recurrence r{QDateTime(entry->start, QTime(0, 0)), QDateTime(entry->end, QTime(0, 0)), entry->duration,
                              entry->recurEvery, lstList->marked()};
    platform::Transaction change(db);
    store::storeRecurrence(db, id, r);
    s.WizAdd_TourID = id;
    setRecordRecurrence(s, r);
    if (const auto tour = store::tour(db, id)) {
        s.WizAdd_MaxPeople = tour->values.maxPeople;
        s.WizAdd_MinPeople = tour->values.minPeople;
        s.WizAdd_Notes = tour->values.notes;
        s.WizAdd_UnitPrice = tour->values.unitPrice;
        s.WizAdd_ChargePer = tour->values.chargeForEach;
    } else {
        s.WizAdd_MaxPeople = 1;
        s.WizAdd_MinPeople = 1;
        s.WizAdd_Notes.clear();
        s.WizAdd_UnitPrice = {};
        s.WizAdd_ChargePer.clear();
    }
    // Cancelled, nothing of it stays: the transaction rolls back and the dialog stays open.
    if (!makeDepartures(db, s, windowTitle(), this)) return;
    change.commit();
    record_ = s;
    accept();
}

DepartureDialog::DepartureDialog(Ui& ui, core::Id tour, std::optional<core::Id> departure, QWidget* parent)
    : QDialog(parent), ui_(ui), tour_(tour), departure_(departure) {
    errors::loadNotice("frmAddIndividualTourDate", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmAddIndividualTourDate", {}, "Form_Load"};
    fixedDialog(*this, QStringLiteral("frmAddIndividualTourDate"), tr("Individual Date Details"));
    lblMessage = message(tr("Please enter your tour dates."));
    dtDeparture = new DatePicker(QStringLiteral("dtDeparture"), ui.ctx.regional);
    dtReturn = new DatePicker(QStringLiteral("dtReturn"), ui.ctx.regional);
    cmdOK = okButton();
    cmdCancel = cancelButton(*this);
    setLayout(column({lblMessage, form({{tr("&Departure Date:"), dtDeparture}, {tr("&Return Date:"), dtReturn}}),
                      Stretch{}, buttons({cmdOK, cmdCancel})}));
    tabOrder({dtDeparture, dtReturn, cmdOK, cmdCancel});
    makeDefault(cmdOK);
    on(cmdOK, &QPushButton::clicked, this, &DepartureDialog::cmdOK_Click);
    load();
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

DepartureDialog::~DepartureDialog() { errors::NotifyObjectUnload("frmAddIndividualTourDate", trapInstanceID); }

std::optional<core::Id> DepartureDialog::run() {
    added_.reset();
    ui_.modal.exec(*this);
    return added_;
}

void DepartureDialog::load() {
    const QDate today = ui_.ctx.clock.today();
    dtDeparture->setValue(today);
    dtReturn->setValue(today.addDays(7));
    if (!departure_) return;
    if (const auto dates = store::departureDates(ui_.ctx.db(), *departure_)) {
        dtDeparture->setValue(dates->from.date());
        dtReturn->setValue(dates->to.date());
    }
}

void DepartureDialog::cmdOK_Click() {
    const errors::Trap trap{"frmAddIndividualTourDate"};
    const auto days = readDepartureDays(ui_.ctx.prompts, *dtDeparture, *dtReturn);
    if (!days) return;
    auto& db = ui_.ctx.db();
    if (!departure_) {
        const auto tour = store::tour(db, tour_);
        if (!tour) {
            ui_.ctx.prompts.tell(tr("Unable to find tour parent, can't save."), core::Icon::Critical);
            return;
        }
        const auto& v = tour->values;
        added_ = store::addDeparture(
            db, {QDateTime(days->departure, QTime(0, 0)), QDateTime(days->back, QTime(0, 0)), tour->id, v.notes,
                 v.maxPeople, v.minPeople, false, v.chargeForEach, v.unitPrice, tour->commissionId});
    } else {
        store::moveDeparture(db, *departure_, days->departure, days->back);
    }
    accept();
}

}  // namespace tours
