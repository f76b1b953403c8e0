#pragma once
// The world: owner of every instance of one running game, and of the frame. There is no
// global state anywhere, so a test can run two worlds side by side.
//
// A frame, always whole and always in this order:
//   1. alarms; 2. input, to active instances that existed when the frame began;
//   3. steps, in creation order (an instance made now steps later in this phase);
//   4. motion by heading and speed; 5. collision events, once per overlapping pair;
//   6. end steps, particles, the camera; 7. draw events, deepest first, into the draw list;
//   8. a pending scene change or restart, then storage commits.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sheet_info.h"
#include "engine/sound.h"
#include "engine/storage.h"
#include "engine/text_layout.h"
#include "engine/texts.h"
#include "engine/type_info.h"

namespace engine {

class World;

/// Read-only tables shared by every world of a process, and what the world talks to.
struct WorldSetup {
    const TypeRegistry* types = nullptr;
    const SceneTable* scenes = nullptr;
    const SheetTable* sheets = nullptr;
    const FontTable* fonts = nullptr;
    const ClipTable* clips = nullptr;
    Texts texts;                  ///< copied in; the world switches its language
    AudioOut* audio = nullptr;    ///< null plays nothing
    FileSystem* files = nullptr;  ///< the save folder's file operations
    std::string save_folder;
    std::uint64_t seed = 1;
    std::string first_scene;     ///< where a launch and a game restart begin
    double aspect = 16.0 / 9.0;  ///< the held display aspect
    /// Opens a web page in the player's browser; empty where there is none (the drive tool).
    std::function<void(const std::string& url)> open_page;
    /// Drawn after every instance, in front of everything and whatever is deactivated: for a
    /// notice that no screen may hide (a save that failed).
    std::function<void(World& world, Draw& d)> front_draw;
};

/// A family's members in creation order. Dead entries are dropped between phases.
struct FamilyList {
    std::vector<Instance*> members;
    std::size_t live = 0;  ///< alive and active members, for counts
};

template <class T>
class FamilyRange {
public:
    class iterator {
    public:
        iterator(const std::vector<Instance*>* list, std::size_t i, std::size_t end) : list_(list), i_(i), end_(end) {
            skip();
        }
        T& operator*() const { return static_cast<T&>(*(*list_)[i_]); }
        T* operator->() const { return static_cast<T*>((*list_)[i_]); }
        iterator& operator++() {
            ++i_;
            skip();
            return *this;
        }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }

    private:
        // Never past the end taken when the loop began, whatever the loop's body adds.
        void skip() {
            while (i_ < end_ && !((*list_)[i_]->alive() && (*list_)[i_]->active())) ++i_;
        }
        const std::vector<Instance*>* list_;
        std::size_t i_;
        std::size_t end_;
    };
    explicit FamilyRange(const std::vector<Instance*>* list) : list_(list), end_(list ? list->size() : 0) {}
    iterator begin() const { return iterator(list_ ? list_ : &empty(), 0, end_); }
    /// Members made during the loop are not visited.
    iterator end() const { return iterator(list_ ? list_ : &empty(), end_, end_); }

private:
    static const std::vector<Instance*>& empty() {
        static const std::vector<Instance*> none;
        return none;
    }
    const std::vector<Instance*>* list_;
    std::size_t end_;
};

class World {
public:
    explicit World(WorldSetup setup);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- instances ----------------------------------------------------------------------
    /// Makes an instance; its create() runs before this returns and before the caller sets fields.
    template <class T>
    T& create(double x, double y) {
        auto* p = new T();
        adopt(p, type_of<T>(), x, y);
        return *p;
    }
    /// By registered name (scenes, drive tool); null for an unknown name.
    Instance* create_named(std::string_view type, double x, double y);
    void destroy(Instance& instance);
    /// Destroys every active member of a family.
    template <class T>
    void destroy_all() {
        for (auto& i : each<T>()) destroy(i);
    }

