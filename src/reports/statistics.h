#pragma once
// The figures of the statistics frame, worked out from what the store read: each is its own
// value, none when what it needs could not be read or does not exist, and is then shown "n/a".
// Every date is relative to today; "most" and "least" take the earliest among equals.

#include "core/regional.h"
#include "store/reports.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace reports {

// What the figures are made from; a read that failed is left empty.
struct StatisticsData {
    std::optional<std::vector<store::BookedDay>> days;  // every day of the ledger with booked departures
    std::optional<std::optional<qint64>> capacityToday;  // the sum of today's capacities; inner none: no departure
    std::optional<std::optional<store::RecurringCustomer>> recurringCustomer;
    std::optional<qint64> bookings;
};

// The texts of the frame, in its order from the top; the week is Monday first.
struct StatisticsTexts {
    QString capacity, totalResToday, mostResDate, leastResDate, recCust, mostPopMonth, leastPopMonth, resThisMonth,
        resThisMonthYTD, mostCustsDate, leastCustsDate, totRes;
    std::array<QString, 7> guestsThisWeek;
};

// The share of the capacity still free, in tenths of a percent, a half to even: none when guests
// are booked on no capacity.
std::optional<qint64> freeTenthsOfPercent(std::optional<qint64> capacity, qint64 guests);

StatisticsTexts statisticsTexts(const StatisticsData& data, const QDate& today, const core::Regional& regional);

}  // namespace reports
