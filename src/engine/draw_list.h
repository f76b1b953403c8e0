#pragma once
// What a frame shows, as a flat list of requests in drawing order. Draw events record
// into it; the platform renderer (or the drive tool's software picture) replays it.

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sheet_info.h"
#include "engine/text_layout.h"

namespace engine {

struct Camera;

/// Where a request's coordinates live: the room (moved by the camera) or the view's own
/// layout, 900 units high at any zoom, with (0, 0) at the view's top-left.
enum class Space : std::uint8_t { room, view };

struct SpriteRequest {
    SheetId sheet = SheetId::none;
    int frame = 0;  ///< already floored and wrapped
    double x = 0, y = 0, scale_x = 1, scale_y = 1, angle = 0;
    Color tint;
    double alpha = 1;  ///< already clamped
};

struct RectRequest {
    Rect rect;
    Color color;
    double alpha = 1;
    bool outline = false;
};

/// A wide line whose colour runs from `from` to `to`.
struct LineRequest {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;
    Color from, to;
    double alpha = 1;
};

struct TextRequest {
    std::string text;  ///< as given (UTF-8)
    TextBlock layout;  ///< glyphs placed by the engine, in the request's space
    Color color;
    double alpha = 1;
};

struct DrawRequest {
    // Every member starts at its own default; a constructor of our own keeps the compiler from
    // first clearing the whole request as well, which a frame's thousands of requests feel.
    DrawRequest() {}  // NOLINT(modernize-use-equals-default): `= default` would bring the clearing back

    enum class Kind : std::uint8_t { sprite, rect, line, text } kind = Kind::sprite;
    Space space = Space::room;
    SpriteRequest sprite;
    RectRequest rect;
    LineRequest line;
    TextRequest text;
};

/// The rectangle a request covers, in its own space: a sprite's stored part as it is turned
/// and scaled, a rectangle, a line's ends, a text's laid-out block.
Rect request_cover(const DrawRequest& r, const SheetTable& sheets);

class DrawList {
public:
    void clear() { requests_.clear(); }
    void push(DrawRequest r) { requests_.push_back(std::move(r)); }
    /// A new blank request at the end, to fill in where it lies: a request is large (it has
    /// room for every kind), and a frame makes thousands, so none is built aside and moved.
    DrawRequest& add() { return requests_.emplace_back(); }
    const std::vector<DrawRequest>& requests() const { return requests_; }
    DrawRequest& at(std::size_t i) { return requests_[i]; }
    /// Takes the requests from `first` on out of the list, in their order.
    std::vector<DrawRequest> take_from(std::size_t first);

    /// Leaves out what a later opaque rectangle hides, in either space as this camera shows
    /// it: sprites wholly under one are dropped, and a rectangle that one covers across its
    /// whole width or height is cut back to the part that shows (a card's dimming above its
    /// panel). What the frame shows stays the same; the order of the rest is kept.
    void drop_hidden(const SheetTable& sheets, const Camera& camera);

private:
    std::vector<DrawRequest> requests_;
};

/// Text placement options.
enum class HAlign : std::uint8_t { left, center, right };
enum class VAlign : std::uint8_t { top, middle, bottom };

struct TextStyle {
    FontId font = FontId::none;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double scale_x = 1, scale_y = 1, angle = 0;
    Color color = Color::white();
    double alpha = 1;
    double box_width = 0, box_height = 0;  ///< when above 0: wrap to the width, then shrink to fit
};

/// The recorder a draw event writes through. It knows the sheets and fonts so that
/// frames wrap and text is laid out the same way with or without a window.
class Draw {
public:
    Draw(DrawList& list, const SheetTable& sheets, const FontTable& fonts)
        : list_(list), sheets_(sheets), fonts_(fonts) {}

    void set_space(Space s) { space_ = s; }
    Space space() const { return space_; }

    void sprite(SheetId sheet, double frame, double x, double y, double scale_x = 1, double scale_y = 1,
                double angle = 0, Color tint = Color::white(), double alpha = 1);
    void rect(const Rect& r, Color color, double alpha = 1, bool outline = false);
    void line(double x1, double y1, double x2, double y2, double width, Color from, Color to, double alpha = 1);
    /// Returns the laid-out block, so callers can size a plate around it.
    const TextBlock& text(double x, double y, std::string_view utf8, const TextStyle& style);

    const SheetTable& sheets() const { return sheets_; }
    const FontTable& fonts() const { return fonts_; }

    /// How many requests the list holds so far: a mark for the two calls below.
    std::size_t recorded() const { return list_.requests().size(); }
    /// The lowest room y that the pictures recorded since `mark` cover, as drawn (turned and
    /// scaled); minus infinity when none was.
    double lowest_sprite_y(std::size_t mark) const;
    /// The laid-out boxes of the texts recorded so far in the given space, in their order: what
    /// a drawer in front can keep clear of.
    std::vector<Rect> text_boxes(Space space) const;
    /// Moves every sprite recorded since `mark` down by `dy` (up when negative).
    void move_sprites_since(std::size_t mark, double dy);
    /// Moves the sprites recorded from `first` up to, not including, `last` down by `dy`.
    void move_sprites_between(std::size_t first, std::size_t last, double dy);

    /// Takes what was recorded since `mark` out of the frame's order and keeps it to be drawn
    /// when the frame's drawing reaches `depth`: a label or plate that an instance draws in
    /// front of what stands before the instance itself (a building's timer over the figures
    /// at the building).
    void lift_since(std::size_t mark, double depth);
    /// Puts back, in order of depth and then of lifting, what was lifted to `depth` or deeper
    /// (everything still kept, given minus infinity). The frame calls it before each drawer.
    void land_lifted(double depth);

private:
    struct Lifted {
        double depth;
        std::vector<DrawRequest> requests;
    };

    DrawList& list_;
    const SheetTable& sheets_;
    const FontTable& fonts_;
    Space space_ = Space::room;
    std::vector<Lifted> lifted_;  ///< deepest first; among equals, in the order lifted
};

}  // namespace engine
