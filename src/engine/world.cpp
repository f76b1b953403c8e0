// The world's ownership of instances: making, destroying, sweeping, pausing, hashing.

#include "engine/world.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// A save folder that lives in memory, for worlds set up without a file system.
class MemoryFiles : public FileSystem {
public:
    // Leaves `out` as it was when the path is unknown.
    bool read(const std::string& path, std::string& out) override {
        auto it = files_.find(path);
        if (it == files_.end()) return false;
        out = it->second;
        return true;
    }
    bool write_and_sync(const std::string& path, const std::string& data) override {
        files_[path] = data;
        return true;
    }
    // An existing file at `to` is replaced, which lets a finished copy take the place of an older
    // one.
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files_.find(from);
        if (it == files_.end()) return false;
        files_[to] = std::move(it->second);
        files_.erase(from);
        return true;
    }
    bool remove(const std::string& path) override { return files_.erase(path) > 0; }
    bool exists(const std::string& path) override { return files_.count(path) != 0; }
    // Files are keyed by their whole path, so there is no folder to make and nothing to flush.
    bool make_dirs(const std::string& /*path*/) override { return true; }
    bool sync_dir(const std::string& /*path*/) override { return true; }

private:
    std::map<std::string, std::string> files_;
};

// The particle generator starts elsewhere than the rules' one, so effects never echo the rules.
std::uint64_t particle_seed(std::uint64_t seed) {
    // Modulo 2^64 the xor, the odd factor and the added 1 can each be undone, so two different
    // seeds never share a particle seed. A seed equal to the xor constant gives 0 * factor + 1 =
    // 1.
    return (seed ^ 0x5DEECE66Dull) * 0xD1342543DE82EF95ull + 1;
}

}  // namespace

// Serial 0 stands for nobody, as numbering starts at 1. A destroyed instance resolves to null at
// once, because destroy() drops its serial.
Instance* resolve_serial(const World* world, Serial serial) {
    return (world != nullptr && serial != 0) ? world->find_serial(serial) : nullptr;
}

// The fallbacks must be in place before the services are built and before any accessor runs, since
// both dereference these pointers. `audio` alone may stay null.
World::World(WorldSetup setup) : setup_(std::move(setup)), texts_(setup_.texts) {
    if (setup_.types == nullptr) setup_.types = &no_types_;
    if (setup_.scenes == nullptr) setup_.scenes = &no_scenes_;
    if (setup_.sheets == nullptr) setup_.sheets = &no_sheets_;
    if (setup_.fonts == nullptr) setup_.fonts = &no_fonts_;
    if (setup_.clips == nullptr) setup_.clips = &no_clips_;
    if (setup_.files == nullptr) {
        no_files_ = std::make_unique<MemoryFiles>();
        setup_.files = no_files_.get();
    }
    random_.reseed(setup_.seed);
    particle_random_.reseed(particle_seed(setup_.seed));
    storage_ = std::make_unique<Storage>(setup_.save_folder, *setup_.files);
    sound_ = std::make_unique<SoundVoices>(*setup_.clips, setup_.audio);
    particles_ = std::make_unique<Particles>(particle_random_, setup_.sheets);
    camera_.aspect = held_aspect(setup_.aspect);
    viewport_.aspect = camera_.aspect;
    // Gives scene() something to refer to until a real scene is loaded.
    scene_ = &empty_scene_;
    storage_->recover();
    if (!setup_.first_scene.empty()) start_scene(setup_.first_scene);
}

World::~World() {
    // Clean-up hooks see a whole world; ones that make instances get those removed too.
    for (std::size_t i = 0; i < order_.size(); ++i)  // NOLINT(modernize-loop-convert): the list grows as it is walked
        if (order_[i]->alive_) destroy(*order_[i]);
    // The lists are emptied before the memory goes, so an instance's destructor cannot reach a
    // freed neighbour through them.
    order_.clear();
    by_serial_.clear();
    families_.clear();
    auto dead = std::move(graveyard_);
    dead.clear();
}

// Registers the instance under its own type and each ancestor: with a parent and a grandparent it
// joins three families. create() comes last, so the hook can already query, make or destroy
// instances, itself included.
void World::adopt(Instance* p, const TypeInfo& type, double x, double y) {
    p->type_ = &type;
    p->world_ = this;
    p->serial_ = next_serial_++;
    p->x = p->xprevious = x;
    p->y = p->yprevious = y;
    order_.push_back(p);
    by_serial_[p->serial_] = p;
    for (TypeId id : type.lineage) {
        FamilyList& f = families_[id];
        f.members.push_back(p);
        ++f.live;
    }
    p->create();
}

