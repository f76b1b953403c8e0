/*
 * Fills a Recipe from a TOML file, refusing what it does not know. read_recipe checks the
 * top-level keys, takes the settings of the family and then hands each layer table to read_layer,
 * which goes through the same key check. Absent keys fall back to defaults. The first fault ends
 * the reading with a message, so a caller gets one error at a time.
 */
#include "recipe.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <array>

#include "engine/toml_file.h"

namespace sound_bake {

namespace {

// A key missing from these lists is refused as a misspelling, so a new setting has to be added
// here as well as where it is read. The array size is written by hand and must grow with the list.
constexpr std::array<std::string_view, 11> recipe_keys{"kind",   "clips", "pitch", "vary", "length", "loop",
                                                       "reverb", "echo",  "layer", "note", "title"};
constexpr std::array<std::string_view, 27> layer_keys{
    "source",  "colour",   "shape",      "freq",  "freq_end", "sweep",  "harmonics", "fm_rate", "fm_depth",
    "am_rate", "am_depth", "wander",     "start", "attack",   "hold",   "decay",     "length",  "gain_db",
    "filter",  "cutoff",   "cutoff_end", "q",     "drive",    "repeat", "every",     "note",    "role"};

// Makes the "file:line" prefix of a message from the position the parser stored with the node.
std::string at(const std::string& path, const toml::node& node) {
    return fmt::format("{}:{}", path, node.source().begin.line);
}

template <std::size_t N>
bool known_keys(const std::string& path, const toml::table& table, const std::array<std::string_view, N>& keys,
                std::string& error) {
    for (const auto& [key, node] : table) {
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) {
            error = at(path, node) + fmt::format(": unknown key {}", key.str());
            return false;
        }
    }
    return true;
}

// An absent key is no fault and leaves out at its default. A value of another type, such as source
// = 3, yields no text, matches no name and fails like an unknown word.
template <class E, std::size_t N>
bool pick(const std::string& path, const toml::table& table, std::string_view key,
          const std::array<std::pair<std::string_view, E>, N>& names, E& out, std::string& error) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return true;
    const auto text = node->value<std::string>();
    for (const auto& [name, value] : names) {
        if (text && *text == name) {
            out = value;
            return true;
        }
    }
    error = at(path, *node) + fmt::format(": {} has no such choice", key);
    return false;
}

// Anything but an array, a missing node included, gives an empty list. An element that is not a
// number becomes 0 and is not dropped, so the later ones keep their positions.
std::vector<double> numbers(const toml::node* node) {
    std::vector<double> out;
    if (const toml::array* a = node != nullptr ? node->as_array() : nullptr) {
        for (const auto& v : *a) out.push_back(v.value_or(0.0));
    }
    return out;
}

