// A drawing's backdrop painted apart and the rest laid over it gives the general rasteriser's
// picture, within a step or two of each channel; drawings whose first shape is not a plain
// fill of the whole box keep the general path.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/sdl/sprite_cache.h"
#include "app/svg_document.h"

namespace {

// The reference picture, drawn by SDL_image alone. The stream reads the string's own memory, so
// the text must live until the drawing is done. The caller frees the surface; null means the text
// could not be drawn or converted.
SDL_Surface* General(const std::string& text) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* drawn = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    // Both pictures must hold 32-bit pixels in one channel order, because Difference reads them as
    // whole words. The conversion makes a new surface, so the drawn one is freed after it.
    SDL_Surface* argb = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(drawn);
    return argb;
}

// The largest difference of one channel between the pictures, from row `top` of `whole` on.
int Difference(SDL_Surface* part, SDL_Surface* whole, int top = 0) {
    // The loops follow the size of `part` and check no bounds in `whole`, which must be at least
    // as wide and have `top` + part->h rows.
    int most = 0;
    for (int y = 0; y < part->h; ++y)
        for (int x = 0; x < part->w; ++x) {
            // The pitch is in bytes and may include padding after a row, so the row's start comes
            // from it and not from the width.
            const auto a = static_cast<const std::uint32_t*>(part->pixels)[y * part->pitch / 4 + x];
            const auto b = static_cast<const std::uint32_t*>(whole->pixels)[(y + top) * whole->pitch / 4 + x];
            // Four shifts cover the four channels, alpha included: 0xFF102030 against 0xFF122030
            // differs by 2.
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
        }
    return most;
}

// Three of the four shapes are see-through, so a wrong backdrop colour shows in the pixels under
// them as well as around them.
const std::string kStars =
    R"svg(<circle cx="10" cy="12" r="9" fill="#ffffff" opacity="0.1"/><polygon points="30,5 50,40 12,40" fill="#fffbe0" opacity="0.7"/>)svg"
    R"svg(<path d="M 40 70 L 55 50 L 70 70 Z" fill="#5cd6d6" opacity="0.8"/><rect x="60" y="5" width="20" height="20" fill="#203040"/>)svg";

// The width and height are those of the picture in pixels, not of the drawing's viewBox.
struct Case {
    const char* what;
    std::string svg;
    int width, height;
};

TEST(SvgBackdropTest, ABackdropPaintedApartMatchesTheGeneralRasteriser) {
    const std::string sky = R"svg(<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#f1b1d1"/>)svg"
                            R"svg(<stop offset="1" stop-color="#d15e47"/></linearGradient></defs>)svg";
    // The gradient runs from the right edge to the left: at 180 pixels wide the stop at 0.3 lies
    // 54 pixels from the right, at x 126. A reversed axis or evenly spread stops would show up at
    // once.
    const std::string across = R"svg(<defs><linearGradient id="g" x1="100%" y1="0%" x2="0%" y2="0%"><stop offset="0" stop-color="#102030"/>)svg"
                               R"svg(<stop offset="0.3" stop-color="#f0e0d0"/><stop offset="1" stop-color="#40a060"/></linearGradient></defs>)svg";
    // The svg delimiter of the raw strings is needed because fill="url(#sky)" contains the two
    // characters that would end a plain one.
    const Case cases[] = {
        {"a downward sky stretched to another shape",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 160" preserveAspectRatio="none">)svg" + sky +
             R"svg(<rect x="0" y="0" width="90" height="160" fill="url(#sky)"/>)svg" + kStars + "</svg>",
         120, 180},
        {"a leftward gradient of three stops at twice its size",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 160">)svg" + across + R"svg(<rect x="0" y="0" width="90" height="160" fill="url(#g)"/>)svg" +
             kStars + "</svg>",
         180, 320},
        {"one colour under shapes", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 160"><rect x="0" y="0" width="90" height="160" fill="#b82ea1"/>)svg" + kStars + "</svg>",
         90, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::SvgDocument document;
        ASSERT_TRUE(document.Parse(c.svg));
        // Checked first, because a drawing without a backdrop takes the general path and the
        // comparison below would then prove nothing.
        ASSERT_NE(document.BackdropAt(c.width, c.height), nullptr);
        SDL_Surface* fast = app::SpriteCache::Rasterize(document, c.width, c.height);
        SDL_Surface* general = General(document.SizedText(c.width, c.height));
        ASSERT_TRUE(fast && general);
        ASSERT_EQ(fast->w, general->w);
        ASSERT_EQ(fast->h, general->h);
        EXPECT_LE(Difference(fast, general), 3);
        // Rows 60 to 104 of 180 start inside the path's triangle, which spans y 50 to 70 of 160,
        // or about rows 56 to 79. The band thus has to cut a shape as well as the gradient.
        if (document.stretches()) {
            // A band of it, as the cores draw a screenful, is the same rows of the whole.
            SDL_Surface* band = app::SpriteCache::RasterizeBand(document, c.width, c.height, 60, 45);
            ASSERT_TRUE(band);
            EXPECT_EQ(band->h, 45);
            EXPECT_LE(Difference(band, general, 60), 3);
            SDL_FreeSurface(band);
        }
        SDL_FreeSurface(fast);
        SDL_FreeSurface(general);
    }
}

TEST(SvgBackdropTest, OnlyAPlainFillOfTheWholeDrawingFirstIsABackdrop) {
    const std::string open = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 160">)svg";
    // Each case spoils the plain fill that the test above accepts. In the last one the rect does
    // cover the viewBox, but 90 by 160 kept in shape in 100 by 100 is only 56.25 pixels wide, so
    // the sides stay empty.
    const Case cases[] = {
        {"see-through", open + R"svg(<rect x="0" y="0" width="90" height="160" fill="#b82ea1" opacity="0.5"/></svg>)svg", 90, 160},
        {"short of the edge", open + R"svg(<rect x="0" y="0" width="80" height="160" fill="#b82ea1"/></svg>)svg", 90, 160},
        {"not first", open + R"svg(<circle cx="5" cy="5" r="4" fill="#fff"/><rect x="0" y="0" width="90" height="160" fill="#b82ea1"/></svg>)svg", 90, 160},
        {"outlined", open + R"svg(<rect x="0" y="0" width="90" height="160" fill="#b82ea1" stroke="#000"/></svg>)svg", 90, 160},
        {"a gradient of see-through stops",
         open + R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#000" stop-opacity="0.5"/></linearGradient></defs>)svg"
                R"svg(<rect x="0" y="0" width="90" height="160" fill="url(#g)"/></svg>)svg",
         90, 160},
        {"a slanted gradient",
         open + R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#000"/></linearGradient></defs>)svg"
                R"svg(<rect x="0" y="0" width="90" height="160" fill="url(#g)"/></svg>)svg",
         90, 160},
        {"kept in shape in a box of another shape", open + R"svg(<rect x="0" y="0" width="90" height="160" fill="#b82ea1"/></svg>)svg", 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::SvgDocument document;
        // The drawing itself has to parse, so that the null below speaks of the backdrop and not
        // of a text that was refused.
        ASSERT_TRUE(document.Parse(c.svg));
        EXPECT_EQ(document.BackdropAt(c.width, c.height), nullptr);
    }
}

}  // namespace
#endif
