// Every label of every scene of the build, the hidden panels included: each reads in Hindi
// (a text added in English only is caught here), and each fits its box in both languages at
// every text size, measured with the real typefaces.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/sdl/text_cache.h"
#include "content/build_list.h"
#include "content/full_outfit_battle.h"
#include "core/all_looks.h"
#include "core/backups_panel.h"
#include "core/save_backups.h"
#include "core/reading_settings.h"
#include "core/string_table.h"
#include "menus/menus_fixture.h"
#include "motion/scale_ping_pong.h"
#include "platform/engine/engine.h"
#include "platform/headless/script.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "studio/look_scene_core.h"
#include "studio/outfit_book.h"
#include "studio/studio_tools.h"

namespace {

struct SceneLabel {
    std::string where;
    const engine::Text* text;
    glm::vec2 box;
    float ownSize;
    float pulse = 1.0f;  // how much smaller a pulsing label gets than it is now
};

class SceneLabelsTest : public menustest::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        engine::Engine::Get().SetBuildList(content::BuildList());
    }
    // The labels of a scene just loaded, but not those that show what a player typed.
    static std::vector<SceneLabel> Labels(const std::string& scene) {
        std::vector<SceneLabel> labels;
        std::set<const engine::Text*> typed;
        // `pulse`: how small a pulsing object (or one inside it) gets, so that its labels are
        // measured at the low point of the pulse, where a tight box breaks a word first.
        std::function<void(engine::GameObject&, const std::string&, float)> walk = [&](engine::GameObject& o,
                                                                                        const std::string& path, float pulse) {
            for (auto* beat : o.GetComponents<ScalePingPong>())
                if (o.transform.localScale.x != 0.0f)
                    pulse *= std::min(1.0f, std::abs(beat->TargetScale.x / o.transform.localScale.x));
            for (auto* field : o.GetComponents<engine::InputField>())
                if (field->textComponent) typed.insert(field->textComponent.get());
            for (auto* text : o.GetComponents<engine::Text>()) {
                // An object growing in (from no size) is measured at its full size.
                glm::vec3 scale = o.transform.lossyScale();
                for (int k = 0; k < 3; ++k)
                    if (scale[k] == 0.0f) scale[k] = 1.0f;
                labels.push_back({scene + ": " + path + o.name, text,
                                  text->size * glm::vec2(std::abs(scale.x), std::abs(scale.y)),
                                  static_cast<float>(text->fontSize) * std::abs(scale.y), pulse});
            }
            for (const auto& child : o.children()) walk(*child, path + o.name + "/", pulse);
        };
        for (engine::Scene* s : engine::Engine::Get().loadedScenes())
            for (const auto& root : s->roots()) walk(*root, "", 1.0f);
        std::erase_if(labels, [&](const SceneLabel& l) { return typed.count(l.text) || l.text->text.empty(); });
        return labels;
    }
    // The label in both languages at every text size, measured as the painter fits it.
    // `readable`: also drawn at the readable size at least, never shrunk under it.
    static void ExpectFits(app::TextCache& texts, const SceneLabel& l, bool readable = false) {
        for (Language language : {Language::English, Language::Hindi})
            for (int percent : ReadingSettings::kTextSizes) {
                const std::string shown = StringTable::Translate(l.text->text, language);
                const auto fitted = texts.Fit(shown, l.ownSize, 1.0f, static_cast<float>(percent) / 100.0f, l.text->bold, l.box.x,
                                              l.box.y, l.text->alignment);
                EXPECT_TRUE(fitted.fits) << l.where << " at " << percent << "%: \"" << shown << "\" in " << l.box.x << " x "
                                         << l.box.y;
                // A pulsing label still fits at the pulse's low point, where a tight box breaks a word.
                if (l.pulse < 1.0f) {
                    const auto low = texts.Fit(shown, l.ownSize * l.pulse, 1.0f, static_cast<float>(percent) / 100.0f,
                                               l.text->bold, l.box.x * l.pulse, l.box.y * l.pulse, l.text->alignment);
                    EXPECT_TRUE(low.fits)
                        << l.where << " at " << percent << "%, pulsing: \"" << shown << "\" in " << l.box.x * l.pulse << " x "
                        << l.box.y * l.pulse;
                }
                if (readable) {
                    EXPECT_GE(fitted.size, app::TextCache::kReadableUnits) << l.where << " at " << percent << "%: \"" << shown << "\"";
                }
            }
    }
    // Runs `measure` with the real typefaces on a renderer of its own.
    static void WithTexts(const std::function<void(app::TextCache&)>& measure) {
        app::FontFiles files;
        std::string error;
        ASSERT_TRUE(app::LocateFonts(files, error)) << error;
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        {
            app::TextCache texts(renderer, files);
            measure(texts);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const auto& entry : engine::Engine::Get().buildList()) names.push_back(entry.name);
        return names;
    }
};

