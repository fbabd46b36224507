#include "reports/figures_csv.h"

namespace reports {

QString csvField(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray figuresCsv(const core::Regional& regional, Graph graph, const std::vector<ChartRow>& rows) {
    const QString end = QStringLiteral("\r\n");
    QString text = QStringLiteral("Date, Total") + end;
    // The months of the year's graph are written as their first days.
    for (const auto& row : rows)
        text += csvField(regional.shortDate(row.date)) + QLatin1Char(',') + csvField(valueText(regional, graph, row)) + end;
    return text.toLocal8Bit();
}

}  // namespace reports
