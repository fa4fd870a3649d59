// The game played with the keys, as a player without a mouse meets it: the first key lands
// on each screen's main control, the arrows keep to their row and never wrap round the
// screen, and the back key closes the topmost overlay first and brings the ring back to the
// control that opened it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/build_list.h"
#include "game_content_fixture.h"
#include "platform/widgets/button.h"
#include "platform/input/focus.h"
#include "platform/headless/script.h"

namespace {
using engine::Focus;
using engine::FocusMove;

// A casual look dressed for its battle, through to its result.
const char* kCasualBattle = R"(wait 8
tap LetsStartBtn
wait 3
tap MakeUp(1)
tap CatagoryImage0
tap dressScroller/Item1
tap CatagoryImage1
tap hairScrolleer/Item1
tap MakeUp(0)
tap CatagoryImage2
tap BangelsScroller/Item1
tap CatagoryImage7
tap necklaceScroller/Item1
wait 0.6
tap Submit
wait 30
)";

class KeysAndOverlaysTest : public contenttest::GameContentTest {
protected:
    void SetUp() override {
        GameContentTest::SetUp();
        engine::Engine::Get().SetBuildList(content::BuildList());
    }

    void Play(const std::string& script) {
        struct Host : engine::ScriptHost {
            void RunFrames(long n) override { engine::RunFrames(n); }
            int fps() const override { return 60; }
            bool Screenshot(const std::string&, std::string&) override { return false; }
        } host;
        const auto parsed = engine::ParseScript(script);
        ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
        const auto result = engine::RunScript(parsed, host);
        ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.error;
    }

    // The focused control, or none.
    // A fresh game on `scene`, played up to the moment a case looks at it.
    void StartFresh(const char* scene, const std::string& before) {
        GameManager::Instance().ResetToCreationValues();
        engine::Engine::Get().Reset();
        engine::Engine::Get().SetBuildList(content::BuildList());
        Focus::Reset();
        Start(scene);
        Play(before);
    }

    static const engine::Button* Focused() {
        const auto ring = Focus::Ring();
        if (!ring) return nullptr;
        for (const auto& t : Focus::Targets())
            if (t.button && t.rect.centre == ring->centre) return t.button.get();
        return nullptr;
    }
    static std::string FocusedName() { return Focused() ? Focused()->gameObject().name : ""; }

    // Tab round the screen until the ring rests on `name`.
    static bool TabTo(const std::string& name) {
        for (int i = 0; i < 200; ++i) {
            Focus::Move(FocusMove::Next);
            if (FocusedName() == name) return true;
        }
        return false;
    }
};

TEST_F(KeysAndOverlaysTest, EscapeClosesTheTopmostOverlayAndTheRingReturnsToItsOpener) {
    struct Case {
        const char* scene;
        const char* before;  // played first
        const char* opener;  // pressed with the keys
        const char* overlay;
        const char* under;  // an overlay that stays open under it, or ""
    };
    const Case cases[] = {
        {"MainMenu", "frames 2", "ShowSettings", "settingsPanel", ""},
        {"MainMenu", "tap ShowSettings", "ShowBackups", "backupsPanel", "settingsPanel"},
        {"MainMenu", "tap ShowSettings\ntap ShowBackups", "rows0.restoreBtn", "confirmPanel", "backupsPanel"},
        {"MainMenu", "tap ShowSettings", "ShowReading", "readingPanel", "settingsPanel"},
        {"MainMenu", "frames 2", "ShowDaily", "dailyPanel", ""},
        {"LookSelection", "wait 1", "itemInfo3", "notEnoughPanel", ""},
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3", "OpenWardrobe", "wardrobePanel", ""},
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3\ntap OpenWardrobe\ntap outfitSlots0.saveBtn", "outfitSlots0.clearBtn",
         "clearQuestion", "wardrobePanel"},
        {"CasualLook", kCasualBattle, "whyBtn", "whySheet", ""},
        {"MyMainMenu", "frames 2", "ShowSettings", "settingsPanel", ""},
        {"MyMainMenu", "tap ShowSettings", "ShowResetDialogue", "ResetDialogue", "settingsPanel"},
        {"MyMainMenu", "frames 2", "ShowExitDialogue", "ExitDialogue", ""},
        {"MyMainMenu", "frames 2", "ShowHelp", "HelpScreen", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.overlay);
        // A save of its own, so that the backups list has a copy to offer.
        SaveData::Instance().ResetToCreationValues();
        NVO_SaveLoad::SaveProgress();
        StartFresh(c.scene, c.before);
        ASSERT_TRUE(TabTo(c.opener));
        EXPECT_TRUE(Focus::Press());
        Frames(1);
        ASSERT_NE(Find(c.overlay), nullptr);
        EXPECT_TRUE(Find(c.overlay)->activeInHierarchy());
        EXPECT_TRUE(Focus::Back());
        Frames(1);
        EXPECT_FALSE(Find(c.overlay)->activeInHierarchy());
        if (*c.under) {
            EXPECT_TRUE(Find(c.under)->activeInHierarchy());
        }
        EXPECT_EQ(engine::Engine::Get().activeScene().name(), c.scene);
        EXPECT_EQ(FocusedName(), c.opener);
    }
}

