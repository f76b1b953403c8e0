#pragma once
// Named number fields of an object type, listed once: scene files set them by name and the
// state hash walks them in the listed order. A type lists only its own fields and passes
// the rest to its parent:
//
//     bool set_field(std::string_view n, double v) override {
//         return set_listed(*this, own_fields, n, v) || Parent::set_field(n, v);
//     }
//     void hash_state(std::uint64_t& h) const override {
//         Parent::hash_state(h);
//         hash_listed(*this, own_fields, h);
//     }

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
void hash_listed(const U& self, const std::array<FieldRef<T>, N>& fields, std::uint64_t& hash) {
    for (const FieldRef<T>& f : fields) engine::hash_mix(hash, static_cast<const T&>(self).*f.member);
}

}  // namespace holdout
