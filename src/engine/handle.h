#pragma once
// A reference to an instance that can never dangle: it names the instance by a serial
// number that is never reused, so a handle to a dead instance is simply empty.

#include <cstdint>

namespace engine {

class World;
class Instance;

/// Serial numbers start at 1; 0 is "nobody".
using Serial = std::uint64_t;

/// Looks an instance up by serial (defined in world.cpp). Null when it is gone.
Instance* resolve_serial(const World* world, Serial serial);

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* instance);  // NOLINT(google-explicit-constructor): handles are made from pointers everywhere
    Handle(T& instance) : Handle(&instance) {}  // NOLINT(google-explicit-constructor)

    /// The live instance, or null once it has been destroyed.
    T* get() const { return static_cast<T*>(resolve_serial(world_, serial_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    Serial serial() const { return serial_; }
    void reset() {
        world_ = nullptr;
        serial_ = 0;
    }
    friend bool operator==(const Handle& a, const Handle& b) { return a.serial_ == b.serial_; }

private:
    const World* world_ = nullptr;
    Serial serial_ = 0;
};

}  // namespace engine
