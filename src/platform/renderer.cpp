/*
 * Draws one frame at a time from a list of requests through an SDL_Renderer. load() goes first: it
 * sets the data folder, sizes the page table and builds the glyph atlases that the drawing methods
 * look up. draw() then maps each request into corner quads and hands them to the shared batch,
 * which it flushes at the end of the frame. Page textures load on first use and are stamped with
 * the frame number; after a scene change, those not drawn since are released. save_list_png() runs
 * the same path on a software renderer.
 */
#include "platform/renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/world.h"
#include "platform/geometry_batch.h"
#include "platform/glyph_atlas.h"

namespace platform {

namespace {

// Alpha is clamped first, since a value past 1 would not fit the 8-bit cast; 0.5 becomes 128.
SDL_Color with_alpha(engine::Color c, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a * 255))};
}

/// Turns a point about the origin by degrees counterclockwise on a y-down screen.
struct Turn {
    double c = 1, s = 0;
    // At exactly 0 the identity stays in place and corners pass through without rounding error. A
    // turn of 90 takes (1, 0) to (0, -1), which is up on the screen.
    explicit Turn(double degrees) {
        if (degrees != 0) {
            const double r = degrees * std::numbers::pi / 180;
            c = std::cos(r);
            s = std::sin(r);
        }
    }
    double x(double px, double py) const { return px * c + py * s; }
    double y(double px, double py) const { return -px * s + py * c; }
};

/// Places the four corners of a local box (scaled, then turned, then moved to the anchor)
/// into output pixels.
void place_box(Corner (&q)[4], double left, double top, double right, double bottom, double sx, double sy,
               const Turn& turn, double ax, double ay, const SpaceMap& m) {
    // Corners run top left, top right, bottom right, bottom left, as named before scaling and
    // turning. snap_upright and set_texture count on this order.
    const double xs[4] = {left, right, right, left};
    const double ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        const double px = xs[i] * sx, py = ys[i] * sy;
        q[i].x = m.x(ax + turn.x(px, py));
        q[i].y = m.y(ay + turn.y(px, py));
    }
}

/// Moves the edges of an upright quad onto whole output pixels. Pieces laid edge to edge (a
/// card's plate, a panel's bands) then meet on the same pixel at any window size, where a
/// renderer that fills whole pixels would otherwise round each piece on its own and leave a
/// dark line between them. A quad thinner than a pixel keeps its place, so it does not vanish.
void snap_upright(Corner (&q)[4]) {
    auto snap = [](double v) { return std::floor(v + 0.5); };
    // Three corners give all four edges, which holds only for a quad that is not turned. A
    // mirrored quad, with l greater than r, snaps as well.
    const double l = snap(q[0].x), r = snap(q[1].x), t = snap(q[0].y), b = snap(q[3].y);
    // Both axes stay unsnapped when either would collapse: edges 10.1 and 10.4 both round to 10.
    if (l == r || t == b) return;
    q[0].x = q[3].x = l;
    q[1].x = q[2].x = r;
    q[0].y = q[1].y = t;
    q[2].y = q[3].y = b;
}

void set_texture(Corner (&q)[4], const SDL_Rect& src, int tex_w, int tex_h) {
    // Fractions of the texture: a frame at x 64, 32 wide, on a texture 256 wide runs from 0.25 to
    // 0.375. The texture sizes must not be zero.
    const double u0 = double(src.x) / tex_w, v0 = double(src.y) / tex_h;
    const double u1 = double(src.x + src.w) / tex_w, v1 = double(src.y + src.h) / tex_h;
    q[0].u = u0, q[0].v = v0;
    q[1].u = u1, q[1].v = v0;
    q[2].u = u1, q[2].v = v1;
    q[3].u = u0, q[3].v = v1;
}

void set_color(Corner (&q)[4], SDL_Color c) {
    for (Corner& k : q) k.color = c;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const engine::SheetTable& sheets, const engine::FontTable& fonts)
    : renderer_(renderer), sheets_(sheets), fonts_(fonts), batch_(std::make_unique<GeometryBatch>(renderer)) {}

