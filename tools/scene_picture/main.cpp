// holdout-scene-picture SCENES KIT NAME OUT.png [--scale S] [--markers] [--view X Y W H]
//
// Draws one scene's backdrop as the game puts it together from the plan, straight from
// the SVG sources, so a plan or a kit piece can be judged without building the atlases.
// With --markers it also marks every placement and every floor line. With --view it draws
// only what a view of W x H with its top-left at (X, Y) shows, layers lagging as in play;
// otherwise the whole scene as if every layer moved with the room.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_file.h"

namespace {

// The SVG holds all frames side by side in one row, and width and height are those of a single
// frame. The struct copies as a bare pointer and does not release svg; Kit does that once for each
// stored sheet.
struct KitSheet {
    std::string name;
    RsvgHandle* svg = nullptr;
    int frames = 1;
    double width = 0, height = 0, origin_x = 0, origin_y = 0;
};

// Opens sheets on demand and keeps them until it is destroyed. Copying is deleted because two kits
// would both unref the same handles.
class Kit {
public:
    explicit Kit(std::string folder) : folder_(std::move(folder)) {}
    ~Kit() {
        for (auto& sheet : sheets_)
            if (sheet.svg) g_object_unref(sheet.svg);
    }
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    // Each name is opened once and then answered from ids_. A name that fails is not remembered,
    // so asking again tries the files again.
    engine::SheetId id_of(std::string_view name) {
        auto found = ids_.find(std::string(name));
        if (found != ids_.end()) return found->second;
        KitSheet sheet;
        sheet.name = name;
        if (!open(sheet)) return engine::SheetId::none;
        // The id is the count before the push, so the first sheet gets 0 and get() can use the id
        // as an index. Sheets must therefore never be removed or reordered.
        auto id = engine::SheetId(sheets_.size());
        sheets_.push_back(sheet);
        ids_[sheet.name] = id;
        return id;
    }

    // The pointer is into sheets_, so it holds only until id_of() adds another sheet.
    const KitSheet* get(engine::SheetId id) const {
        auto index = std::size_t(id);
        return index < sheets_.size() ? &sheets_[index] : nullptr;
    }

private:
    // The SVG is loaded last, so no failing path leaves a handle behind to release.
    bool open(KitSheet& sheet) {
        // Sheet names are identifiers; anything else never becomes a path.
        bool plain = !sheet.name.empty() && std::all_of(sheet.name.begin(), sheet.name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        if (!plain) return false;
        std::string base = folder_ + "/" + sheet.name;
        try {
            toml::table meta = toml::parse_file(base + ".toml");
            // Missing keys fall back to these defaults. A sheet without a size gets an empty clip
            // in draw_layer and shows nothing.
            sheet.frames = meta["frames"].value_or(1);
            sheet.width = meta["size"][0].value_or(0.0);
            sheet.height = meta["size"][1].value_or(0.0);
            sheet.origin_x = meta["origin"][0].value_or(0.0);
            sheet.origin_y = meta["origin"][1].value_or(0.0);
        } catch (const toml::parse_error& error) {
            std::fprintf(stderr, "%s.toml: %s\n", base.c_str(), std::string(error.description()).c_str());
            return false;
        }
        GError* error = nullptr;
        sheet.svg = rsvg_handle_new_from_file((base + ".svg").c_str(), &error);
        if (!sheet.svg) {
            std::fprintf(stderr, "%s.svg: %s\n", base.c_str(), error ? error->message : "unreadable");
            if (error) g_error_free(error);
            return false;
        }
        return true;
    }

    std::string folder_;
    std::vector<KitSheet> sheets_;
    std::map<std::string, engine::SheetId> ids_;
};

struct View {
    bool on = false;
    double x = 0, y = 0, width = 1600, height = 900;
};

void draw_layer(cairo_t* cr, const KitSheet& sheet, const engine::BackdropLayer& layer, const View& view) {
    // Wraps any frame number into range, negatives too: with 4 frames, 5 gives 1, and -1 gives -1
    // + 4 = 3.
    int frame = sheet.frames > 0 ? ((layer.frame % sheet.frames) + sheet.frames) % sheet.frames : 0;
    // Parallax 1 gives no lag. With parallax 0.25 and view.x 400 the layer is pushed 300 right, so
    // after main shifts everything 400 left it has moved only 100.
    double lag = view.on ? 1 - layer.parallax : 0;
    // The origin is scaled too, so that it lands on layer.x: x 300, origin 50 and scale 2 give
    // left 200, and 200 + 50 * 2 is 300 again.
    double left = layer.x + view.x * lag - sheet.origin_x * layer.scale_x;
    double top = layer.y + view.y * lag - sheet.origin_y * layer.scale_y;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, layer.scale_x, layer.scale_y);
    // The whole strip is rendered below, so this clip is what hides the neighbouring frames.
    cairo_rectangle(cr, 0, 0, sheet.width, sheet.height);
    cairo_clip(cr);
    // Drawing into a group first lets alpha act once on the finished picture; otherwise
    // overlapping shapes would show through each other.
    cairo_push_group(cr);
    // Slides the strip left until the wanted frame sits at 0: frame 2 of four, each 100 wide, puts
    // a 400 wide strip at -200.
    RsvgRectangle viewport{-frame * sheet.width, 0, sheet.width * sheet.frames, sheet.height};
    rsvg_handle_render_document(sheet.svg, cr, &viewport, nullptr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, layer.alpha);
    cairo_restore(cr);
}

void draw_markers(cairo_t* cr, const engine::SceneDef& scene) {
    cairo_set_line_width(cr, 2);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    std::map<double, int> floors;
    for (const auto& placement : scene.placements) {
        // rfind with position 0 can match only at the start, so these are prefix tests.
        bool on_floor = placement.type.rfind("ob_verx", 0) == 0 || placement.type.rfind("ob_vn_", 0) == 0 ||
                        placement.type.rfind("ob_vniz", 0) == 0;
        // Keyed by height, so placements sharing a floor give one line, not several translucent
        // ones on top of each other.
        if (on_floor) floors[placement.y]++;
    }
    cairo_set_source_rgba(cr, 0.61, 0.82, 0.29, 0.6);  // toxic green: floor lines
    for (const auto& [y, count] : floors) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, scene.width, y);
        cairo_stroke(cr);
    }
    std::map<std::pair<double, double>, int> stacked;
    for (const auto& placement : scene.placements) {
        // Labels at the very same point step down 15 units each: the third has n = 2 and sits 30
        // below the first.
        int n = stacked[{placement.x, placement.y}]++;
        cairo_set_source_rgba(cr, 0.85, 0.26, 0.23, 0.95);
        cairo_arc(cr, placement.x, placement.y, 6, 0, 6.2832);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.95, 0.94, 0.9, 0.95);
        cairo_move_to(cr, placement.x + 9, placement.y + 5 + n * 15);
        cairo_show_text(cr, placement.type.c_str());
    }
}

}  // namespace

