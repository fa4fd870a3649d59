// The font chain with the real typefaces: Devanagari shaped as HarfBuzz shapes it, every
// script a player may type drawn by some typeface, and a letter none draws refused as typed.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>
#include <hb.h>

#include <cstdlib>

#include "app/sdl/font_chain.h"
#include "app/sdl/offscreen_canvas.h"
#include "app/sdl/text_cache.h"
#include "app/text_entry.h"
#include "core/screen_notice.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "studio/outfit_book.h"
#include "support/engine_fixture.h"

namespace {
// Devanagari that only shapes right with the script's rules: a reph (र्म), conjuncts (क्ष, त्र,
// न्द) and a vowel sign drawn before its consonant (हि).
constexpr const char* kSample = "कर्म क्षत्रिय हिन्दी";
constexpr int kSize = 40;

struct Shaped {
    unsigned glyphs = 0;
    unsigned clusters = 0;
    int width = 0;
};

// The sample as HarfBuzz shapes it on its own, with the typeface's file.
Shaped ShapeWithHarfBuzz(const std::string& file, const char* text, bool withScript) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_font_set_scale(font, kSize * 64, kSize * 64);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text, -1, 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, withScript ? HB_SCRIPT_DEVANAGARI : HB_SCRIPT_LATIN);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    Shaped s;
    s.glyphs = count;
    long advance = 0;
    for (unsigned i = 0; i < count; ++i) {
        advance += pos[i].x_advance;
        if (i == 0 || info[i].cluster != info[i - 1].cluster) ++s.clusters;
    }
    s.width = static_cast<int>(advance / 64);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return s;
}

class FontChainTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(app::LocateFonts(files, error)) << error;
        ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
        chain = std::make_unique<app::FontChain>(files);
        ASSERT_TRUE(chain->ready());
    }
    std::string FaceFile(int face) const {
        return face == 0 ? files.regular : files.fallbacks[static_cast<std::size_t>(face - 1)].regular;
    }
    app::FontFiles files;
    std::unique_ptr<app::FontChain> chain;
};

TEST_F(FontChainTest, DevanagariIsShapedAsHarfBuzzShapesIt) {
    const auto runs = chain->Runs(kSample);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_STREQ(runs[0].script, "Deva");
    const std::string file = FaceFile(runs[0].face);
    EXPECT_NE(file.find("Devanagari"), std::string::npos) << file;

    const Shaped shaped = ShapeWithHarfBuzz(file, kSample, true);
    const Shaped plain = ShapeWithHarfBuzz(file, kSample, false);
    // The script's rules join letters into fewer glyphs, in fewer clusters than letters.
    EXPECT_LT(shaped.glyphs, plain.glyphs);
    EXPECT_LT(shaped.clusters, app::DecodeUtf8(kSample).size());
    // The label is as wide as the shaped glyphs (each rounded to a whole pixel), not the plain ones.
    const int width = chain->Width(runs[0], kSize, false);
    EXPECT_NEAR(width, shaped.width, shaped.glyphs);
    EXPECT_GT(std::abs(width - plain.width), static_cast<int>(shaped.glyphs)) << "shaped like Latin";
}

TEST_F(FontChainTest, EachScriptIsDrawnByATypefaceOfItsOwn) {
    struct Case {
        const char* text;
        const char* script;
        const char* file;
    };
    const Case cases[] = {
        {"Zara", "Zyyy", "DejaVuSans"},
        {"दुल्हन", "Deva", "Devanagari"},
        {"李娜", "Hani", "CJK"},
        {"さくら", "Hira", "CJK"},
        {"\xF0\x9F\x8E\x89", "Zyyy", "Emoji"},
        {"নাম", "Beng", "Bengali"},
        {"اسم", "Arab", "DejaVuSans"},  // DejaVu has Arabic letters; HarfBuzz joins them right to left
    };
    for (const Case& c : cases) {
        const auto runs = chain->Runs(c.text);
        ASSERT_EQ(runs.size(), 1u) << c.text;
        EXPECT_STREQ(runs[0].script, c.script) << c.text;
        EXPECT_NE(FaceFile(runs[0].face).find(c.file), std::string::npos) << c.text << ": " << FaceFile(runs[0].face);
    }
    // A mixed name is cut where the typeface changes; the spaces stay with the letters before.
    const auto mixed = chain->Runs("Zara दुल्हन 李 \xF0\x9F\x8E\x89");
    ASSERT_EQ(mixed.size(), 4u);
    EXPECT_EQ(mixed[0].text, "Zara ");
    EXPECT_STREQ(mixed[1].script, "Deva");
}