Renderer::~Renderer() {
    for (Page& p : pages_)
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
    // glyphs_ is filled only after TTF_Init has succeeded in load(), so a non-empty one means
    // TTF_Quit is due. The test comes before the clear that would hide it.
    const bool had_fonts = !glyphs_.empty();
    glyphs_.clear();
    if (had_fonts) TTF_Quit();
}

namespace {

/// What a list draws: its atlas pages, and per font the characters it shows.
struct Needs {
    // Indexed by page number and only as long as the highest page needed; load() sizes pages_ from
    // it.
    std::vector<bool> pages;
    std::vector<std::vector<char32_t>> glyphs;  ///< by font id
    std::vector<bool> fonts;
};

Needs needs_of(const engine::DrawList& list, const engine::SheetTable& sheets, std::size_t font_count) {
    Needs n;
    n.glyphs.resize(font_count);
    n.fonts.assign(font_count, false);
    for (const engine::DrawRequest& r : list.requests()) {
        if (r.kind == engine::DrawRequest::Kind::sprite) {
            const engine::SheetInfo* sheet = sheets.get(r.sprite.sheet);
            // The same range test as in sprite(), so a request for an unknown sheet or frame asks
            // for no page.
            if (sheet == nullptr || r.sprite.frame < 0 || std::size_t(r.sprite.frame) >= sheet->atlas.size()) continue;
            const std::size_t page = sheet->atlas[std::size_t(r.sprite.frame)].page;
            if (page >= n.pages.size()) n.pages.resize(page + 1, false);
            n.pages[page] = true;
        } else if (r.kind == engine::DrawRequest::Kind::text) {
            const auto font = static_cast<std::size_t>(r.text.layout.font);
            if (font >= font_count) continue;
            n.fonts[font] = true;
            for (const engine::PlacedGlyph& g : r.text.layout.glyphs) n.glyphs[font].push_back(g.code);
        }
    }
    for (auto& codes : n.glyphs) {
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    }
    return n;
}

}  // namespace

std::string Renderer::page_file(std::size_t number) const {
    // The sheet table names its pages; an older table without the list uses the bake's naming.
    const std::string relative =
        number < sheets_.pages().size() ? sheets_.pages()[number] : "atlas/page" + std::to_string(number) + ".png";
    return data_folder_ + "/" + relative;
}

