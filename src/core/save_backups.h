#pragma once
// Copies of the progress kept in "Backups/" in the data folder: at each start the save file,
// when it loaded cleanly, is copied there, at most once a day (the day's first clean load
// stays), and the newest five are kept. A copy can be put back in place of the progress: it
// is read into a fresh record and written through the ordinary save.
//
// The list and a restore read a copy the same way: one that no longer parses, holds a value
// the game cannot take or would never write, or whose digest does not match what it holds,
// is listed as damaged and is never put back. Only the folder itself is used, never one a
// link points to, and only names the game writes are counted, pruned or cleaned, exactly;
// a copy dated after today or on no real day is kept as it is and never counted.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct SaveBackup {
    std::string path;
    std::string date;  // "YYYY-MM-DD", the day it was made
    bool damaged = false;
    int coins = 0;
    // The look cards open in it, by card index.
    std::vector<int> openLooks;
};

class SaveBackups {
public:
    SaveBackups() = delete;

    static constexpr int kKept = 5;

    // The folder of the copies.
    static std::string Folder();
    // Copies the save file at `savePath`, which has just loaded cleanly into the live record
    // (and only when that record is as the game writes it), unless today's copy
    // is there already; then lets go of all but the newest five. A failure only logs a warning.
    static void KeepCopyOf(const std::string& savePath);
    // Removes what writes of copies, cut short, left in the folder.
    static void RemoveLeftoverTempFiles();
    // The copies, newest first.
    static std::vector<SaveBackup> List();
    // Puts the copy in place of the progress in memory and saves it. False, with a warning
    // and `why` in a few words for the player, when the copy is damaged or cannot be saved;
    // the progress in memory and on disk is then as it was.
    static bool Restore(const std::string& path, std::string* why = nullptr);

    // One line for a list: "2026-12-23 · 4500 coins · Casual, Saree", or the date and "damaged".
    static std::string Describe(const SaveBackup& backup);

    // The clock that dates the copies; tests set a day of their own.
    static inline std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
};
