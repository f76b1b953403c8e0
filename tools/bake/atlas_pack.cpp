#include "bake/atlas_pack.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "bake/bake_error.h"

namespace bake {

namespace {

struct FrameRef {
    int sheet = 0, frame = 0;
};

/// Where frame `f` of a cell grid starts.
void cell_origin(const SheetCells& s, int f, int& x, int& y) {
    x = (f % s.meta.columns) * s.meta.cell_w;
    y = (f / s.meta.columns) * s.meta.cell_h;
}

std::uint64_t frame_hash(const SheetCells& s, int f) {
    int x0, y0;
    cell_origin(s, f, x0, y0);
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (int y = 0; y < s.meta.cell_h; ++y) {
        const std::uint32_t* row = s.cells.row(y0 + y) + x0;
        for (int x = 0; x < s.meta.cell_w; ++x) h = (h ^ row[x]) * 1099511628211ull;
    }
    return h ^ (std::uint64_t(s.meta.cell_w) << 32) ^ std::uint64_t(s.meta.cell_h);
}

bool same_frame(const std::vector<SheetCells>& sheets, FrameRef a, FrameRef b) {
    const SheetCells &sa = sheets[a.sheet], &sb = sheets[b.sheet];
    // A frame shared across groups would pull one group's page into the other's screens.
    if (sa.meta.atlas_group != sb.meta.atlas_group) return false;
    if (sa.meta.cell_w != sb.meta.cell_w || sa.meta.cell_h != sb.meta.cell_h) return false;
    int ax, ay, bx, by;
    cell_origin(sa, a.frame, ax, ay);
    cell_origin(sb, b.frame, bx, by);
    for (int y = 0; y < sa.meta.cell_h; ++y)
        if (std::memcmp(sa.cells.row(ay + y) + ax, sb.cells.row(by + y) + bx, std::size_t(sa.meta.cell_w) * 4) != 0)
            return false;
    return true;
}

/// The part of a frame that shows, in the frame's pixels.
struct Part {
    int x = 0, y = 0, w = 1, h = 1;
};

/// The smallest rectangle holding every pixel of the frame that is not clear, grown by one
/// clear pixel where the frame has room, so that filtering at its edge fades to clear just
/// as the whole frame would. A frame with nothing in it keeps a single clear pixel.
Part shown_part(const SheetCells& s, int f) {
    int x0, y0;
    cell_origin(s, f, x0, y0);
    int left = s.meta.cell_w, top = s.meta.cell_h, right = -1, bottom = -1;
    for (int y = 0; y < s.meta.cell_h; ++y) {
        const std::uint32_t* row = s.cells.row(y0 + y) + x0;
        for (int x = 0; x < s.meta.cell_w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(s.meta.cell_w - 1, right + 1);
    bottom = std::min(s.meta.cell_h - 1, bottom + 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

/// Copies the shown part of a frame into a page with its edge pixels repeated into the padding.
void blit_padded(const SheetCells& s, int f, const Part& part, Image& page, int px, int py, int pad) {
    int x0, y0;
    cell_origin(s, f, x0, y0);
    x0 += part.x;
    y0 += part.y;
    const int w = part.w, h = part.h;
    for (int y = -pad; y < h + pad; ++y) {
        const std::uint32_t* src = s.cells.row(y0 + std::clamp(y, 0, h - 1)) + x0;
        std::uint32_t* dst = page.row(py + y) + px;
        for (int x = -pad; x < w + pad; ++x) dst[x] = src[std::clamp(x, 0, w - 1)];
    }
}

int round_up(int v, int step) {
    return (v + step - 1) / step * step;
}

/// The family a sheet is packed with: its name's first two words, without trailing digits.
/// "r_mn_pnn_w" and "r_mn_lrn" are "r_mn", "wpn_1010" is "wpn", "r_robot4" is "r_robot".
std::string pack_family(const std::string& name) {
    std::size_t end = name.find('_');
    if (end != std::string::npos) end = name.find('_', end + 1);
    std::string family = name.substr(0, end);
    while (!family.empty() && (std::isdigit(static_cast<unsigned char>(family.back())) || family.back() == '_'))
        family.pop_back();
    return family;
}

}  // namespace

Atlas pack_atlas(const std::vector<SheetCells>& sheets, int page_size, int padding) {
    // One entry a distinct picture; every frame points at one.
    std::vector<FrameRef> unique;
    std::unordered_map<std::uint64_t, std::vector<int>> by_hash;
    std::vector<std::vector<int>> frame_to_unique(sheets.size());
    for (int si = 0; si < int(sheets.size()); ++si) {
        const SheetCells& s = sheets[std::size_t(si)];
        if (s.meta.cell_w + 2 * padding > page_size || s.meta.cell_h + 2 * padding > page_size)
            throw BakeError(fmt::format("sheet '{}': a {}x{} frame does not fit a {} px atlas page", s.meta.name,
                                        s.meta.cell_w, s.meta.cell_h, page_size));
        for (int f = 0; f < s.meta.frames; ++f) {
            auto& bucket = by_hash[frame_hash(s, f)];
            auto hit = std::find_if(bucket.begin(), bucket.end(), [&](int u) {
                return same_frame(sheets, unique[std::size_t(u)], {si, f});
            });
            if (hit != bucket.end()) {
                frame_to_unique[std::size_t(si)].push_back(*hit);
                continue;
            }
            bucket.push_back(int(unique.size()));
            frame_to_unique[std::size_t(si)].push_back(int(unique.size()));
            unique.push_back({si, f});
        }
    }

    // Each group starts on a fresh page: the sheets every scene may draw first, then the
    // named groups by name. Inside a group, each family of sheets goes whole onto the first
    // page that still takes it, largest family first, so that a figure's parts share a page
    // and the renderer draws a crowd of them in one call.
    std::vector<Part> parts(unique.size());
    for (std::size_t i = 0; i < unique.size(); ++i)
        parts[i] = shown_part(sheets[std::size_t(unique[i].sheet)], unique[i].frame);

    std::vector<std::string> groups{""};
    for (const SheetCells& s : sheets) groups.push_back(s.meta.atlas_group);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());

    std::vector<stbrp_node> nodes(static_cast<std::size_t>(page_size));
    const auto rect_of = [&](int u) {
        return stbrp_rect{u, parts[std::size_t(u)].w + 2 * padding, parts[std::size_t(u)].h + 2 * padding, 0, 0, 0};
    };
    // Packs a page's frames from scratch; true when every one found a place.
    const auto pack_page = [&](const std::vector<int>& frames, std::vector<stbrp_rect>& rects) {
        rects.clear();
        for (int u : frames) rects.push_back(rect_of(u));
        stbrp_context ctx;
        stbrp_init_target(&ctx, page_size, page_size, nodes.data(), int(nodes.size()));
        return stbrp_pack_rects(&ctx, rects.data(), int(rects.size())) == 1;
    };

    Atlas atlas;
    std::vector<PlacedFrame> placed(unique.size());
    for (const std::string& group : groups) {
        std::map<std::string, std::vector<int>> by_family;
        for (std::size_t i = 0; i < unique.size(); ++i) {
            const CellMeta& m = sheets[std::size_t(unique[i].sheet)].meta;
            if (m.atlas_group == group) by_family[pack_family(m.name)].push_back(int(i));
        }
        std::vector<std::vector<int>> families;
        families.reserve(by_family.size());
        for (auto& [name, frames] : by_family) families.push_back(std::move(frames));
        const auto area = [&](const std::vector<int>& frames) {
            long a = 0;
            for (int u : frames)
                a += long(parts[std::size_t(u)].w + 2 * padding) * (parts[std::size_t(u)].h + 2 * padding);
            return a;
        };
        std::stable_sort(families.begin(), families.end(),
                         [&](const auto& a, const auto& b) { return area(a) > area(b); });

        std::vector<std::vector<int>> pages;             // the frames of each of this group's pages
        std::vector<std::vector<stbrp_rect>> positions;  // where the last successful packing put them
        std::vector<stbrp_rect> trial;
        for (const std::vector<int>& family : families) {
            bool done = false;
            for (std::size_t p = 0; p < pages.size() && !done; ++p) {
                std::vector<int> with = pages[p];
                with.insert(with.end(), family.begin(), family.end());
                if (pack_page(with, trial)) {
                    pages[p] = std::move(with);
                    positions[p] = trial;
                    done = true;
                }
            }
            if (done) continue;
            // A fresh page; a family too big for one fills pages in turn.
            std::vector<int> rest = family;
            while (!rest.empty()) {
                const bool all = pack_page(rest, trial);
                std::vector<int> here, later;
                std::vector<stbrp_rect> kept;
                for (const auto& r : trial) {
                    if (r.was_packed) {
                        here.push_back(r.id);
                        kept.push_back(r);
                    } else {
                        later.push_back(r.id);
                    }
                }
                if (here.empty()) throw BakeError("the atlas packer placed nothing on a fresh page");
                pages.push_back(std::move(here));
                positions.push_back(std::move(kept));
                rest = all ? std::vector<int>{} : std::move(later);
            }
        }
        for (const auto& page_rects : positions) {
            const int page = int(atlas.pages.size());
            int used_w = 1, used_h = 1;
            for (const auto& r : page_rects) {
                const Part& part = parts[std::size_t(r.id)];
                placed[std::size_t(r.id)] = {page,   r.x + padding, r.y + padding, r.w - 2 * padding, r.h - 2 * padding,
                                             part.x, part.y};
                used_w = std::max(used_w, r.x + r.w);
                used_h = std::max(used_h, r.y + r.h);
            }
            atlas.pages.emplace_back(std::min(page_size, round_up(used_w, 16)),
                                     std::min(page_size, round_up(used_h, 16)));
        }
    }
    for (std::size_t i = 0; i < unique.size(); ++i) {
        const PlacedFrame& p = placed[i];
        blit_padded(sheets[std::size_t(unique[i].sheet)], unique[i].frame, parts[i], atlas.pages[std::size_t(p.page)],
                    p.x, p.y, padding);
    }
    for (auto& image : atlas.pages) image.mark_dirty();

    atlas.frames.resize(sheets.size());
    for (std::size_t si = 0; si < sheets.size(); ++si)
        for (int u : frame_to_unique[si]) atlas.frames[si].push_back(placed[std::size_t(u)]);
    return atlas;
}

std::string sheets_table(const std::vector<SheetCells>& sheets, const Atlas& atlas,
                         const std::vector<std::string>& page_files) {
    std::string out =
        "# Generated by holdout-bake; do not edit. Each sheet's id is its place in this file.\n"
        "# atlas = [page, x, y, w, h] a frame, in atlas pixels, and where in the frame the stored part\n"
        "# starts ([..., tx, ty]) when the bake kept only the part that shows.\n";
    out += "pages = [";
    for (std::size_t i = 0; i < page_files.size(); ++i) out += fmt::format("{}\"{}\"", i ? ", " : "", page_files[i]);
    out += "]\n";
    for (std::size_t si = 0; si < sheets.size(); ++si) {
        const CellMeta& m = sheets[si].meta;
        out += fmt::format(
            "\n[[sheet]]\nid = {}\nname = \"{}\"\nframes = {}\nsize = [{}, {}]\norigin = [{}, {}]\n"
            "box = [{}, {}, {}, {}]\nbake_scale = {}\natlas = [",
            si, m.name, m.frames, m.width, m.height, m.origin_x, m.origin_y, m.box[0], m.box[1], m.box[2], m.box[3],
            m.bake_scale);
        for (std::size_t f = 0; f < atlas.frames[si].size(); ++f) {
            const PlacedFrame& p = atlas.frames[si][f];
            out += fmt::format("{}[{}, {}, {}, {}, {}", f ? ", " : "", p.page, p.x, p.y, p.w, p.h);
            // A frame kept whole is five numbers; a trimmed one says where its part starts.
            if (p.trim_x != 0 || p.trim_y != 0 || p.w != m.cell_w || p.h != m.cell_h)
                out += fmt::format(", {}, {}", p.trim_x, p.trim_y);
            out += "]";
        }
        out += "]\n";
    }
    return out;
}

}  // namespace bake
