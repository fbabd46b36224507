#include "tours/tour_config_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "store/departures.h"
#include "store/tours.h"
#include "tours/add_tour_wizard.h"
#include "tours/tour_dialogs.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"
#include "widgets/svg_icon.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>

namespace tours {

using namespace widgets;
using errors::on;

TourConfigDialog::TourConfigDialog(Ui& ui, AddTourRecord& record, QWidget* parent)
    : QDialog(parent), ui_(ui), record_(record) {
    errors::loadNotice("frmConfigTours", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmConfigTours", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmConfigTours"));
    setWindowTitle(tr("Configure Tours"));
    widgets::fixedFrame(*this);

    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    widgets::setPicture(Picture1, widgets::svgIcon(QStringLiteral(":/icons/wizard.svg")), QSize(128, 298));
    Picture1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Label1_2 = instructions(tr("Configure the tours that should be available for booking."), QStringLiteral("Label1_2"));
    lstTours = new ListBox(QStringLiteral("lstTours"));
    Label1_9 = new QLabel(tr("Available Tours:"));
    Label1_9->setObjectName(QStringLiteral("Label1_9"));
    Label1_9->setBuddy(lstTours);
    gTourDates = new Grid(QStringLiteral("gTourDates"));
    Label1_0 = new QLabel(tr("Tour Dates:"));
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setBuddy(gTourDates);
    cmdAdd = button(tr("&Add Tour"), QStringLiteral("cmdAdd"));
    cmdEdit = button(tr("&Edit Tour"), QStringLiteral("cmdEdit"));
    cmdRemove = button(tr("&Remove Tour"), QStringLiteral("cmdRemove"));
    cmdAddDate = button(tr("Add Date"), QStringLiteral("cmdAddDate"));
    cmdAddManyDates = button(tr("Add Many"), QStringLiteral("cmdAddManyDates"));
    cmdEditDate = button(tr("Edit Date"), QStringLiteral("cmdEditDate"));
    cmdRemoveDate = button(tr("Remove Date"), QStringLiteral("cmdRemoveDate"));
    cmdCancel = button(tr("&Close"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdAdd, cmdEdit, cmdRemove, cmdAddDate, cmdAddManyDates, cmdEditDate, cmdRemoveDate, cmdCancel}) {
        b->setFixedWidth(104);
        // A button pressed by its access key takes the focus as a click does, so that the tour
        // list loses it before the command, not at the next click after the command changed it.
        on(b, &QPushButton::pressed, this, [b] { b->setFocus(Qt::ShortcutFocusReason); });
    }
    lstTours->setFixedHeight(96);
    gTourDates->setMinimumHeight(150);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    setLayout(column({
        row({Picture1,
             column({Label1_2, Label1_9, row({lstTours, column({cmdAdd, cmdEdit, Space{6}, cmdRemove, Stretch{}})}),
                     Label1_0,
                     row({gTourDates, column({cmdAddDate, cmdAddManyDates, cmdEditDate, Space{6}, cmdRemoveDate,
                                              Stretch{}})})})}),
        rule,
        row({Stretch{}, cmdCancel}),
    }));
    tabOrder({lstTours, cmdAdd, cmdEdit, cmdRemove, gTourDates, cmdAddDate, cmdEditDate, cmdRemoveDate, cmdCancel,
                 cmdAddManyDates});

