#pragma once
// Small field types of the global state. Every field is one real number (saves hold them as
// such); these wrappers only give the codes names and keep numbered fields in bounds.

#include <array>
#include <cmath>
#include <type_traits>

namespace holdout {

/// A field that holds a code of the enum E. It stays a plain number underneath, so a save can
/// read any value into it (an unknown code stays what it is and matches no name).
template <class E>
struct Code {
    double value = 0;

    Code() = default;
    Code(E e) : value(static_cast<double>(static_cast<int>(e))) {}  // NOLINT(google-explicit-constructor)
    Code(double v) : value(v) {}                                    // NOLINT(google-explicit-constructor)
    Code& operator=(E e) {
        value = static_cast<double>(static_cast<int>(e));
        return *this;
    }
    Code& operator=(double v) {
        value = v;
        return *this;
    }
    operator double() const { return value; }  // NOLINT(google-explicit-constructor)
    /// The code as its enum; only meaningful when the value is one of its names.
    E code() const { return static_cast<E>(static_cast<int>(value)); }

    friend bool operator==(const Code& a, E e) { return a.value == static_cast<double>(static_cast<int>(e)); }
    friend bool operator!=(const Code& a, E e) { return !(a == e); }
};

/// A sound request slot: holds the pending cue code of any cue table (0 none).
struct CueSlot {
    double value = 0;

    template <class E>
    requires std::is_enum_v<E> CueSlot& operator=(E e) {
        value = static_cast<double>(static_cast<int>(e));
        return *this;
    }
    CueSlot& operator=(double v) {
        value = v;
        return *this;
    }
    operator double() const { return value; }  // NOLINT(google-explicit-constructor)
    template <class E>
    requires std::is_enum_v<E>
    friend bool operator==(const CueSlot& a, E e) { return a.value == static_cast<double>(static_cast<int>(e)); }
};

/// Fields numbered First..Last, such as the soldier slots 1-8 or the squads 1-5, indexed by
/// their own numbers. A number outside the range (a broken save, a stray code) reaches a spare
/// element that nothing saves or reads back, instead of memory beyond the array.
template <class T, int First, int Last>
class Numbered {
public:
    static constexpr int first = First, last = Last, size = Last - First + 1;

    static bool valid(double n) { return n >= First && n <= Last && n == std::floor(n); }

    T& operator[](double n) { return valid(n) ? items_[static_cast<std::size_t>(n - First)] : spare_ = T{}; }
    const T& operator[](double n) const { return valid(n) ? items_[static_cast<std::size_t>(n - First)] : empty_; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, size> items_{};
    T spare_{};
    static inline const T empty_{};
};

}  // namespace holdout
