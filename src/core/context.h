#pragma once
// What every window, rule and store of a run works with, made once in main or in a test's
// fixture and handed down by reference.

#include "core/module_state.h"
#include "core/prompts.h"
#include "core/regional.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/database_lock.h"
#include "platform/open_request.h"
#include "platform/paths.h"

#include <memory>

namespace core {

class Context {
public:
    Context(Settings& settings, ModuleState& state, const platform::Clock& clock, Regional& regional,
            platform::OpenRequest& open, const platform::Paths& paths, Prompter& prompts);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The one connection, open from the main window's load to the end of the run.
    platform::Database& db();
    bool hasDatabase() const { return db_ != nullptr; }
    void setDatabase(std::unique_ptr<platform::Database> db) { db_ = std::move(db); }
    // Holds the database's lock for the rest of the run.
    void holdLock(std::unique_ptr<platform::DatabaseLock> lock) { lock_ = std::move(lock); }

    Settings& settings;
    ModuleState& state;
    const platform::Clock& clock;
    Regional& regional;
    platform::OpenRequest& open;
    const platform::Paths& paths;
    Prompter& prompts;

private:
    std::unique_ptr<platform::DatabaseLock> lock_;
    std::unique_ptr<platform::Database> db_;
};

}  // namespace core