// Overwrites only the fields the table names, so l has to arrive holding its defaults.
bool read_layer(const std::string& path, const toml::table& t, Layer& l, std::string& error) {
    if (!known_keys(path, t, layer_keys, error)) return false;
    constexpr std::array<std::pair<std::string_view, Source>, 3> sources{
        {{"noise", Source::noise}, {"tone", Source::tone}, {"crackle", Source::crackle}}};
    constexpr std::array<std::pair<std::string_view, NoiseColour>, 3> colours{
        {{"white", NoiseColour::white}, {"pink", NoiseColour::pink}, {"brown", NoiseColour::brown}}};
    constexpr std::array<std::pair<std::string_view, Shape>, 4> shapes{
        {{"sine", Shape::sine}, {"triangle", Shape::triangle}, {"saw", Shape::saw}, {"square", Shape::square}}};
    constexpr std::array<std::pair<std::string_view, FilterKind>, 4> filters{{{"none", FilterKind::none},
                                                                              {"lowpass", FilterKind::lowpass},
                                                                              {"highpass", FilterKind::highpass},
                                                                              {"bandpass", FilterKind::bandpass}}};
    // The chain stops at the first bad choice, so error keeps the message for that key.
    if (!pick(path, t, "source", sources, l.source, error) || !pick(path, t, "colour", colours, l.colour, error) ||
        !pick(path, t, "shape", shapes, l.shape, error) || !pick(path, t, "filter", filters, l.filter, error)) {
        return false;
    }
    l.freq = t["freq"].value_or(l.freq);
    l.freq_end = t["freq_end"].value_or(l.freq_end);
    l.sweep = t["sweep"].value_or(l.sweep);
    // Without this test an absent key would empty the list, lose the default single harmonic and
    // fail the check below.
    if (t.contains("harmonics")) l.harmonics = numbers(t.get("harmonics"));
    l.fm_rate = t["fm_rate"].value_or(l.fm_rate);
    l.fm_depth = t["fm_depth"].value_or(l.fm_depth);
    l.am_rate = t["am_rate"].value_or(l.am_rate);
    l.am_depth = t["am_depth"].value_or(l.am_depth);
    l.wander = t["wander"].value_or(l.wander);
    l.start = t["start"].value_or(l.start);
    l.attack = t["attack"].value_or(l.attack);
    l.hold = t["hold"].value_or(l.hold);
    l.decay = t["decay"].value_or(l.decay);
    l.length = t["length"].value_or(l.length);
    l.gain_db = t["gain_db"].value_or(l.gain_db);
    l.cutoff = t["cutoff"].value_or(l.cutoff);
    l.cutoff_end = t["cutoff_end"].value_or(l.cutoff_end);
    l.q = t["q"].value_or(l.q);
    l.drive = t["drive"].value_or(l.drive);
    // TOML integers have 64 bits, so the default is widened for the lookup and the result narrowed
    // again.
    l.repeat = static_cast<int>(t["repeat"].value_or(static_cast<std::int64_t>(l.repeat)));
    l.every = t["every"].value_or(l.every);
    // attack may be 0 but decay may not. An empty harmonics list, or one not written as an array,
    // is refused here too, under the same message.
    if (l.freq <= 0 || l.attack < 0 || l.decay <= 0 || l.q <= 0 || l.cutoff <= 0 || l.repeat < 1 ||
        l.harmonics.empty()) {
        error = at(path, t) + ": a layer needs a positive freq, decay, cutoff and q, and a repeat of 1 or more";
        return false;
    }
    return true;
}

}  // namespace

// Expects a fresh recipe: clips and layers are appended to, and kind keeps the caller's value when
// the file has none. After a failure the recipe may be partly filled.
bool read_recipe(const std::string& path, Recipe& recipe, std::string& error) {
    toml::table doc;
    if (!engine::read_toml_file(path, doc, error)) return false;
    if (!known_keys(path, doc, recipe_keys, error)) return false;
    recipe.kind = doc["kind"].value_or(recipe.kind);
    if (const toml::array* names = doc["clips"].as_array()) {
        // An entry that is not a string is kept as an empty name, so the count and order of the
        // clips stay as written.
        for (const auto& n : *names) recipe.clips.push_back(n.value_or(std::string{}));
    }
    recipe.pitch = numbers(doc.get("pitch"));
    recipe.vary = doc["vary"].value_or(0.0);
    recipe.length = doc["length"].value_or(0.0);
    recipe.loop = doc["loop"].value_or(false);
    // Looking up a key in a missing table yields an empty view, not an error, so a file without
    // [reverb] gets room 0, damp 0.4 and wet 0.
    recipe.room = doc["reverb"]["room"].value_or(0.0);
    recipe.damp = doc["reverb"]["damp"].value_or(0.4);
    recipe.wet = doc["reverb"]["wet"].value_or(0.0);
    recipe.echo_delay = doc["echo"]["delay"].value_or(0.0);
    recipe.echo_feedback = doc["echo"]["feedback"].value_or(0.0);
    recipe.echo_mix = doc["echo"]["mix"].value_or(0.0);
    if (recipe.clips.empty()) {
        error = path + ": a recipe names its clips";
        return false;
    }
    // Zero is allowed and one is not: 0.99 passes, 1.0 is refused.
    if (recipe.room < 0 || recipe.room >= 1 || recipe.echo_feedback < 0 || recipe.echo_feedback >= 1) {
        error = path + ": reverb room and echo feedback lie in 0..1";
        return false;
    }
    const toml::array* layers = doc["layer"].as_array();
    if (layers == nullptr || layers->empty()) {
        error = path + ": a recipe needs at least one [[layer]]";
        return false;
    }
    for (const auto& node : *layers) {
        const toml::table* t = node.as_table();
        // Made anew for each entry, so no setting carries over from the layer before.
        Layer layer;
        if (t == nullptr || !read_layer(path, *t, layer, error)) {
            // read_layer has already named its fault and line; error is still empty only when the
            // entry was no table. This relies on the caller passing error in empty.
            if (error.empty()) error = at(path, node) + ": a layer is a table";
            return false;
        }
        recipe.layers.push_back(std::move(layer));
    }
    return true;
}

}  // namespace sound_bake