// Loads the page on first use and returns the held texture after that. Null means the number is
// past the table or the load failed; a failed page is not tried again until load() rebuilds the
// table.
SDL_Texture* Renderer::page(std::size_t number) {
    if (number >= pages_.size()) return nullptr;
    Page& p = pages_[number];
    p.last_drawn = frame_;
    if (p.texture != nullptr || p.failed) return p.texture;
    const std::string file = page_file(number);
    p.texture = IMG_LoadTexture(renderer_, file.c_str());
    if (p.texture == nullptr) {
        // Logged once; the sprites on it stay undrawn and the game goes on.
        p.failed = true;
        SDL_Log("%s: cannot load atlas page: %s", file.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    return p.texture;
}

void Renderer::scene_changed() {
    // Marks the frame about to be drawn. With a change at frame 100, pages last drawn at 99 or
    // before go at the end of frame 101, and those drawn at 100 or 101 stay. Another change before
    // then moves the mark on and postpones the release.
    release_after_ = frame_;
}

void Renderer::release_unused_pages() {
    for (Page& p : pages_) {
        if (p.texture == nullptr || p.last_drawn >= release_after_) continue;
        SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
    }
    release_after_ = -1;
}

std::size_t Renderer::texture_bytes() const {
    std::size_t bytes = 0;
    for (const Page& p : pages_) {
        int w = 0, h = 0;
        if (p.texture != nullptr && SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h) == 0)
            bytes += std::size_t(w) * std::size_t(h) * 4;
    }
    for (const auto& g : glyphs_)
        if (g != nullptr) bytes += std::size_t(g->texture_w()) * std::size_t(g->texture_h()) * 4;
    return bytes;
}

int Renderer::pages_held() const {
    return int(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

int Renderer::largest_texture_side() const {
    int side = 0;
    for (const Page& p : pages_) {
        int w = 0, h = 0;
        if (p.texture != nullptr && SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h) == 0)
            side = std::max({side, w, h});
    }
    for (const auto& g : glyphs_)
        if (g != nullptr) side = std::max({side, g->texture_w(), g->texture_h()});
    return side;
}

// Passing `only` restricts the work to what that list draws and loads its pages at once. Otherwise
// every font is asked for and page files are only checked for. A bad page or font does not end the
// run, so that problems gathers them together; true means this call added none, whatever the
// caller had in it before.
bool Renderer::load(const std::string& data_folder, double glyph_oversample, std::vector<std::string>& problems,
                    const engine::DrawList* only) {
    const std::size_t before = problems.size();
    data_folder_ = data_folder;
    Needs needs;
    if (only != nullptr) {
        needs = needs_of(*only, sheets_, fonts_.all().size());
    } else {
        needs.fonts.assign(fonts_.all().size(), true);
        for (const engine::SheetInfo& sheet : sheets_.all()) {
            for (const engine::AtlasFrame& f : sheet.atlas) {
                if (f.page >= needs.pages.size()) needs.pages.resize(f.page + 1u, false);
                needs.pages[f.page] = true;
            }
        }
    }
    // Page holds a plain pointer, so the old textures must be destroyed before assign() drops
    // them.
    for (Page& p : pages_)
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
    pages_.assign(needs.pages.size(), Page{});
    for (std::size_t number = 0; number < needs.pages.size(); ++number) {
        if (!needs.pages[number]) continue;
        if (only != nullptr) {
            // page() works from data_folder_ and pages_, so both are set before this.
            if (page(number) == nullptr)
                problems.push_back(page_file(number) + ": cannot load atlas page: " + IMG_GetError());
            continue;
        }
        // A whole game loads its pages as scenes draw them; a missing one is told now.
        std::error_code error;
        // The error_code form reports a failed lookup as a missing file instead of throwing.
        if (!std::filesystem::is_regular_file(page_file(number), error))
            problems.push_back(page_file(number) + ": cannot load atlas page: no such file");
    }
    if (!fonts_.all().empty() && TTF_Init() != 0) {
        problems.push_back(std::string("fonts: cannot start the glyph renderer: ") + TTF_GetError());
        return false;
    }
    for (std::size_t id = 0; id < fonts_.all().size(); ++id) {
        const engine::FontInfo& info = fonts_.all()[id];
        auto atlas = std::make_unique<GlyphAtlas>();
        const std::string file = data_folder + "/" + info.file;
        std::string error;
        if (!needs.fonts[id]) {
            atlas.reset();
        } else if (info.file.empty()) {
            problems.push_back(data_folder + "/fonts.toml: font " + info.name + " names no file");
            atlas.reset();
        } else if (!atlas->build(renderer_, file, info, glyph_oversample, error,
                                 only != nullptr ? &needs.glyphs[id] : nullptr,
                                 info.extra_file.empty() ? std::string() : data_folder + "/" + info.extra_file)) {
            problems.push_back(error);
            atlas.reset();
        }
        // Null goes in too, so that a font that failed does not shift the ids after it; text()
        // skips a null atlas.
        glyphs_.push_back(std::move(atlas));
    }
    return problems.size() == before;
}

int Renderer::draw_calls() const {
    return batch_->calls();
}

void Renderer::draw(const engine::World& world, int output_w, int output_h) {
    // Scenes are told apart by address. The first one seen is not a change, as there are no pages
    // of an earlier scene to release.
    if (&world.scene() != scene_) {
        if (scene_ != nullptr) scene_changed();
        scene_ = &world.scene();
    }
    draw(world.draw_list(), world.camera(), world.scene().clear, output_w, output_h);
}

void Renderer::draw(const engine::DrawList& list, const engine::Camera& camera, engine::Color clear, int output_w,
                    int output_h) {
    // Positions are mapped with the exact rectangle, and only the clip and the background use the
    // rounded one, so rounding the picture's edges does not shift or stretch the drawing.
    const engine::Rect exact = picture_rect(output_w, output_h, camera.aspect);
    const PixelRect picture = letterbox(output_w, output_h, camera.aspect);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect clip{picture.x, picture.y, picture.w, picture.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    // The clear colour is opaque, so blending it would give the same pixels; the software
    // renderer blends a fill pixel by pixel, some fifteen times slower than it fills.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const Maps maps{room_map(camera, exact), view_map(camera.aspect, exact)};
    for (const engine::DrawRequest& r : list.requests()) {
        const SpaceMap& m = r.space == engine::Space::room ? maps.room : maps.view;
        switch (r.kind) {
            case engine::DrawRequest::Kind::sprite:
                sprite(r.sprite, m);
                break;
            case engine::DrawRequest::Kind::rect:
                rect(r.rect, m);
                break;
            case engine::DrawRequest::Kind::line:
                line(r.line, m);
                break;
            case engine::DrawRequest::Kind::text:
                text(r.text, m);
                break;
        }
    }
    // Quads still in the batch must go out while the clip is set, or they could spill over the
    // bars. They must also go before release_unused_pages() destroys textures.
    batch_->flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (release_after_ >= 0 && frame_ > release_after_) release_unused_pages();
    ++frame_;
}

void Renderer::sprite(const engine::SpriteRequest& s, const SpaceMap& m) {
    const engine::SheetInfo* sheet = sheets_.get(s.sheet);
    // A sprite faded out fills nothing to see, but would cost as much fill as a shown one.
    if (sheet == nullptr || s.frame < 0 || std::size_t(s.frame) >= sheet->atlas.size() || s.alpha <= 0) return;
    const engine::AtlasFrame& f = sheet->atlas[std::size_t(s.frame)];
    SDL_Texture* texture = page(f.page);
    if (texture == nullptr) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;

    Corner q[4];
    const engine::Rect box = engine::stored_box(*sheet, f);
    place_box(q, box.left, box.top, box.right, box.bottom, s.scale_x, s.scale_y, Turn(s.angle), s.x, s.y, m);
    // Only an unturned sprite has upright edges; snapping a turned one would straighten it into a
    // box.
    if (s.angle == 0) snap_upright(q);
    set_texture(q, SDL_Rect{f.x, f.y, f.w, f.h}, tw, th);
    set_color(q, with_alpha(s.tint, s.alpha));
    batch_->quad(texture, q);
}

void Renderer::rect(const engine::RectRequest& r, const SpaceMap& m) {
    const SDL_Color c = with_alpha(r.color, r.alpha);
    const Turn none(0);
    auto fill = [&](double l, double t, double rr, double b) {
        Corner q[4];
        place_box(q, l, t, rr, b, 1, 1, none, 0, 0, m);
        snap_upright(q);
        set_color(q, c);
        batch_->quad(nullptr, q);
    };
    const engine::Rect& a = r.rect;
    if (a.empty() || r.alpha <= 0) return;
    if (!r.outline) {
        fill(a.left, a.top, a.right, a.bottom);
        return;
    }
    // An outline is one unit wide, and never thinner than an output pixel.
    const double wx = std::min(std::max(1.0, 1.0 / std::abs(m.scale_x)), a.width() / 2);
    // At scale 0.5 the stroke is 1 / 0.5 = 2 units, which is one pixel. The cap at half the side
    // makes opposite strips of a thin rectangle meet instead of overlap, where a translucent
    // colour would blend twice.
    const double wy = std::min(std::max(1.0, 1.0 / std::abs(m.scale_y)), a.height() / 2);
    fill(a.left, a.top, a.right, a.top + wy);
    fill(a.left, a.bottom - wy, a.right, a.bottom);
    // The side strips stop short of the top and bottom ones, so that the corners are not painted
    // twice.
    fill(a.left, a.top + wy, a.left + wx, a.bottom - wy);
    fill(a.right - wx, a.top + wy, a.right, a.bottom - wy);
}

void Renderer::line(const engine::LineRequest& l, const SpaceMap& m) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A line of no length has no direction, and the division below would be by zero.
    if (length <= 0 || l.width <= 0 || l.alpha <= 0) return;
    // Half the width along the line's normal. From (0, 0) to (10, 0) with width 4, nx is 0 and ny
    // is 2, so the corners lie at y 2 and -2. This is in room or view units, so the line thickens
    // with the picture's scale.
    const double nx = -dy / length * l.width / 2, ny = dx / length * l.width / 2;
    Corner q[4];
    const double xs[4] = {l.x1 + nx, l.x2 + nx, l.x2 - nx, l.x1 - nx};
    const double ys[4] = {l.y1 + ny, l.y2 + ny, l.y2 - ny, l.y1 - ny};
    const SDL_Color from = with_alpha(l.from, l.alpha), to = with_alpha(l.to, l.alpha);
    for (int i = 0; i < 4; ++i) {
        q[i].x = m.x(xs[i]);
        q[i].y = m.y(ys[i]);
        // Corners 1 and 2 sit at the second end, so the colour runs from one end to the other.
        q[i].color = (i == 1 || i == 2) ? to : from;
    }
    batch_->quad(nullptr, q);
}

void Renderer::text(const engine::TextRequest& t, const SpaceMap& m) {
    const engine::TextBlock& b = t.layout;
    const auto font = static_cast<std::size_t>(b.font);
    if (font >= glyphs_.size() || glyphs_[font] == nullptr) return;
    const GlyphAtlas& atlas = *glyphs_[font];
    const Turn turn(b.angle);
    const SDL_Color c = with_alpha(t.color, t.alpha);
    for (const engine::PlacedGlyph& g : b.glyphs) {
        const GlyphImage* image = atlas.find(g.code);
        // Positions come from the layout, so a code with no image is skipped without shifting the
        // glyphs after it.
        if (image == nullptr) continue;
        Corner q[4];
        place_box(q, g.x, g.y, g.x + image->width, g.y + image->height, b.scale_x, b.scale_y, turn, b.anchor_x,
                  b.anchor_y, m);
        set_texture(q, image->source, atlas.texture_w(), atlas.texture_h());
        set_color(q, c);
        batch_->quad(atlas.texture(), q);
    }
}

bool save_list_png(const engine::DrawList& list, const engine::Camera& camera, engine::Color clear,
                   const engine::SheetTable& sheets, const engine::FontTable& fonts, const std::string& data_folder,
                   int w, int h, const std::string& path, std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "picture size must be positive";
        return false;
    }
    // Declared before soft and so destroyed after it, because the software renderer draws into
    // this surface.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> soft(SDL_CreateSoftwareRenderer(surface.get()),
                                                                SDL_DestroyRenderer);
    if (!soft) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return false;
    }
    {
        // The inner block ends the Renderer, and with it its textures, while soft still exists.
        Renderer renderer(soft.get(), sheets, fonts);
        std::vector<std::string> problems;
        // Rounds the height's ratio to rest_height up to the next half, with 1 as the least: a
        // ratio of 1.2 becomes 2.4, then 3, then 1.5.
        const double oversample = std::max(1.0, std::ceil(h / engine::Camera::rest_height * 2) / 2);
        if (!renderer.load(data_folder, oversample, problems, &list)) {
            // load() returns false only after adding a problem, so front() exists.
            error = problems.front();
            for (std::size_t i = 1; i < problems.size(); ++i) error += "; " + problems[i];
            return false;
        }
        renderer.draw(list, camera, clear, w, h);
        // SDL may queue drawing; presenting runs it, so that the surface holds the picture before
        // it is saved.
        SDL_RenderPresent(soft.get());
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = path + ": cannot save: " + IMG_GetError();
        return false;
    }
    return true;
}

bool save_frame_png(const engine::World& world, const std::string& data_folder, int w, int h, const std::string& path,
                    std::string& error) {
    return save_list_png(world.draw_list(), world.camera(), world.scene().clear, world.sheets(), world.fonts(),
                         data_folder, w, h, path, error);
}

}  // namespace platform
