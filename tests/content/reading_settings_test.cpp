// The language and reading panel of both settings screens: each choice applies at once, is
// marked by a tick as well as by colour, and is kept in the stored preferences.
#include <gtest/gtest.h>

#include "core/reading_settings.h"
#include "core/string_table.h"
#include "content/build_list.h"
#include "game_content_fixture.h"
#include "platform/files/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

class ReadingPanelTest : public contenttest::GameContentTest, public ::testing::WithParamInterface<const char*> {
protected:
    static const std::string& Caption(const std::string& name) { return Find(name)->GetComponent<engine::Text>()->text; }
    static engine::Color Backing(const std::string& name) { return Find(name)->GetComponent<engine::Image>()->color; }
};

TEST_P(ReadingPanelTest, EachChoiceAppliesAtOnceIsMarkedAndKept) {
    engine::Engine::Get().SetBuildList(content::BuildList());
    Start(GetParam());
    Find("settingsPanel")->SetActive(true);
    Press("ShowReading");
    EXPECT_EQ(Caption("ChooseLanguage(0)"), "\xE2\x9C\x93 English");
    EXPECT_EQ(Caption("ChooseTextSize(0)"), "\xE2\x9C\x93 100%");
    EXPECT_EQ(Caption("ChooseMotion(0)"), "\xE2\x9C\x93 Off");

    Press("ChooseLanguage(1)");
    Press("ChooseTextSize(2)");
    Press("ChooseMotion(1)");
    EXPECT_EQ(ReadingSettings::language(), Language::Hindi);
    // The label keeps its English; the player reads it in Hindi from the next frame on.
    EXPECT_EQ(Caption("HideReading"), "Close");
    EXPECT_EQ(StringTable::Localize(Caption("HideReading")), "बंद करें");
    EXPECT_EQ(Caption("ChooseLanguage(1)"), "\xE2\x9C\x93 हिन्दी");
    EXPECT_EQ(Caption("ChooseLanguage(0)"), "English");
    EXPECT_FALSE(Backing("ChooseLanguage(0)") == Backing("ChooseLanguage(1)"));
    EXPECT_EQ(Caption("ChooseTextSize(2)"), "\xE2\x9C\x93 150%");
    EXPECT_EQ(Caption("ChooseMotion(1)"), "\xE2\x9C\x93 On");

    engine::PlayerPrefs::Reload();
    EXPECT_EQ(ReadingSettings::language(), Language::Hindi);
    EXPECT_EQ(ReadingSettings::textSize(), 150);
    EXPECT_TRUE(ReadingSettings::reduceMotion());
    Press("HideReading");
    EXPECT_FALSE(Find("readingPanel")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(BothSettingsScreens, ReadingPanelTest, ::testing::Values("MainMenu", "MyMainMenu"));

}  // namespace
