#pragma once
// The figures of a graph as a CSV file: the header "Date, Total", then one line a row with its
// date and its value, every line ended by CR LF.

#include "reports/chart_data.h"

#include <QByteArray>
#include <QString>

namespace reports {

// A field in double quotes, with each double quote inside doubled.
QString csvField(const QString& text);

QByteArray figuresCsv(const core::Regional& regional, Graph graph, const std::vector<ChartRow>& rows);

}  // namespace reports
