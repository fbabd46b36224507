#include "booking/step_tours.h"

#include "errors/guard.h"
#include "widgets/layout.h"

#include <algorithm>

namespace booking {

using namespace widgets;

ToursStep::ToursStep(Ui& ui, Progress& progress, QWidget* parent) : QWidget(parent), ui_(ui), progress_(progress) {
    setObjectName(QStringLiteral("picSelectRooms"));
    Label1_3 = instructions(tr("Select the tours for this booking."), QStringLiteral("Label1_3"));
    Label1_5 = plainLabel(tr("Available Tours:"), QStringLiteral("Label1_5"));
    dtTourFrom = new DatePicker(QStringLiteral("dtTourFrom"), ui.ctx.regional);
    dtTourTo = new DatePicker(QStringLiteral("dtTourTo"), ui.ctx.regional);
    lstTours = new ListBox(QStringLiteral("lstTours"));
    // A click toggles one entry and leaves the others selected.
    lstTours->setSelectionMode(QAbstractItemView::MultiSelection);
    Label1_5->setBuddy(lstTours);
    auto* fromLabel = new QLabel(tr("Display available tours from:"));
    fromLabel->setBuddy(dtTourFrom);
    auto* toLabel = new QLabel(tr("to:"));
    toLabel->setBuddy(dtTourTo);
    setLayout(column({Label1_3, row({fromLabel, dtTourFrom, toLabel, dtTourTo, Stretch{}}), Label1_5, lstTours}));
    for (auto* picker : {dtTourFrom, dtTourTo})
        errors::on(picker, &widgets::DatePicker::dateChanged, this, [this] { emit rangeChanged(); });
}

void ToursStep::setRange(const QDate& from, const QDate& to) {
    const QSignalBlocker a(dtTourFrom), b(dtTourTo);
    dtTourFrom->setValue(from);
    dtTourTo->setValue(to);
}

QString ToursStep::entryText(const store::DepartureChoice& d, const core::Regional& regional) {
    return d.tourName + QStringLiteral(" - ") + regional.shortDate(d.from) + QStringLiteral(" to ") +
           regional.shortDate(d.to) + QStringLiteral(" - ") + QString::number(d.freeSeats()) +
           QStringLiteral(" spaces left");
}

void ToursStep::add(const store::DepartureChoice& d) {
    lstTours->addEntry(entryText(d, ui_.ctx.regional), d.id);
}

void ToursStep::fill() {
    auto& ctx = ui_.ctx;
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();
    const QDate first = dtTourFrom->value();
    const QDate last = dtTourTo->value();
    lstTours->clear();
    for (const auto& d : store::departuresStartingIn(db, first, last, booking))
        if (d.maxPeople > 0 && d.freeSeats() > 0) add(d);
    for (const auto& linked : store::linkedDepartures(db, booking)) {
        bool found = false;
        for (int i = 0; i < lstTours->count(); ++i) {
            if (lstTours->entryData(i) == linked.id) {
                lstTours->item(i)->setSelected(true);
                found = true;
            }
        }
        if (!found) {
            add(linked);
            lstTours->item(lstTours->count() - 1)->setSelected(true);
        }
    }
    if (lstTours->count() == 0)
        ctx.prompts.tell(tr("No tours are available for the booking dates entered."), core::Icon::Information);
}

bool ToursStep::check() {
    const errors::Trap trap{"frmMain"};
    if (!lstTours->selectedItems().isEmpty()) return true;
    ui_.ctx.prompts.tell(tr("No tour has been selected to book. Please select a tour to continue."),
                         core::Icon::Critical);
    return false;
}

Saved ToursStep::perform() {
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    std::vector<core::Id> chosen;
    for (int i = 0; i < lstTours->count(); ++i)
        if (lstTours->item(i)->isSelected()) chosen.push_back(lstTours->entryData(i));
    auto& db = ui_.ctx.db();
    {
        platform::Transaction change{db};
        if (!store::bookingExists(db, booking)) return Saved::unless(store::Missing::Booking);
        const auto seats = store::departureChoices(db, chosen, booking);
        if (seats.size() != chosen.size()) return Saved::unless(store::Missing::Departure);
        const bool full = std::any_of(seats.begin(), seats.end(),
                                      [](const store::DepartureChoice& d) { return d.bookedByOthers >= d.maxPeople; });
        if (!full) {
            store::replaceDepartures(db, booking, chosen);
            change.commit();
            return Saved::stored();
        }
    }
    ui_.ctx.prompts.tell(tr("One or more tours selected doesn't have enough space left. To add more guests first "
                            "increase the number of available guests on the tour."),
                         core::Icon::Critical);
    return Saved::refused();
}

}  // namespace booking
