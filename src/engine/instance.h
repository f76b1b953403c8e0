#pragma once
// The base of every object in a scene. An instance gets events from the world in the
// fixed order of a frame (see world.h) and carries the built-in fields that the engine
// reads: position, motion, depth, picture and flags.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/sheet_info.h"
#include "engine/type_info.h"

namespace engine {

class World;
class Draw;
struct InputEvent;

/// Folds a value into a state hash; doubles by their bits, so the hash is exact.
void hash_mix(std::uint64_t& hash, std::uint64_t value);
void hash_mix(std::uint64_t& hash, double value);
void hash_mix(std::uint64_t& hash, std::string_view text);
/// Whole fields hash as the doubles they equal, so a code kept as int or double hashes alike.
inline void hash_mix(std::uint64_t& hash, int value) {
    hash_mix(hash, static_cast<double>(value));
}

class Instance {
public:
    static constexpr int alarm_count = 12;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    static const TypeInfo& type_info();
    const TypeInfo& type() const { return *type_; }
    bool is_a(const TypeInfo& t) const { return type_->is_a(t.id); }
    template <class T>
    bool is() const {
        return is_a(type_of<T>());
    }

    // --- events, in frame order; every one is optional --------------------------------
    virtual void create() {}             ///< inside World::create, before the creator sets fields
    virtual void scene_start() {}        ///< after every placed instance of a new scene exists
    virtual void on_alarm(int /*n*/) {}  ///< alarm n counted down to 0
    virtual void on_input(const InputEvent& /*e*/) {}
    virtual void step() {}
    virtual void on_collision(Instance& /*other*/) {}  ///< once per frame per overlapping partner
    virtual void end_step() {}
    virtual void draw(Draw& d);  ///< default: the instance's own sheet and frame
    virtual void cleanup() {}    ///< on every kind of removal

    /// Sets a named number from a scene file; false when the type has no such field.
    virtual bool set_field(std::string_view /*name*/, double /*value*/) { return false; }
    /// Reads a named number the type lists; false when it lists none of that name.
    virtual bool get_field(std::string_view /*name*/, double& /*value*/) const { return false; }
    /// Adds the type's own state to the game's state hash (through `hash_mix`).
    virtual void hash_state(std::uint64_t& /*hash*/) const {}

    // --- built-in fields -----------------------------------------------------------------
    double x = 0, y = 0;                  ///< room pixels
    double xprevious = 0, yprevious = 0;  ///< position before this frame's motion
    double direction = 0;                 ///< heading in degrees, counterclockwise, y down
    double speed = 0;                     ///< pixels per frame along the heading
    double depth = 0;                     ///< smaller is drawn in front
    bool visible = true;
    bool persistent = false;  ///< survives scene changes and restarts, not game restarts

    SheetId sheet = SheetId::none;    ///< picture and, unless `box` is set, collision box
    double frame = 0;                 ///< floored and wrapped when drawn
    double scale_x = 1, scale_y = 1;  ///< negative mirrors
    double angle = 0;                 ///< drawing rotation, degrees
    Color tint = Color::white();
    double alpha = 1;         ///< clamped to 0..1 when drawn
    std::optional<Rect> box;  ///< collision/tap box relative to (x, y), unscaled

    std::array<int, alarm_count> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // --- state the world keeps ---------------------------------------------------------
    bool active() const { return active_; }
    bool alive() const { return alive_; }
    Serial serial() const { return serial_; }
    World& world() const { return *world_; }

    /// The box in room pixels, after scale; empty when there is no sheet and no box.
    Rect bbox() const;

    /// Interest in collisions with a family; on_collision then fires for each overlap.
    template <class T>
    void collide_with() {
        collides_with_.push_back(type_of<T>().id);
    }
    const std::vector<TypeId>& collision_families() const { return collides_with_; }

    /// English text at its place of use, translated to the current language.
    std::string tr(std::string_view english) const;
    /// The same, with a context for words that have two meanings.
    std::string trc(std::string_view context, std::string_view english) const;

    void destroy();

private:
    friend class World;
    const TypeInfo* type_ = nullptr;
    World* world_ = nullptr;
    Serial serial_ = 0;
    bool active_ = true;
    bool alive_ = true;
    std::vector<TypeId> collides_with_;
};

/// Gives a class its own type identity under its parent:
///     class ob_osn_str : public Object<ob_osn_str, Instance> { ... };
///     class str_komand : public Object<str_komand, ob_osn_str> { ... };
/// The class names itself with `static constexpr std::string_view type_name = "str_komand";`.
template <class Self, class Base>
class Object : public Base {
public:
    static const TypeInfo& type_info() {
        static const TypeInfo info = make_info();
        return info;
    }

private:
    static TypeInfo make_info() {
        TypeInfo info;
        info.id = next_type_id();
        info.name = Self::type_name;
        info.parent = &Base::type_info();
        info.lineage.push_back(info.id);
        for (TypeId id : info.parent->lineage) info.lineage.push_back(id);
        return info;
    }
};

template <class T>
Handle<T>::Handle(T* instance) {
    if (instance) {
        world_ = &instance->world();
        serial_ = instance->serial();
    }
}

}  // namespace engine