TEST_F(FontChainTest, ALetterNoTypefaceDrawsIsNotDrawn) {
    for (char32_t c : {U'a', U'क', U'李', U'\U0001F600', U'\u200D'}) EXPECT_TRUE(chain->CanDraw(c)) << std::hex << static_cast<unsigned>(c);
    // Unassigned, and a private-use letter of the last plane.
    for (char32_t c : {U'\u0378', U'\U0010FFFD'}) EXPECT_FALSE(chain->CanDraw(c)) << std::hex << static_cast<unsigned>(c);
    const auto runs = chain->Runs("A\U0010FFFDB");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "AB");
}

class TypedNamesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        canvas = app::OffscreenCanvas::Create(270, 480, DRESSUP_ASSET_DIR, error);
        ASSERT_TRUE(canvas) << error;
        auto& notice = Object("ScreenNotice");
        auto& screenNotice = notice.AddComponent<ScreenNotice>();
        auto& panel = notice.AddChild("panel");
        screenNotice.panel = &panel;
        screenNotice.message = &panel.AddComponent<engine::Text>();
        auto& box = Object("NameField");
        box.AddComponent<engine::Image>().size = {600, 120};
        field = &box.AddComponent<engine::InputField>();
        field->textComponent = &box.AddChild("Text").AddComponent<engine::Text>();
        field->characterLimit = 16;
        Frames(1);
    }
    void TearDown() override {
        canvas.reset();
        OutfitBook::ResetShared();
        EngineTest::TearDown();
    }
    std::unique_ptr<app::OffscreenCanvas> canvas;
    engine::InputField* field = nullptr;
};

TEST_F(TypedNamesTest, ALetterNoTypefaceDrawsIsRefusedAsItIsTyped) {
    app::TextEntry entry;
    ASSERT_TRUE(entry.Press({0, 0}));
    entry.Type("Ann");
    entry.Type("\U0010FFFD");
    entry.Type("\xF0\x9F\x8E\x89");
    entry.Finish();
    EXPECT_EQ(field->text(), "Ann\xF0\x9F\x8E\x89");
    EXPECT_EQ(ScreenNotice::Instance->message->text, "That letter cannot be shown");
    // A script's typing is held to the same rule.
    field->Type("\u0378Zoe");
    EXPECT_EQ(field->text(), "Zoe");
}

TEST_F(TypedNamesTest, NamesInAnyScriptKeepThroughTheWardrobeFileAndShow) {
    const std::vector<std::string> names = {"दुल्हन की शाम", "李娜的派对", "Party \xF0\x9F\x8E\x89\xF0\x9F\x91\x97"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        field->Type(names[i]);
        ASSERT_EQ(field->text(), names[i]);
        OutfitBook::Shared().Of("CasualLook")[i] = SavedOutfit{field->text(), {{"dress", 1}}, ""};
    }
    ASSERT_TRUE(OutfitBook::SaveShared());
    OutfitBook::ResetShared();
    std::string error;
    app::FontFiles files;
    ASSERT_TRUE(app::LocateFonts(files, error));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    auto texts = std::make_unique<app::TextCache>(renderer, files);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& slot = OutfitBook::Shared().Of("CasualLook")[i];
        ASSERT_TRUE(slot) << i;
        EXPECT_EQ(slot->name, names[i]);
        // Shown: every letter drawn, on one line as wide as its runs.
        for (char32_t c : app::DecodeUtf8(slot->name)) EXPECT_TRUE(texts->CanDraw(c)) << names[i];
        bool tinted = false;
        SDL_Surface* drawn = texts->Render(slot->name, 40, false, 2000, engine::TextAnchor::Left, {40, 40, 40, 255}, tinted);
        ASSERT_TRUE(drawn) << names[i];
        EXPECT_GT(drawn->w, 40 * 3);
        EXPECT_LT(drawn->h, 40 * 2);
        EXPECT_EQ(tinted, i == 2) << "only the emoji keep their own colours";
        SDL_FreeSurface(drawn);
    }
    texts.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
#endif
