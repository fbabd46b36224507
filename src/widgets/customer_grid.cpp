#include "widgets/customer_grid.h"

#include "widgets/grid.h"

#include <algorithm>
#include <numeric>

namespace widgets {

namespace {
QString piece(const QString& value, const QString& separator) { return value.isEmpty() ? QString() : value + separator; }
}  // namespace

CustomerColumns customersViewColumns() {
    return {[](const store::CustomerListRow& c) {
                return piece(c.address1, QStringLiteral(", ")) + piece(c.address2, QStringLiteral(", ")) +
                       piece(c.city, QStringLiteral(", ")) + piece(c.state, QStringLiteral(" ")) + c.country;
            },
            [](const store::CustomerListRow& c) {
                return QStringLiteral("Hm: ") + piece(c.homePhone, QStringLiteral(", ")) + QStringLiteral("Wk: ") +
                       piece(c.phone, QStringLiteral(", ")) + QStringLiteral("C/M: ") +
                       piece(c.mobile, QStringLiteral(", "));
            }};
}

CustomerGridModel::CustomerGridModel(const core::Regional& regional, CustomerColumns columns, QObject* parent)
    : QAbstractTableModel(parent), regional_(regional), columns_(std::move(columns)) {}

void CustomerGridModel::setCustomers(std::vector<store::CustomerListRow> rows, std::vector<core::Money> owed) {
    // Sort keys once a name, so that 100,000 customers sort in a blink.
    std::vector<QCollatorSortKey> last, first;
    last.reserve(rows.size());
    first.reserve(rows.size());
    for (const auto& r : rows) {
        last.push_back(regional_.collator().sortKey(r.lastName));
        first.push_back(regional_.collator().sortKey(r.firstName));
    }
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int byLast = last[a].compare(last[b]);
        return byLast != 0 ? byLast < 0 : first[a].compare(first[b]) < 0;
    });
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    owed_.clear();
    for (size_t i : order) {
        rows_.push_back(std::move(rows[i]));
        if (!owed.empty()) owed_.push_back(owed[i]);
    }
    endResetModel();
}

void CustomerGridModel::setHeadings(QStringList headings) {
    beginResetModel();
    headings_ = std::move(headings);
    endResetModel();
}

int CustomerGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CustomerGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant CustomerGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& c = rows_[static_cast<size_t>(index.row())];
    if (role == kRowDataRole) return QVariant::fromValue(c.id);
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == 4) return static_cast<int>(Qt::AlignRight | Qt::AlignTop);
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return c.firstName + QLatin1Char(' ') + c.lastName;
        case 1: return columns_.address(c);
        case 2: return c.postCode;
        case 3: return columns_.phone(c);
        case 4:
            return static_cast<size_t>(index.row()) < owed_.size() ? regional_.money(owed_[static_cast<size_t>(index.row())])
                                                                   : QString();
        default: return {};
    }
}

QVariant CustomerGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size()) return {};
    if (role == Qt::DisplayRole) return headings_[section];
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignHCenter | Qt::AlignTop);
    return {};
}

core::Id CustomerGridModel::customerId(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].id : 0;
}

int CustomerGridModel::rowOf(core::Id customer) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == customer) return static_cast<int>(i);
    return -1;
}

}  // namespace widgets
