#pragma once
// What the player has done in each look, for its card on the look selection: battles played
// and won, and the best total score of a battle. Counted when a battle's verdict is known.
#include <map>
#include <string>

#include "platform/files/json.h"

struct LookRecord {
    int played = 0;
    int won = 0;
    // The best summed score of the player's side; nothing until a battle was played.
    int bestScore = 0;
    bool operator==(const LookRecord&) const = default;
};

class LookRecords {
public:
    // The record of a look, by its scene name; all zero for a look never played.
    LookRecord Of(const std::string& look) const;
    void CountBattle(const std::string& look, bool won, int totalScore);

    engine::Json ToJson() const;
    // Takes what fits; every value it cannot take is skipped with a warning naming `where`.
    void Take(const engine::Json& object, const std::string& where);

private:
    std::map<std::string, LookRecord> looks_;
};
