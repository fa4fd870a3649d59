#pragma once
// A fresh engine and fresh game records for each framework test, an analytics client that
// keeps what it is sent, and small builders for fixture scenes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ad_services.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "framework/scenes.h"
#include "platform/services/analytics_client.h"
#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/files/json.h"
#include "platform/files/prefs.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"
#include "support/recording_analytics.h"

namespace fwtest {

using testsupport::RecordingAnalytics;

inline engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text = "") {
    auto& label = parent.AddChild(name).AddComponent<engine::Text>();
    label.text = text;
    return label;
}
inline engine::Image& Picture(engine::GameObject& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<engine::Image>();
}
inline engine::AudioSource& Sound(engine::GameObject& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<engine::AudioSource>();
}
// A button with a picture, as the scenes make them.
inline engine::Button& PressButton(engine::GameObject& parent, const std::string& name) {
    auto& object = parent.AddChild(name);
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
}

// Reads a label and a bar late in every frame, after the routines and before a scene load
// replaces them, so that what a load sequence shows in its last frame is seen too.
struct LoadProbe : engine::FrameSystem {
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> bar;
    std::vector<std::string> texts;
    std::vector<float> fills;
    void Tick() override {
        if (label) texts.push_back(label->text);
        if (bar) fills.push_back(bar->fillAmount());
    }
    bool Saw(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
};

class FrameworkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        NVO_SaveLoad::ResetFilePath();
        analytics = std::make_shared<RecordingAnalytics>();
        AdServices::Install(nullptr, nullptr, analytics);
    }
    void TearDown() override {
        EngineTest::TearDown();
        AdServices::Reset();
    }

    // Loads the scene that `build` fills, with empty scenes of the framework's names beside
    // it so that its loads land; the scene's components have started when it returns.
    void LoadFixture(const std::function<void(engine::Scene&)>& build, const std::string& name = "Fixture") {
        std::vector<engine::SceneEntry> list{{name, build}};
        for (Scenes s : {Scenes::MySplashScreen, Scenes::MyMainMenu, Scenes::MyLevelSelection, Scenes::MyPlayerSelection,
                         Scenes::MyGamePlay})
            if (SceneName(s) != name) list.push_back({SceneName(s), [](engine::Scene& scene) { scene.CreateObject("Landed"); }});
        engine::Engine::Get().SetBuildList(std::move(list));
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(name));
        Frames(1);
    }

    // The record as the scenes expect it when the save file has been read already.
    static void AlreadyLoaded() { GameManager::Instance().Initialized = true; }

    std::filesystem::path SavePath() const { return dataDir / "SavedGame.json"; }
    bool SaveFileExists() const { return std::filesystem::exists(SavePath()); }
    engine::Json SavedFile() const {
        std::ifstream in(SavePath());
        std::stringstream text;
        text << in.rdbuf();
        return engine::Json::parse(text.str());
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static int PlaysOf(const std::string& pathEnd) {
        int n = 0;
        for (const auto& p : engine::AudioSource::Played())
            if (p.size() >= pathEnd.size() && p.compare(p.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0) ++n;
        return n;
    }

    std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace fwtest
