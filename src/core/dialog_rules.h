#pragma once
// The arithmetic behind the save-file dialog: its file-type list and its place on the screen.

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

namespace core {

// "CSV(*.CSV)|*.CSV" with every "|" and ":" turned into a character of code 0, and two more at
// the end.
QString convertFilter(const QString& filter);
// The `index`-th pair (from 1) of a converted list: description, code 0, pattern.
QString FilterLookup(const QString& converted, int index);
// The description and pattern of every pair of a filter list.
struct FilterPair {
    QString description;
    QString pattern;
};
std::vector<FilterPair> filterPairs(const QString& filter);

// The top-left corner of a dialog placed by code 1 to 9 (rows of three from the top left); any
// other code gives the corner of the screen.
QPoint dialogPosition(int code, QSize screen, QSize dialog);

}  // namespace core
