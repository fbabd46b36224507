#pragma once
// The limit beside a whole-ledger figure: SQLite alone stepping through the same rows in one
// thread, prepared, with nothing formatted. `scripts/bench` prints the program's figure over it.

#include "platform/database.h"
#include "run.h"

#include <benchmark/benchmark.h>

#include <initializer_list>

namespace bench {

inline void sqliteAlone(benchmark::State& state, std::initializer_list<const char*> statements) {
    auto db = platform::Database::open(ledgerFile(static_cast<int>(state.range(0))));
    std::vector<std::unique_ptr<platform::Statement>> prepared;
    for (const char* text : statements)
        prepared.push_back(std::make_unique<platform::Statement>(db->handle().getHandle(), text));
    for (auto _ : state) {
        qint64 n = 0;
        for (auto& s : prepared) {
            while (s->step()) ++n;
            s->reset();
        }
        benchmark::DoNotOptimize(n);
    }
}

}  // namespace bench
