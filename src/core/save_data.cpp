/*
 * Creates the process's one progress record on first use and finds lock lists in it by save key. A
 * lookup goes from a saveRecord key to that look's LockRecord, then from a list key to its
 * position in saveOrder, which is also the index into lists; a key without a match throws
 * std::out_of_range.
 */
#include "core/save_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/all_looks.h"

std::unique_ptr<SaveData> SaveData::instance;

SaveData& SaveData::Instance() {
    if (!instance) instance = std::make_unique<SaveData>();
    return *instance;
}

LockList& LockRecord::List(std::string_view key) {
    return const_cast<LockList&>(static_cast<const LockRecord&>(*this).List(key));
}

const LockList& LockRecord::List(std::string_view key) const {
    if (look)
        for (std::size_t i = 0; i < look->saveOrder.size() && i < lists.size(); ++i)
            if (look->saveOrder[i] == key) return lists[i];
    throw std::out_of_range("no lock list \"" + std::string(key) + "\" in this lock record");
}

std::vector<LookLocks> SaveData::FreshLookLocks() {
    std::vector<LookLocks> records;
    for (const LookDefinition* look : AllLooks()) records.push_back({look, std::make_shared<LockRecord>(*look)});
    // Looks with an equal saveSlot keep their order from AllLooks(); SaveData::visit hands the
    // records out in this order.
    std::stable_sort(records.begin(), records.end(),
                     [](const LookLocks& a, const LookLocks& b) { return a.look->saveSlot < b.look->saveSlot; });
    return records;
}

std::unique_ptr<SaveData> SaveData::HashedCopyOf(const SaveData& live) {
    // Fields are picked by hand: SelectedAvatar and the profile fields stay at creation values,
    // and a new field the hash should cover has to be added here.
    auto copy = std::make_unique<SaveData>();
    copy->RemoveAds = live.RemoveAds;
    copy->LevelsUnlocked = live.LevelsUnlocked;
    copy->Levels = live.Levels;
    copy->UserLostCount = live.UserLostCount;
    copy->EventsUnlocked = live.EventsUnlocked;
    copy->isSound = live.isSound;
    copy->isMusic = live.isMusic;
    copy->isVibration = live.isVibration;
    copy->isRightControls = live.isRightControls;
    copy->Coins = live.Coins;
    copy->Players = live.Players;
    copy->lookLocks = live.lookLocks;
    copy->ModeProps = live.ModeProps;
    return copy;
}

LockRecord& SaveData::Locks(const LookDefinition& look) { return Locks(look.saveRecord); }

LockRecord& SaveData::Locks(std::string_view saveRecord) {
    // A record a caller left absent comes back fresh, with all its lists.
    for (LookLocks& entry : lookLocks)
        if (entry.look->saveRecord == saveRecord && !entry.record) entry.record = std::make_shared<LockRecord>(*entry.look);
    // The loop has filled an absent record, so this lookup throws only for an unknown key.
    return const_cast<LockRecord&>(std::as_const(*this).Locks(saveRecord));
}

const LockRecord& SaveData::Locks(std::string_view saveRecord) const {
    for (const LookLocks& entry : lookLocks)
        if (entry.look->saveRecord == saveRecord && entry.record) return *entry.record;
    throw std::out_of_range("no lock record \"" + std::string(saveRecord) + "\" in the progress record");
}

// The shared pointers are replaced, not the lists emptied, so references taken earlier from
// Locks() must be fetched again.
void SaveData::ResetToCreationValues() { *this = SaveData(); }
