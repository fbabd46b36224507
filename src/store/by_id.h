#pragma once
// A value by id, for the whole-ledger reads that join tables in memory.

#include "core/module_state.h"

#include <unordered_map>
#include <vector>

namespace store {

// A value by id: a vector while the ids are dense, as AUTOINCREMENT keys of a ledger are.
template <class T>
class ById {
public:
    void put(core::Id id, T value) {
        if (id < 0) return;
        if (id < kDenseLimit) {
            if (static_cast<size_t>(id) >= dense_.size()) dense_.resize(static_cast<size_t>(id) + 1, missing());
            dense_[static_cast<size_t>(id)] = value;
        } else {
            sparse_[id] = value;
        }
    }
    // `missing()` when the id has no value.
    T at(core::Id id) const {
        if (id >= 0 && static_cast<size_t>(id) < dense_.size()) return dense_[static_cast<size_t>(id)];
        const auto found = sparse_.find(id);
        return found == sparse_.end() ? missing() : found->second;
    }
    static constexpr T missing() { return T{-1}; }

private:
    static constexpr core::Id kDenseLimit = 1 << 24;
    std::vector<T> dense_;
    std::unordered_map<core::Id, T> sparse_;
};

}  // namespace store
