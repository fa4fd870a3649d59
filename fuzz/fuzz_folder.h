#pragma once
// A data folder of the fuzzing process's own, made once and used as the game's data folder,
// emptied before each input, and small helpers for reading back what the game left in it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/application.h"
#include "platform/files/log.h"

namespace fuzzing {

namespace fs = std::filesystem;

inline const fs::path& DataFolder(const std::string& prefix) {
    static const fs::path dir = [&prefix] {
        fs::path d = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        engine::Application::SetPersistentDataPath(d.string());
        engine::Log::SetEcho(false);
        return d;
    }();
    return dir;
}

inline const fs::path& Folder() { return DataFolder("dressup-fuzz-"); }

inline std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Empties the folder and puts `data` in it under `name`; returns the bytes.
inline std::string PlaceInput(const char* name, const std::uint8_t* data, std::size_t size) {
    const fs::path& dir = Folder();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / name, std::ios::binary) << bytes;
    engine::Log::Clear();
    return bytes;
}

// The input's bytes are still somewhere in the folder: in place (it loaded) or kept aside.
inline bool KeptSomewhere(const std::string& bytes) {
    for (const auto& e : fs::directory_iterator(Folder()))
        if (fs::is_regular_file(e.path()) && Read(e.path()) == bytes) return true;
    return false;
}

}  // namespace fuzzing
