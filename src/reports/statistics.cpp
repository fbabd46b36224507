#include "reports/statistics.h"

#include "core/text_helpers.h"

#include <algorithm>

namespace reports {

namespace {

const QString kNotAvailable = QStringLiteral("n/a");

// The earliest of the elements with the greatest (`most`) or least key; the end when there is none.
template <class It, class Key>
It extreme(It begin, It end, Key key, bool most) {
    It best = end;
    for (It it = begin; it != end; ++it) {
        if (best == end || (most ? key(*it) > key(*best) : key(*it) < key(*best))) best = it;
    }
    return best;
}

qint64 departuresIn(const std::vector<store::BookedDay>& days, const QDate& first, const QDate& end) {
    qint64 n = 0;
    const auto from = std::lower_bound(days.begin(), days.end(), first,
                                       [](const store::BookedDay& d, const QDate& day) { return d.day < day; });
    for (auto it = from; it != days.end() && it->day < end; ++it) n += it->departures;
    return n;
}

const store::BookedDay* dayOf(const std::vector<store::BookedDay>& days, const QDate& day) {
    const auto it = std::lower_bound(days.begin(), days.end(), day,
                                     [](const store::BookedDay& d, const QDate& x) { return d.day < x; });
    return it != days.end() && it->day == day ? &*it : nullptr;
}

QDate firstOfMonth(const QDate& d) { return QDate(d.year(), d.month(), 1); }

}  // namespace

std::optional<qint64> freeTenthsOfPercent(std::optional<qint64> capacity, qint64 guests) {
    if (guests == 0) return 1000;
    if (!capacity || *capacity == 0) return std::nullopt;
    // (capacity - guests) / capacity × 1000, rounded to a whole number with a half to even.
    qint64 num = (*capacity - guests) * 1000;
    qint64 den = *capacity;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    qint64 q = num / den;
    qint64 r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) q += 1;
    return q;
}

StatisticsTexts statisticsTexts(const StatisticsData& data, const QDate& today, const core::Regional& regional) {
    StatisticsTexts t;
    const auto dateText = [&regional](const store::BookedDay* d) {
        return d ? regional.shortDate(d->day) : kNotAvailable;
    };
    const auto count = [](qint64 n) { return QString::number(n); };

    t.capacity = kNotAvailable;
    if (data.days && data.capacityToday) {
        const auto* d = dayOf(*data.days, today);
        if (const auto tenths = freeTenthsOfPercent(*data.capacityToday, d ? d->guests : 0)) {
            QString text = QString::number(std::abs(*tenths) / 10);
            if (*tenths % 10 != 0) text += regional.locale().decimalPoint() + QString::number(std::abs(*tenths) % 10);
            t.capacity = (*tenths < 0 ? QStringLiteral("-") : QString()) + text + QLatin1Char('%');
        }
    }

    t.totalResToday = t.mostResDate = t.leastResDate = t.mostPopMonth = t.leastPopMonth = t.resThisMonth =
        t.resThisMonthYTD = t.mostCustsDate = t.leastCustsDate = kNotAvailable;
    t.guestsThisWeek.fill(kNotAvailable);
    if (data.days) {
        const auto& days = *data.days;
        const auto* d = dayOf(days, today);
        t.totalResToday = count(d ? d->departures : 0);
        const auto departures = [](const store::BookedDay& x) { return x.departures; };
        const auto guests = [](const store::BookedDay& x) { return x.guests; };
        const auto at = [&days](auto it) { return it == days.end() ? nullptr : &*it; };
        t.mostResDate = dateText(at(extreme(days.begin(), days.end(), departures, true)));
        t.leastResDate = dateText(at(extreme(days.begin(), days.end(), departures, false)));
        t.mostCustsDate = dateText(at(extreme(days.begin(), days.end(), guests, true)));
        t.leastCustsDate = dateText(at(extreme(days.begin(), days.end(), guests, false)));

        // The months of all years together; a month without booked departures takes no part.
        std::array<qint64, 12> months{};
        std::array<bool, 12> booked{};
        for (const auto& x : days) {
            months[static_cast<size_t>(x.day.month() - 1)] += x.departures;
            booked[static_cast<size_t>(x.day.month() - 1)] = true;
        }
        std::vector<int> present;
        for (int m = 0; m < 12; ++m)
            if (booked[static_cast<size_t>(m)]) present.push_back(m);
        const auto monthCount = [&months](int m) { return months[static_cast<size_t>(m)]; };
        const auto most = extreme(present.begin(), present.end(), monthCount, true);
        const auto least = extreme(present.begin(), present.end(), monthCount, false);
        t.mostPopMonth = most == present.end() ? kNotAvailable : core::GetMonthName(*most + 1);
        t.leastPopMonth = least == present.end() ? kNotAvailable : core::GetMonthName(*least + 1);

        const QDate month = firstOfMonth(today);
        t.resThisMonth = count(departuresIn(days, month, month.addMonths(1)));
        const QDate yearAgo = firstOfMonth(today.addYears(-1));
        t.resThisMonthYTD = count(departuresIn(days, yearAgo, yearAgo.addMonths(1)));

        const QDate monday = today.addDays(1 - today.dayOfWeek());
        for (int n = 0; n < 7; ++n) {
            const QDate day = monday.addDays(n);
            const auto* g = dayOf(days, day);
            t.guestsThisWeek[static_cast<size_t>(n)] = day > today ? QStringLiteral("-") : count(g ? g->guests : 0);
        }
    }

    t.recCust = kNotAvailable;
    if (data.recurringCustomer && *data.recurringCustomer) {
        const auto& c = **data.recurringCustomer;
        t.recCust = c.firstName + QLatin1Char(' ') + c.lastName;
    }
    t.totRes = data.bookings ? count(*data.bookings) : kNotAvailable;
    return t;
}

}  // namespace reports
