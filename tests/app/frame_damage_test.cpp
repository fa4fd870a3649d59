// What of a frame is drawn again: the pixels of the commands that changed, before and after.
#include "app/frame_damage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using app::Footprint;
using app::FrameDamage;
using app::PixelBox;

// The four numbers are two corners, left, top, right and bottom, not a corner and a size.
const PixelBox kCanvas{0, 0, 1000, 1000};
// Each footprint pairs a number for what is drawn with the box it covers; a change in either one
// counts as damage. The first box fills the canvas, so changing it alone calls for a whole redraw.
const std::vector<Footprint> kFrame = {{1, {0, 0, 1000, 1000}}, {2, {100, 100, 200, 200}}, {3, {500, 500, 600, 700}}};

struct DamageCase {
    std::string name;
    std::vector<Footprint> next;
    PixelBox canvas;
    // An empty list is a different answer from nullopt: nothing needs drawing.
    std::optional<std::vector<PixelBox>> damage;  // nullopt: the whole frame
};

TEST(FrameDamageTest, ChangedCommandsDrawAgainWhereTheyWereAndWhereTheyAre) {
    // Damage covers a command's old and new boxes, joined where they overlap and cut to the
    // canvas. For the one moved, 100,100 to 200,200 and 150,120 to 250,220 become 100,100 to
    // 250,220. An added command forces a whole redraw, however small its box.
    const std::vector<DamageCase> cases = {
        {"nothing changed", kFrame, kCanvas, std::vector<PixelBox>{}},
        {"one moved", {kFrame[0], {2, {150, 120, 250, 220}}, kFrame[2]}, kCanvas,
         std::vector<PixelBox>{{100, 100, 250, 220}}},
        {"one shows another picture in place", {kFrame[0], {9, {100, 100, 200, 200}}, kFrame[2]}, kCanvas,
         std::vector<PixelBox>{{100, 100, 200, 200}}},
        {"two changed far apart", {kFrame[0], {8, {100, 100, 200, 200}}, {9, {500, 500, 600, 700}}}, kCanvas,
         std::vector<PixelBox>{{100, 100, 200, 200}, {500, 500, 600, 700}}},
        {"two whose boxes meet", {kFrame[0], {8, {100, 100, 200, 200}}, {9, {150, 150, 600, 700}}}, kCanvas,
         std::vector<PixelBox>{{100, 100, 600, 700}}},
        {"moved partly off the canvas", {kFrame[0], kFrame[1], {3, {900, 900, 1100, 1100}}}, kCanvas,
         std::vector<PixelBox>{{500, 500, 600, 700}, {900, 900, 1000, 1000}}},
        {"a command more", {kFrame[0], kFrame[1], kFrame[2], {4, {0, 0, 10, 10}}}, kCanvas, std::nullopt},
        {"most of the canvas changed", {{7, {0, 0, 1000, 1000}}, kFrame[1], kFrame[2]}, kCanvas, std::nullopt},
        {"the canvas changed size", kFrame, PixelBox{0, 0, 500, 1000}, std::nullopt},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tracker for each case, so the first call only sets the frame that the second is
        // compared with.
        FrameDamage damage;
        EXPECT_EQ(damage.Next(kFrame, kCanvas), std::nullopt) << "the first frame is drawn whole";
        EXPECT_EQ(damage.Next(c.next, c.canvas), c.damage);
    }
}

TEST(FrameDamageTest, ManyBoxesApartAreDrawnAsTheOneAroundThem) {
    std::vector<Footprint> frame, moved;
    for (int i = 0; i < 6; ++i) {
        frame.push_back({static_cast<std::uint64_t>(i), {i * 100, 0, i * 100 + 10, 10}});
        // Adding 10 gives every command a new number in its old place, making six separate boxes.
        // The last one ends at 5 * 100 + 10 = 510, the right edge of the single box expected.
        moved.push_back({static_cast<std::uint64_t>(i + 10), {i * 100, 0, i * 100 + 10, 10}});
    }
    FrameDamage damage;
    damage.Next(frame, kCanvas);
    EXPECT_EQ(damage.Next(moved, kCanvas), (std::vector<PixelBox>{{0, 0, 510, 10}}));
}

TEST(FrameDamageTest, ForgottenPictureIsDrawnWholeOnceThenOnlyWhatChanges) {
    FrameDamage damage;
    damage.Next(kFrame, kCanvas);
    damage.Forget();
    EXPECT_EQ(damage.Next(kFrame, kCanvas), std::nullopt);
    // The whole redraw after Forget is itself remembered, so the same frame again leaves nothing
    // to draw.
    EXPECT_EQ(damage.Next(kFrame, kCanvas), std::vector<PixelBox>{});
}

TEST(FrameDamageTest, ChangesAreHeldAgainstTheFrameJustBefore) {
    FrameDamage damage;
    damage.Next(kFrame, kCanvas);
    const std::vector<Footprint> moved = {kFrame[0], {2, {300, 300, 400, 400}}, kFrame[2]};
    EXPECT_EQ(damage.Next(moved, kCanvas), (std::vector<PixelBox>{{100, 100, 200, 200}, {300, 300, 400, 400}}));
    // Held against kFrame, this call would report the same two boxes again; the empty list shows
    // that the call before replaced the remembered frame.
    EXPECT_EQ(damage.Next(moved, kCanvas), std::vector<PixelBox>{});
}

}  // namespace
