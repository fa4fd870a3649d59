#pragma once
// The player's saved outfits: six slots per look, each with a name, the item worn in each
// category (by the model layer's name and the item's position) and its thumbnail picture.
// Kept in "Outfits.json" in the data folder, guarded like the save file: written durably, a
// failed write keeps the old file, a broken file is kept aside with a warning.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/json.h"

struct SavedOutfit {
    std::string name;
    // Category key (the model layer's name) and the worn item's position, in category order.
    std::vector<std::pair<std::string, int>> items;
    // The thumbnail's file name, in the data folder.
    std::string thumbnail;
    // The colour ("rrggbb") of each item worn in one of its other colours, by category key.
    std::map<std::string, std::string> colours;
    bool operator==(const SavedOutfit&) const = default;
};

class OutfitBook {
public:
    static constexpr int kSlots = 6;
    static constexpr std::size_t kMaxNameBytes = 64;
    // The name cut to kMaxNameBytes on a whole character.
    static std::string FitName(std::string name);
    using Slots = std::array<std::optional<SavedOutfit>, kSlots>;

    Slots& Of(const std::string& look) { return looks_[look]; }
    const Slots* Find(const std::string& look) const;

    engine::Json ToJson() const;
    // Takes what fits from a file's object; every value it cannot take is skipped with a
    // warning naming `source`.
    void Take(const engine::Json& object, const std::string& source);

    // The book kept in the data folder, read on first use.
    static OutfitBook& Shared();
    // Writes the shared book; false (warning logged) when it was not written.
    static bool SaveShared();
    // The file's path, and forgetting the book (a data folder that changes between tests).
    static std::string FilePath();
    static void ResetShared();

private:
    std::map<std::string, Slots> looks_;
};
