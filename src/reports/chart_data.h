#pragma once
// The rows of each graph of the reports chart, read afresh from the database for a report date.
// The chart and the figures export show the same rows.

#include "core/context.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace reports {

// The graph types, in the order of the view's list.
enum class Graph { ByMonth = 0, ByYear = 1, ByWeek = 2, RevenueByWeek = 3 };

struct ChartRow {
    QDate date;            // the day, or the first day of the month (by year)
    qint64 departures = 0;  // booked departures starting in the row's range
    core::MoneySum revenue;  // revenue by week only: the exact sum, rounded when shown
};

// The first date and the number of rows of a graph for a report date.
struct GraphRange {
    QDate first;
    int rows = 0;
};
GraphRange graphRange(Graph graph, const QDate& reportDate);

// The rows of `graph`; `tour` narrows the revenue to one tour's departures. One grouped read over
// the graph's range. A booking's revenue is the exact sum of its lines, unrounded, counted once,
// on the day of its earliest departure in the range.
std::vector<ChartRow> chartRows(core::Context& ctx, Graph graph, const QDate& reportDate, std::optional<core::Id> tour);

// The chart's label of a row: the short date, or for the months "MMM-yyyy".
QString rowLabel(const core::Regional& regional, Graph graph, const ChartRow& row);
// A row's value as text: a plain whole number, or money in the regional currency form.
QString valueText(const core::Regional& regional, Graph graph, const ChartRow& row);
// A row's value as the number the chart plots.
double plotted(const core::Regional& regional, Graph graph, const ChartRow& row);

// The number of days of the month of `date`.
int DaysInMonth(const QDate& date);

}  // namespace reports
