// The analytics file takes each event whole or not at all, and never through a link.
#include "ads/simulated/analytics_client_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "support/engine_fixture.h"

namespace {

class AnalyticsFileTest : public testsupport::EngineTest {
protected:
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path EventFile() const { return dataDir / engine::FileAnalyticsClient::kFileName; }
    // Spells out an event's line with its key order and closing newline, so files can be compared
    // byte for byte. It escapes nothing and suits plain ids only.
    static std::string Line(const std::string& id) { return "{\"category\":\"design\",\"event_id\":\"" + id + "\"}\n"; }

    engine::FileAnalyticsClient client;
};

TEST_F(AnalyticsFileTest, ALinkInThePlaceOfTheFileIsNotFollowed) {
    const auto outside = testsupport::MakeTempFolder("dressup-outside") / "target";
    std::ofstream(outside) << "theirs\n";
    // Following the link would append to a file outside the data folder; its unchanged text shows
    // that the event was dropped instead.
    std::filesystem::create_symlink(outside, EventFile());

    client.NewDesignEvent("Scene:MainMenu0");

    EXPECT_EQ(Read(outside), "theirs\n");
    EXPECT_TRUE(Logged(": it is a link, and the game writes only a file of its own there", engine::LogLevel::Warning));
    std::filesystem::remove_all(outside.parent_path());
}

// The player's alone whatever the umask, as every file of the data folder is; also a file
// that an older run left readable by others.
TEST_F(AnalyticsFileTest, TheFileIsThePlayersAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    // With a umask of 0 the mode asked for at creation reaches the file unchanged, so the
    // owner-only rights must come from the client itself.
    const mode_t umask = ::umask(0);
    client.NewDesignEvent("A");
    const fs::perms made = fs::status(EventFile()).permissions();
    // Opened to everyone, the file must lose the rights of group and others with the next event.
    fs::permissions(EventFile(), fs::perms::all);
    client.NewDesignEvent("B");
    const fs::perms kept = fs::status(EventFile()).permissions();
    ::umask(umask);
    EXPECT_EQ(made, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(kept & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(AnalyticsFileTest, AnEventAfterALineCutShortStartsALineOfItsOwn) {
    std::ofstream(EventFile()) << Line("A") << "{\"category\":\"des";
    // The cut line stays as it is and a newline goes in front of B; without it the two would merge
    // into one unreadable line.
    client.NewDesignEvent("B");
    EXPECT_EQ(Read(EventFile()), Line("A") + "{\"category\":\"des\n" + Line("B"));
}

TEST_F(AnalyticsFileTest, AnEventThatDoesNotFitLeavesNoPartOfItself) {
    client.NewDesignEvent("A");
    const std::string before = Read(EventFile());
    // A disk with room for ten more bytes: the write stops part way.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // After A the file holds 37 bytes, so the limit is 47 and the 71-byte line of the next event
    // cannot fit. Only the soft limit is lowered, which lets the process raise it again. Going
    // past it sends SIGXFSZ, which ends the process by default; ignored, it leaves a failed write.
    small.rlim_cur = before.size() + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    client.NewDesignEvent("a long event name that does not fit");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(Read(EventFile()), before);
    EXPECT_TRUE(Logged("Analytics: could not append a design event", engine::LogLevel::Warning));
    client.NewDesignEvent("C");
    EXPECT_EQ(Read(EventFile()), before + Line("C"));
}

}  // namespace