Instance* World::create_named(std::string_view type, double x, double y) {
    const TypeRegistry::Factory* make = types().factory(type);
    return make ? (*make)(*this, x, y) : nullptr;
}

void World::destroy(Instance& p) {
    if (!p.alive_ || p.world_ != this) return;
    // Gone from every count and query at once; the memory waits for the end of the phase,
    // so the handler that destroyed it (perhaps its own) can finish.
    p.alive_ = false;
    has_dead_ = true;
    by_serial_.erase(p.serial_);
    // An inactive instance left the counts in set_active(); subtracting it again would wrap the
    // unsigned `live`.
    if (p.active_) count_active(p, -1);
    graveyard_.emplace_back(&p);
    // Runs after the bookkeeping, so a cleanup() that destroys its own instance again returns at
    // the first check.
    p.cleanup();
}

void World::count_active(const Instance& p, int change) {
    for (TypeId id : p.type_->lineage) {
        FamilyList& f = families_[id];
        if (change > 0)
            ++f.live;
        else
            --f.live;
    }
}

void World::remove_dead() {
    if (!has_dead_) return;
    has_dead_ = false;
    std::vector<TypeId> touched;
    for (const auto& p : graveyard_)
        for (TypeId id : p->type_->lineage) touched.push_back(id);
    // Each family is swept once however many members died: lineages {5, 2} and {6, 2} give 2, 5,
    // 6.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    auto dead = [](const Instance* p) { return !p->alive_; };
    for (TypeId id : touched) std::erase_if(families_[id].members, dead);
    std::erase_if(order_, dead);
    // Freed on return, after the lists were filtered, because the filter reads `alive_` through
    // the pointers.
    auto freed = std::move(graveyard_);
    graveyard_.clear();
}

Instance* World::find_serial(Serial s) const {
    auto it = by_serial_.find(s);
    return it == by_serial_.end() ? nullptr : it->second;
}

void World::set_active(Instance& p, bool active) {
    // Skipping an unchanged flag keeps `live` right when the same instance is paused twice.
    if (!p.alive_ || p.active_ == active) return;
    p.active_ = active;
    count_active(p, active ? 1 : -1);
}

// The listed instances keep the state they have; an inactive one is not woken.
void World::deactivate_all_except(std::initializer_list<const Instance*> keep) {
    for (Instance* p : order_)
        if (std::find(keep.begin(), keep.end(), p) == keep.end()) set_active(*p, false);
}

// Also wakes instances that were deactivated singly earlier, as no earlier state is kept.
void World::activate_all() {
    for (Instance* p : order_) set_active(*p, true);
}

std::uint64_t World::state_hash() const {
    std::uint64_t h = 0;
    hash_mix(h, frame_number_);
    hash_mix(h, random_.state_hash());
    for (const Instance* p : order_) {
        // Skipped so that the hash is the same before and after a sweep.
        if (!p->alive_) continue;
        // The type's name rather than its id: ids follow the order types were first used.
        hash_mix(h, p->type_->name);
        hash_mix(h, p->x);
        hash_mix(h, p->y);
        p->hash_state(h);
    }
    return h;
}

Point World::window_to_view(int wx, int wy) const {
    const Rect pic = viewport_.picture();
    if (pic.height() <= 0) return {0, 0};
    // With a rest height of 900 and a picture 450 high whose left is 100, k is 2 and window x 150
    // becomes view x 100.
    const double k = Camera::rest_height / pic.height();
    return {(wx - pic.left) * k, (wy - pic.top) * k};
}

Point World::window_to_room(int wx, int wy) const {
    const Point v = window_to_view(wx, wy);
    // A camera at half the rest height gives 0.5, so 100 view units span 50 room units.
    const double zoom = camera_.height / Camera::rest_height;
    return {camera_.x + v.x * zoom, camera_.y + v.y * zoom};
}

bool World::tap_point_room(Point& at) const {
    int wx = 0, wy = 0;
    if (!gestures_.tap_point(wx, wy)) return false;
    at = window_to_room(wx, wy);
    return true;
}

// The inverse of window_to_room(), with both factors turned over. In the same example, with the
// camera at x 0, room x 50 gives 100 + 50 * 2 * 0.5 = 150.
Point World::room_to_window(double rx, double ry) const {
    const Rect pic = viewport_.picture();
    const double zoom = Camera::rest_height / camera_.height;
    const double k = pic.height() / Camera::rest_height;
    return {pic.left + (rx - camera_.x) * zoom * k, pic.top + (ry - camera_.y) * zoom * k};
}

}  // namespace engine
