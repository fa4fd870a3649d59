/*
 * Puts process-wide state into a known condition around a test and supplies helpers that plant,
 * alter and inspect save files. The data path, file operations, record and log are shared, so a
 * test starts from what SetUp leaves and hands back the file operations and save path in TearDown.
 * WriteGoldenWith edits a parsed copy of the golden save, and SetGoldenValues builds the same
 * record in memory.
 */
#pragma once
// Each save-store test gets its own empty data folder, a fresh progress record, an empty log
// and the real file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/application.h"
#include "platform/files/file_ops.h"
#include "platform/files/json.h"
#include "platform/files/log.h"
#include "support/engine_fixture.h"

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::MakeTempFolder("dressup-saves");
        // Set before the save path is reset, so a path worked out from then on belongs to this
        // test's folder.
        engine::Application::SetPersistentDataPath(folder.string());
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
        engine::FileOps::Install(nullptr);
        engine::Log::Clear();
    }

    void TearDown() override {
        // TearDown also runs after a failed ASSERT in the test body, so a substitute installed
        // there doesn't reach the next test.
        engine::FileOps::Install(nullptr);
        NVO_SaveLoad::ResetFilePath();
        // The error_code overload reports a failed delete here instead of throwing, so cleanup
        // can't fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string SavePath() const { return (folder / "SavedGame.json").string(); }

    // Binary mode keeps line endings as stored. A file that can't be opened reads as an empty
    // string, the same as an empty file.
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string Golden() { return ReadBytes(std::filesystem::path(DRESSUP_TEST_DATA) / "golden_save.json"); }

    // The golden save with `pointer` set to the value parsed from `json` (or removed when
    // `json` is empty), written as the save file.
    void WriteGoldenWith(const std::string& pointer, const std::string& json) {
        engine::Json doc = engine::Json::parse(Golden());
        const engine::Json::json_pointer where(pointer);
        // Removal treats the last part of the pointer as an object key: "/Coins" has the root as
        // parent and "Coins" as the key to erase.
        if (json.empty())
            doc[where.parent_pointer()].erase(where.back());
        else
            doc[where] = engine::Json::parse(json);
        WriteBytes(SavePath(), doc.dump(4));
    }

    // The record that tests/data/golden_save.json holds.
    static void SetGoldenValues(SaveData& data) {
        data.LevelsUnlocked = 3;
        data.EventsUnlocked = 1;
        data.SelectedAvatar = 2;
        data.ProfileName = "Asha";
        data.ProfileCreated = true;
        data.isMusic = false;
        data.isRightControls = false;
        data.Coins = 1234;
        // Rows are appended, not replaced, so the record must come fresh from its creation values;
        // a second call would double them.
        data.Players->push_back({"Runner", 40, 30, 20, false});
        data.Locks("lehngaLookeElements").List("dressLocked") = {false, true, true};
        data.Locks("ModerndecorativeElements").List("BGLocked") = {true};
        data.Locks("casualElements").List("hairLocked") = {false, false};
        data.ModeProps->push_back({false});
        data.ModeProps->push_back({true});
    }

    std::set<std::string> FolderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    static std::vector<engine::LogEntry> Warnings() {
        std::vector<engine::LogEntry> found;
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Warning) found.push_back(entry);
        return found;
    }

    // The whole text must match at the given level; part of a line is not enough.
    static bool Logged(engine::LogLevel level, const std::string& text) {
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == level && entry.text == text) return true;
        return false;
    }

    std::filesystem::path folder;
};
