#pragma once
// The progress record: coins, settings, the lock lists of the looks, the look cards,
// the framework's counters and players, and the profile. One object per process through
// Instance(); NVO_SaveLoad keeps it in the save file, whose keys are the field names below.
//
// The lists and lock records are held through shared pointers because the hashed copy that
// each save builds shares them with the live record instead of copying them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/look_definition.h"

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

// The lock lists of one look, one per category, in the order the look's save record holds
// them (its definition's saveOrder); the keys are the lists' save keys.
struct LockRecord {
    const LookDefinition* look = nullptr;
    // Entry i is the list saved under look->saveOrder[i].
    std::vector<LockList> lists;

    LockRecord() = default;
    explicit LockRecord(const LookDefinition& of) : look(&of), lists(of.saveOrder.size()) {}

    // The list saved under `key`; a key the look does not save is a fault of the caller.
    LockList& List(std::string_view key);
    const LockList& List(std::string_view key) const;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        if (!self.look) return;
        for (std::size_t i = 0; i < self.look->saveOrder.size() && i < self.lists.size(); ++i)
            v(self.look->saveOrder[i], self.lists[i]);
    }
};

// A look's lock record in the progress record, saved under the look's saveRecord key.
struct LookLocks {
    const LookDefinition* look;
    std::shared_ptr<LockRecord> record;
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
    // Every look's lock record (lehngaLookeElements, ModerndecorativeElements, ...), in the
    // order of the looks' save slots.
    std::vector<LookLocks> lookLocks = FreshLookLocks();
    std::shared_ptr<ModeList> ModeProps = std::make_shared<ModeList>();
    std::optional<std::string> hashOfSaveData;

    // The one record of the process, once Instance() has created it.
    static std::unique_ptr<SaveData> instance;
    static SaveData& Instance();

    SaveData() = default;
    // The copy a save hashes: creation values, then the fields the hash covers taken from
    // `live` (the profile and the hash itself keep their creation values); lists and lock
    // records are shared with `live`, not copied.
    static std::unique_ptr<SaveData> HashedCopyOf(const SaveData& live);
    // A copy would share the lists silently; HashedCopyOf says so out loud.
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    // The lock record of `look` (made afresh when a caller left none).
    LockRecord& Locks(const LookDefinition& look);
    // The same, by the record's save key ("casualElements", ...).
    LockRecord& Locks(std::string_view saveRecord);
    const LockRecord& Locks(std::string_view saveRecord) const;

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
        for (auto& entry : self.lookLocks) {
            // A record left absent reads and writes as a fresh one, with all its keys.
            if constexpr (std::is_const_v<Self>) {
                if (!entry.record) {
                    const auto fresh = std::make_shared<LockRecord>(*entry.look);
                    v(entry.look->saveRecord, fresh);
                    continue;
                }
            } else {
                if (!entry.record) entry.record = std::make_shared<LockRecord>(*entry.look);
            }
            v(entry.look->saveRecord, entry.record);
        }
        v("ModeProps", self.ModeProps);
        v("hashOfSaveData", self.hashOfSaveData);
    }

private:
    SaveData& operator=(SaveData&&) = default;
    static std::vector<LookLocks> FreshLookLocks();
};
