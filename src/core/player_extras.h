#pragma once
// What the game keeps of the player beside the progress record, in "Extras.json" in the data
// folder: the daily reward's claims, the battles of each look, and the colour chosen for
// each item. Kept by the game's guarded JSON store, as the save file is: written durably, a
// failed write keeps the old file, a broken file is kept aside with a warning. The save file
// itself never holds any of it.
#include <map>
#include <string>

#include "core/daily_ladder.h"
#include "core/look_records.h"
#include "platform/files/json.h"

class PlayerExtras {
public:
    DailyClaims daily;
    LookRecords looks;
    // The colour chosen for an item, by the item's picture name: "#rrggbb".
    std::map<std::string, std::string> colours;

    engine::Json ToJson() const;
    // Takes what fits from a file's object; every value it cannot take is skipped with a
    // warning naming `source`.
    void Take(const engine::Json& object, const std::string& source);

    // Whether `text` is a colour as kept: "#" and six hex digits.
    static bool IsColour(const std::string& text);

    // Counts a battle of a look (by its scene name) in the shared record and keeps it.
    static void KeepBattle(const std::string& look, bool won, int totalScore);

    // The record kept in the data folder, read on first use.
    static PlayerExtras& Shared();
    // Writes the shared record; false (warning logged) when it was not written.
    static bool SaveShared();
    static std::string FilePath();
    // Forgets the record and its store (a data folder that changes between tests).
    static void ResetShared();
};