TEST_F(KeysAndOverlaysTest, TheFirstKeyLandsOnTheMainControlAndArrowsKeepToTheirRowAndNeverWrap) {
    struct Case {
        const char* scene;
        const char* before;
        const char* main;
    };
    const Case cases[] = {
        {"MainMenu", "frames 2", "Play(LookSelection)"},
        {"LookSelection", "wait 1", "itemInfo0"},
        {"CasualLook", "wait 8", "LetsStartBtn"},
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3", "CatagoryImage0"},
        {"IndianSahreeLook", "wait 8\ntap LetsStartBtn\nwait 3", "CatagoryImage0"},
        {"IndianLehngaLook", "wait 8\ntap LetsStartBtn\nwait 3", "CatagoryImage0"},
        {"MordranLook", "wait 8\ntap LetsStartBtn\nwait 3", "CatagoryImage0"},
        {"CasualLook", kCasualBattle, "Play(LookSelection)"},
        {"MyMainMenu", "frames 2", "PlayBtn"},
        {"MyPlayerSelection", "frames 2", "nextBtn"},
        {"MyLevelSelection", "frames 2", "PlayLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after " + c.before);
        SaveData::Instance().ResetToCreationValues();
        StartFresh(c.scene, c.before);
        Focus::Move(FocusMove::Down);
        EXPECT_EQ(FocusedName(), c.main);
        EXPECT_EQ(Focused() ? Focused()->focusRole : engine::FocusRole::None, engine::FocusRole::Main);
        const std::size_t count = Focus::Targets().size();
        for (std::size_t i = 0; i < count; ++i)
            for (FocusMove move : {FocusMove::Left, FocusMove::Right, FocusMove::Up, FocusMove::Down}) {
                Focus::Reset();
                Focus::Move(FocusMove::Next);
                for (std::size_t k = 0; k < i; ++k) Focus::Move(FocusMove::Next);
                const auto from = Focus::Ring();
                ASSERT_TRUE(from);
                const std::string name = FocusedName();
                Focus::Move(move);
                const auto to = Focus::Ring();
                ASSERT_TRUE(to) << name;
                const float dy = to->centre.y - from->centre.y, dx = to->centre.x - from->centre.x;
                SCOPED_TRACE(name + " to " + FocusedName());
                if (move == FocusMove::Left || move == FocusMove::Right) {
                    EXPECT_LE(std::abs(dy), from->half.y);  // the same row
                    // Never back round (a strip that scrolls the next one in may shift it a little).
                    EXPECT_GT(dx * (move == FocusMove::Right ? 1.0f : -1.0f), -from->half.x);
                } else {
                    EXPECT_GE(dy * (move == FocusMove::Up ? 1.0f : -1.0f), 0.0f);  // never round the far edge
                }
            }
    }
}

}  // namespace
