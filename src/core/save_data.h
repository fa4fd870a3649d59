#pragma once
// The progress record: coins, settings, the lock lists of the four looks, the look cards,
// the framework's counters and players, and the profile. One object per process through
// Instance(); NVO_SaveLoad keeps it in the save file, whose keys are the field names below.
//
// The lists and lock records are held through shared pointers because the hashed copy that
// each save builds shares them with the live record instead of copying them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One entry per item button of a category, in scene order; true means locked.
using LockList = std::vector<bool>;

struct PlayerProps {
    std::optional<std::string> playerName;
    std::int32_t playerHealth = 0;
    std::int32_t playerDamage = 0;
    std::int32_t playerRange = 0;
    bool isLocked = true;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("playerName", self.playerName);
        v("playerHealth", self.playerHealth);
        v("playerDamage", self.playerDamage);
        v("playerRange", self.playerRange);
        v("isLocked", self.isLocked);
    }
};

struct Modesprops {
    bool isLocked = false;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("isLocked", self.isLocked);
    }
};

struct LehngaLook {
    LockList dressLocked, mathapattiLocked, hairLocked, bangelsLocked, shoesLocked, earRingLocked, eyeShadesLocked,
        lipsTickLocked, necklaceLocked, noseRingLocked, mehndiLocked, jhumkaLocked, BGLocked, dupattaLocked,
        malaLocked, mangallsutterLocked, bindiLocked;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("dressLocked", self.dressLocked);
        v("mathapattiLocked", self.mathapattiLocked);
        v("hairLocked", self.hairLocked);
        v("bangelsLocked", self.bangelsLocked);
        v("shoesLocked", self.shoesLocked);
        v("earRingLocked", self.earRingLocked);
        v("eyeShadesLocked", self.eyeShadesLocked);
        v("lipsTickLocked", self.lipsTickLocked);
        v("necklaceLocked", self.necklaceLocked);
        v("noseRingLocked", self.noseRingLocked);
        v("mehndiLocked", self.mehndiLocked);
        v("jhumkaLocked", self.jhumkaLocked);
        v("BGLocked", self.BGLocked);
        v("dupattaLocked", self.dupattaLocked);
        v("malaLocked", self.malaLocked);
        v("mangallsutterLocked", self.mangallsutterLocked);
        v("bindiLocked", self.bindiLocked);
    }
};

struct ModernDecorativeElements {
    LockList dressLocked, TopLocked, ShortLocked, hairLocked, bangelsLocked, BlushonsLocked, shoesLocked,
        earRingLocked, eyeShadesLocked, lipsTickLocked, necklaceLocked, BGLocked;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("dressLocked", self.dressLocked);
        v("TopLocked", self.TopLocked);
        v("ShortLocked", self.ShortLocked);
        v("hairLocked", self.hairLocked);
        v("bangelsLocked", self.bangelsLocked);
        v("BlushonsLocked", self.BlushonsLocked);
        v("shoesLocked", self.shoesLocked);
        v("earRingLocked", self.earRingLocked);
        v("eyeShadesLocked", self.eyeShadesLocked);
        v("lipsTickLocked", self.lipsTickLocked);
        v("necklaceLocked", self.necklaceLocked);
        v("BGLocked", self.BGLocked);
    }
};

struct SarheeDressUpElements {
    LockList dressLocked, eyeBrowLocked, mathapattiLocked, hairLocked, bangelsLocked, shoesLocked, earRingLocked,
        eyeShadesLocked, lipsTickLocked, necklaceLocked, noseRingLocked, mehndiLocked, jhumkaLocked, BGLocked;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("dressLocked", self.dressLocked);
        v("eyeBrowLocked", self.eyeBrowLocked);
        v("mathapattiLocked", self.mathapattiLocked);
        v("hairLocked", self.hairLocked);
        v("bangelsLocked", self.bangelsLocked);
        v("shoesLocked", self.shoesLocked);
        v("earRingLocked", self.earRingLocked);
        v("eyeShadesLocked", self.eyeShadesLocked);
        v("lipsTickLocked", self.lipsTickLocked);
        v("necklaceLocked", self.necklaceLocked);
        v("noseRingLocked", self.noseRingLocked);
        v("mehndiLocked", self.mehndiLocked);
        v("jhumkaLocked", self.jhumkaLocked);
        v("BGLocked", self.BGLocked);
    }
};