TEST_F(SceneLabelsTest, EveryLabelReadsInHindi) {
    for (const std::string& scene : SceneNames()) {
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(scene));
        Frames(1);
        for (const SceneLabel& l : Labels(scene))
            EXPECT_TRUE(StringTable::Covers(l.text->text)) << l.where << ": \"" << l.text->text << "\" has no Hindi";
    }
}

TEST_F(SceneLabelsTest, EveryLabelFitsInBothLanguagesAtEveryTextSize) {
    WithTexts([&](app::TextCache& texts) {
        for (const std::string& scene : SceneNames()) {
            ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(scene));
            Frames(1);
            for (const SceneLabel& l : Labels(scene)) ExpectFits(texts, l);
            texts.Forget(0);
        }
    });
}

// The studio of each look, in the readable size at least: the checklist's entries change as
// the player chooses, and fit with nothing chosen and with everything chosen.
TEST_F(SceneLabelsTest, TheStudiosTextsAreReadableAndFitBeforeAndAfterEveryChoiceInEveryLook) {
    WithTexts([&](app::TextCache& texts) {
        for (const LookDefinition* look : AllLooks()) {
            const std::string scene(look->scene);
            ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(scene));
            Frames(1);
            engine::GameObject* root = engine::FindByPath(std::string(look->controller));
            ASSERT_NE(root, nullptr) << scene;
            auto* controller = root->GetComponent<LookSceneCore>();
            ASSERT_NE(controller, nullptr) << scene;
            for (const bool chosen : {false, true}) {
                controller->readinessFlags.assign(controller->readinessFlags.size(), chosen);
                controller->ShowChecklist();
                int entries = 0;
                for (const SceneLabel& l : Labels(scene))
                    if (l.where.find("/readyChecklist/checklistEntries") != std::string::npos) {
                        ++entries;
                        ExpectFits(texts, l, true);
                    }
                EXPECT_EQ(entries, static_cast<int>(controller->readinessFlags.size())) << scene;
            }
            // What the studio shows about the choices: in the readable size at least.
            for (const SceneLabel& l : Labels(scene))
                if (l.where.find("/GamePanel/") != std::string::npos) ExpectFits(texts, l, true);
            texts.Forget(0);
        }
    });
}

// The backups list on both settings screens, filled with the longest texts it shows (every
// look open, the most coins a copy may hold): read at the readable size at least, and fits.
TEST_F(SceneLabelsTest, TheBackupsListIsReadableAndFitsWithItsLongestTexts) {
    SaveBackup longest;
    longest.date = "2026-12-31";
    longest.coins = 2147483647;
    for (std::size_t i = 0; i < AllLooks().size(); ++i) longest.openLooks.push_back(static_cast<int>(i));
    WithTexts([&](app::TextCache& texts) {
        for (const std::string scene : {"MainMenu", "MyMainMenu"}) {
            ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(scene));
            Frames(1);
            std::vector<BackupsPanel*> panels;
            for (const auto& root : engine::Engine::Get().activeScene().roots())
                for (BackupsPanel* p : root->GetComponentsInChildren<BackupsPanel>(true)) panels.push_back(p);
            ASSERT_EQ(panels.size(), 1u) << scene;
            for (const BackupRow& row : panels[0]->rows) row.label->text = SaveBackups::Describe(longest);
            panels[0]->confirmText->text =
                "Put back the progress of 2026-12-31 (2147483647 coins)? What you have now will be replaced.";
            int measured = 0;
            for (const SceneLabel& l : Labels(scene))
                if (l.where.find("/backupsPanel/") != std::string::npos) {
                    ++measured;
                    ExpectFits(texts, l, true);
                }
            EXPECT_GE(measured, SaveBackups::kKept + 2) << scene;
            texts.Forget(0);
        }
    });
}

