#include "reports/chart_data.h"

#include "charges/booking_money.h"
#include "errors/trap.h"
#include "store/reports.h"

#include <algorithm>

namespace reports {

int DaysInMonth(const QDate& date) { return date.daysInMonth(); }

GraphRange graphRange(Graph graph, const QDate& reportDate) {
    const QDate month(reportDate.year(), reportDate.month(), 1);
    switch (graph) {
        case Graph::ByMonth: return {month, DaysInMonth(month)};
        case Graph::ByYear: return {month.addMonths(-11), 12};
        case Graph::ByWeek:
        case Graph::RevenueByWeek: return {reportDate, 7};
    }
    return {};
}

std::vector<ChartRow> chartRows(core::Context& ctx, Graph graph, const QDate& reportDate, std::optional<core::Id> tour) {
    const errors::Trap trap{"frmMain", NAMED(reportDate)};
    const GraphRange range = graphRange(graph, reportDate);
    std::vector<ChartRow> rows;
    for (int r = 0; r < range.rows; ++r)
        rows.push_back({graph == Graph::ByYear ? range.first.addMonths(r) : range.first.addDays(r), 0, {}});
    if (rows.empty()) return rows;
    const QDate end = graph == Graph::ByYear ? range.first.addMonths(12) : range.first.addDays(range.rows);
    // The row whose range holds `day`.
    const auto rowOf = [&](const QDate& day) -> ChartRow* {
        const qint64 r = graph == Graph::ByYear
                             ? (day.year() - range.first.year()) * 12 + day.month() - range.first.month()
                             : range.first.daysTo(day);
        return r >= 0 && r < range.rows ? &rows[static_cast<size_t>(r)] : nullptr;
    };

    if (graph != Graph::RevenueByWeek) {
        for (const auto& day : store::bookedDays(ctx.db(), range.first, end))
            if (auto* row = rowOf(day.day)) row->departures += day.departures;
        return rows;
    }

    core::Id booking = 0;
    QDate day;
    charges::LineSums sums;
    bool open = false;
    const auto close = [&] {
        if (!open) return;
        // The day's revenue is rounded once, when it is shown.
        if (auto* row = rowOf(day)) row->revenue += sums.subTotal;
        open = false;
    };
    store::eachRevenueLine(ctx.db(), range.first, end, tour, [&](const store::RevenueLine& line) {
        if (!open || line.booking != booking) {
            close();
            booking = line.booking;
            day = line.firstDay;
            sums = {};
            open = true;
        }
        if (line.hasLine) sums.add({line.quantity, line.amount, {}});
    });
    close();
    return rows;
}

QString rowLabel(const core::Regional& regional, Graph graph, const ChartRow& row) {
    if (graph == Graph::ByYear) return regional.dateTimeText(QDateTime(row.date, QTime(0, 0)), QStringLiteral("MMM-yyyy"));
    return regional.shortDate(row.date);
}

QString valueText(const core::Regional& regional, Graph graph, const ChartRow& row) {
    if (graph == Graph::RevenueByWeek) return regional.money(row.revenue.roundedTo(regional.currencyDecimals()));
    return QString::number(row.departures);
}

double plotted(const core::Regional& regional, Graph graph, const ChartRow& row) {
    if (graph == Graph::RevenueByWeek)
        return static_cast<double>(row.revenue.rounded(regional.currencyDecimals()).units()) / core::Money::kUnitsPerWhole;
    return static_cast<double>(row.departures);
}

}  // namespace reports