    on(cmdAdd, &QPushButton::clicked, this, &TourConfigDialog::cmdAdd_Click);
    on(cmdEdit, &QPushButton::clicked, this, &TourConfigDialog::cmdEdit_Click);
    on(cmdRemove, &QPushButton::clicked, this, &TourConfigDialog::cmdRemove_Click);
    on(cmdAddDate, &QPushButton::clicked, this, &TourConfigDialog::cmdAddDate_Click);
    on(cmdAddManyDates, &QPushButton::clicked, this, &TourConfigDialog::cmdAddManyDates_Click);
    on(cmdEditDate, &QPushButton::clicked, this, &TourConfigDialog::cmdEditDate_Click);
    on(cmdRemoveDate, &QPushButton::clicked, this, &TourConfigDialog::cmdRemoveDate_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    on(lstTours, &ListBox::clicked, this, [this] { RefreshTourInstances(-1); });
    on(lstTours, &QListWidget::itemDoubleClicked, this, &TourConfigDialog::cmdEdit_Click);
    lstTours->installEventFilter(this);

    InitHeaders();
    Setup(-1);
    if (lstTours->count() > 0) lstTours->select(0);
    EnableDisableTourDateBit();
    setFixedSize(sizeHint().expandedTo(QSize(640, 420)));
}

TourConfigDialog::~TourConfigDialog() { errors::NotifyObjectUnload("frmConfigTours", trapInstanceID); }

bool TourConfigDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstTours && event->type() == QEvent::FocusOut) {
        errors::guarded([this] {
            const errors::Trap trap{"frmConfigTours", {}, "lstTours_LostFocus"};
            if (!selectedTour() && lstTours->count() > 0) lstTours->select(0);
        });
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<core::Id> TourConfigDialog::selectedTour() const {
    const int row = lstTours->selectedRow();
    if (row < 0) return std::nullopt;
    return lstTours->entryData(row);
}

void TourConfigDialog::Setup(core::Id SelectID) {
    const errors::Trap trap{"frmConfigTours", NAMED(SelectID)};
    errors::Recordset rs;
    trap.locals(NAMED(rs));
    lstTours->clear();
    const auto tours = store::listedTours(ui_.ctx.db());
    rs.open = true;
    for (const auto& t : tours) {
        QString text = t.name;
        if (!t.notes.isEmpty()) {
            QString notes = t.notes;
            notes.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
            text += QStringLiteral(" - ") + notes;
        }
        lstTours->addEntry(text, t.id);
    }
    if (SelectID != -1) SelectListBox_ItemData(*lstTours, SelectID);
}

void TourConfigDialog::EnableDisableTourDateBit() {
    const errors::Trap trap{"frmConfigTours"};
    const bool any = lstTours->count() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAddDate, cmdEditDate, cmdRemoveDate, gTourDates,
                                                      cmdAddManyDates})
        w->setEnabled(any);
}

void TourConfigDialog::InitHeaders() {
    const errors::Trap trap{"frmConfigTours"};
    int i = 0;
    int n = 0;
    int iCol = 0;
    qint32 lWidth = 0;
    trap.locals(NAMED(i, n, iCol, lWidth));
    struct Heading {
        const char* text;
        int twips;
    };
    static constexpr Heading headings[] = {{"From", 1200}, {"To", 1200}, {"Max", 400},
                                           {"Min", 400},   {"R", 210},   {"Notes", 1200}};
    gTourDates->setCols(6);
    for (iCol = 0; iCol < 6; ++iCol) {
        gTourDates->grid().setHeader(iCol, tr(headings[iCol].text), Qt::AlignHCenter | Qt::AlignTop);
        gTourDates->setColWidthTwips(iCol, headings[iCol].twips);
        lWidth += headings[iCol].twips;
    }
    // Dates in the regional form with four-digit years.
    const QStringList dates = widgets::everyMonth([this](const QDateTime& t) { return ui_.ctx.regional.shortDate(t.date()); });
    gTourDates->ensureColumnFits(0, dates);
    gTourDates->ensureColumnFits(1, dates);
    gTourDates->ensureHeadingsFit();
    gTourDates->setFitColumn(5);
}

void TourConfigDialog::RefreshTourInstances(core::Id SelectID) {
    const errors::Trap trap{"frmConfigTours", NAMED(SelectID)};
    core::Id ID = 0;
    errors::Recordset rs;
    int SelectTemp = 0;
    trap.locals(NAMED(ID, rs, SelectTemp));
    ID = selectedTour().value_or(-1);
    const WaitCursor wait;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto& regional = ui_.ctx.regional;
    std::vector<GridRow> rows;
    const auto departures = store::departuresOf(ui_.ctx.db(), ID);
    rs.open = true;
    for (const auto& d : departures) {
        if (d.id == SelectID) SelectTemp = static_cast<int>(rows.size());
        rows.push_back({{{regional.shortDate(d.from), centre},
                         {regional.shortDate(d.to), centre},
                         {QString::number(d.maxPeople), centre},
                         {QString::number(d.minPeople), centre},
                         {d.isMany ? QStringLiteral("Y") : QStringLiteral("N"), left},
                         {d.notes, left}},
                        d.id});
    }
    gTourDates->grid().setRows(std::move(rows));
    gTourDates->selectRow(SelectTemp);
}

std::optional<core::Id> TourConfigDialog::tourToConfigure(void (TourConfigDialog::*noTour)()) {
    const auto tour = selectedTour();
    if (!tour) {
        (this->*noTour)();
        return std::nullopt;
    }
    return tour;
}