// Returns 2 for bad usage or an unknown scene, and 1 when the reader reported problems, even
// though the picture is still drawn.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SCENES KIT NAME OUT.png [--scale S] [--markers] [--view X Y W H]\n", argv[0]);
        return 2;
    }
    double scale = 0.5;
    bool markers = false;
    View view;
    for (int i = 5; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) scale = std::atof(argv[++i]);
        if (!std::strcmp(argv[i], "--markers")) markers = true;
        if (!std::strcmp(argv[i], "--view") && i + 4 < argc) {
            view.on = true;
            view.x = std::atof(argv[++i]);
            view.y = std::atof(argv[++i]);
            view.width = std::atof(argv[++i]);
            view.height = std::atof(argv[++i]);
        }
    }
    Kit kit(argv[2]);
    engine::SceneLookups lookups;
    // Sheets are opened while the scenes are being read, through this callback. It holds kit by
    // reference, so kit must outlive it.
    lookups.sheet_id = [&](std::string_view name) { return kit.id_of(name); };
    std::vector<std::string> problems;
    auto scenes = engine::read_scene_folder(argv[1], lookups, problems);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    const engine::SceneDef* scene = nullptr;
    // The search runs to the end, so the last of several scenes with one name wins. The pointer is
    // into scenes, which must stay unchanged from here on.
    for (const auto& s : scenes)
        if (s.name == argv[3]) scene = &s;
    if (!scene) {
        std::fprintf(stderr, "no scene '%s'\n", argv[3]);
        return 2;
    }
    double width = view.on ? view.width : scene->width, height = view.on ? view.height : scene->height;
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width * scale), int(height * scale));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // Coming after the scale, this shift is in scene units: at scale 0.5 and view.x 400, scene x
    // 600 lands on pixel 100.
    if (view.on) cairo_translate(cr, -view.x, -view.y);
    cairo_set_source_rgb(cr, scene->clear.r / 255.0, scene->clear.g / 255.0, scene->clear.b / 255.0);
    cairo_paint(cr);
    std::vector<const engine::BackdropLayer*> order;
    for (const auto& layer : scene->backdrop) order.push_back(&layer);
    // Greater depth is painted first and so ends up behind. The stable sort keeps layers of equal
    // depth in their listed order.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
    for (const auto* layer : order)
        if (const KitSheet* sheet = kit.get(layer->sheet)) draw_layer(cr, *sheet, *layer, view);
    // Markers go last to stay on top, and use plain scene coordinates without any layer's lag.
    if (markers) draw_markers(cr, *scene);
    cairo_surface_write_to_png(surface, argv[4]);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return problems.empty() ? 0 : 1;
}
