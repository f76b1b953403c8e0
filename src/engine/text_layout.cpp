/*
 * Turns a UTF-8 string into glyphs placed around an anchor, using nothing of the font but its
 * advances and line height. `layout_text` drives the steps in order: decode to code points, split
 * into lines, wrap and shrink to the box, then align each line and the block. Measuring, wrapping
 * and glyph positions are in unscaled font pixels; the style's scale enters only where they meet
 * the box or the final bounds. No state is kept between calls.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"

namespace engine {

namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr int tab_spaces = 4;  // a tab indents by four spaces' advance
constexpr int shrink_steps = 8;

bool is_continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

/// One code point from `s` at `i`; a bad or cut-short sequence is one U+FFFD for as
/// many bytes as looked right.
char32_t decode_one(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    ++i;
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only begin overlong forms of ASCII, so they fall through to the replacement,
    // as do stray continuation bytes and F5 upwards.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;  // no overlong forms
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return replacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return replacement;
        const auto b = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so it is decoded afresh as the next lead: E2 41
        // gives U+FFFD and then "A".
        if (k == 0 ? (b < lo || b > hi) : !is_continuation(b)) return replacement;
        // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 is U+00E9.
        value = (value << 6) | (b & 0x3F);
        ++i;
    }
    return value;
}

/// Splits at "#", CR LF, LF and a lone CR; "\#" stands for a "#" that is drawn.
std::vector<std::u32string> split_lines(const std::u32string& text) {
    // Starting with one line means a break at the very end leaves an empty last line, which still
    // counts towards the height.
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Must be tested before the plain "#" below. A backslash before anything else is drawn as
        // itself.
        if (c == U'\\' && i + 1 < text.size() && text[i + 1] == U'#') {
            lines.back() += U'#';
            ++i;
        } else if (c == U'#' || c == U'\n' || c == U'\r') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

bool is_space(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Gives advances for one font, which it holds by reference, so the font must outlive it.
class Measure {
public:
    explicit Measure(const FontInfo& font) : font_(font) { space_ = advance_of(U' '); }
    double operator()(char32_t c) const {
        if (c == U'\t') return tab_spaces * space_;
        return advance_of(c);
    }
    double width(const std::u32string& line) const {
        std::size_t end = line.size();
        while (end > 0 && is_space(line[end - 1])) --end;  // trailing spaces do not count for alignment
        double w = 0;
        for (std::size_t i = 0; i < end; ++i) w += (*this)(line[i]);
        return w;
    }

private:
    double advance_of(char32_t c) const {
        auto it = font_.advance.find(c);
        return it == font_.advance.end() ? font_.fallback_advance : it->second;
    }
    const FontInfo& font_;
    double space_ = 0;
};

/// Breaks one line at spaces to fit `width`; a word longer than that breaks where it must.
void wrap_line(const std::u32string& line, double width, const Measure& measure, std::vector<std::u32string>& out) {
    std::size_t start = 0;
    while (true) {
        double w = 0;
        std::size_t i = start, last_space = std::u32string::npos;
        bool word_seen = false;  // a leading indent is no place to break
        for (; i < line.size(); ++i) {
            if (is_space(line[i]) && word_seen) last_space = i;
            word_seen |= !is_space(line[i]);
            double next = w + measure(line[i]);
            // Spaces may run past the width, since `width` ignores them at a line's end. Requiring
            // `i > start` puts at least one character on each line, so a box narrower than a
            // single glyph cannot loop forever.
            if (next > width && !is_space(line[i]) && i > start) break;
            w = next;
        }
        // The rest fits. An empty line also ends here and is kept, so blank lines survive
        // wrapping.
        if (i >= line.size()) {
            out.push_back(line.substr(start));
            return;
        }
        // With advances of 10 and a width of 50, "aaa bbb" overflows at index 5 and is cut at the
        // space, index 3, giving "aaa" and "bbb". With no space to use, the cut falls inside the
        // word.
        std::size_t cut = (last_space != std::u32string::npos && last_space > start) ? last_space : i;
        // The cut is at the last space of a run, so the earlier ones are trimmed here.
        std::size_t end = cut;
        while (end > start && is_space(line[end - 1])) --end;
        out.push_back(line.substr(start, end - start));
        start = cut;
        while (start < line.size() && is_space(line[start])) ++start;
        if (start >= line.size()) return;
    }
}

std::vector<std::u32string> wrap_all(const std::vector<std::u32string>& lines, double width, const Measure& measure) {
    // Zero stands for no box width, and the lines stay as split.
    if (!(width > 0)) return lines;
    std::vector<std::u32string> out;
    for (const auto& line : lines) wrap_line(line, width, measure, out);
    return out;
}

struct Extent {
    double width = 0, height = 0;
};

Extent extent_of(const std::vector<std::u32string>& lines, const FontInfo& font, const Measure& measure) {
    Extent e;
    for (const auto& line : lines) e.width = std::max(e.width, measure.width(line));
    e.height = double(lines.size()) * font.line_height;
    return e;
}

/// The lines and the factor by which they shrink to fit the style's box.
struct Fitted {
    std::vector<std::u32string> lines;
    double shrink = 1;
};

bool fits(const Extent& e, double sx, double sy, const TextStyle& style) {
    // Absorbs rounding, so that text scaled to exactly the box's size is not refused.
    const double slack = 1e-9;
    // A box side that is not positive sets no limit.
    bool w_ok = !(style.box_width > 0) || e.width * sx <= style.box_width + slack;
    bool h_ok = !(style.box_height > 0) || e.height * sy <= style.box_height + slack;
    return w_ok && h_ok;
}

Fitted fit_to_box(const std::vector<std::u32string>& lines, const FontInfo& font, const Measure& measure,
                  const TextStyle& style) {
    // Mirrored text needs as much room as unmirrored, so the sign is dropped for fitting.
    const double sx = std::fabs(style.scale_x), sy = std::fabs(style.scale_y);
    auto wrap_at = [&](double shrink) {
        // Converts the box to font pixels: a box of 100 at scale 2 leaves 50 to wrap in, and a
        // shrink of 0.5 widens that to 100.
        return wrap_all(lines, style.box_width > 0 ? style.box_width / (sx * shrink) : 0, measure);
    };
    Fitted best{wrap_at(1), 1};
    Extent e = extent_of(best.lines, font, measure);
    // A zero scale has nothing to shrink, and leaving here keeps it out of the divisions below.
    if (fits(e, sx, sy, style) || sx == 0 || sy == 0) return best;

    // Shrinking the lines as wrapped is sure to fit; then look for a larger scale that
    // fits when the lines are wrapped again to the wider room it leaves.
    double low = 1;
    // The tighter side decides. Four lines of 20 in a box 40 high at scale 1 give 40 / 80 = 0.5.
    if (style.box_width > 0 && e.width > 0) low = std::min(low, style.box_width / (e.width * sx));
    if (style.box_height > 0 && e.height > 0) low = std::min(low, style.box_height / (e.height * sy));
    best.shrink = low;
    double high = 1;
    // `low` stays equal to `best.shrink`, so the result fits even if no trial does. Eight halvings
    // narrow the gap to 1/256 of what it was: from 0.5 to 1, about 0.002.
    for (int step = 0; step < shrink_steps; ++step) {
        double mid = (low + high) / 2;
        auto trial = wrap_at(mid);
        if (fits(extent_of(trial, font, measure), sx * mid, sy * mid, style)) {
            best = {std::move(trial), mid};
            low = mid;
        } else {
            high = mid;
        }
    }
    return best;
}

double align_x(HAlign a, double width) {
    if (a == HAlign::center) return -width / 2;
    if (a == HAlign::right) return -width;
    return 0;
}

double align_y(VAlign a, double height) {
    if (a == VAlign::middle) return -height / 2;
    if (a == VAlign::bottom) return -height;
    return 0;
}

}  // namespace

std::u32string decode_utf8(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    // `decode_one` moves `i` on by at least one byte, which is what ends the loop.
    for (std::size_t i = 0; i < s.size();) out += decode_one(s, i);
    return out;
}

TextBlock layout_text(const FontInfo& font, FontId id, double x, double y, std::string_view utf8,
                      const TextStyle& style) {
    TextBlock block;
    block.font = id;
    block.anchor_x = x;
    block.anchor_y = y;
    block.angle = style.angle;
    const Measure measure(font);
    std::vector<std::u32string> lines;
    // Empty text gets no lines at all, where `split_lines` would return one; its height is then
    // zero and its bounds shrink to the anchor point.
    if (!utf8.empty()) lines = split_lines(decode_utf8(utf8));
    Fitted fitted = fit_to_box(lines, font, measure, style);
    block.scale_x = style.scale_x * fitted.shrink;
    block.scale_y = style.scale_y * fitted.shrink;

    const double height = double(fitted.lines.size()) * font.line_height;
    const double top = align_y(style.valign, height);
    double left = 0, right = 0;
    for (std::size_t n = 0; n < fitted.lines.size(); ++n) {
        const auto& line = fitted.lines[n];
        const double width = measure.width(line);
        double pen = align_x(style.halign, width);
        left = n == 0 ? pen : std::min(left, pen);
        right = n == 0 ? pen + width : std::max(right, pen + width);
        for (char32_t c : line) {
            // Spaces and tabs move the pen but place no glyph. The row comes from the line's
            // index, so blank lines keep their height.
            if (!is_space(c)) block.glyphs.push_back({c, pen, top + double(n) * font.line_height});
            pen += measure(c);
        }
    }
    // The covered box, scaled about the anchor; a negative scale mirrors it.
    double x1 = x + left * block.scale_x, x2 = x + right * block.scale_x;
    double y1 = y + top * block.scale_y, y2 = y + (top + height) * block.scale_y;
    block.bounds = Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return block;
}

}  // namespace engine
