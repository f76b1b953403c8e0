#pragma once
// Named number fields of an object type, listed once: scene files set them by name and the
// state hash walks them in the listed order. A type lists only its own fields, in a static
// `own_fields()`, and takes its identity from `WithFields` instead of `engine::Object`:
//
//     class ob_osn_str : public WithFields<ob_osn_str, ob_osn_rabot> {
//         friend WithFields;
//         static constexpr auto own_fields() {
//             return std::to_array<FieldRef<ob_osn_str>>({{"Aktiv_A", &ob_osn_str::Aktiv_A}});
//         }
//     };
//
// A name the type does not list goes to its parent, and the parent's fields hash first. A type
// that hashes more than its listed fields overrides `hash_state` and calls
// `WithFields::hash_state` first. `set_listed` and `hash_listed` remain for hand-written pairs.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/instance.h"

namespace holdout {

template <class T>
struct FieldRef {
    std::string_view name;
    double T::*member;
};

template <class T, class U, std::size_t N>
bool set_listed(U& self, const std::array<FieldRef<T>, N>& fields, std::string_view name, double value) {
    for (const FieldRef<T>& f : fields) {
        if (f.name == name) {
            static_cast<T&>(self).*f.member = value;
            return true;
        }
    }
    return false;
}

template <class T, class U, std::size_t N>
bool get_listed(const U& self, const std::array<FieldRef<T>, N>& fields, std::string_view name, double& value) {
    for (const FieldRef<T>& f : fields) {
        if (f.name == name) {
            value = static_cast<const T&>(self).*f.member;
            return true;
        }
    }
    return false;
}

template <class T, class U, std::size_t N>
void hash_listed(const U& self, const std::array<FieldRef<T>, N>& fields, std::uint64_t& hash) {
    for (const FieldRef<T>& f : fields) engine::hash_mix(hash, static_cast<const T&>(self).*f.member);
}

/// An object type (see `engine::Object`) whose scene fields and hashed state are its
/// `own_fields()` list on top of its parent's.
template <class Self, class Base>
class WithFields : public engine::Object<Self, Base> {
public:
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, Self::own_fields(), name, value) || Base::set_field(name, value);
    }
    bool get_field(std::string_view name, double& value) const override {
        return get_listed(*this, Self::own_fields(), name, value) || Base::get_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override {
        Base::hash_state(hash);
        hash_listed(*this, Self::own_fields(), hash);
    }
};

}  // namespace holdout
