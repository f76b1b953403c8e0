#pragma once
// Runtime type identity for instances: every object type knows its parent, so a
// query by type can include descendants without a dynamic_cast per instance.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Instance;
class World;

using TypeId = std::uint32_t;

/// One object type: its name, its parent and every ancestor (itself first).
struct TypeInfo {
    TypeId id = 0;
    std::string_view name;
    const TypeInfo* parent = nullptr;
    std::vector<TypeId> lineage;  ///< this type first, then parent, grandparent, ...

    bool is_a(TypeId other) const;
};

/// Hands out type ids. The ids only name types; they hold no game state.
TypeId next_type_id();

/// A fixed identity per C++ type, with its parent chain. Types opt in through Object<>.
template <class T>
const TypeInfo& type_of() {
    return T::type_info();
}

/// Makes instances of a named type, for scenes and the drive tool. Filled once by the
/// game at launch and read-only afterwards.
class TypeRegistry {
public:
    using Factory = std::function<Instance*(World&, double x, double y)>;

    template <class T>
    void add();

    const TypeInfo* find(std::string_view name) const;
    const Factory* factory(std::string_view name) const;
    std::vector<std::string_view> names() const;

private:
    struct Entry {
        const TypeInfo* info;
        Factory make;
    };
    std::unordered_map<std::string, Entry> by_name_;
};

}  // namespace engine
