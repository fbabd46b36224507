#include "widgets/customer_grid.h"

#include "core/text_helpers.h"
#include "widgets/grid.h"
#include "widgets/text_columns.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <numeric>

namespace widgets {

namespace {
QString piece(const QString& value, const QString& separator) { return value.isEmpty() ? QString() : value + separator; }

// The row as its cells show it: a field longer than its column is cut, with its length, so that a
// text stored by another program (an address of megabytes) is laid out at once.
store::CustomerListRow shown(store::CustomerListRow row, const core::Regional& regional) {
    for (QString* field : {&row.firstName, &row.lastName, &row.address1, &row.address2, &row.postCode, &row.phone,
                           &row.city, &row.state, &row.country, &row.homePhone, &row.mobile})
        if (field->size() > kTextLength) *field = core::shownText(*field, regional, kTextLength);
    return row;
}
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
    std::vector<store::CustomerName> names;
    names.reserve(rows.size());
    for (const auto& row : rows) names.push_back({row.id, row.firstName, row.lastName});
    std::vector<qint32> details(rows.size());
    std::iota(details.begin(), details.end(), qint32{0});
    read_ = {};
    details_.clear();
    details_.reserve(rows.size());
    for (auto& row : rows) details_.push_back(shown(std::move(row), regional_));
    sortAndSet(std::move(names), std::move(details), std::move(owed));
}

void CustomerGridModel::setNames(std::vector<store::CustomerName> names, Details details,
                                 std::vector<core::Money> owed) {
    read_ = std::move(details);
    details_.clear();
    std::vector<qint32> unread(names.size(), -1);
    sortAndSet(std::move(names), std::move(unread), std::move(owed));
}

namespace {
// Reorders `order` by the rank each of its rows has in `rankOf`, keeping the order of rows of
// equal rank; ranks are below `ranks`.
void stableByRank(std::vector<quint32>& order, const std::vector<quint32>& rankOf, size_t ranks) {
    std::vector<quint32> start(ranks + 1, 0);
    for (const quint32 row : order) ++start[rankOf[row] + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<quint32> sorted(order.size());
    for (const quint32 row : order) sorted[start[rankOf[row]]++] = row;
    order.swap(sorted);
}
}  // namespace

void CustomerGridModel::sortAndSet(std::vector<store::CustomerName> names, std::vector<qint32> details,
                                   std::vector<core::Money> owed) {
    // Names repeat: each different name is given its place in the collation once. Rows that share
    // a name mostly share its text too, so the text's address finds the place before its contents.
    QHash<QString, quint32> byText;
    struct Seen {
        const QChar* text = nullptr;
        qsizetype size = -1;
        quint32 name = 0;
    };
    std::array<Seen, 1024> byAddress{};
    std::vector<QString> distinct;
    const auto note = [&](const QString& name) {
        auto& seen = byAddress[(reinterpret_cast<quintptr>(name.constData()) >> 4) % byAddress.size()];
        if (seen.text == name.constData() && seen.size == name.size()) return seen.name;
        auto text = byText.constFind(name);
        if (text == byText.cend()) {
            text = byText.insert(name, static_cast<quint32>(distinct.size()));
            distinct.push_back(name);
        }
        seen = {name.constData(), name.size(), *text};
        return *text;
    };
    std::vector<quint32> last(names.size()), first(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        last[i] = note(names[i].lastName);
        first[i] = note(names[i].firstName);
    }

    // The places in the collation; names it holds equal share one, and the given order decides.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinct.size());
    for (const auto& name : distinct) keys.push_back(regional_.collator().sortKey(name));
    std::vector<quint32> byName(distinct.size());
    std::iota(byName.begin(), byName.end(), quint32{0});
    std::sort(byName.begin(), byName.end(), [&](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<quint32> place(distinct.size());
    for (size_t i = 0, p = 0; i < byName.size(); ++i) {
        if (i > 0 && keys[byName[i - 1]].compare(keys[byName[i]]) != 0) ++p;
        place[byName[i]] = static_cast<quint32>(p);
    }
    for (auto& r : last) r = place[r];
    for (auto& r : first) r = place[r];

    // By first name, then by last name, each keeping the order before it.
    std::vector<quint32> sorted(names.size());
    std::iota(sorted.begin(), sorted.end(), quint32{0});
    stableByRank(sorted, first, distinct.size());
    stableByRank(sorted, last, distinct.size());

    // The rows go into place once, into the room the last rows had.
    beginResetModel();
    owing_ = !owed.empty();
    names_.clear();
    names_.reserve(names.size());
    detailsAt_.clear();
    detailsAt_.reserve(names.size());
    owed_.clear();
    if (owing_) owed_.reserve(names.size());
    for (const quint32 row : sorted) {
        names_.push_back(std::move(names[row]));
        detailsAt_.push_back(details[row]);
        if (owing_) owed_.push_back(row < owed.size() ? owed[row] : core::Money{});
    }
    endResetModel();
}

const store::CustomerListRow* CustomerGridModel::detailsOf(size_t row) const {
    auto& at = detailsAt_[row];
    if (at < 0) {
        if (!read_) return nullptr;
        const auto& name = names_[row];
        auto read = read_(name.id);
        if (!read) read = store::CustomerListRow{name.id, name.firstName, name.lastName, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        at = static_cast<qint32>(details_.size());
        details_.push_back(shown(std::move(*read), regional_));
    }
    return &details_[static_cast<size_t>(at)];
}

void CustomerGridModel::setHeadings(QStringList headings) {
    beginResetModel();
    headings_ = std::move(headings);
    endResetModel();
}

int CustomerGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

int CustomerGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant CustomerGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto row = static_cast<size_t>(index.row());
    const auto& e = names_[row];
    if (role == kRowDataRole) return QVariant::fromValue(e.id);
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == 4) return static_cast<int>(Qt::AlignRight | Qt::AlignTop);
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return core::shownText(e.firstName + QLatin1Char(' ') + e.lastName, regional_, 2 * kTextLength + 1);
        case 1:
        case 2:
        case 3: {
            const auto* c = detailsOf(row);
            if (!c) return {};
            if (index.column() == 1) return columns_.address(*c);
            if (index.column() == 2) return c->postCode;
            return columns_.phone(*c);
        }
        case 4: return owing_ && row < owed_.size() ? regional_.money(owed_[row]) : QString();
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
    return row >= 0 && row < rowCount() ? names_[static_cast<size_t>(row)].id : 0;
}

int CustomerGridModel::rowOf(core::Id customer) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i].id == customer) return static_cast<int>(i);
    return -1;
}

}  // namespace widgets