// The wardrobe and the notice that follows its Wear (and the photo), with their longest texts.
TEST_F(SceneLabelsTest, TheWardrobesTextsAreReadableAndFitWithTheWidestNames) {
    OutfitBook::ResetShared();
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("CasualLook"));
    Frames(1);
    // The widest names the field takes: sixteen of the widest letter, and sixteen letters of
    // Devanagari.
    const std::string names[] = {"WWWWWWWWWWWWWWWW", "\xE0\xA4\xB6\xE0\xA4\xBE\xE0\xA4\xA6\xE0\xA5\x80 \xE0\xA4\x95\xE0\xA5\x80 "
                                 "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xA4 \xE0\xA4\xB5\xE0\xA4\xBE\xE0\xA4\xB2\xE0\xA5\x80"};
    auto& slots = OutfitBook::Shared().Of("CasualLook");
    for (int i = 0; i < OutfitBook::kSlots; ++i) slots[static_cast<std::size_t>(i)] = SavedOutfit{names[i % 2], {}, "", {}};
    StudioTools& tools = *engine::FindByPath("StudioTools")->GetComponent<StudioTools>();
    tools.OpenWardrobe();
    tools.AskClear(0);
    tools.wardrobeMessage->text = "Renamed '" + names[0] + "'";
    // The notice's longest: a photo's file name, and an outfit put on with what it skipped.
    const std::string notices[] = {"Photo downloaded\nIndianLehngaLook-20261231-235959-12.png",
                                   "Wearing '" + names[0] + "'; skipped Gold jhumka (locked), Rose bouquet (not in this look)"};
    std::size_t measured = 0;
    WithTexts([&](app::TextCache& texts) {
        for (const std::string& notice : notices) {
            tools.photoNoticeText->text = notice;
            for (const SceneLabel& l : Labels("CasualLook"))
                if (l.where.find("/wardrobePanel/") != std::string::npos || l.where.find("/photoNotice/") != std::string::npos) {
                    ++measured;
                    // Each drawn no smaller than 12 CSS px on a phone 360 CSS px wide.
                    ExpectFits(texts, l, true);
                }
        }
    });
    EXPECT_GT(measured, 80u);
    OutfitBook::ResetShared();
}

// The labels a battle writes, as the player reads them after it: the stage's last votes and
// the "Why?" sheet of a full outfit, in every look: in Hindi too, readable, and they fit.
TEST_F(SceneLabelsTest, TheJudgingAndTheWhySheetReadInHindiAndFitAtEveryTextSize) {
    WithTexts([&](app::TextCache& texts) {
        for (const LookDefinition* look : AllLooks()) {
            const std::string scene(look->scene);
            ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(scene));
            Frames(1);
            LookSceneCore* played = contenttest::PlayFullOutfitBattle();
            ASSERT_NE(played, nullptr) << scene;
            played->battle.oppElements.JudgementPanel->SetActive(true);
            played->ShowWhy();
            std::vector<SceneLabel> labels = Labels(scene);
            std::erase_if(labels, [](const SceneLabel& l) {
                return l.where.find("/whySheet/") == std::string::npos && l.where.find("/JudgementPanel/") == std::string::npos;
            });
            EXPECT_GT(labels.size(), 20u) << scene;
            for (const SceneLabel& l : labels) {
                EXPECT_TRUE(StringTable::Covers(l.text->text)) << l.where << ": \"" << l.text->text << "\" has no Hindi";
                ExpectFits(texts, l, true);
            }
            texts.Forget(0);
        }
    });
}

}  // namespace
#endif