void TourConfigDialog::noTourMessage() {
    ui_.ctx.prompts.tell(tr("No tour has been selected. Please select a tour to continue."), core::Icon::Critical);
}

void TourConfigDialog::noCommodityMessage() {
    const QString word = core::commodityWords(ui_.ctx.settings).singular;
    ui_.ctx.prompts.tell(tr("No ") + word + tr(" has been selected. Please select a ") + word + tr(" to continue."),
                         core::Icon::Critical);
}

std::optional<TourConfigDialog::DateAndTour> TourConfigDialog::selectedDateAndTour() {
    const core::Id departure = gTourDates->selectedRowData(0);
    if (departure == 0) {
        noDateMessage();
        return std::nullopt;
    }
    const auto tour = selectedTour();
    if (!tour) {
        noTourMessage();
        return std::nullopt;
    }
    return DateAndTour{departure, *tour};
}

void TourConfigDialog::noDateMessage() {
    ui_.ctx.prompts.tell(tr("No date has been selected. Please select a date to continue."), core::Icon::Critical);
}

void TourConfigDialog::cmdAdd_Click() {
    const errors::Trap trap{"frmConfigTours"};
    // A cancelled wizard selects the tour last made again, where it is still listed.
    const auto added = AddTourWizard(ui_, record_, this).run();
    Setup(added.value_or(record_.WizAdd_TourID));
    EnableDisableTourDateBit();
}

void TourConfigDialog::cmdEdit_Click() {
    const errors::Trap trap{"frmConfigTours"};
    const auto tour = tourToConfigure(&TourConfigDialog::noCommodityMessage);
    if (!tour) return;
    TourEditDialog edit(ui_, *tour, this);
    ui_.modal.exec(edit);
    Setup(*tour);
    EnableDisableTourDateBit();
}

void TourConfigDialog::cmdRemove_Click() {
    const errors::Trap trap{"frmConfigTours"};
    errors::Recordset rs;
    trap.locals(NAMED(rs));
    const auto tour = tourToConfigure(&TourConfigDialog::noCommodityMessage);
    if (!tour) return;
    rs.open = true;
    if (store::departureCount(ui_.ctx.db(), *tour) > 0) {
        ui_.ctx.prompts.tell(tr("Unable to delete tour as it still has tour dates. Please delete the tour dates from "
                                "this tour to continue."),
                             core::Icon::Critical);
        return;
    }
    if (!ui_.ctx.prompts.yes(tr("Delete tour?"), core::Buttons::YesNoCancel)) return;
    store::deleteTour(ui_.ctx.db(), *tour);
    Setup(-1);
    RefreshTourInstances(-1);
    EnableDisableTourDateBit();
}

void TourConfigDialog::cmdAddDate_Click() {
    const errors::Trap trap{"frmConfigTours"};
    const auto tour = tourToConfigure(&TourConfigDialog::noTourMessage);
    if (!tour) return;
    const auto added = DepartureDialog(ui_, *tour, std::nullopt, this).run();
    RefreshTourInstances(added.value_or(-1));
}

void TourConfigDialog::cmdAddManyDates_Click() {
    const errors::Trap trap{"frmConfigTours"};
    const auto tour = tourToConfigure(&TourConfigDialog::noTourMessage);
    if (!tour) return;
    RecurringDeparturesDialog many(ui_, record_, *tour, this);
    ui_.modal.exec(many);
    Setup(*tour);
}

void TourConfigDialog::cmdEditDate_Click() {
    const errors::Trap trap{"frmConfigTours"};
    const auto selected = selectedDateAndTour();
    if (!selected) return;
    DepartureDialog(ui_, selected->tour, selected->departure, this).run();
    Setup(selected->tour);
}

void TourConfigDialog::cmdRemoveDate_Click() {
    const errors::Trap trap{"frmConfigTours"};
    errors::Recordset rsBTI;
    trap.locals(NAMED(rsBTI));
    const auto selected = selectedDateAndTour();
    if (!selected) return;
    if (!ui_.ctx.prompts.yes(tr("Delete tour date? This will also delete any customer reservations associated with it."),
                             core::Buttons::YesNoCancel))
        return;
    const WaitCursor wait;
    rsBTI.open = true;
    const auto removed = store::removeDeparture(ui_.ctx.db(), selected->departure);
    removedBookings_.insert(removedBookings_.end(), removed.begin(), removed.end());
    Setup(selected->tour);
}

}  // namespace tours
