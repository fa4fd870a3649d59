#pragma once
// A data folder of the fuzzing process's own, made once and used as the game's data folder,
// and the bytes of a file in it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/application.h"

namespace fuzzing {

inline const std::filesystem::path& DataFolder(const std::string& prefix) {
    static const std::filesystem::path dir = [&prefix] {
        std::filesystem::path d = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        engine::Application::SetPersistentDataPath(d.string());
        return d;
    }();
    return dir;
}

inline std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace fuzzing
