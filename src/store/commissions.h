#pragma once
// Commission accounts and the payments made to them. Account row 1 stands for no account and is
// never listed.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace store {

struct CommissionAccount {
    core::Id id = 0;
    QString name;
    QString notes;
};

// Every account but row 1, by name.
std::vector<CommissionAccount> listedAccounts(platform::Database& db);
std::optional<CommissionAccount> account(platform::Database& db, core::Id id);
core::Id addAccount(platform::Database& db, const QString& name, const QString& notes);
void updateAccount(platform::Database& db, core::Id id, const QString& name, const QString& notes);
void deleteAccount(platform::Database& db, core::Id id);

// What names an account, for the removal check.
struct AccountUse {
    qint64 payments = 0;
    qint64 rooms = 0;
    qint64 tours = 0;        // tours and departures
    qint64 bookings = 0;
};
AccountUse accountUse(platform::Database& db, core::Id id);

struct CommissionPayment {
    core::Id id = 0;
    core::Id account = 0;
    QString accountName;  // in the list only
    core::Money amount;
    QDateTime submitted;
    QString notes;
};

// The payments to one account, or to every account for -1, by date and time and then account name.
std::vector<CommissionPayment> commissionPayments(platform::Database& db, core::Id account);
std::optional<CommissionPayment> commissionPayment(platform::Database& db, core::Id id);
core::Id addCommissionPayment(platform::Database& db, const CommissionPayment& p);
void updateCommissionPayment(platform::Database& db, const CommissionPayment& p);
void deleteCommissionPayment(platform::Database& db, core::Id id);

// The commission that the account's bookings carry less what has been paid to it, leaving out the
// payment `except` (the one being edited); never below zero.
core::Money commissionDue(platform::Database& db, core::Id account, core::Id except = -1);

}  // namespace store
