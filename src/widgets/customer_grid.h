#pragma once
// The customer grid row, which the customers view, the booking view's customer search and the
// find-customer dialog share: the names read in one query and sorted by last and first name
// with the regional collation, and a model that formats only the rows on screen.

#include "core/money.h"
#include "core/regional.h"
#include "store/customers.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <vector>

namespace widgets {

// How one grid shows the address and phone of a customer.
struct CustomerColumns {
    std::function<QString(const store::CustomerListRow&)> address;
    std::function<QString(const store::CustomerListRow&)> phone;
};

// The customers view's columns: address "a1, a2, city, state country"; phone "Hm: .., Wk: .., C/M: ..".
CustomerColumns customersViewColumns();

class CustomerGridModel;
class Grid;

// The row of the two customer searches: name, both address lines joined by ", ", post code, and
// the work phone alone. Makes the model of `grid` with those headings and widths.
CustomerColumns searchColumns();
CustomerGridModel* searchGrid(Grid& grid, const core::Regional& regional, QObject* parent);

class CustomerGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    CustomerGridModel(const core::Regional& regional, CustomerColumns columns, QObject* parent = nullptr);

    // The rows, with the amount each owes when the grid shows the "Owed" column. Sorted here.
    void setCustomers(std::vector<store::CustomerListRow> rows, std::vector<core::Money> owed = {});
    // The names alone; the other columns of a row are read with `details` when the row is shown.
    using Details = std::function<std::optional<store::CustomerListRow>(core::Id)>;
    void setNames(std::vector<store::CustomerName> names, Details details, std::vector<core::Money> owed = {});
    // The other columns of a row read from the customer file.
    static Details detailsFrom(platform::Database& db);
    // The headings of the columns, left to right.
    void setHeadings(QStringList headings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    core::Id customerId(int row) const;
    int rowOf(core::Id customer) const;  // -1 when the customer is not listed

private:
    // Sorts the rows by last and then first name with the regional collation; `details` and
    // `owed` go along with `names`, row by row.
    void sortAndSet(std::vector<store::CustomerName> names, std::vector<qint32> details,
                    std::vector<core::Money> owed);
    const store::CustomerListRow* detailsOf(size_t row) const;

    const core::Regional& regional_;
    CustomerColumns columns_;
    QStringList headings_;
    std::vector<store::CustomerName> names_;
    mutable std::vector<qint32> detailsAt_;  // each row's place in `details_`, -1 while it is not read
    std::vector<core::Money> owed_;
    bool owing_ = false;
    Details read_;
    mutable std::vector<store::CustomerListRow> details_;
};

}  // namespace widgets
