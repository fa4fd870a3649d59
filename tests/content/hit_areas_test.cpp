// Every control a finger presses, on every screen of the build, answers to at least 44 x 44
// CSS pixels on a phone 360 CSS pixels wide, and no two of them claim the same spot.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "content/build_list.h"
#include "game_content_fixture.h"
#include "platform/widgets/button.h"
#include "platform/headless/headless.h"
#include "platform/input/input.h"
#include "platform/widgets/input_field.h"
#include "platform/headless/script.h"

namespace {

// A phone 360 CSS pixels wide, as tall as most are, shows the 1080 x 1920 canvas at this many
// CSS pixels to a canvas unit.
constexpr float kCssPerUnit = std::min(360.0f / 1080.0f, 780.0f / 1920.0f);
constexpr float kFinger = 44.0f;  // CSS pixels

engine::CanvasRect Intersect(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    const glm::vec2 lo = glm::max(a.centre - a.half, b.centre - b.half);
    const glm::vec2 hi = glm::max(lo, glm::min(a.centre + a.half, b.centre + b.half));
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f, 0.0f};
}

// The lehnga look dressed (a dress, hair, bangles, a necklace) and sent to the judges.
#define kBattle                                                                                   \
    "wait 8\ntap LetsStartBtn\nwait 3\ntap dressScroller/Item1\nwait 0.6\ntap CatagoryImage1\nwait 0.6\n" \
    "tap hairScrolleer/Item1\nwait 0.6\ntap MakeUp(0)\nwait 0.6\ntap BangelsScroller/Item1\nwait 0.6\n"     \
    "tap CatagoryImage9\nwait 0.6\ntap necklaceScroller/Item1\nwait 0.6\ntap Submit\nwait 30\n"

struct Screen {
    const char* scene;
    const char* script;  // played from the scene's start
};

class HitAreasTest : public contenttest::GameContentTest {
protected:
    void SetUp() override {
        GameContentTest::SetUp();
        engine::Engine::Get().SetBuildList(content::BuildList());
    }
    void Play(const std::string& script) {
        engine::HeadlessHost host;
        const auto result = engine::RunScript(engine::ParseScript(script), host);
        ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.error;
    }
    // Checks the screen shown now; returns how many controls it has.
    std::size_t Check() {
        const std::vector<engine::Input::HitArea> controls = engine::Input::HitAreas();
        for (const engine::Input::HitArea& c : controls) {
            if (!c.whole) continue;
            const glm::vec2 css = c.hit.half * 2.0f * kCssPerUnit;
            EXPECT_GE(css.x + 0.01f, kFinger) << c.object->path() << " answers to " << css.x << " x " << css.y << " CSS px";
            EXPECT_GE(css.y + 0.01f, kFinger) << c.object->path() << " answers to " << css.x << " x " << css.y << " CSS px";
        }
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const engine::CanvasRect both = Intersect(controls[i].hit, controls[j].hit);
                EXPECT_FALSE(both.half.x > 0.5f && both.half.y > 0.5f)
                    << controls[i].object->path() << " and " << controls[j].object->path() << " overlap by " << both.half.x * 2.0f
                    << " x " << both.half.y * 2.0f << " canvas units";
            }
        return controls.size();
    }
};

TEST_F(HitAreasTest, EverySceneOfTheBuildAtRestHasFingerSizedControlsApart) {
    for (const engine::SceneEntry& entry : content::BuildList()) {
        SCOPED_TRACE(entry.name);
        Start(entry.name);
        Run(20.0);
        EXPECT_GT(Check(), 0u);
        engine::Engine::Get().Reset();
    }
}

TEST_F(HitAreasTest, TheScreensThatOpenOverAScene) {
    const Screen screens[] = {
        {"MainMenu", "wait 2\ntap ShowSettings\nwait 1"},
        {"MainMenu", "wait 2\ntap ShowSettings\nwait 1\ntap ShowBackups\nwait 1"},
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3"},
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3\ntap OpenWardrobe\nwait 1"},
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3\ntap OpenWardrobe\ntap outfitSlots0.saveBtn\nwait 1"},
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3\ntap OpenWardrobe\ntap outfitSlots0.saveBtn\ntap outfitSlots0.clearBtn\nwait 1"},
        // The wardrobe's list scrolled to its end.
        {"CasualLook", "wait 8\ntap LetsStartBtn\nwait 3\ntap OpenWardrobe\ntap outfitSlots5.saveBtn\nwait 1"},
        {"IndianLehngaLook", "wait 8\ntap LetsStartBtn\nwait 3"},
        {"IndianSahreeLook", "wait 8\ntap LetsStartBtn\nwait 3"},
        {"MordranLook", "wait 8\ntap LetsStartBtn\nwait 3"},
        {"MainMenu", "wait 2\ntap ShowDaily\nwait 1"},
        {"MainMenu", "wait 2\ntap ShowSettings\nwait 1\ntap ShowReading\nwait 1"},
        {"MyMainMenu", "wait 2\ntap ShowSettings\nwait 1"},
        {"MyMainMenu", "wait 2\ntap ShowSettings\nwait 1\ntap ShowBackups\nwait 1"},
        {"MyMainMenu", "wait 2\ntap ShowSettings\nwait 1\ntap ShowReading\nwait 1"},
        {"MyMainMenu", "wait 2\ntap ShowSettings\nwait 1\ntap ShowResetDialogue\nwait 1"},
        // The framework's level won, and lost to the clock.
        {"MyGamePlay", "wait 1\ntap StartPlaying\ntap target0\ntap target1\ntap target2\ntap target3\ntap target4\nwait 1.5"},
        {"MyGamePlay", "wait 1\ntap StartPlaying\nwait 41"},
        // A battle to its end, then the sheet that explains it.
        {"IndianLehngaLook", kBattle},
        {"IndianLehngaLook", kBattle "tap whyBtn\nwait 1\n"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::string(s.scene) + ": " + s.script);
        Start(s.scene);
        Play(s.script);
        EXPECT_GT(Check(), 0u);
        engine::Engine::Get().Reset();
    }
}

}  // namespace
