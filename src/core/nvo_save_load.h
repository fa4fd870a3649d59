#pragma once
// Keeps the progress record in "SavedGame.json" in the persistent data folder: the whole
// record is written after every change that must last, and read once per run. Every file
// written carries the SHA-256 digest of the record without its profile fields; nothing
// checks it.
//
// The file is kept by a JsonFileStore: a save replaces it durably (the old one stays whole if
// anything fails) and a failed save only logs a warning. A file that cannot be read or
// parsed is never overwritten: it is kept aside as "SavedGame.json.broken-<n>" and play goes
// on from the record in memory; a file of which a value was skipped keeps a copy there.
#include <string>
#include <string_view>

struct SaveData;

class NVO_SaveLoad {
public:
    NVO_SaveLoad() = delete;

    static void SaveProgress();
    // SaveProgress, telling whether the file was written; when it was not, `why` says why in
    // a few words for the player ("the disk is full"). The first failure after a save that
    // worked (or after the start) also shows a notice on screen, so that the player knows
    // that progress is not being kept; later failures in the same run of them do not.
    static bool SaveProgressKept(std::string* why = nullptr);
    static void LoadProgress();
    static void DeleteProgress();
    static std::string HashGenerator(std::string_view saveContent);
    // The digest a save of `record` carries.
    static std::string DigestOf(const SaveData& record);

    // The part of a save before the write: stamps the digest on the live record and returns
    // the text to write, in a buffer that every save reuses.
    static const std::string& PrepareSaveText();

    // Forgets the save file's path (made from the data folder on first use) and any
    // unreadable file still waiting to be moved aside; for a data folder that changes
    // between tests.
    static void ResetFilePath();

    // The save file's path in the current data folder.
    static const std::string& FilePath();

private:
    static std::string filePath;
};
