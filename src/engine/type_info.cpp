#include "engine/type_info.h"

#include <algorithm>
#include <atomic>

namespace engine {

bool TypeInfo::is_a(TypeId other) const {
    return std::find(lineage.begin(), lineage.end(), other) != lineage.end();
}

TypeId next_type_id() {
    // Shared by every world of the process; it only names types, so it holds no game state.
    static std::atomic<TypeId> counter{1};
    return counter.fetch_add(1);
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second.info;
}

const TypeRegistry::Factory* TypeRegistry::factory(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : &it->second.make;
}

std::vector<std::string_view> TypeRegistry::names() const {
    std::vector<std::string_view> out;
    out.reserve(by_name_.size());
    for (const auto& [name, entry] : by_name_) out.push_back(entry.info->name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
