// Outfits.json through the same faults as the save file: the k-th file call failing, a
// lasting failure, a broken file, values that do not fit; the book always loads what fits.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/save_store_fixture.h"
#include "studio/outfit_book.h"
#include "studio/outfit_file.h"

namespace {
using engine::FaultyFileOps;
using engine::Json;

// Drops the shared book before and after each test, so each one starts by reading its own folder
// and leaves no outfits in memory for the next.
class OutfitBookTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        OutfitBook::ResetShared();
    }
    void TearDown() override {
        OutfitBook::ResetShared();
        SaveStoreTest::TearDown();
    }
    static std::string Path() { return OutfitFile::Path(); }
    // Changes only the book in memory; nothing reaches the disk until SaveShared. Slots count from
    // 0 but thumbnail names from 1, so slot 5 gets "Outfit-CasualLook-6.png".
    static void Put(int slot, const std::string& name) {
        OutfitBook::Shared().Of("CasualLook")[static_cast<std::size_t>(slot)] =
            SavedOutfit{name, {{"dressImage", 3}, {"hairImage", 0}}, OutfitFile::ThumbnailName("CasualLook", slot)};
    }
};

TEST_F(OutfitBookTest, SavedOutfitsComeBackInTheNextRun) {
    Put(0, "Party");
    Put(5, "Zoë's");
    ASSERT_TRUE(OutfitBook::SaveShared());
    // Stands for a new run: with the book in memory gone, the next Shared has to read the file.
    OutfitBook::ResetShared();
    const auto& slots = OutfitBook::Shared().Of("CasualLook");
    ASSERT_TRUE(slots[0] && slots[5]);
    EXPECT_EQ(slots[0]->name, "Party");
    EXPECT_EQ(slots[5]->name, "Zoë's");
    EXPECT_EQ(slots[0]->items, (std::vector<std::pair<std::string, int>>{{"dressImage", 3}, {"hairImage", 0}}));
    EXPECT_EQ(slots[5]->thumbnail, "Outfit-CasualLook-6.png");
    EXPECT_FALSE(slots[1]);
    EXPECT_TRUE(Warnings().empty());
    // A long name is cut on a whole character, and stray bytes never make a torn file.
    EXPECT_EQ(OutfitBook::FitName(std::string(63, 'a') + "ë"), std::string(63, 'a'));
    // The byte ff cannot occur in UTF-8, so it is written as the replacement character, the three
    // bytes ef bf bd, and the file stays readable as JSON.
    Put(2, "bad \xff name");
    EXPECT_TRUE(OutfitBook::SaveShared());
    EXPECT_EQ(Json::parse(ReadBytes(Path()))["CasualLook"][2]["name"], "bad \xef\xbf\xbd name");
}

TEST_F(OutfitBookTest, FaultAtAnyStepOfAWriteKeepsAWholeFileAndTheNextWriteSucceeds) {
    Put(0, "old");
    ASSERT_TRUE(OutfitBook::SaveShared());
    const std::string oldText = ReadBytes(Path());
    int steps = 0;
    {
        // Calls are numbered from 1, so a fault at 0 never happens and this run only counts the
        // file calls one save makes.
        FaultyFileOps counter(0, FaultyFileOps::Mode::Once, EIO);
        engine::FileOps::Scoped installed(counter);
        OutfitBook::SaveShared();
        steps = counter.calls();
    }
    // Guards the loop below, which would prove little if a save made hardly any file calls.
    ASSERT_GE(steps, 6);
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("fault at operation " + std::to_string(k));
        // The round before ended with "new" on disk, so the old file is put back first. Clearing
        // the log lets the round expect exactly one warning.
        WriteBytes(Path(), oldText);
        engine::Log::Clear();
        Put(0, "new");
        {
            // Only call k fails. With k = 3, calls 1 and 2 succeed, the third reports a full disk,
            // and any clean-up after it works again. The scope ends before the checks, so they use
            // the real file calls.
            FaultyFileOps faulty(k, FaultyFileOps::Mode::Once, ENOSPC);
            engine::FileOps::Scoped installed(faulty);
            OutfitBook::SaveShared();
        }
        const Json afterFault = Json::parse(ReadBytes(Path()));
        // Only a failed flush of the folder comes after the rename, with the new file whole.
        EXPECT_EQ(afterFault["CasualLook"][0]["name"], k < steps ? "old" : "new");
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_NE(Warnings()[0].text.find("No space left on device"), std::string::npos) << Warnings()[0].text;
        // No temporary file may be left behind, whichever step failed.
        EXPECT_EQ(FolderEntries(), std::set<std::string>{"Outfits.json"});
        OutfitBook::SaveShared();
        EXPECT_EQ(Json::parse(ReadBytes(Path()))["CasualLook"][0]["name"], "new");
        Put(0, "old");
    }
}

