// Kills a process in the middle of saving, many times, and checks that the save file is
// always whole: it parses and holds the last record whose save completed, or the one after.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/application.h"
#include "platform/json.h"
#include "support/engine_fixture.h"

namespace {

// The child: saves a record with Coins = 1, 2, 3, ... and reports each completed save.
[[noreturn]] void saveForever(int reportFd) {
    SaveData& data = SaveData::Instance();
    data.lehngaLookeElements->dressLocked.assign(200, true);
    for (std::int32_t n = 1;; ++n) {
        data.Coins = n;
        data.lehngaLookeElements->dressLocked[static_cast<std::size_t>(n % 200)] = (n % 2) == 0;
        NVO_SaveLoad::SaveProgress();
        if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

int rounds() {
    const char* env = std::getenv("DRESSUP_CRASH_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 40;
}

class SaveCrashTest : public testsupport::EngineTest {};

TEST_F(SaveCrashTest, KilledMidSaveLeavesTheLastOrTheNextRecord) {
    std::mt19937 rng(12345);
    const std::string file = dataDir.string() + "/SavedGame.json";
    NVO_SaveLoad::ResetFilePath();
    for (int round = 0; round < rounds(); ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(fds[1]);
        }
        ::close(fds[1]);
        // Let a random number of saves complete, then kill the child somewhere in the next.
        const int wanted = std::uniform_int_distribution<int>(1, 6)(rng);
        std::int32_t completed = 0;
        for (int i = 0; i < wanted; ++i) ASSERT_EQ(::read(fds[0], &completed, sizeof completed), static_cast<ssize_t>(sizeof completed));
        // A little more work on this side lands the kill at a different point of each save.
        volatile unsigned spin = 0;
        for (unsigned i = std::uniform_int_distribution<unsigned>(0, 200000)(rng); i > 0; --i) spin = spin + i;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Saves that completed before the kill but were not read yet count as completed too.
        std::int32_t more = 0;
        while (::read(fds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) completed = more;
        ::close(fds[0]);

        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "round " << round << ": no save file";
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const auto doc = engine::Json::parse(text, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << "round " << round << ": torn file:\n" << text.substr(0, 200);
        const int coins = doc["Coins"].get<int>();
        EXPECT_TRUE(coins == completed || coins == completed + 1)
            << "round " << round << ": file holds " << coins << " after " << completed << " completed saves";
        EXPECT_EQ(doc["hashOfSaveData"].get<std::string>().size(), 64u);
    }
    // Kills leave temporary files behind; the next run's load clears them and keeps the save
    // (and, as it loaded whole, a copy of it among the backups).
    NVO_SaveLoad::LoadProgress();
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dataDir)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Backups", "SavedGame.json"}));
    std::vector<std::string> copies;
    for (const auto& e : std::filesystem::directory_iterator(dataDir / "Backups")) copies.push_back(e.path().filename().string());
    EXPECT_EQ(copies.size(), 1u);
}

}  // namespace
