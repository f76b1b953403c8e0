/*
 * Folds values into a running state hash and gives scene objects their default drawing, room box,
 * translation and removal. The double and text hashes reduce their input to one 64-bit word for
 * the integer one, whose result depends on call order. Sheet boxes, texts and removal go through
 * the instance's world.
 */
#include "engine/instance.h"

#include <bit>
#include <utility>

#include "engine/draw_list.h"
#include "engine/world.h"

namespace engine {

void hash_mix(std::uint64_t& hash, std::uint64_t value) {
    // FNV-style fold with a final avalanche per word, so nearby values spread apart.
    std::uint64_t z = (hash ^ value) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    hash = z ^ (z >> 31);
}

void hash_mix(std::uint64_t& hash, double value) {
    // -0 and 0 are the same position; the rules may reach either one.
    if (value == 0) value = 0;
    hash_mix(hash, std::bit_cast<std::uint64_t>(value));
}

void hash_mix(std::uint64_t& hash, std::string_view text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    // Unsigned, so bytes above 127 hash alike whether or not the platform's char is signed.
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    hash_mix(hash, h);
}

const TypeInfo& Instance::type_info() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.id = next_type_id();
        t.name = "Instance";
        // A type's lineage starts with its own id; derived types append their parent's after
        // theirs.
        t.lineage.push_back(t.id);
        return t;
    }();
    return info;
}

void Instance::draw(Draw& d) {
    if (sheet == SheetId::none) return;
    d.sprite(sheet, frame, x, y, scale_x, scale_y, angle, tint, alpha);
}

// An explicit box wins over the sheet's; `angle` is not applied, so a rotated picture keeps an
// upright box.
Rect Instance::bbox() const {
    Rect local;
    if (box) {
        local = *box;
    } else if (const SheetInfo* info = (world_ && sheet != SheetId::none) ? world_->sheets().get(sheet) : nullptr) {
        local = info->box;
    } else {
        return {x, y, x - 1, y - 1};  // empty: nothing to touch
    }
    double l = local.left * scale_x, r = local.right * scale_x;
    double t = local.top * scale_y, b = local.bottom * scale_y;
    // A mirrored picture mirrors its box too.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return {x + l, y + t, x + r, y + b};
}

// Needs an instance that already has its world, unlike `destroy`, which does nothing without one.
std::string Instance::tr(std::string_view english) const {
    return world().texts().tr(english);
}

std::string Instance::trc(std::string_view context, std::string_view english) const {
    return world().texts().trc(context, english);
}

void Instance::destroy() {
    if (world_) world_->destroy(*this);
}

}  // namespace engine
