#include "store/commissions.h"

namespace store {

std::vector<CommissionAccount> listedAccounts(platform::Database& db) {
    std::vector<CommissionAccount> accounts;
    db.each("SELECT ID, Name, Notes FROM Commission WHERE ID <> 1 ORDER BY Name", {},
            [&accounts](const platform::Row& r) { accounts.push_back({r.integer(0), r.text(1), r.text(2)}); });
    return accounts;
}

std::optional<CommissionAccount> account(platform::Database& db, core::Id id) {
    std::optional<CommissionAccount> found;
    db.each("SELECT ID, Name, Notes FROM Commission WHERE ID = ?", {id},
            [&found](const platform::Row& r) { found = CommissionAccount{r.integer(0), r.text(1), r.text(2)}; });
    return found;
}

core::Id addAccount(platform::Database& db, const QString& name, const QString& notes) {
    db.run("INSERT INTO Commission (Name, Notes) VALUES (?, ?)", {name, notes});
    return db.lastInsertId();
}

void updateAccount(platform::Database& db, core::Id id, const QString& name, const QString& notes) {
    db.run("UPDATE Commission SET Name = ?, Notes = ? WHERE ID = ?", {name, notes, id});
}

void deleteAccount(platform::Database& db, core::Id id) { db.run("DELETE FROM Commission WHERE ID = ?", {id}); }

AccountUse accountUse(platform::Database& db, core::Id id) {
    AccountUse use;
    use.payments = db.value("SELECT COUNT(*) FROM CommissionPayment WHERE CommissionID = ?", {id})->toInteger();
    use.rooms = db.value("SELECT COUNT(*) FROM room WHERE CommissionID = ?", {id})->toInteger();
    use.tours = db.value("SELECT (SELECT COUNT(*) FROM Tour WHERE CommissionID = ?1) + "
                         "(SELECT COUNT(*) FROM TourInstance WHERE CommissionID = ?1)",
                         {id})
                    ->toInteger();
    use.bookings = db.value("SELECT COUNT(*) FROM Booking WHERE CommissionID = ?", {id})->toInteger();
    return use;
}

namespace {
CommissionPayment paymentRow(const platform::Row& r) {
    return {r.integer(0), r.integer(1), r.text(2), core::Money::fromUnits(r.integer(3)), r.dateTime(4), r.text(5)};
}
}  // namespace

std::vector<CommissionPayment> commissionPayments(platform::Database& db, core::Id account) {
    std::vector<CommissionPayment> payments;
    db.each("SELECT p.ID, p.CommissionID, c.Name, p.Amount, p.SubmittedDate, p.Notes "
            "FROM CommissionPayment p JOIN Commission c ON c.ID = p.CommissionID "
            "WHERE ?1 = -1 OR c.ID = ?1 ORDER BY p.SubmittedDate, c.Name",
            {account}, [&payments](const platform::Row& r) { payments.push_back(paymentRow(r)); });
    return payments;
}

std::optional<CommissionPayment> commissionPayment(platform::Database& db, core::Id id) {
    std::optional<CommissionPayment> found;
    db.each("SELECT p.ID, p.CommissionID, '', p.Amount, p.SubmittedDate, p.Notes FROM CommissionPayment p "
            "WHERE p.ID = ?",
            {id}, [&found](const platform::Row& r) { found = paymentRow(r); });
    return found;
}

core::Id addCommissionPayment(platform::Database& db, const CommissionPayment& p) {
    db.run("INSERT INTO CommissionPayment (Amount, SubmittedDate, Notes, CommissionID) VALUES (?, ?, ?, ?)",
           {p.amount, p.submitted, p.notes, p.account});
    return db.lastInsertId();
}

void updateCommissionPayment(platform::Database& db, const CommissionPayment& p) {
    db.run("UPDATE CommissionPayment SET Amount = ?, CommissionID = ?, SubmittedDate = ?, Notes = ? WHERE ID = ?",
           {p.amount, p.account, p.submitted, p.notes, p.id});
}

void deleteCommissionPayment(platform::Database& db, core::Id id) {
    db.run("DELETE FROM CommissionPayment WHERE ID = ?", {id});
}

core::Money commissionDue(platform::Database& db, core::Id account, core::Id except) {
    // SUM() stops at 64 bits: the whole units and the ten-thousandths are summed apart.
    const auto sum = [&](const char* sql, std::initializer_list<platform::SqlValue> values) {
        core::MoneySum s;
        db.each(platform::Sql(sql), values,
                [&](const platform::Row& r) { s = core::MoneySum::fromParts(r.integer(0), r.integer(1)); });
        return s;
    };
    const core::MoneySum due =
        sum("SELECT COALESCE(SUM(CommissionAmount / 10000), 0), COALESCE(SUM(CommissionAmount % 10000), 0) "
            "FROM Booking WHERE CommissionID = ?",
            {account}) -
        sum("SELECT COALESCE(SUM(Amount / 10000), 0), COALESCE(SUM(Amount % 10000), 0) FROM CommissionPayment "
            "WHERE CommissionID = ? AND ID <> ?",
            {account, except});
    return due < core::MoneySum{} ? core::Money{} : due.money();
}

}  // namespace store
