// Reading the game's JSON files takes time in proportion to their size. Every file the game
// reads (the save, the stored preferences, the ad settings, the saved outfits, a backup copy)
// is read through its real loader from a file of about 16 MB, the read limit, of each shape
// below that makes a reader work hard; the slowest is the `worst_s` counter (goal: at most
// 2 s on one core). The time for 1, 4 and 16 MB of small objects grows linearly (goal).
//
// The folder is a new one under DRESSUP_BENCH_DIR, or under the system's temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ads/ad_settings.h"
#include "core/nvo_save_load.h"
#include "core/save_backups.h"
#include "core/save_data.h"
#include "platform/engine/application.h"
#include "platform/files/file_ops.h"
#include "platform/files/json.h"
#include "platform/files/log.h"
#include "platform/files/prefs.h"
#include "studio/outfit_book.h"
#include "studio/outfit_file.h"

namespace fs = std::filesystem;

namespace {

// Just under the read limit, so that every file is read rather than refused for its size.
constexpr std::size_t kLimit = engine::kMaxReadBytes - 64;

// `head`, then `unit` (with "#" replaced by its index) repeated with `between` up to about
// `bytes`, then `tail`.
std::string Repeated(const std::string& head, const std::string& unit, const std::string& between,
                     const std::string& tail, std::size_t bytes) {
    std::string text = head;
    const std::size_t hash = unit.find('#');
    for (std::size_t i = 0; text.size() + unit.size() + 16 + tail.size() < bytes; ++i) {
        if (i > 0) text += between;
        if (hash == std::string::npos) {
            text += unit;
        } else {
            text.append(unit, 0, hash).append(std::to_string(i)).append(unit, hash + 1);
        }
    }
    return text + tail;
}

std::string Nested(const std::string& inner, int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + inner + std::string(static_cast<std::size_t>(levels), ']');
}

struct Shape {
    const char* name;
    std::function<std::string()> make;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"empty objects in a list", [] { return Repeated("[", "{}", ",", "]", kLimit); }},
        {"players, as the save lists them", [] { return Repeated("{\"Players\": [", "{}", ",", "]}", kLimit); }},
        {"keys of one object", [] { return Repeated("{", "\"k#\": {}", ",", "}", kLimit); }},
        {"one key given again and again", [] { return Repeated("{", "\"Coins\": 1", ",", "}", kLimit); }},
        {"a lock list of numbers", [] { return Repeated("{\"casualElements\": {\"BGLocked\": [", "0", ",", "]}}", kLimit); }},
        {"players of the wrong type", [] { return Repeated("{\"Players\": [", "1", ",", "]}", kLimit); }},
        {"outfit items of the wrong type",
         [] { return Repeated("{\"CasualLook\": [{\"name\": \"a\", \"items\": {", "\"k#\": -1", ",", "}}]}", kLimit); }},
        {"nested too deep", [] { return Nested("", static_cast<int>(kLimit / 2)); }},
        {"nested as deep as allowed, again and again",
         [] { return Repeated("[", Nested("0", engine::kMaxJsonDepth - 1), ",", "]", kLimit); }},
        {"one long string", [] { return "{\"ProfileName\": \"" + std::string(kLimit - 20, 'a') + "\"}"; }},
        {"numbers with fractions", [] { return Repeated("[", "1.5e300", ",", "]", kLimit); }},
    };
    return shapes;
}

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("DRESSUP_BENCH_DIR");
        path_ = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
                ("dressup-bench-json-" + std::to_string(::getpid()));
        fs::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_.string());
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Empties the folder, so that no file kept aside by a load is read again.
    void Clear() const {
        for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
    }
    fs::path File(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct Reader {
    const char* name;
    const char* file;  // in the data folder
    std::function<void()> read;
};

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = {
        {"save", "SavedGame.json",
         [] {
             NVO_SaveLoad::ResetFilePath();
             NVO_SaveLoad::LoadProgress();
         }},
        {"stored preferences", "prefs.json",
         [] {
             engine::PlayerPrefs::Reload();
             benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("IsFirstTime"));
         }},
        {"ad settings", AdSettings::kFileName, [] { benchmark::DoNotOptimize(AdSettings::NetBSdkKey()); }},
        {"saved outfits", "Outfits.json",
         [] {
             OutfitFile::Reset();
             OutfitBook::ResetShared();
             benchmark::DoNotOptimize(&OutfitBook::Shared());
         }},
        {"backup list", "Backups/SavedGame-2026-01-01.json", [] { benchmark::DoNotOptimize(SaveBackups::List()); }},
    };
    return readers;
}

double SecondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every shape through every reader, once each: the slowest is the figure.
void BM_EveryReaderEveryShapeAt16MB(benchmark::State& state) {
    BenchFolder folder;
    double worst = 0;
    for (auto _ : state) {
        worst = 0;
        std::string worstName;
        for (const Shape& shape : Shapes()) {
            const std::string text = shape.make();
            for (const Reader& reader : Readers()) {
                folder.Clear();
                Write(folder.File(reader.file), text);
                engine::Log::Clear();
                SaveData::Instance().ResetToCreationValues();
                const double seconds = SecondsOf(reader.read);
                if (seconds > worst) {
                    worst = seconds;
                    worstName = std::string(reader.name) + ", " + shape.name;
                }
            }
        }
        state.SetIterationTime(worst);
        state.SetLabel("slowest: " + worstName);
    }
    state.counters["worst_s"] = worst;
}
BENCHMARK(BM_EveryReaderEveryShapeAt16MB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The save's reader over a list of small objects of 1, 4 and 16 MB.
void BM_SaveOfSmallObjectsByMegabytes(benchmark::State& state) {
    BenchFolder folder;
    const std::size_t bytes = std::min<std::size_t>(static_cast<std::size_t>(state.range(0)) << 20, kLimit);
    const std::string text = Repeated("{\"Players\": [", "{}", ",", "]}", bytes);
    for (auto _ : state) {
        folder.Clear();
        Write(folder.File("SavedGame.json"), text);
        SaveData::Instance().ResetToCreationValues();
        state.SetIterationTime(SecondsOf(Readers()[0].read));
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveOfSmallObjectsByMegabytes)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The parse alone over the same list, as the ad settings' reader sees it.
void BM_ParseOfSmallObjectsByMegabytes(benchmark::State& state) {
    const std::size_t bytes = std::min<std::size_t>(static_cast<std::size_t>(state.range(0)) << 20, kLimit);
    const std::string text = Repeated("[", "{}", ",", "]", bytes);
    for (auto _ : state) {
        engine::Json parsed;
        std::string reason;
        benchmark::DoNotOptimize(engine::ParseJsonText(text, parsed, reason, "bench"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseOfSmallObjectsByMegabytes)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
