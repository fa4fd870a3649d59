#pragma once
// The daily reward's seventh day: one locked item, drawn at random from the lock lists the
// progress holds, unlocked as a gift. An item is named by a key of its place in the save,
// "<look record>/<lock list>/<position>" ("casualElements/dressLocked/4"), so that a claim
// kept in a file can find it again.
#include <string>

class FreeItemGift {
public:
    FreeItemGift() = delete;

    // What the day pays when every item is open already.
    static constexpr int kCoinsInstead = 500;

    // A locked item's key, or empty when no list holds a locked item.
    static std::string Pick();
    // Whether the key names an item that is locked now.
    static bool IsLocked(const std::string& key);
    // Opens the item in the progress record (the caller saves); false when the key names no
    // locked item.
    static bool Unlock(const std::string& key);
    // What the player is told: "A new item in the Lehnga look".
    static std::string Describe(const std::string& key);
};