struct CasualElements {
    LockList dressLocked, hairLocked, bangelsLocked, GlassesLocked, earRingLocked, eyeShadesLocked, necklaceLocked,
        lipsTickLocked, bouquetLocked, shoesLocked, BGLocked;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("dressLocked", self.dressLocked);
        v("hairLocked", self.hairLocked);
        v("bangelsLocked", self.bangelsLocked);
        v("GlassesLocked", self.GlassesLocked);
        v("earRingLocked", self.earRingLocked);
        v("eyeShadesLocked", self.eyeShadesLocked);
        v("necklaceLocked", self.necklaceLocked);
        v("lipsTickLocked", self.lipsTickLocked);
        v("bouquetLocked", self.bouquetLocked);
        v("shoesLocked", self.shoesLocked);
        v("BGLocked", self.BGLocked);
    }
};

using PlayerList = std::vector<PlayerProps>;
using ModeList = std::vector<Modesprops>;

class SaveData {
public:
    bool RemoveAds = false;
    std::int32_t LevelsUnlocked = 1;
    std::int32_t Levels = 0;
    std::int32_t UserLostCount = 0;
    std::int32_t EventsUnlocked = 0;
    std::int32_t SelectedAvatar = 0;
    std::optional<std::string> ProfileName;
    bool ProfileCreated = false;
    bool isSound = true;
    bool isMusic = true;
    bool isVibration = true;
    bool isRightControls = true;
    std::int32_t Coins = 2000;
    std::shared_ptr<PlayerList> Players = std::make_shared<PlayerList>();
    std::shared_ptr<LehngaLook> lehngaLookeElements = std::make_shared<LehngaLook>();
    std::shared_ptr<ModernDecorativeElements> ModerndecorativeElements = std::make_shared<ModernDecorativeElements>();
    std::shared_ptr<SarheeDressUpElements> sarheeDressUpElements = std::make_shared<SarheeDressUpElements>();
    std::shared_ptr<CasualElements> casualElements = std::make_shared<CasualElements>();
    std::shared_ptr<ModeList> ModeProps = std::make_shared<ModeList>();
    std::optional<std::string> hashOfSaveData;

    // The one record of the process, once Instance() has created it.
    static std::unique_ptr<SaveData> instance;
    static SaveData& Instance();

    SaveData() = default;
    // The hashed copy of a save: creation values, then these; lists and records are shared
    // with the caller. The order of the looks (casual before saree) is the save's.
    SaveData(bool removeAds, std::int32_t levelsUnlocked, std::int32_t eventsUnlocked, std::int32_t coins, bool sound,
             bool music, bool vibration, bool rightControls, std::shared_ptr<PlayerList> players,
             std::shared_ptr<LehngaLook> lehngaLook, std::shared_ptr<ModernDecorativeElements> modernLook,
             std::shared_ptr<CasualElements> casualLook, std::shared_ptr<SarheeDressUpElements> sarheeLook,
             std::int32_t levels, std::int32_t userLostCount, std::shared_ptr<ModeList> modeProps);
    // A copy would share the lists silently; the value constructor says so out loud.
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    // Back to the creation values, with fresh lists and lock records; the object stays the same.
    void ResetToCreationValues();

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("RemoveAds", self.RemoveAds);
        v("LevelsUnlocked", self.LevelsUnlocked);
        v("Levels", self.Levels);
        v("UserLostCount", self.UserLostCount);
        v("EventsUnlocked", self.EventsUnlocked);
        v("SelectedAvatar", self.SelectedAvatar);
        v("ProfileName", self.ProfileName);
        v("ProfileCreated", self.ProfileCreated);
        v("isSound", self.isSound);
        v("isMusic", self.isMusic);
        v("isVibration", self.isVibration);
        v("isRightControls", self.isRightControls);
        v("Coins", self.Coins);
        v("Players", self.Players);
        v("lehngaLookeElements", self.lehngaLookeElements);
        v("ModerndecorativeElements", self.ModerndecorativeElements);
        v("sarheeDressUpElements", self.sarheeDressUpElements);
        v("casualElements", self.casualElements);
        v("ModeProps", self.ModeProps);
        v("hashOfSaveData", self.hashOfSaveData);
    }

private:
    SaveData& operator=(SaveData&&) = default;
};
