#include "core/context.h"

#include "errors/trap.h"

namespace core {

Context::Context(Settings& settings_, ModuleState& state_, const platform::Clock& clock_, Regional& regional_,
                 platform::OpenRequest& open_, const platform::Paths& paths_, Prompter& prompts_)
    : settings(settings_),
      state(state_),
      clock(clock_),
      regional(regional_),
      open(open_),
      paths(paths_),
      prompts(prompts_) {
    errors::registerModuleDump("modMain", [this] {
        ModuleVariables v;
        const auto words = commodityWords(settings);
        v.gsCommoditySingular = words.singular;
        v.gsCommodityPlural = words.plural;
        return DumpModuleVariables(v);
    });
}

Context::~Context() { errors::unregisterModuleDump("modMain"); }

platform::Database& Context::db() {
    if (!db_) errors::raise(91, QStringLiteral("Object variable or With block variable not set"));
    return *db_;
}

}  // namespace core
