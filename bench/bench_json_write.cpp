// Writing the game's keyed JSON files takes time in proportion to their keys. Two writers
// are measured at 1, 4 and 16 times a number of keys (goal: linear growth):
// - the saved outfits' serialisation (`OutfitBook::ToJson` and its text, as a save makes
//   it), over one outfit of many item keys and colours and many looks;
// - a change of the stored preferences with that many keys, through the real store; a bare
//   durable write of the same bytes in the same folder, alternated with it, is the baseline
//   (`bare_ms`), and `extra_ms` is what the store adds to it.
//
// The folder is a new one under DRESSUP_BENCH_DIR, or under the system's temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/engine/application.h"
#include "platform/files/file_ops.h"
#include "platform/files/json.h"
#include "platform/files/prefs.h"
#include "studio/outfit_book.h"

namespace fs = std::filesystem;

namespace {

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("DRESSUP_BENCH_DIR");
        path_ = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
                ("dressup-bench-json-write-" + std::to_string(::getpid()));
        fs::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_.string());
        engine::PlayerPrefs::Reload();
    }
    ~BenchFolder() {
        engine::PlayerPrefs::Reload();
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path File(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

double SecondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string Key(int i) { return "key" + std::to_string(i); }

// One look with an outfit of `keys` items and `keys` colours, and `keys` more looks of one
// empty slot each.
OutfitBook BookOf(int keys) {
    OutfitBook book;
    SavedOutfit outfit;
    outfit.name = "Many";
    outfit.thumbnail = "Outfit-Many-1.png";
    for (int i = 0; i < keys; ++i) {
        outfit.items.emplace_back(Key(i), i % 10);
        outfit.colours[Key(i)] = "a0b1c2";
    }
    book.Of("Many")[0] = std::move(outfit);
    for (int i = 0; i < keys; ++i) book.Of("Look" + std::to_string(i));
    return book;
}

void BM_OutfitBookTextByKeys(benchmark::State& state) {
    const OutfitBook book = BookOf(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = book.ToJson().dump(2, ' ', false, engine::Json::error_handler_t::replace);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OutfitBookTextByKeys)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_PrefsChangeByKeys(benchmark::State& state) {
    BenchFolder folder;
    const int keys = static_cast<int>(state.range(0));
    {
        // All keys in one file, read in one go: each SetInt would write the whole file.
        std::ostringstream text;
        text << "{";
        for (int i = 0; i < keys; ++i) text << (i ? "," : "") << "\"" << Key(i) << "\": " << i;
        text << "}";
        std::ofstream(folder.File("prefs.json")) << text.str();
        engine::PlayerPrefs::Reload();
    }
    const std::string bare = folder.File("bare.json").string();
    double bareSeconds = 0, saveSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        const double save = SecondsOf([&] { engine::PlayerPrefs::SetInt(Key(0), ++round); });
        std::ifstream in(folder.File("prefs.json"));
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bareSeconds += SecondsOf([&] { engine::WriteFileDurably(bare, bytes); });
        saveSeconds += save;
        state.SetIterationTime(save);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareSeconds * 1000 / iterations;
    state.counters["extra_ms"] = (saveSeconds - bareSeconds) * 1000 / iterations;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrefsChangeByKeys)->Arg(2000)->Arg(8000)->Arg(32000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
