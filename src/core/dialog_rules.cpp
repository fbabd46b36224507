#include "core/dialog_rules.h"

#include <QStringList>

#include <vector>

namespace core {

QString convertFilter(const QString& filter) {
    QString out = filter;
    out.replace(QLatin1Char('|'), QChar(0));
    out.replace(QLatin1Char(':'), QChar(0));
    out += QChar(0);
    out += QChar(0);
    return out;
}

QString FilterLookup(const QString& converted, int index) {
    if (converted.isEmpty()) return {};
    qsizetype start = 0;
    for (int pair = 1;; ++pair) {
        const qsizetype first = converted.indexOf(QChar(0), start);
        if (first < 0) return {};
        const qsizetype second = converted.indexOf(QChar(0), first + 1);
        if (second < 0) return {};
        if (pair == index) return converted.mid(start, second - start);
        start = second + 1;
        if (start >= converted.size()) return {};
    }
}

std::vector<FilterPair> filterPairs(const QString& filter) {
    std::vector<FilterPair> pairs;
    const QStringList parts = QString(filter).replace(QLatin1Char(':'), QLatin1Char('|')).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
    return pairs;
}

QPoint dialogPosition(int code, QSize screen, QSize dialog) {
    const int centreX = (screen.width() - dialog.width()) / 2;
    const int centreY = (screen.height() - dialog.height()) / 2;
    const int right = screen.width() - dialog.width();
    const int bottom = screen.height() - dialog.height();
    switch (code) {
        case 1: return {0, 0};
        case 2: return {centreX, 0};
        case 3: return {right, 0};
        case 4: return {0, centreY};
        case 5: return {centreX, centreY};
        case 6: return {right, centreY};
        case 7: return {0, bottom};
        case 8: return {centreX, bottom};
        case 9: return {right, bottom};
        default: return {0, 0};
    }
}

}  // namespace core
