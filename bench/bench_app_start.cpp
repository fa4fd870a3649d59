// Cold start and memory of the windowed game against a bare SDL2 program that opens the same
// window and draws one frame, measured side by side in one run, each a fresh process (this
// program started again in one of its two roles):
//   start_ratio: time from starting the process to the first drawn frame of the main menu,
//                over the bare program's time to its first frame (goal: at most 2);
//   extra_MB:    resident memory after loading the lehnga look, above the bare program's
//                after its frame (goal: at most 30 MB); extra_private_MB counts only the
//                process's own pages, leaving out the shared libraries' code it touched.
// Without a display the processes use SDL's offscreen video driver.
#ifdef DRESSUP_HAS_SDL
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_runner.h"
#include "app/sdl/game_window.h"
#include "platform/engine.h"
#include "platform/log.h"

extern char** environ;

namespace {

// A field of the process's memory summary, in kB: "Rss:" (all resident pages, shared library
// code included) or "Anonymous:" (the process's own, private pages).
long memoryKb(const char* field) {
    std::ifstream summary("/proc/self/smaps_rollup");
    const std::size_t length = std::strlen(field);
    for (std::string line; std::getline(summary, line);)
        if (line.compare(0, length, field) == 0) return std::atol(line.c_str() + length);
    return 0;
}

void reportMemory() {
    std::printf("memory %ld %ld\n", memoryKb("Rss:"), memoryKb("Anonymous:"));
    std::fflush(stdout);
}

// The bare program: the window, a renderer, one cleared frame.
int bareRole() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Dressup Studio", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 200, 60, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("ready\n");
    reportMemory();
    return 0;
}

// The game: its window, the main menu's first frame, then the lehnga look loaded and drawn.
int gameRole(const char* dataDir) {
    std::string error;
    auto window = app::GameWindow::Open(error);
    if (!window) return 1;
    app::Options options;
    options.dataDir = dataDir;
    options.seed = 1;
    if (!app::PrepareRun(options)) return 1;
    engine::Log::SetEcho(false);
    window->Frame(0.0);
    std::printf("ready\n");
    std::fflush(stdout);
    engine::Engine::Get().LoadSceneNow("IndianLehngaLook");
    for (int i = 0; i < 30; ++i) window->Frame(1.0 / 60.0);
    reportMemory();
    return 0;
}

struct Measure {
    double startMs = 0;
    double memoryMb = 0;
    double privateMb = 0;
};

// Starts this program in a role and times it to its "ready" line.
Measure runRole(const std::string& role, const std::string& dataDir) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {self, "--role=" + role, dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Measure m;
    FILE* in = fdopen(out[0], "r");
    char line[256];
    while (spawned && in && std::fgets(line, sizeof line, in)) {
        if (std::strncmp(line, "ready", 5) == 0)
            m.startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        long rss = 0, own = 0;
        if (std::sscanf(line, "memory %ld %ld", &rss, &own) == 2) {
            m.memoryMb = static_cast<double>(rss) / 1024.0;
            m.privateMb = static_cast<double>(own) / 1024.0;
        }
    }
    if (in) std::fclose(in);
    if (spawned) waitpid(pid, nullptr, 0);
    return m;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_StartAndMemoryAgainstBareSdl(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "dressup-bench-start";
    std::vector<double> bareStart, gameStart, bareMemory, gameMemory, barePrivate, gamePrivate;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            std::filesystem::remove_all(dataDir);
            const Measure bare = runRole("bare", dataDir.string());
            const Measure game = runRole("game", dataDir.string());
            if (bare.startMs <= 0 || game.startMs <= 0) return state.SkipWithError("a process did not start");
            bareStart.push_back(bare.startMs);
            gameStart.push_back(game.startMs);
            bareMemory.push_back(bare.memoryMb);
            gameMemory.push_back(game.memoryMb);
            barePrivate.push_back(bare.privateMb);
            gamePrivate.push_back(game.privateMb);
        }
    }
    state.counters["bare_start_ms"] = median(bareStart);
    state.counters["game_start_ms"] = median(gameStart);
    state.counters["start_ratio"] = median(gameStart) / median(bareStart);
    state.counters["bare_MB"] = median(bareMemory);
    state.counters["game_MB"] = median(gameMemory);
    state.counters["extra_MB"] = median(gameMemory) - median(bareMemory);
    state.counters["extra_private_MB"] = median(gamePrivate) - median(barePrivate);
}
BENCHMARK(BM_StartAndMemoryAgainstBareSdl)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--role=bare") == 0) return bareRole();
    if (argc >= 3 && std::strcmp(argv[1], "--role=game") == 0) return gameRole(argv[2]);
    // Both roles see the same drivers: a display if there is one, SDL's offscreen one if not.
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#else
int main() { return 0; }
#endif