    // --- queries: active members only, oldest first, descendants included ---------------
    template <class T>
    FamilyRange<T> each() const {
        return FamilyRange<T>(family(type_of<T>().id));
    }
    /// The same walk for a type known only at run time (a registered name's `TypeInfo`).
    FamilyRange<Instance> each_of(const TypeInfo& type) const { return FamilyRange<Instance>(family(type.id)); }
    template <class T>
    bool exists() const {
        return first<T>() != nullptr;
    }
    template <class T>
    int count() const;
    template <class T>
    T* first() const {
        for (auto& i : each<T>()) return &i;
        return nullptr;
    }
    template <class T>
    T* nearest(double x, double y) const {
        return static_cast<T*>(nearest_in(type_of<T>().id, x, y));
    }
    template <class T>
    T* at_point(double x, double y) const {
        return static_cast<T*>(first_matching(type_of<T>().id, Shape::point(x, y), nullptr));
    }
    template <class T>
    T* on_segment(double x1, double y1, double x2, double y2) const {
        return static_cast<T*>(first_matching(type_of<T>().id, Shape::segment(x1, y1, x2, y2), nullptr));
    }
    template <class T>
    T* in_rect(const Rect& r) const {
        return static_cast<T*>(first_matching(type_of<T>().id, Shape::rect(r), nullptr));
    }
    template <class T>
    T* in_circle(double x, double y, double radius) const {
        return static_cast<T*>(first_matching(type_of<T>().id, Shape::circle(x, y, radius), nullptr));
    }
    /// A member whose box overlaps `who`'s box moved by (dx, dy); never `who` itself.
    template <class T>
    T* touching(const Instance& who, double dx = 0, double dy = 0) const {
        Rect b = who.bbox();
        if (b.empty()) return nullptr;  // nothing to touch with
        b = {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
        return static_cast<T*>(first_matching(type_of<T>().id, Shape::rect(b), &who));
    }
    template <class T>
    std::vector<T*> all_in_rect(const Rect& r) const {
        std::vector<T*> out;
        for (Instance* i : all_matching(type_of<T>().id, Shape::rect(r), nullptr)) out.push_back(static_cast<T*>(i));
        return out;
    }

    // --- pause: one active flag per instance, no nesting --------------------------------
    void set_active(Instance& instance, bool active);
    /// Deactivates every instance but the ones listed.
    void deactivate_all_except(std::initializer_list<const Instance*> keep);
    void activate_all();

    // --- the frame ----------------------------------------------------------------------
    /// Runs one whole frame with the raw input that arrived since the last one.
    void frame(const std::vector<RawInput>& input);
    std::uint64_t frame_number() const { return frame_number_; }
    /// 30, 60 or 90 in the rules; the platform runs the loop at this rate.
    int frame_rate() const { return frame_rate_; }
    void set_frame_rate(int fps) { frame_rate_ = fps; }

    /// Where and when a tap gesture came, in the view's 900-high layout.
    struct TapSeen {
        std::uint64_t frame = 0;
        double view_x = 0, view_y = 0;
        bool seen = false;  ///< false before the second tap of the run
    };
    /// While a tap is delivered, the tap that came before it: what a button just put under the
    /// finger asks to tell a quick second tap on the same spot from a tap aimed at itself.
    const TapSeen& tap_before() const { return tap_before_; }
    /// The tap being delivered, or the last one after it.
    const TapSeen& last_tap() const { return last_tap_; }

    // --- scenes -------------------------------------------------------------------------
    /// Takes effect at the end of the frame (phase 8). An unknown name is reported by
    /// `scene_error()` and leaves the current scene.
    void goto_scene(std::string_view name);
    void restart_scene();
    /// Removes every instance, persistent ones too, and starts again at the first scene.
    void restart_game();
    const SceneDef& scene() const { return *scene_; }
    const std::string& scene_error() const { return scene_error_; }

    // --- services -----------------------------------------------------------------------
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    Viewport& viewport() { return viewport_; }
    const Viewport& viewport() const { return viewport_; }
    /// What one instance drew in the last frame, in each space (an empty rectangle where it
    /// drew nothing in that space); kept only while the record is on, for a tool that wants
    /// to know whose picture stands where.
    struct DrawnPicture {
        Serial serial;
        Rect room{0, 0, -1, -1};
        Rect view{0, 0, -1, -1};
    };
    void record_pictures(bool on) { record_pictures_ = on; }
    const std::vector<DrawnPicture>& pictures() const { return pictures_; }

    DrawList& draw_list() { return draw_list_; }
    const DrawList& draw_list() const { return draw_list_; }
    /// How many requests the scene's backdrop took in this frame's list: always the first ones.
    std::size_t backdrop_drawn() const { return backdrop_drawn_; }
    Storage& storage() { return *storage_; }
    SoundVoices& sound() { return *sound_; }
    Texts& texts() { return texts_; }
    const Texts& texts() const { return texts_; }
    Random& random() { return random_; }                    ///< the rules' generator
    Random& particle_random() { return particle_random_; }  ///< effects only
    Particles& particles() { return *particles_; }
    const SheetTable& sheets() const { return *setup_.sheets; }
    const FontTable& fonts() const { return *setup_.fonts; }
    const ClipTable& clips() const { return *setup_.clips; }
    const TypeRegistry& types() const { return *setup_.types; }
    const SceneTable& scenes() const { return *setup_.scenes; }

    /// Window pixels to room and to the view's 900-high layout, through bars and camera.
    /// Asks the platform to open a web page; does nothing where there is no browser.
    void open_page(const std::string& url) const {
        if (setup_.open_page) setup_.open_page(url);
    }

    Point window_to_room(int wx, int wy) const;
    Point window_to_view(int wx, int wy) const;
    /// Where a tap would land over the room if the pointer let go now (`tap_point`): the resting
    /// mouse, or a press still short of a drag or a hold; false otherwise.
    bool tap_point_room(Point& at) const;
    Point room_to_window(double rx, double ry) const;

    /// A hash of the game's state: every instance's type, position and own fields, and the
    /// rules' generator. Two runs with the same seed and input give the same hash.
    std::uint64_t state_hash() const;

    /// Every live instance in creation order (for the drive tool and the state hash).
    const std::vector<Instance*>& all() const { return order_; }
    Instance* find_serial(Serial s) const;

    /// Called by Instance::destroy and by tests.
    struct Shape {
        enum class Kind : std::uint8_t { point, segment, rect, circle } kind;
        double a = 0, b = 0, c = 0, d = 0;
        static Shape point(double x, double y) { return {Kind::point, x, y, 0, 0}; }
        static Shape segment(double x1, double y1, double x2, double y2) { return {Kind::segment, x1, y1, x2, y2}; }
        static Shape rect(const Rect& r) { return {Kind::rect, r.left, r.top, r.right, r.bottom}; }
        static Shape circle(double x, double y, double r) { return {Kind::circle, x, y, r, 0}; }
    };

private:
    void adopt(Instance* p, const TypeInfo& type, double x, double y);
    const std::vector<Instance*>* family(TypeId id) const;
    Instance* nearest_in(TypeId id, double x, double y) const;
    Instance* first_matching(TypeId id, const Shape& s, const Instance* skip) const;
    std::vector<Instance*> all_matching(TypeId id, const Shape& s, const Instance* skip) const;
    void load_scene(const SceneDef& def);
    void run_scene_change();
    void remove_dead();
    void count_active(const Instance& p, int change);
    void start_scene(const std::string& name);
    void remove_scene_instances(bool persistent_too);
    void phase_alarms();
    void phase_input(const std::vector<RawInput>& input, std::size_t existing);
    void phase_steps();
    void phase_motion();
    void phase_collisions();
    void phase_end_steps();
    void phase_draw();
    /// Keeps the cover of what `who` drew from request `first` on, while the record is on.
    void note_picture(const Instance& who, std::size_t first);
    double frame_seconds() const;  ///< the time one frame stands for at the set rate

    WorldSetup setup_;
    // Empty tables and a folder-less file system for a world set up without them (tests, tools).
    TypeRegistry no_types_;
    SceneTable no_scenes_;
    SheetTable no_sheets_;
    FontTable no_fonts_;
    ClipTable no_clips_;
    std::unique_ptr<FileSystem> no_files_;
    Texts texts_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<SoundVoices> sound_;
    std::unique_ptr<Particles> particles_;
    Random random_;
    Random particle_random_;
    Camera camera_;
    Viewport viewport_;
    DrawList draw_list_;
    std::size_t backdrop_drawn_ = 0;
    GestureRecognizer gestures_;

    std::vector<Instance*> order_;  ///< every instance, creation order; dead ones until swept
    std::unordered_map<Serial, Instance*> by_serial_;
    mutable std::unordered_map<TypeId, FamilyList> families_;
    std::vector<std::unique_ptr<Instance>> graveyard_;  ///< destroyed, freed between phases
    Serial next_serial_ = 1;
    bool has_dead_ = false;  ///< something was destroyed since the last sweep
    bool record_pictures_ = false;
    std::vector<DrawnPicture> pictures_;

    const SceneDef* scene_ = nullptr;
    SceneDef empty_scene_;
    enum class Pending : std::uint8_t { none, change, restart_scene, restart_game } pending_ = Pending::none;
    std::string pending_scene_;
    std::string scene_error_;
    std::uint64_t frame_number_ = 0;
    int frame_rate_ = 30;
    TapSeen tap_before_;  ///< input bookkeeping, not game state
    TapSeen last_tap_;
};

template <class T>
int World::count() const {
    auto it = families_.find(type_of<T>().id);
    return it == families_.end() ? 0 : static_cast<int>(it->second.live);
}

template <class T>
void TypeRegistry::add() {
    const TypeInfo& info = type_of<T>();
    by_name_[std::string(info.name)] =
        Entry{&info, [](World& w, double x, double y) -> Instance* { return &w.create<T>(x, y); }};
}

}  // namespace engine
