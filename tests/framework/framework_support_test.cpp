/*
 * Checks the framework's small text helpers against tables of inputs and expected strings, with no
 * engine or scene needed. Two rules run through the cases: text is UTF-8 and is handled by whole
 * characters, with broken bytes passed through unchanged, and numbers are cut down rather than
 * rounded.
 */
#include "framework/framework_support.h"

#include <gtest/gtest.h>

#include "framework/async_scene_load.h"
#include "framework/scenes.h"

namespace {

TEST(FrameworkSupportTest, UpperCaseChangesLettersAndKeepsEverythingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"mira", "MIRA"},
        {"Mira 7!", "MIRA 7!"},
        {"josé", "JOSÉ"},
        {"straße", "STRAßE"},
        {"ÿ", "Ÿ"},
        {"łódź", "ŁÓDŹ"},
        {"αβγ ς", "ΑΒΓ Σ"},
        {"привет", "ПРИВЕТ"},
        {"日本語", "日本語"},
        {"emoji 🙂 ok", "EMOJI 🙂 OK"},
        {std::string("bad \xC3 byte"), std::string("BAD \xC3 BYTE")},
        {std::string("\xE2\x82"), std::string("\xE2\x82")},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(framework::UpperCase(in), out) << in;
}

TEST(FrameworkSupportTest, CharactersAreWholeUtf8Sequences) {
    const std::string text = "aé日🙂";
    std::vector<std::size_t> lengths;
    // The step reads the length that the body has just pushed, so a length of 0 would keep this
    // loop from ending.
    for (std::size_t at = 0; at < text.size(); at += lengths.back()) lengths.push_back(framework::NextCharacterLength(text, at));
    EXPECT_EQ(lengths, (std::vector<std::size_t>{1, 2, 3, 4}));
    // A three-byte character cut off after two bytes counts as a single byte, so a caller still
    // moves forward over broken text.
    EXPECT_EQ(framework::NextCharacterLength(std::string("\xE6\x97"), 0), 1u);
}

TEST(FrameworkSupportTest, AnEmptyPurseReadsThreeZeros) {
    EXPECT_EQ(framework::CoinsText(0), "000");
    EXPECT_EQ(framework::CoinsText(-3), "000");
    EXPECT_EQ(framework::CoinsText(7), "7");
    EXPECT_EQ(framework::CoinsText(2000), "2000");
}

TEST(FrameworkSupportTest, ProgressReadsInWholePercentAndFullFromNinety) {
    // Fractions are dropped: 0.675 gives 67%, and 0.899 gives 89% where rounding would give 90%.
    // From 0.9 the text jumps to 100%.
    const std::pair<float, std::string> cases[] = {
        {0.0f, "0%"}, {0.225f, "22%"}, {0.45f, "45%"}, {0.5f, "50%"}, {0.675f, "67%"}, {0.899f, "89%"}, {0.9f, "100%"}, {1.0f, "100%"}};
    for (const auto& [progress, text] : cases) EXPECT_EQ(framework::ProgressText(progress), text) << progress;
}

TEST(FrameworkSupportTest, EveryFrameworkSceneHasItsName) {
    EXPECT_EQ(SceneName(Scenes::MySplashScreen), "MySplashScreen");
    EXPECT_EQ(SceneName(Scenes::MyMainMenu), "MyMainMenu");
    EXPECT_EQ(SceneName(Scenes::MyLevelSelection), "MyLevelSelection");
    EXPECT_EQ(SceneName(Scenes::MyPlayerSelection), "MyPlayerSelection");
    EXPECT_EQ(SceneName(Scenes::MyGamePlay), "MyGamePlay");
    // A number outside the enum comes back as its digits instead of failing.
    EXPECT_EQ(SceneName(static_cast<Scenes>(9)), "9");
}

}  // namespace