TEST_F(OutfitBookTest, LastingFailureKeepsTheOldFile) {
    Put(0, "old");
    OutfitBook::SaveShared();
    const std::string oldText = ReadBytes(Path());
    // Every call from the first on fails, so clean-up cannot succeed either; the old file has to
    // survive without it.
    FaultyFileOps faulty(1, FaultyFileOps::Mode::FromThenOn, EACCES);
    {
        engine::FileOps::Scoped installed(faulty);
        Put(0, "new");
        EXPECT_FALSE(OutfitBook::SaveShared());
        EXPECT_FALSE(OutfitBook::SaveShared());
    }
    EXPECT_EQ(ReadBytes(Path()), oldText);
    // One warning for each of the two failed saves.
    EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(OutfitBookTest, BrokenFileIsKeptAsideAndTheWardrobeStartsEmpty) {
    // Not all of these are bad syntax: "[1, 2]" is well-formed JSON but a list, where the book
    // needs an object keyed by look.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", "{\"CasualLook\": [{\"name\": \"Pa"},
        {"not JSON", "outfits"},
        {"a list", "[1, 2]"},
        {"bytes that are not UTF-8", "{\"CasualLook\": [{\"name\": \"\xff\xfe\"}]}"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']')},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // An empty folder for each case makes its kept copy number 1; otherwise copies from
        // earlier cases would push the number up.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Log::Clear();
        OutfitBook::ResetShared();
        WriteBytes(Path(), content);

        // The file is read at this first use of Shared, which is why the reset and the write both
        // come before it.
        EXPECT_EQ(OutfitBook::Shared().Find("CasualLook"), nullptr);

        EXPECT_EQ(ReadBytes(Path() + ".broken-1"), content);
        ASSERT_FALSE(Warnings().empty());
        EXPECT_NE(Warnings()[0].text.find(Path() + ".broken-1"), std::string::npos) << Warnings()[0].text;
        // Setting the broken file aside must leave the path free for a normal save.
        Put(1, "fresh");
        EXPECT_TRUE(OutfitBook::SaveShared());
        EXPECT_EQ(Json::parse(ReadBytes(Path()))["CasualLook"][1]["name"], "fresh");
    }
}

TEST_F(OutfitBookTest, ValuesThatDoNotFitAreSkippedAndTheRestLoads) {
    // Covers faults at each level: an item value of the wrong type or below zero, a slot that is
    // not an object, a name that is not text, a slot without items, and a look that is not a list.
    WriteBytes(Path(), R"({
        "CasualLook": [{"name": "Good", "items": {"dressImage": 2, "hairImage": "x", "shoesImage": -1}},
                       "slot", {"name": 5, "items": {"dressImage": 1}}, {"name": "No items"}, null, null],
        "MordranLook": {"not": "a list"},
        "SarheeDressUp": [null, null, null, null, null, null, null],
        "IndianLehngaLook": [{"name": "Kept", "items": {"BgImage": 4}, "thumbnail": "../../etc/passwd"}]
    })");
    OutfitBook& book = OutfitBook::Shared();
    const auto& casual = book.Of("CasualLook");
    ASSERT_TRUE(casual[0]);
    // "x" and -1 are dropped one by one, leaving dressImage at 2, so one bad item does not cost
    // the whole outfit.
    EXPECT_EQ(casual[0]->items, (std::vector<std::pair<std::string, int>>{{"dressImage", 2}}));
    EXPECT_FALSE(casual[1]);
    // A wrong name costs only the name: this slot keeps its place with an empty one, while the
    // slot without items is dropped.
    ASSERT_TRUE(casual[2]);
    EXPECT_EQ(casual[2]->name, "");
    EXPECT_FALSE(casual[3]);
    // Find gives null when a look has no outfit to offer, whether its value was no list or a list
    // of nothing but nulls.
    EXPECT_EQ(book.Find("MordranLook"), nullptr);
    EXPECT_EQ(book.Find("SarheeDressUp"), nullptr);
    // The thumbnail is named by the game, never by the file.
    EXPECT_EQ(book.Of("IndianLehngaLook")[0]->thumbnail, "Outfit-IndianLehngaLook-1.png");
    // A lower bound, so one more warning for the same content does not break the test.
    EXPECT_EQ(Warnings().size() >= 7u, true) << Warnings().size();
    // The file's own bytes are kept before anything is written over them.
    EXPECT_TRUE(std::filesystem::exists(Path() + ".broken-1"));
}

}  // namespace
