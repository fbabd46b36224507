#include "calendar/arrivals.h"

namespace calendar {

QString arrivalName(const store::Arrival& a, const QDate& day) {
    QString name = a.name == QLatin1String(" ") ? QStringLiteral("No name entered") : a.name;
    const bool departing = a.from.date() == day;
    const bool returning = a.to.date() == day;
    if (departing) name += QStringLiteral(" (Departing)");
    if (returning) name += QStringLiteral(" (Returning)");
    if (!departing && !returning) name += QStringLiteral(" (Departed)");
    return name;
}

std::vector<widgets::GridRow> arrivalRows(const std::vector<store::Arrival>& arrivals, const QDate& day,
                                          const core::Regional& regional) {
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    std::vector<widgets::GridRow> rows;
    rows.reserve(arrivals.size());
    for (const auto& a : arrivals) {
        rows.push_back({{{arrivalName(a, day), left},
                         {regional.shortDate(a.from), left},
                         {regional.shortDate(a.to), left},
                         {QString::number(a.minPeople), centre},
                         {QString::number(a.maxPeople), centre},
                         {QString::number(a.booked), centre},
                         {a.isMany ? QStringLiteral("Y") : QStringLiteral("N"), centre}},
                        a.id});
    }
    if (rows.empty()) {
        rows.push_back({{{QStringLiteral("No tours exist for this date."), left}, {}, {}, {}, {}, {}, {}}, -1});
    }
    return rows;
}

}  // namespace calendar
