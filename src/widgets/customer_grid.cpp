#include "widgets/customer_grid.h"

#include "widgets/grid.h"

#include <QHash>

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

CustomerColumns searchColumns() {
    return {[](const store::CustomerListRow& c) {
                return c.address2.isEmpty() ? c.address1 : c.address1 + QStringLiteral(", ") + c.address2;
            },
            [](const store::CustomerListRow& c) { return c.phone; }};
}

CustomerGridModel* searchGrid(Grid& grid, const core::Regional& regional, QObject* parent) {
    auto* model = new CustomerGridModel(regional, searchColumns(), parent);
    model->setHeadings({CustomerGridModel::tr("Name"), CustomerGridModel::tr("Address"),
                        CustomerGridModel::tr("Postcode"), CustomerGridModel::tr("Phone")});
    grid.setSourceModel(model);
    const int widths[] = {2400, 1600, 1100, 1600};
    for (int c = 0; c < 4; ++c) grid.setColWidthTwips(c, widths[c]);
    grid.setFitColumn(1);
    return model;
}

CustomerGridModel::Details CustomerGridModel::detailsFrom(platform::Database& db) {
    return [&db](core::Id id) { return store::customerListRow(db, id); };
}

CustomerGridModel::CustomerGridModel(const core::Regional& regional, CustomerColumns columns, QObject* parent)
    : QAbstractTableModel(parent), regional_(regional), columns_(std::move(columns)) {}

void CustomerGridModel::setCustomers(std::vector<store::CustomerListRow> rows, std::vector<core::Money> owed) {
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        entries.push_back({rows[i].id, rows[i].firstName, rows[i].lastName, static_cast<qint32>(i),
                           i < owed.size() ? owed[i] : core::Money{}});
    owing_ = !owed.empty();
    read_ = {};
    details_ = std::move(rows);
    sortAndSet(std::move(entries));
}

void CustomerGridModel::setNames(std::vector<store::CustomerName> names, Details details,
                                 std::vector<core::Money> owed) {
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back({names[i].id, std::move(names[i].firstName), std::move(names[i].lastName), -1,
                           i < owed.size() ? owed[i] : core::Money{}});
    owing_ = !owed.empty();
    read_ = std::move(details);
    details_.clear();
    sortAndSet(std::move(entries));
}

void CustomerGridModel::sortAndSet(std::vector<Entry> entries) {
    // Names repeat: each different name is given its place in the collation once, and the rows
    // are then sorted by those places.
    QHash<QString, int> rank;
    std::vector<QString> distinct;
    const auto note = [&](const QString& name) {
        if (!rank.contains(name)) {
            rank.insert(name, 0);
            distinct.push_back(name);
        }
    };
    for (const auto& e : entries) {
        note(e.lastName);
        note(e.firstName);
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinct.size());
    for (const auto& name : distinct) keys.push_back(regional_.collator().sortKey(name));
    std::vector<size_t> byName(distinct.size());
    std::iota(byName.begin(), byName.end(), size_t{0});
    std::sort(byName.begin(), byName.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    for (size_t place = 0; place < byName.size(); ++place) rank[distinct[byName[place]]] = static_cast<int>(place);

    std::vector<std::pair<int, int>> order;
    order.reserve(entries.size());
    for (const auto& e : entries) order.emplace_back(rank.value(e.lastName), rank.value(e.firstName));
    std::vector<size_t> sorted(entries.size());
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) { return order[a] < order[b]; });

    beginResetModel();
    rows_.clear();
    rows_.reserve(entries.size());
    for (size_t i : sorted) rows_.push_back(std::move(entries[i]));
    endResetModel();
}

const store::CustomerListRow* CustomerGridModel::detailsOf(size_t row) const {
    const auto& e = rows_[row];
    if (e.details < 0) {
        if (!read_) return nullptr;
        auto read = read_(e.id);
        if (!read) read = store::CustomerListRow{e.id, e.firstName, e.lastName, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        e.details = static_cast<qint32>(details_.size());
        details_.push_back(std::move(*read));
    }
    return &details_[static_cast<size_t>(e.details)];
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
    const auto row = static_cast<size_t>(index.row());
    const auto& e = rows_[row];
    if (role == kRowDataRole) return QVariant::fromValue(e.id);
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == 4) return static_cast<int>(Qt::AlignRight | Qt::AlignTop);
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return e.firstName + QLatin1Char(' ') + e.lastName;
        case 1:
        case 2:
        case 3: {
            const auto* c = detailsOf(row);
            if (!c) return {};
            if (index.column() == 1) return columns_.address(*c);
            if (index.column() == 2) return c->postCode;
            return columns_.phone(*c);
        }
        case 4: return owing_ ? regional_.money(e.owed) : QString();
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
