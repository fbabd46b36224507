#include "tours/add_tour_wizard.h"

#include "errors/guard.h"
#include "store/departures.h"
#include "store/tax_rates.h"
#include "store/tours.h"
#include "tours/entry.h"
#include "tours/recurrence.h"
#include "widgets/layout.h"

#include <algorithm>

namespace tours {

using namespace widgets;
using errors::on;

namespace {
// Takes every message without showing it: for a box whose entry is not used.
class Unseen final : public core::Prompter {
public:
    core::Answer ask(const QString&, core::Buttons, core::Icon, const QString&) override { return core::Answer::Ok; }
};
}  // namespace

std::optional<core::Id> AddTourWizard::run() {
    const errors::Trap trap{"frmMain", {}, "AddTourWizard"};
    reset();
    if (!runWizard(ui_, {record_.WizAdd_Screen, record_.WizAdd_Cancel}, kFinished,
                   [this](qint64 screen) { return pageFor(screen); }))
        return std::nullopt;
    if (!save()) return std::nullopt;
    return record_.WizAdd_TourID;
}

void AddTourWizard::reset() {
    auto& r = record_;
    const auto& clock = ui_.ctx.clock;
    r.WizAdd_Cancel = false;
    r.WizAdd_Screen = 1;
    r.WizAdd_ShowWelcome = ui_.ctx.settings.get(core::setting::ShowWizAddWelcome);
    if (!r.WizAdd_ShowWelcome) r.WizAdd_Screen = 2;
    r.WizAdd_TourDates = 0;
    r.WizAdd_Name.clear();
    r.WizAdd_MinPeople = 1;
    r.WizAdd_MaxPeople = 10;
    r.WizAdd_Notes.clear();
    r.WizAdd_ChargePer = QStringLiteral("Per Tour");
    r.WizAdd_UnitPrice = {};
    r.WizAdd_TaxRateID = 1;
    r.WizAdd_TaxName.clear();
    r.WizAdd_TaxPercentage = {};
    r.WizAdd_Individual_Departure = clock.now();
    r.WizAdd_Individual_Return = clock.now().addDays(7);
    setRecordRecurrence(r, {clock.now(), clock.now().addDays(7), 1, 1, {}});
}

std::unique_ptr<WizardPage> AddTourWizard::pageFor(qint64 screen) {
    auto& r = record_;
    switch (screen) {
        case 1:
            return std::make_unique<WelcomePage>(
                ui_, WizardFlow{r.WizAdd_Screen, r.WizAdd_Cancel}, r.WizAdd_ShowWelcome,
                QStringLiteral("frmWizAdd_Welcome"), QObject::tr("Add Tour Wizard"),
                QObject::tr("Welcome to the Add Tour Wizard"),
                QObject::tr("Using this wizard you can add a new tour.") + QStringLiteral("\n\n") +
                    QObject::tr("To continue, click Next."),
                parent_);
        case 2: return std::make_unique<TourDetailsPage>(ui_, r, parent_);
        case 3: return std::make_unique<TourChargesPage>(ui_, r, parent_, offered_);
        case 4: return std::make_unique<TourDatesPage>(ui_, r, parent_);
        case 5:
            if (r.WizAdd_TourDates == 1) return std::make_unique<TourIndividualPage>(ui_, r, parent_);
            if (r.WizAdd_TourDates == 2) return std::make_unique<TourManyPage>(ui_, r, parent_);
            r.WizAdd_Screen = 6;
            return nullptr;
        default: return std::make_unique<TourCompletePage>(ui_, r, parent_);
    }
}

bool AddTourWizard::save() {
    // The record takes the new tour only once it is stored.
    AddTourRecord r = record_;
    auto& db = ui_.ctx.db();
    platform::Transaction change(db);
    if (r.WizAdd_TaxRateID == -1) {
        // A rate that was offered under the same name and percentage is used, not made again.
        const auto same = std::find_if(offered_.begin(), offered_.end(), [&r](const store::TaxRate& rate) {
            return rate.name == r.WizAdd_TaxName && rate.percentage == r.WizAdd_TaxPercentage;
        });
        r.WizAdd_TaxRateID = same != offered_.end() && store::taxRate(db, same->id)
                                 ? same->id
                                 : store::addTaxRate(db, r.WizAdd_TaxName, r.WizAdd_TaxPercentage);
    }
    const store::TourValues values{r.WizAdd_Name,     r.WizAdd_MinPeople, r.WizAdd_MaxPeople, r.WizAdd_Notes,
                                   r.WizAdd_ChargePer, r.WizAdd_UnitPrice, r.WizAdd_TaxRateID};
    const bool many = r.WizAdd_TourDates == 2;
    const core::Id tour = store::addTour(db, values, many ? std::optional(recordRecurrence(r)) : std::nullopt);
    if (r.WizAdd_TourDates == 1) {
        AddTourInstance(db, {r.WizAdd_Individual_Departure, r.WizAdd_Individual_Return, tour, r.WizAdd_Notes,
                             r.WizAdd_MaxPeople, r.WizAdd_MinPeople, false, r.WizAdd_ChargePer, r.WizAdd_UnitPrice});
    }
    r.WizAdd_TourID = tour;
    // Cancelled while its departures are made, the wizard stores nothing, as its own Cancel.
    if (many && !makeDepartures(db, r, QObject::tr("Add Tour Wizard"), parent_)) return false;
    change.commit();
    record_ = r;
    ui_.ctx.settings.set(core::setting::ShowWizAddWelcome, r.WizAdd_ShowWelcome);
    return true;
}

AddTourPage::AddTourPage(Ui& ui, AddTourRecord& record, const QString& objectName, const QString& caption,
                         QWidget* parent)
    : WizardPage(ui, {record.WizAdd_Screen, record.WizAdd_Cancel}, objectName, caption, parent), record_(record) {}

TourDetailsPage::TourDetailsPage(Ui& ui, AddTourRecord& record, QWidget* parent)
    : AddTourPage(ui, record, QStringLiteral("frmWizAdd_Details"), tr("Enter your tour details"), parent) {
    txtName = widgets::textBox(QStringLiteral("txtName"));
    txtMinPeople = countBox(QStringLiteral("txtMinPeople"), ui.ctx.regional, peopleRange());
    txtMaxPeople = countBox(QStringLiteral("txtMaxPeople"), ui.ctx.regional, peopleRange());
    txtNotes = new NotesBox(QStringLiteral("txtNotes"));
    for (auto* b : {txtMinPeople, txtMaxPeople}) b->setMaximumWidth(80);
    build(tr("Please enter your tour details."), form({{tr("Tour N&ame:"), txtName},
                                                       {tr("&Min People:"), txtMinPeople},
                                                       {tr("Ma&x People:"), txtMaxPeople},
                                                       {tr("Tour N&otes:"), txtNotes}}));
}

void TourDetailsPage::load() {
    txtName->setText(record_.WizAdd_Name);
    txtMinPeople->setValue(record_.WizAdd_MinPeople);
    txtMaxPeople->setValue(record_.WizAdd_MaxPeople);
    txtNotes->setPlainText(record_.WizAdd_Notes);
    txtName->setFocus();
}

bool TourDetailsPage::store() {
    auto& prompts = ui_.ctx.prompts;
    if (txtName->text().isEmpty()) {
        prompts.tell(tr("No tour name has been entered. Please enter a tour name to continue."), core::Icon::Critical);
        txtName->setFocus();
        return false;
    }
    if (!TypedBox::commitAll({txtMinPeople, txtMaxPeople}, prompts)) return false;
    record_.WizAdd_Name = txtName->text();
    record_.WizAdd_MinPeople = txtMinPeople->value();
    record_.WizAdd_MaxPeople = txtMaxPeople->value();
    record_.WizAdd_Notes = txtNotes->toPlainText();
    return true;
}

TourChargesPage::TourChargesPage(Ui& ui, AddTourRecord& record, QWidget* parent, std::vector<store::TaxRate> offered)
    : AddTourPage(ui, record, QStringLiteral("frmWizAdd_Charges"), tr("Tour charges"), parent),
      offered_(std::move(offered)) {
    cboChargePer = new ComboBox(QStringLiteral("cboChargePer"));
    txtUnitPrice = priceBox(QStringLiteral("txtUnitPrice"), ui.ctx.regional);
    cboTaxRate = new ComboBox(QStringLiteral("cboTaxRate"));
    txtTaxName = widgets::textBox(QStringLiteral("txtTaxName"));
    txtTaxPercentage = new PercentBox(QStringLiteral("txtTaxPercentage"), ui.ctx.regional);
    txtTaxPercentage->setNoValueMessage(
        tr("The percentage entered is not a number. Please enter a tax percentage to continue."));
    txtTaxPercentage->setMaximumWidth(80);
    lblPercent = plainLabel(QStringLiteral("%"), QStringLiteral("lblPercent"));
    auto* fields = form({{tr("C&harge For Each:"), cboChargePer},
                         {tr("&Unit Price:"), txtUnitPrice},
                         {tr("&Tax Rate:"), cboTaxRate},
                         {tr("Tax N&ame:"), txtTaxName, QStringLiteral("lblTaxName")}});
    auto* percentage = new QWidget;
    percentage->setLayout(tight(row({txtTaxPercentage, lblPercent, Stretch{}})));
    lblTaxPercentage = new QLabel(tr("Tax &Percentage:"));
    lblTaxPercentage->setObjectName(QStringLiteral("lblTaxPercentage"));
    lblTaxPercentage->setBuddy(txtTaxPercentage);
    fields->addRow(lblTaxPercentage, percentage);
    build(tr("Enter your tour charges."), fields);
    lblTaxName = findChild<QLabel*>(QStringLiteral("lblTaxName"));
    on(cboTaxRate, &ComboBox::clicked, this, &TourChargesPage::cboTaxRate_Click);
}

void TourChargesPage::load() {
    const auto& r = record_;
    fillChargeBases(*cboChargePer);
    SelectCombo(*cboChargePer, r.WizAdd_ChargePer);
    if (cboChargePer->currentText() != r.WizAdd_ChargePer) cboChargePer->select(0);
    txtUnitPrice->setValue(r.WizAdd_UnitPrice);
    fillTaxRates(*cboTaxRate, ui_.ctx, true, offered_);
    cboTaxRate->setCurrentIndex(-1);
    SelectCombo_ItemData(*cboTaxRate, r.WizAdd_TaxRateID);
    if (cboTaxRate->currentIndex() < 0) cboTaxRate->select(0);
    cboTaxRate_Click();
    txtTaxName->setText(r.WizAdd_TaxName);
    txtTaxPercentage->setValue(r.WizAdd_TaxPercentage);
    cboChargePer->setFocus();
}

void TourChargesPage::cboTaxRate_Click() {
    if (cboTaxRate->currentIndex() < 0) return;
    const bool adding = cboTaxRate->selectedData() == -1;
    for (QWidget* w : std::initializer_list<QWidget*>{txtTaxName, txtTaxPercentage, lblTaxName, lblTaxPercentage,
                                                      lblPercent})
        w->setVisible(adding);
}

bool TourChargesPage::store() {
    if (cboChargePer->currentIndex() < 0) return false;
    auto& prompts = ui_.ctx.prompts;
    if (!commitPrice(*txtUnitPrice, prompts)) return false;
    auto& r = record_;
    r.WizAdd_ChargePer = cboChargePer->currentText();
    r.WizAdd_UnitPrice = txtUnitPrice->value();
    r.WizAdd_TaxRateID = cboTaxRate->selectedData(1);
    r.WizAdd_TaxName = txtTaxName->text();
    if (r.WizAdd_TaxRateID == -1) {
        if (!txtTaxPercentage->commit(prompts)) return false;
        if (txtTaxName->text().isEmpty()) {
            prompts.tell(tr("No tax name has been entered. Please enter a tax name to continue."),
                         core::Icon::Critical);
            txtTaxName->setFocus();
            return false;
        }
    } else if (Unseen unseen; !txtTaxPercentage->commit(unseen)) {
        // The hidden percentage of a new rate is not used: what holds none is 0.
        txtTaxPercentage->setValue({});
    }
    r.WizAdd_TaxPercentage = txtTaxPercentage->value();
    return true;
}

TourDatesPage::TourDatesPage(Ui& ui, AddTourRecord& record, QWidget* parent)
    : AddTourPage(ui, record, QStringLiteral("frmWizAdd_TourDates"), tr("Add tour dates...?"), parent) {
    const QString texts[] = {tr("No, don't add tour dates at this time."), tr("Yes, add an individual tour date."),
                             tr("Yes, add many tour dates.")};
    for (int i = 0; i < 3; ++i) {
        optTour[static_cast<size_t>(i)] = new QRadioButton(literal(texts[i]));
        optTour[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optTour_%1").arg(i));
    }
    build(tr("Would you like to add tour dates now?"), column({optTour[0], optTour[1], optTour[2]}));
}

void TourDatesPage::load() {
    const qint64 choice = record_.WizAdd_TourDates;
    if (choice >= 0 && choice < 3) {
        optTour[static_cast<size_t>(choice)]->setChecked(true);
        optTour[static_cast<size_t>(choice)]->setFocus();
    }
}

bool TourDatesPage::store() {
    qint64 choice = 0;
    for (int i = 0; i < 3; ++i)
        if (optTour[static_cast<size_t>(i)]->isChecked()) choice = i;
    record_.WizAdd_TourDates = choice;
    return true;
}

TourIndividualPage::TourIndividualPage(Ui& ui, AddTourRecord& record, QWidget* parent)
    : AddTourPage(ui, record, QStringLiteral("frmWizAdd_Individual"), tr("Enter your tour dates"), parent) {
    dtDeparture = new DatePicker(QStringLiteral("dtDeparture"), ui.ctx.regional);
    dtReturn = new DatePicker(QStringLiteral("dtReturn"), ui.ctx.regional);
    build(tr("Enter your tour's departure and return dates."),
          form({{tr("&Departure Date:"), dtDeparture}, {tr("&Return Date:"), dtReturn}}));
}

void TourIndividualPage::load() {
    dtDeparture->setValue(record_.WizAdd_Individual_Departure.date());
    dtReturn->setValue(record_.WizAdd_Individual_Return.date());
    dtDeparture->setFocus();
}

bool TourIndividualPage::store() {
    const auto days = readDepartureDays(ui_.ctx.prompts, *dtDeparture, *dtReturn);
    if (!days) return false;
    // The pickers hold days; the time of day is the one the record holds.
    auto& r = record_;
    r.WizAdd_Individual_Departure = QDateTime(days->departure, r.WizAdd_Individual_Departure.time());
    r.WizAdd_Individual_Return = QDateTime(days->back, r.WizAdd_Individual_Return.time());
    return true;
}

WeekdayList::WeekdayList(const core::Regional& regional, QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("lstList"));
    setSelectionMode(QAbstractItemView::MultiSelection);
    for (int d = 1; d <= 7; ++d) addItem(regional.dayName(d));
    setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

std::array<bool, 7> WeekdayList::marked() const {
    std::array<bool, 7> days{};
    for (int d = 0; d < 7; ++d) days[static_cast<size_t>(d)] = item(d)->isSelected();
    return days;
}

void WeekdayList::mark(const std::array<bool, 7>& days) {
    for (int d = 0; d < 7; ++d) item(d)->setSelected(days[static_cast<size_t>(d)]);
}

TourManyPage::TourManyPage(Ui& ui, AddTourRecord& record, QWidget* parent)
    : AddTourPage(ui, record, QStringLiteral("frmWizAdd_Many"), tr("Enter your tour dates"), parent) {
    dtStart = new DatePicker(QStringLiteral("dtStart"), ui.ctx.regional);
    dtEnd = new DatePicker(QStringLiteral("dtEnd"), ui.ctx.regional);
    txtRecur = countBox(QStringLiteral("txtRecur"), ui.ctx.regional, recurRange());
    txtDuration = countBox(QStringLiteral("txtDuration"), ui.ctx.regional, durationRange());
    for (auto* b : {txtRecur, txtDuration}) b->setMaximumWidth(60);
    lstList = new WeekdayList(ui.ctx.regional);
    lstList->setFixedHeight(lstList->sizeHintForRow(0) * 7 + 2 * lstList->frameWidth() + 2);
    auto* recur = new QLabel(tr("Then &recur every"));
    recur->setBuddy(txtRecur);
    auto* duration = new QLabel(tr("D&uration:"));
    duration->setBuddy(txtDuration);
    auto* fields = form({{tr("&Start Date:"), dtStart}, {tr("&End by:"), dtEnd}});
    build(tr("Enter the start, end date and which days you'd like to run your tours (you can add and change these "
             "later)."),
          column({fields, row({recur, txtRecur, plainLabel(tr("week(s) on:")), Stretch{}}), lstList,
                  row({duration, txtDuration, plainLabel(tr("Days")), Stretch{}})}));
    tabOrder({dtStart, dtEnd, txtRecur, lstList, txtDuration});
}

void TourManyPage::load() {
    const auto& r = record_;
    dtStart->setValue(r.WizAdd_Many_Start.date());
    dtEnd->setValue(r.WizAdd_Many_End.date());
    txtRecur->setValue(r.WizAdd_Many_Recur);
    txtDuration->setValue(r.WizAdd_Many_Duration);
    lstList->mark(recordRecurrence(r).weekdays);
    dtStart->setFocus();
}

bool TourManyPage::store() {
    const auto entry = readRecurrence(ui_.ctx, *dtStart, *dtEnd, *txtRecur, *txtDuration, lstList->marked());
    if (!entry) return false;
    auto& r = record_;
    setRecordRecurrence(r, {QDateTime(entry->start, r.WizAdd_Many_Start.time()),
                            QDateTime(entry->end, r.WizAdd_Many_End.time()), entry->duration, entry->recurEvery,
                            lstList->marked()});
    return true;
}

TourCompletePage::TourCompletePage(Ui& ui, AddTourRecord& record, QWidget* parent)
    : AddTourPage(ui, record, QStringLiteral("frmWizAdd_Complete"), tr("Finished"), parent) {
    build(tr("Click Finish to complete your configuration."), column({}));
    cmdNext->setText(tr("&Finish"));
}

int TourCompletePage::backStep() const { return record_.WizAdd_TourDates == 0 ? 2 : 1; }

}  // namespace tours
