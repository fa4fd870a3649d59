// Kills a process in the middle of saving, many times, and checks that the save file is
// always whole: it parses and holds the last record whose save completed, or the one after.
// The saved outfits are written the same way and go through the same.
#include <algorithm>
#include <filesystem>

#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "kill_mid_write.h"
#include "platform/engine/application.h"
#include "studio/outfit_book.h"
#include "studio/outfit_file.h"
#include "support/engine_fixture.h"

namespace {

class SaveCrashTest : public testsupport::EngineTest {
protected:
    std::vector<std::string> FolderEntries(const std::filesystem::path& folder) const {
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        return left;
    }
};

TEST_F(SaveCrashTest, KilledMidSaveLeavesTheLastOrTheNextRecord) {
    NVO_SaveLoad::ResetFilePath();
    SaveData& data = SaveData::Instance();
    data.Locks("lehngaLookeElements").List("dressLocked").assign(200, true);
    e2e::KillMidWrites(
        dataDir.string() + "/SavedGame.json",
        [&data](std::int32_t n) {
            data.Coins = n;
            data.Locks("lehngaLookeElements").List("dressLocked")[static_cast<std::size_t>(n % 200)] = (n % 2) == 0;
            NVO_SaveLoad::SaveProgress();
        },
        [](const engine::Json& doc, std::int32_t completed) {
            const int coins = doc["Coins"].get<int>();
            EXPECT_TRUE(coins == completed || coins == completed + 1)
                << "file holds " << coins << " after " << completed << " completed saves";
            EXPECT_EQ(doc["hashOfSaveData"].get<std::string>().size(), 64u);
        });
    // Kills leave temporary files behind; the next run's load clears them and keeps the save
    // (and, as it loaded whole, a copy of it among the backups).
    NVO_SaveLoad::LoadProgress();
    EXPECT_EQ(FolderEntries(dataDir), (std::vector<std::string>{"Backups", "SavedGame.json"}));
    EXPECT_EQ(FolderEntries(dataDir / "Backups").size(), 1u);
}

TEST_F(SaveCrashTest, KilledMidWriteOfTheOutfitsLeavesTheLastOrTheNextBook) {
    OutfitBook::ResetShared();
    e2e::KillMidWrites(
        OutfitFile::Path(),
        [](std::int32_t n) {
            auto& slots = OutfitBook::Shared().Of("IndianLehngaLook");
            for (int i = 0; i < OutfitBook::kSlots; ++i)
                slots[static_cast<std::size_t>(i)] = SavedOutfit{std::to_string(n), {{"dressImage", n % 30}}, ""};
            OutfitBook::SaveShared();
        },
        [](const engine::Json& doc, std::int32_t completed) {
            const auto& slots = doc["IndianLehngaLook"];
            ASSERT_EQ(slots.size(), 6u);
            const int n = std::stoi(slots[5]["name"].get<std::string>());
            EXPECT_TRUE(n == completed || n == completed + 1) << "file holds " << n << " after " << completed << " completed writes";
        });
    OutfitBook::ResetShared();
    EXPECT_TRUE(OutfitBook::Shared().Of("IndianLehngaLook")[5].has_value());
    EXPECT_EQ(FolderEntries(dataDir), std::vector<std::string>{"Outfits.json"});
    OutfitBook::ResetShared();
}

}  // namespace
