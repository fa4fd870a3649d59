#pragma once
// What of a frame must be drawn again, from what each of its draw commands shows and where,
// held against the frame before: the pixels that a changed command covered or covers now, as
// a few boxes (a pulsing button and a sliding model far apart are two). A frame that differs
// in its list of commands, or whose changes cover much of the canvas, is drawn whole. No SDL
// here, so that it is tested on its own.
#include <cstdint>
#include <optional>
#include <vector>

namespace app {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), y down
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    PixelBox Union(const PixelBox& o) const;
    PixelBox Intersect(const PixelBox& o) const;
    bool Touches(const PixelBox& o) const { return !Intersect(o).empty(); }
    bool operator==(const PixelBox&) const = default;
};

// One command as drawn: a digest of everything that decides its pixels, and where they go.
struct Footprint {
    std::uint64_t digest = 0;
    PixelBox box;
};

class FrameDamage {
public:
    // Above this part of the canvas a frame is drawn whole: a clipped redraw saves little.
    static constexpr double kWholeShare = 0.6;

    // More boxes than this are drawn as the one box around them all.
    static constexpr std::size_t kMostBoxes = 4;

    // The parts of `canvas` to draw again for a frame of these footprints, apart from each
    // other: nullopt for the whole frame, none for nothing. Keeps them for the next frame.
    std::optional<std::vector<PixelBox>> Next(std::vector<Footprint> frame, const PixelBox& canvas);
    // The next frame is drawn whole (the picture it goes over was lost).
    void Forget() { known_ = false; }
    // What the last Next gave: the parts drawn again, nullopt when that frame was drawn whole.
    const std::optional<std::vector<PixelBox>>& parts() const { return parts_; }
    // Whether the kept picture shows the last frame: a frame drawn whole goes straight to the
    // screen and leaves the picture behind, and the next one that changes only in parts draws
    // it whole again first.
    bool pictureCurrent() const { return current_; }
    void SetPictureCurrent(bool current) { current_ = current; }

private:
    std::vector<Footprint> last_;
    std::optional<std::vector<PixelBox>> parts_;
    PixelBox canvas_;
    bool known_ = false;
    bool current_ = false;
};

}  // namespace app
