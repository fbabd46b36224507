#include "tours/add_tour_wizard.h"

#include "errors/guard.h"
#include "store/departures.h"
#include "store/tax_rates.h"
#include "store/tours.h"
#include "tours/entry.h"
#include "tours/recurrence.h"
#include "widgets/layout.h"

namespace tours {

using namespace widgets;
using errors::on;

namespace {
QLineEdit* box(const QString& name) {
    auto* b = new QLineEdit;
    b->setObjectName(name);
    return b;
}
}  // namespace

bool AddTourWizard::run() {
    const errors::Trap trap{"frmMain", {}, "AddTourWizard"};
    reset();
    auto& s = ui_.ctx.state;
    if (!runWizard(ui_, {s.WizAdd_Screen, s.WizAdd_Cancel}, kFinished,
                   [this](qint64 screen) { return pageFor(screen); }))
        return false;
    save();
    return true;
}

void AddTourWizard::reset() {
    auto& s = ui_.ctx.state;
    const auto& clock = ui_.ctx.clock;
    s.WizAdd_Cancel = false;
    s.WizAdd_Screen = 1;
    s.WizAdd_ShowWelcome = ui_.ctx.settings.boolean(QStringLiteral("ShowWizAddWelcome"), true);
    if (!s.WizAdd_ShowWelcome) s.WizAdd_Screen = 2;
    s.WizAdd_TourDates = 0;
    s.WizAdd_Name.clear();
    s.WizAdd_MinPeople = 1;
    s.WizAdd_MaxPeople = 10;
    s.WizAdd_Notes.clear();
    s.WizAdd_ChargePer = QStringLiteral("Per Tour");
    s.WizAdd_UnitPrice = {};
    s.WizAdd_TaxRateID = 1;
    s.WizAdd_TaxName.clear();
    s.WizAdd_TaxPercentage = 0;
    s.WizAdd_Individual_Departure = clock.now();
    s.WizAdd_Individual_Return = clock.now().addDays(7);
    setRecordRecurrence(s, {clock.now(), clock.now().addDays(7), 1, 1, {}});
}

std::unique_ptr<WizardPage> AddTourWizard::pageFor(qint64 screen) {
    auto& s = ui_.ctx.state;
    switch (screen) {
        case 1:
            return std::make_unique<WelcomePage>(
                ui_, WizardFlow{s.WizAdd_Screen, s.WizAdd_Cancel}, s.WizAdd_ShowWelcome,
                QStringLiteral("frmWizAdd_Welcome"), QObject::tr("Add Tour Wizard"),
                QObject::tr("Welcome to the Add Tour Wizard"),
                QObject::tr("Using this wizard you can add a new tour.") + QStringLiteral("\n\n") +
                    QObject::tr("To continue, click Next."),
                parent_);
        case 2: return std::make_unique<TourDetailsPage>(ui_, parent_);
        case 3: return std::make_unique<TourChargesPage>(ui_, parent_);
        case 4: return std::make_unique<TourDatesPage>(ui_, parent_);
        case 5:
            if (s.WizAdd_TourDates == 1) return std::make_unique<TourIndividualPage>(ui_, parent_);
            if (s.WizAdd_TourDates == 2) return std::make_unique<TourManyPage>(ui_, parent_);
            s.WizAdd_Screen = 6;
            return nullptr;
        default: return std::make_unique<TourCompletePage>(ui_, parent_);
    }
}

void AddTourWizard::save() {
    auto& s = ui_.ctx.state;
    auto& db = ui_.ctx.db();
    ui_.ctx.settings.setBoolean(QStringLiteral("ShowWizAddWelcome"), s.WizAdd_ShowWelcome);
    platform::Transaction change(db);
    if (s.WizAdd_TaxRateID == -1) {
        const auto percentage = core::Percentage::fromDouble(s.WizAdd_TaxPercentage);
        s.WizAdd_TaxRateID = store::addTaxRate(db, s.WizAdd_TaxName, percentage);
    }
    const store::TourValues values{s.WizAdd_Name,     s.WizAdd_MinPeople, s.WizAdd_MaxPeople, s.WizAdd_Notes,
                                   s.WizAdd_ChargePer, s.WizAdd_UnitPrice, s.WizAdd_TaxRateID};
    const bool many = s.WizAdd_TourDates == 2;
    const core::Id tour = store::addTour(db, values, many ? std::optional(recordRecurrence(s)) : std::nullopt);
    if (s.WizAdd_TourDates == 1) {
        store::addDeparture(db, {s.WizAdd_Individual_Departure, s.WizAdd_Individual_Return, tour, s.WizAdd_Notes,
                                 s.WizAdd_MaxPeople, s.WizAdd_MinPeople, false, s.WizAdd_ChargePer,
                                 s.WizAdd_UnitPrice});
    }
    s.WizAdd_TourID = tour;
    if (many) CreateManyTourInstances(db, s);
    change.commit();
}

TourDetailsPage::TourDetailsPage(Ui& ui, QWidget* parent)
    : WizardPage(ui, {ui.ctx.state.WizAdd_Screen, ui.ctx.state.WizAdd_Cancel}, QStringLiteral("frmWizAdd_Details"),
                 tr("Enter your tour details"), parent) {
    txtName = box(QStringLiteral("txtName"));
    txtMinPeople = box(QStringLiteral("txtMinPeople"));
    txtMaxPeople = box(QStringLiteral("txtMaxPeople"));
    txtNotes = new QPlainTextEdit;
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setTabChangesFocus(true);
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (auto* b : {txtMinPeople, txtMaxPeople}) b->setMaximumWidth(80);
    build(tr("Please enter your tour details."), form({{tr("Tour N&ame:"), txtName},
                                                       {tr("&Min People:"), txtMinPeople},
                                                       {tr("Ma&x People:"), txtMaxPeople},
                                                       {tr("Tour N&otes:"), txtNotes}}));
}

void TourDetailsPage::load() {
    const auto& s = ui_.ctx.state;
    txtName->setText(s.WizAdd_Name);
    txtMinPeople->setText(QString::number(s.WizAdd_MinPeople));
    txtMaxPeople->setText(QString::number(s.WizAdd_MaxPeople));
    txtNotes->setPlainText(s.WizAdd_Notes);
    txtName->setFocus();
}

bool TourDetailsPage::store() {
    auto& prompts = ui_.ctx.prompts;
    if (txtName->text().isEmpty()) {
        prompts.tell(tr("No tour name has been entered. Please enter a tour name to continue."), core::Icon::Critical);
        txtName->setFocus();
        return false;
    }
    const auto minPeople = readCount(ui_.ctx.regional, prompts, *txtMinPeople, peopleRange());
    if (!minPeople) return false;
    const auto maxPeople = readCount(ui_.ctx.regional, prompts, *txtMaxPeople, peopleRange());
    if (!maxPeople) return false;
    auto& s = ui_.ctx.state;
    s.WizAdd_Name = txtName->text();
    s.WizAdd_MinPeople = *minPeople;
    s.WizAdd_MaxPeople = *maxPeople;
    s.WizAdd_Notes = txtNotes->toPlainText();
    return true;
}

TourChargesPage::TourChargesPage(Ui& ui, QWidget* parent)
    : WizardPage(ui, {ui.ctx.state.WizAdd_Screen, ui.ctx.state.WizAdd_Cancel}, QStringLiteral("frmWizAdd_Charges"),
                 tr("Tour charges"), parent) {
    cboChargePer = new ComboBox(QStringLiteral("cboChargePer"));
    txtUnitPrice = box(QStringLiteral("txtUnitPrice"));
    cboTaxRate = new ComboBox(QStringLiteral("cboTaxRate"));
    txtTaxName = box(QStringLiteral("txtTaxName"));
    txtTaxPercentage = box(QStringLiteral("txtTaxPercentage"));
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
    const auto& s = ui_.ctx.state;
    fillChargeBases(*cboChargePer);
    SelectCombo(*cboChargePer, s.WizAdd_ChargePer);
    if (cboChargePer->currentText() != s.WizAdd_ChargePer) cboChargePer->select(0);
    txtUnitPrice->setText(ui_.ctx.regional.money(s.WizAdd_UnitPrice));
    fillTaxRates(*cboTaxRate, ui_.ctx, true);
    cboTaxRate->setCurrentIndex(-1);
    SelectCombo_ItemData(*cboTaxRate, s.WizAdd_TaxRateID);
    if (cboTaxRate->currentIndex() < 0) cboTaxRate->select(0);
    cboTaxRate_Click();
    txtTaxName->setText(s.WizAdd_TaxName);
    txtTaxPercentage->setText(ui_.ctx.regional.percentage(core::Percentage::fromDouble(s.WizAdd_TaxPercentage)));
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
    const auto price = ui_.ctx.regional.parseMoney(txtUnitPrice->text());
    if (!price) {
        prompts.tell(tr("The unit price entered is not a number. Please enter a unit price to continue."),
                     core::Icon::Critical);
        txtUnitPrice->setFocus();
        return false;
    }
    auto& s = ui_.ctx.state;
    s.WizAdd_ChargePer = cboChargePer->currentText();
    s.WizAdd_UnitPrice = *price;
    s.WizAdd_TaxRateID = cboTaxRate->selectedData(1);
    s.WizAdd_TaxName = txtTaxName->text();
    auto percentage = ui_.ctx.regional.parsePercentage(txtTaxPercentage->text());
    if (s.WizAdd_TaxRateID == -1) {
        if (!percentage) {
            prompts.tell(tr("The percentage entered is not a number. Please enter a tax percentage to continue."),
                         core::Icon::Critical);
            txtTaxPercentage->setFocus();
            return false;
        }
        if (txtTaxName->text().isEmpty()) {
            prompts.tell(tr("No tax name has been entered. Please enter a tax name to continue."),
                         core::Icon::Critical);
            txtTaxName->setFocus();
            return false;
        }
    } else if (!percentage) {
        txtTaxPercentage->setText(QStringLiteral("0"));
        percentage = core::Percentage{};
    }
    s.WizAdd_TaxPercentage = percentage->toDouble();
    return true;
}

TourDatesPage::TourDatesPage(Ui& ui, QWidget* parent)
    : WizardPage(ui, {ui.ctx.state.WizAdd_Screen, ui.ctx.state.WizAdd_Cancel}, QStringLiteral("frmWizAdd_TourDates"),
                 tr("Add tour dates...?"), parent) {
    const QString texts[] = {tr("No, don't add tour dates at this time."), tr("Yes, add an individual tour date."),
                             tr("Yes, add many tour dates.")};
    for (int i = 0; i < 3; ++i) {
        optTour[static_cast<size_t>(i)] = new QRadioButton(literal(texts[i]));
        optTour[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optTour_%1").arg(i));
    }
    build(tr("Would you like to add tour dates now?"), column({optTour[0], optTour[1], optTour[2]}));
}

void TourDatesPage::load() {
    const qint64 choice = ui_.ctx.state.WizAdd_TourDates;
    if (choice >= 0 && choice < 3) {
        optTour[static_cast<size_t>(choice)]->setChecked(true);
        optTour[static_cast<size_t>(choice)]->setFocus();
    }
}

bool TourDatesPage::store() {
    qint64 choice = 0;
    for (int i = 0; i < 3; ++i)
        if (optTour[static_cast<size_t>(i)]->isChecked()) choice = i;
    ui_.ctx.state.WizAdd_TourDates = choice;
    return true;
}

TourIndividualPage::TourIndividualPage(Ui& ui, QWidget* parent)
    : WizardPage(ui, {ui.ctx.state.WizAdd_Screen, ui.ctx.state.WizAdd_Cancel}, QStringLiteral("frmWizAdd_Individual"),
                 tr("Enter your tour dates"), parent) {
    dtDeparture = new DatePicker(QStringLiteral("dtDeparture"), ui.ctx.regional);
    dtReturn = new DatePicker(QStringLiteral("dtReturn"), ui.ctx.regional);
    build(tr("Enter your tour's departure and return dates."),
          form({{tr("&Departure Date:"), dtDeparture}, {tr("&Return Date:"), dtReturn}}));
}

void TourIndividualPage::load() {
    const auto& s = ui_.ctx.state;
    dtDeparture->setValue(s.WizAdd_Individual_Departure.date());
    dtReturn->setValue(s.WizAdd_Individual_Return.date());
    dtDeparture->setFocus();
}

bool TourIndividualPage::store() {
    const auto days = readDepartureDays(ui_.ctx.prompts, *dtDeparture, *dtReturn);
    if (!days) return false;
    // The pickers hold days; the time of day is the one the record holds.
    auto& s = ui_.ctx.state;
    s.WizAdd_Individual_Departure = QDateTime(days->departure, s.WizAdd_Individual_Departure.time());
    s.WizAdd_Individual_Return = QDateTime(days->back, s.WizAdd_Individual_Return.time());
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

TourManyPage::TourManyPage(Ui& ui, QWidget* parent)
    : WizardPage(ui, {ui.ctx.state.WizAdd_Screen, ui.ctx.state.WizAdd_Cancel}, QStringLiteral("frmWizAdd_Many"),
                 tr("Enter your tour dates"), parent) {
    dtStart = new DatePicker(QStringLiteral("dtStart"), ui.ctx.regional);
    dtEnd = new DatePicker(QStringLiteral("dtEnd"), ui.ctx.regional);
    txtRecur = box(QStringLiteral("txtRecur"));
    txtDuration = box(QStringLiteral("txtDuration"));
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
    const auto& s = ui_.ctx.state;
    dtStart->setValue(s.WizAdd_Many_Start.date());
    dtEnd->setValue(s.WizAdd_Many_End.date());
    txtRecur->setText(QString::number(s.WizAdd_Many_Recur));
    txtDuration->setText(QString::number(s.WizAdd_Many_Duration));
    lstList->mark(recordRecurrence(s).weekdays);
    dtStart->setFocus();
}

bool TourManyPage::store() {
    const auto entry = readRecurrence(ui_.ctx.regional, ui_.ctx.prompts, *dtStart, *dtEnd, *txtRecur, *txtDuration);
    if (!entry) return false;
    auto& s = ui_.ctx.state;
    setRecordRecurrence(s, {QDateTime(entry->start, s.WizAdd_Many_Start.time()),
                            QDateTime(entry->end, s.WizAdd_Many_End.time()), entry->duration, entry->recurEvery,
                            lstList->marked()});
    return true;
}

TourCompletePage::TourCompletePage(Ui& ui, QWidget* parent)
    : WizardPage(ui, {ui.ctx.state.WizAdd_Screen, ui.ctx.state.WizAdd_Cancel}, QStringLiteral("frmWizAdd_Complete"),
                 tr("Finished"), parent) {
    build(tr("Click Finish to complete your configuration."), column({}));
    cmdNext->setText(tr("&Finish"));
}

int TourCompletePage::backStep() const { return ui_.ctx.state.WizAdd_TourDates == 0 ? 2 : 1; }

}  // namespace tours
