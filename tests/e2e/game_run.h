#pragma once
// Runs the game program headless with a script, the way a player's session is replayed, and
// reads back what it dumped and saved. The program is started directly (no shell).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/json.h"

namespace e2e {

inline engine::Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str(), nullptr, false);
}

struct GameRun {
    std::filesystem::path folder;
    int exitCode = -1;
    // The scene the run starts in (--scene); empty: the first of the build.
    std::string scene;
    // More of the command line (--ads nofill).
    std::vector<std::string> extraArgs;

    std::filesystem::path dataDir() const { return folder / "data"; }
    std::string DumpPath(const std::string& name) const { return (folder / (name + ".json")).string(); }
    engine::Json Dump(const std::string& name) const { return ReadJson(DumpPath(name)); }
    engine::Json SaveFile() const { return ReadJson(dataDir() / "SavedGame.json"); }

    // Runs `dressup --headless --data-dir <folder>/data --seed <seed> --script <folder>/s.txt`.
    void Play(const std::string& script, unsigned seed = 1) {
        const std::string scriptFile = (folder / "s.txt").string();
        std::ofstream(scriptFile) << script;
        std::vector<std::string> args = {DRESSUP_BINARY, "--headless",       "--data-dir", dataDir().string(),
                                         "--seed",       std::to_string(seed), "--script", scriptFile};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) return;
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Writes a save file before the run, as an earlier session would have left it.
    void Save(const engine::Json& record) const {
        std::filesystem::create_directories(dataDir());
        std::ofstream(dataDir() / "SavedGame.json") << record.dump();
    }
};

// The first object of a dump whose path ends with `suffix`, or null.
inline const engine::Json* Object(const engine::Json& dump, const std::string& suffix) {
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"].get<std::string>();
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/'))
            return &o;
    }
    return nullptr;
}

}  // namespace e2e
