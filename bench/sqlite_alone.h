#pragma once
// The limit beside a whole-ledger figure: SQLite alone reading the same rows and columns as the
// program, in one thread, prepared, each value in its stored type (numbers as numbers, texts as
// their bytes), with nothing formatted. `scripts/bench` prints the program's figure over it.

#include "platform/database.h"
#include "run.h"

#include <benchmark/benchmark.h>

#include <initializer_list>

namespace bench {

// Steps through a prepared statement and reads every column as the cheapest reader would.
inline qint64 readAll(platform::Statement& s) {
    qint64 n = 0;
    sqlite3_stmt* h = s.handle();
    while (s.step()) {
        const int columns = sqlite3_column_count(h);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(h, c)) {
                case SQLITE_INTEGER: n += sqlite3_column_int64(h, c); break;
                case SQLITE_FLOAT: n += static_cast<qint64>(sqlite3_column_double(h, c)); break;
                case SQLITE_NULL: break;
                default:
                    sqlite3_column_text(h, c);
                    n += sqlite3_column_bytes(h, c);
            }
        }
    }
    s.reset();
    return n;
}

inline void sqliteAlone(benchmark::State& state, std::initializer_list<const char*> statements) {
    auto db = platform::Database::open(ledgerFile(static_cast<int>(state.range(0))));
    std::vector<std::unique_ptr<platform::Statement>> prepared;
    for (const char* text : statements)
        prepared.push_back(std::make_unique<platform::Statement>(db->handle().getHandle(), text));
    for (auto _ : state) {
        qint64 n = 0;
        for (auto& s : prepared) n += readAll(*s);
        benchmark::DoNotOptimize(n);
    }
}

}  // namespace bench
