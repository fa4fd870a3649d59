#pragma once
// A fresh engine for each test: clocks at zero, no scenes, an empty log, a seeded generator
// and a data folder of its own that is removed afterwards.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless.h"
#include "platform/files/log.h"

namespace testsupport {

// Brings every engine service back to the state of a new process.
void ResetEngine();
// A new empty folder under the system's temporary folder.
std::filesystem::path MakeTempFolder(const std::string& prefix);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene& scene() { return engine::Engine::Get().activeScene(); }
    engine::GameObject& Object(const std::string& name) { return scene().CreateObject(name); }
    // Runs `seconds` of game time at 60 frames a second.
    void Run(double seconds) { engine::RunFor(seconds); }
    void Frames(long n) { engine::RunFrames(n); }
    bool Logged(const std::string& fragment, engine::LogLevel level = engine::LogLevel::Error) const {
        return engine::Log::Contains(fragment, level);
    }

    std::filesystem::path dataDir;
};

}  // namespace testsupport
