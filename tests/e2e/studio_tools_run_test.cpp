// The studio's own tools played headless through the program, one run each, checked through
// the dump, the save file and the files they write: the photo, the dice, undo and redo, the
// wardrobe and trying a locked item on.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "content/game_art.h"
#include "game_run.h"
#include "support/engine_fixture.h"

namespace {
namespace fs = std::filesystem;

// The width and height of a PNG file, from its header.
std::pair<int, int> PngSize(const fs::path& file) {
    // A file that is missing leaves the zeroed header untouched, so the size comes back as 0 by 0
    // and the comparison in the test fails.
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {0};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // PNG stores numbers with the high byte first, width at byte 16 and height at byte 20. A width
    // of 1080 is the bytes 0, 0, 4, 56: 4 * 256 + 56.
    auto at = [&](int i) { return (head[i] << 24) | (head[i + 1] << 16) | (head[i + 2] << 8) | head[i + 3]; };
    return {at(16), at(20)};
}

// Positions count from 0, as the ItemN names in the scroller do, so the sprite expected after
// tapping dressScroller/Item1 is Dress(1).
std::string Dress(int position) { return content::ItemPic("lehnga", "dress", position).name; }

// Each test gets its own temporary folder, plays a script through the real program in a child
// process, and then judges the run only by the files left there. Nothing of the game's state lives
// in the test process.
class StudioToolsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.folder = testsupport::MakeTempFolder("dressup-studio");
        run.scene = "IndianLehngaLook";
    }
    void TearDown() override { fs::remove_all(run.folder); }

    // Into the lehnga studio past the opponent search, then `script`.
    void Play(const std::string& script, unsigned seed = 1) {
        std::string text = "wait 8\ntap LetsStartBtn\nwait 1\n" + script;
        // Puts the real folder in place of every {folder}; 8 is the length of that token. The
        // search restarts at the beginning each time, so the folder's own path must not contain
        // the token or the loop would never end.
        for (std::size_t at; (at = text.find("{folder}")) != std::string::npos;) text.replace(at, 8, run.folder.string());
        run.Play(text, seed);
        // The exit code is -1 if the program was ended by a signal and 127 if it could not be
        // started. A failed assertion here leaves only this helper; the calling test carries on
        // with its own checks.
        ASSERT_EQ(run.exitCode, 0);
    }
    static std::string Field(const engine::Json& dump, const std::string& path, const char* field) {
        const engine::Json* o = e2e::Object(dump, path);
        return o && o->contains(field) ? (*o)[field].dump() : std::string("<none>");
    }
    // Unlike Field, this gives the bare string without quotes, so it can be compared with Dress
    // directly.
    static std::string SpriteOf(const engine::Json& dump, const std::string& path) {
        const engine::Json* o = e2e::Object(dump, path);
        return o ? (*o)["sprite"].get<std::string>() : std::string("<none>");
    }
    static bool Logged(const engine::Json& dump, const std::string& level, const std::string& fragment) {
        for (const auto& entry : dump["log"])
            if (entry["level"] == level && entry["text"].get<std::string>().find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<fs::path> Pictures() const {
        std::vector<fs::path> found;
        std::error_code ec;
        // With the error code passed in, a folder that does not exist gives an empty list instead
        // of an exception.
        for (const auto& e : fs::directory_iterator(run.dataDir() / "Pictures", ec)) found.push_back(e.path());
        return found;
    }

    e2e::GameRun run;
};

TEST_F(StudioToolsRunTest, PhotoIsAFullSizePngInPictures) {
    Play("tap TakePhoto\nwait 0.2\ndump {folder}/photo.json\n");
    const auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(pictures[0].filename().string().rfind("IndianLehngaLook-", 0), 0u) << pictures[0];
    EXPECT_EQ(PngSize(pictures[0]), (std::pair<int, int>{1080, 1920}));
    const engine::Json dump = run.Dump("photo");
    EXPECT_TRUE(Logged(dump, "info", "Photo saved --> " + pictures[0].string()));
    EXPECT_EQ(Field(dump, "photoNotice", "active"), "true");
}

TEST_F(StudioToolsRunTest, PhotoThatCannotBeWrittenWarnsAndPlayGoesOn) {
    fs::create_directories(run.dataDir());
    // A plain file takes the name of the folder, so no picture can be created beneath it. The data
    // folder has to be made first, because opening a stream creates no folders.
    std::ofstream(run.dataDir() / "Pictures") << "a file where the folder should be";
    Play("tap TakePhoto\nwait 0.2\ntap dressScroller/Item1\nwait 0.2\ndump {folder}/photo.json\n");
    const engine::Json dump = run.Dump("photo");
    EXPECT_TRUE(Logged(dump, "warning", "Photo not saved to " + (run.dataDir() / "Pictures").string()));
    EXPECT_EQ(Field(dump, "photoNoticeText", "text"), "\"The photo could not be saved\"");
    EXPECT_EQ(SpriteOf(dump, "dressImage"), Dress(1));
}

TEST_F(StudioToolsRunTest, DiceRollsTheSameOutfitForTheSameSeedAndChangesNoProgress) {
    const std::string script = "dump {folder}/before.json\ntap Randomise\nwait 0.2\ndump {folder}/rolled.json\n";
    Play(script, 5);
    // Both dumps are read before the second run, which writes to the same file names.
    const engine::Json before = run.Dump("before"), first = run.Dump("rolled");
    Play(script, 5);
    const engine::Json second = run.Dump("rolled");
    int changed = 0;
    for (const char* layer : {"dressImage", "hairImage", "BangelsImage", "neckLaceImage", "shoesImage", "BgImage"}) {
        EXPECT_EQ(SpriteOf(first, layer), SpriteOf(second, layer)) << layer;
        // Adds 1 for each layer whose sprite differs from the one before the roll. A roll may land
        // on what was already worn, so not all six have to change.
        changed += SpriteOf(first, layer) != SpriteOf(before, layer);
    }
    EXPECT_GE(changed, 3);
    EXPECT_EQ(first["SaveData"], before["SaveData"]);
    EXPECT_EQ(Field(first, "sheIsReady", "activeSelf"), "true");
}

TEST_F(StudioToolsRunTest, UndoAndRedoStepThroughWhatWasWorn) {
    Play("tap dressScroller/Item1\nwait 0.2\ndump {folder}/a.json\ntap undoBtn\nwait 0.2\ndump {folder}/b.json\n"
         "tap redoBtn\nwait 0.2\ndump {folder}/c.json\n");
    const engine::Json a = run.Dump("a"), b = run.Dump("b"), c = run.Dump("c");
    EXPECT_EQ(SpriteOf(a, "dressImage"), Dress(1));
    EXPECT_EQ(SpriteOf(b, "dressImage"), Dress(0));
    EXPECT_EQ(SpriteOf(c, "dressImage"), Dress(1));
    EXPECT_EQ(Field(a, "redoBtn", "interactable"), "false");
    EXPECT_EQ(Field(b, "undoBtn", "interactable"), "false");
    EXPECT_EQ(Field(b, "redoBtn", "interactable"), "true");
    EXPECT_EQ(Field(c, "undoBtn", "interactable"), "true");
}

TEST_F(StudioToolsRunTest, WardrobeKeepsAnOutfitInOutfitsJsonWithItsThumbnail) {
    // Item0 is put on after saving, so the dress seen at the end can only be Dress(1) if wearing
    // the slot brought it back.
    Play("tap dressScroller/Item1\nwait 0.2\ntap OpenWardrobe\ntype outfitSlots0.nameField Party\n"
         "tap outfitSlots0.saveBtn\ntap CloseWardrobe\ntap dressScroller/Item0\nwait 0.2\n"
         "tap OpenWardrobe\ntap outfitSlots0.wearBtn\nwait 0.2\ndump {folder}/worn.json\n");
    const engine::Json outfits = e2e::ReadJson(run.dataDir() / "Outfits.json");
    EXPECT_EQ(outfits["IndianLehngaLook"][0]["name"], "Party");
    EXPECT_EQ(outfits["IndianLehngaLook"][0]["items"]["dressImage"], 1);
    // The file name counts slots from 1 where the script counts from 0. The thumbnail is a fifth
    // of the full photo each way: 1080 / 5 = 216 and 1920 / 5 = 384.
    EXPECT_EQ(PngSize(run.dataDir() / "Outfit-IndianLehngaLook-1.png"), (std::pair<int, int>{216, 384}));
    const engine::Json dump = run.Dump("worn");
    EXPECT_EQ(SpriteOf(dump, "dressImage"), Dress(1));
    EXPECT_EQ(Field(dump, "outfitSlots0.slotName", "text"), "\"Party\"");
    // Wear closed the wardrobe: she is on screen in it.
    EXPECT_EQ(Field(dump, "wardrobePanel", "active"), "false");
}

TEST_F(StudioToolsRunTest, HoldingALockedItemTriesItOnWithoutBuyingIt) {
    Play("hold dressScroller/Item2 0.6\nwait 0.2\ndump {folder}/held.json\n");
    const engine::Json dump = run.Dump("held");
    // The log counts from 1, so Item2, index 2 in dressLocked, is dress 3 here.
    EXPECT_TRUE(Logged(dump, "info", "Trying on dress 3"));
    // The dump is taken after the hold has ended, so the dress worn before must be back, with the
    // item still locked and the coins unspent.
    EXPECT_EQ(SpriteOf(dump, "dressImage"), Dress(0));
    EXPECT_EQ(dump["SaveData"]["Coins"], 2000);
    EXPECT_EQ(dump["SaveData"]["lehngaLookeElements"]["dressLocked"][2], true);
    EXPECT_EQ(run.SaveFile()["Coins"], 2000);
    EXPECT_EQ(Field(dump, "tryOnMarker", "activeSelf"), "false");
}

}  // namespace
