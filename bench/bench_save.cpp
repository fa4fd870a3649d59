// Cost of a save. A save of a full record is measured against a bare durable write of the
// same bytes (temp file, flush, rename, folder flush) in the same folder, alternating the
// two so that both see the same disk; the ratio is the `ratio` counter (goal: at most 1.2).
// The in-memory part (both serialisations and the digest) is measured alone (goal: under
// 50 microseconds), and both grow with the items per category (goal: linearly).
//
// The folder is a new one under DRESSUP_BENCH_DIR, or under the system's temporary folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/application.h"

namespace {

// Every lock list of every look gets `items` entries; four look cards and five players.
struct AnyListFiller {
    int items;
    template <class T>
    void operator()(std::string_view, T& list) {
        list.clear();
        for (int i = 0; i < items; ++i) list.push_back(i % 3 != 0);
    }
};

void FillRecord(int items) {
    SaveData& data = SaveData::Instance();
    data.ResetToCreationValues();
    data.Coins = 123456;
    data.ProfileName = "Player One";
    data.ProfileCreated = true;
    AnyListFiller filler{items};
    for (LookLocks& entry : data.lookLocks) LockRecord::visit(*entry.record, filler);
    for (int i = 0; i < 4; ++i) data.ModeProps->push_back({i > 0});
    for (int i = 0; i < 5; ++i) data.Players->push_back({"Player " + std::to_string(i), 100, 40 + i, 10 * i, i > 1});
}

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("DRESSUP_BENCH_DIR");
        path_ = std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) /
                ("dressup-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_.string());
        NVO_SaveLoad::ResetFilePath();
    }
    ~BenchFolder() {
        NVO_SaveLoad::ResetFilePath();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Folder() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The baseline: the four steps of a durable replace and nothing else.
void BareDurableWrite(const std::string& folder, const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".tmp";
    const int file = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::fsync(file);
    ::close(file);
    ::rename(temp.c_str(), path.c_str());
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

template <class F>
double SecondsOf(F&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

void BM_SaveAgainstBareWrite(benchmark::State& state) {
    BenchFolder folder;
    FillRecord(20);
    const std::string bytes = NVO_SaveLoad::PrepareSaveText();
    std::vector<double> saves, bares;
    bool saveFirst = true;
    for (auto _ : state) {
        double save = 0, bare = 0;
        const auto doSave = [&] { save = SecondsOf([] { NVO_SaveLoad::SaveProgress(); }); };
        const auto doBare = [&] { bare = SecondsOf([&] { BareDurableWrite(folder.Folder(), folder.File("Bare.json"), bytes); }); };
        if (saveFirst) {
            doSave();
            doBare();
        } else {
            doBare();
            doSave();
        }
        saveFirst = !saveFirst;
        saves.push_back(save);
        bares.push_back(bare);
        state.SetIterationTime(save);
    }
    const double save = Median(saves), bare = Median(bares);
    state.counters["save_us"] = save * 1e6;
    state.counters["bare_us"] = bare * 1e6;
    state.counters["ratio"] = bare > 0 ? save / bare : 0;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveAgainstBareWrite)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMicrosecond);

void BM_InMemoryPartOfASave(benchmark::State& state) {
    FillRecord(20);
    for (auto _ : state) benchmark::DoNotOptimize(NVO_SaveLoad::PrepareSaveText().data());
}
BENCHMARK(BM_InMemoryPartOfASave)->Unit(benchmark::kMicrosecond);

void BM_InMemoryPartByItemsPerCategory(benchmark::State& state) {
    FillRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(NVO_SaveLoad::PrepareSaveText().data());
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(NVO_SaveLoad::PrepareSaveText().size());
}
BENCHMARK(BM_InMemoryPartByItemsPerCategory)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_SaveByItemsPerCategory(benchmark::State& state) {
    BenchFolder folder;
    FillRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) NVO_SaveLoad::SaveProgress();
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(NVO_SaveLoad::PrepareSaveText().size());
}
BENCHMARK(BM_SaveByItemsPerCategory)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
