#pragma once
// Stored preferences: a per-device store of integers, kept in "prefs.json" in the data
// folder and written on every change. The file is kept by a JsonFileStore, as the save is.
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Forgets what was read, so the next use reads the file of the current data folder.
    static void Reload();
};

}  // namespace engine
