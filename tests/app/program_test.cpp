// The dressup program itself: screenshots from scripts and at exit (headless, no display),
// the picture list for the art tool, and the message when there is no display for a window.
#ifdef DRESSUP_HAS_SDL
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/game_runner.h"
#include "platform/files/data_folder_lock.h"
#include "content/build_list.h"
#include "core/reading_settings.h"
#include "core/string_table.h"
#include "support/engine_fixture.h"

// Starts the built program as a child process and judges it by its exit code, its captured output
// and the files it leaves. RunProgram does the starting, with an environment copied from environ,
// which POSIX leaves to the program to declare. VarietyOf then tells a drawn screenshot from a
// blank one without a reference picture. Two tests call the app's functions in this process
// instead, to look at the engine's log or to catch a message meant for a window. Files live under
// the fixture's dataDir, which some tests also hand to the program as its data folder.
extern char** environ;

namespace {

struct Outcome {
    // Stays -1 when the program could not be started, and is set to -1 when a signal ended it, so
    // a crash can't pass for an exit code.
    int code = -1;
    std::string out, err;
};

// Runs the program with `args` and the environment less the variables in `drop`, plus the
// "NAME=value" entries of `add`.
Outcome RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& drop = {},
                   const std::vector<std::string>& add = {}) {
    const auto folder = testsupport::MakeTempFolder("dressup-run");
    // Output goes to files and not pipes: the parent waits for the child before it reads, and a
    // child that filled a pipe would then wait for ever.
    const std::string outFile = (folder / "out").string(), errFile = (folder / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all = {DRESSUP_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, so they are taken only once that list is
    // complete; the same holds for env and envp below.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool dropped = false;
        // The "=" makes the whole name count: "DISPLAY" drops "DISPLAY=:0" but neither
        // "DISPLAY_X=1" nor "WAYLAND_DISPLAY=...", as the match must begin at the entry's start.
        for (const auto& d : drop) dropped = dropped || entry.rfind(d + "=", 0) == 0;
        // An added variable replaces the inherited one, so no name appears twice. Each entry of
        // `add` needs its "=": without one the prefix would be empty and match the whole
        // environment.
        for (const auto& a : add) dropped = dropped || entry.rfind(a.substr(0, a.find('=') + 1), 0) == 0;
        if (!dropped) env.push_back(entry);
    }
    env.insert(env.end(), add.begin(), add.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    Outcome run;
    pid_t pid = 0;
    if (posix_spawn(&pid, DRESSUP_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::stringstream out, err;
    out << std::ifstream(outFile).rdbuf();
    err << std::ifstream(errFile).rdbuf();
    run.out = out.str();
    run.err = err.str();
    std::filesystem::remove_all(folder);
    return run;
}

// How many different colours a picture has, and the largest share one colour takes.
struct Variety {
    std::size_t colours = 0;
    // The defaults describe the worst picture, so a file that is missing or can't be loaded fails
    // both the colour and the share check.
    double largestShare = 1.0;
};
Variety VarietyOf(const std::string& png) {
    Variety v;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return v;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::map<Uint32, long> counts;
    // Every second pixel of every second row is enough for a judgement, a quarter of the picture:
    // 540 x 960 samples for 1080 x 1920. The pitch is in bytes, hence the division by 4.
    for (int y = 0; y < s->h; y += 2)
        for (int x = 0; x < s->w; x += 2) ++counts[static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]];
    long largest = 0, total = 0;
    for (const auto& [colour, n] : counts) {
        largest = std::max(largest, n);
        total += n;
    }
    v.colours = counts.size();
    // A picture with no pixels counts as one colour throughout, which also avoids dividing by
    // zero.
    v.largestShare = total ? static_cast<double>(largest) / static_cast<double>(total) : 1.0;
    SDL_FreeSurface(s);
    return v;
}

class ProgramTest : public testsupport::EngineTest {
protected:
    std::string File(const std::string& name) { return (dataDir / name).string(); }
    // Each call overwrites the same play.txt in dataDir, so a test has one script at a time, and
    // the file is part of what a listing of dataDir shows.
    std::string Script(const std::string& text) {
        const std::string path = File("play.txt");
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(ProgramTest, ScriptAndExitScreenshotsOfTheMainMenuAreDrawnHeadless) {
    const std::string script = Script("frames 10\nscreenshot " + File("menu.png") + "\n");
    // The display variables are dropped so that the run can't lean on the desktop of whoever
    // starts the tests.
    const Outcome run = RunProgram({"--headless", "--data-dir", File("save"), "--seed", "1", "--script", script,
                                "--screenshot-on-exit", File("exit.png")},
                               {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* shot : {"menu.png", "exit.png"}) {
        const Variety v = VarietyOf(File(shot));
        EXPECT_GT(v.colours, 200u) << shot << " looks blank";
        EXPECT_LT(v.largestShare, 0.5) << shot << " is mostly one colour";
    }
}

TEST_F(ProgramTest, AnOffscreenScreenshotOfALookSceneShowsItsArtNotPlaceholders) {
    auto& eng = engine::Engine::Get();
    eng.SetBuildList(content::BuildList());
    ASSERT_TRUE(eng.LoadSceneNow("IndianLehngaLook"));
    Frames(3);
    std::string error;
    ASSERT_TRUE(app::OffscreenScreenshot(File("look.png"), error)) << error;
    const Variety v = VarietyOf(File("look.png"));
    EXPECT_GT(v.colours, 200u);
    // The colour count alone would not notice one absent picture among many, so the log is asked
    // too.
    EXPECT_FALSE(Logged("No picture", engine::LogLevel::Warning)) << "a picture of the scene is missing";
}

TEST_F(ProgramTest, ListSpritesPrintsEveryPictureNameOnceAndExits) {
    const Outcome run = RunProgram({"--list-sprites"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::set<std::string> names;
    std::istringstream lines(run.out);
    // Counts lines while the set keeps distinct names: the lines a, b, a would give 3 against 2.
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) names.insert(line);
    EXPECT_EQ(names.size(), count) << "a name is listed twice";
    for (const char* expected : {"menu/background", "lehnga/model_body", "lehnga/dress_01", "tabs/hair"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

TEST_F(ProgramTest, WithoutADisplayTheWindowSaysSoAndPointsToTheHeadlessOptions) {
    const Outcome run = RunProgram({"--data-dir", File("save")}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

TEST_F(ProgramTest, ADisplayThatDoesNotAnswerIsToldAsNoDisplayNotRunUnseen) {
    struct Case {
        std::vector<std::string> drop, add;
        const char* told;
    };
    // Each case removes the other display variable and any chosen driver, leaving one address to
    // try. The bracket at the end of the second text pins where the name stops.
    const Case cases[] = {
        {{"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, {"DISPLAY=:97"}, "no display server answers at DISPLAY=:97"},
        {{"DISPLAY", "SDL_VIDEODRIVER"}, {"WAYLAND_DISPLAY=wayland-97"}, "no display server answers at WAYLAND_DISPLAY=wayland-97)"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram({"--data-dir", File("save")}, c.drop, c.add);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    }
}

TEST_F(ProgramTest, AFontThatCannotBeUsedIsToldAsItIsWithoutTheHintAboutADisplay) {
    // Opening a pipe that nobody writes to blocks, and /dev/zero never ends, so the program has to
    // look at the kind of file before it reads; otherwise this test would hang and not fail.
    ASSERT_EQ(::mkfifo(File("fifo.ttf").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {File("missing.ttf"), "DRESSUP_FONT does not exist: " + File("missing.ttf")},
        {"/dev/zero", "DRESSUP_FONT is not a regular file: /dev/zero"},
        {File("fifo.ttf"), "DRESSUP_FONT is not a regular file: " + File("fifo.ttf")},
        {"/", "DRESSUP_FONT is not a regular file: /"},
    };
    for (const auto& [font, told] : cases) {
        // The offscreen driver needs no display server, so what stops the run is the font.
        const Outcome run = RunProgram({"--data-dir", File("save")}, {}, {"SDL_VIDEODRIVER=offscreen", "DRESSUP_FONT=" + font});
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Without a display"), std::string::npos) << run.err;
    }
}

TEST_F(ProgramTest, AScriptThatIsNotAFileStopsTheRunWithAWord) {
    const Outcome run = RunProgram({"--headless", "--data-dir", File("save"), "--script", dataDir.string()});
    // A script that can't be read ends with 2, like the bad --ads value below, while a missing
    // display, an unusable font or a taken data folder ends with 1.
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("cannot read the script '" + dataDir.string() + "'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
}

TEST_F(ProgramTest, AScreenshotReplacesALinkInItsPlaceInsteadOfWritingThroughIt) {
    const std::string outside = File("outside.txt");
    std::ofstream(outside) << "theirs";
    std::filesystem::create_symlink(outside, File("shot.png"));
    const Outcome run = RunProgram({"--headless", "--data-dir", File("save"), "--script", Script("screenshot " + File("shot.png") + "\n")});
    ASSERT_EQ(run.code, 0) << run.err;
    std::stringstream kept;
    kept << std::ifstream(outside).rdbuf();
    EXPECT_EQ(kept.str(), "theirs");
    // symlink_status looks at the entry itself; a check that followed links would also pass if the
    // link were still there, since its target is a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File("shot.png"))));
    EXPECT_GT(VarietyOf(File("shot.png")).colours, 200u);
}

TEST_F(ProgramTest, ControlBytesOfAnArgumentAreShownEscaped) {
    // The argument holds a real escape byte, which with "[2J" would clear a terminal. The message
    // must spell it as the four characters \x1b, and no raw one may appear anywhere in stderr.
    const Outcome run = RunProgram({"--ads", "fill\x1b[2J"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("not 'fill\\x1b[2J'"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

namespace {
// Compares names, not contents: it shows entries that were added, removed or renamed, but not a
// file rewritten in place.
std::set<std::string> EntriesUnder(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) names.insert(e.path().string());
    return names;
}
}  // namespace

// Two copies on one data folder would save over each other: the second one says so and
// stops before it reads or writes anything there.
TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndWritesNothing) {
    engine::DataFolderLock first;
    std::string reason;
    ASSERT_TRUE(first.Take(dataDir.string(), reason)) << reason;
    // Written before the listing is taken, or play.txt itself would count as a change.
    const std::string script = Script("frames 30\n");
    const auto before = EntriesUnder(dataDir);
    const auto run = RunProgram({"--headless", "--data-dir", dataDir.string(), "--script", script});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("another copy of the game is already playing with the data folder " + dataDir.string()),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("has changed nothing"), std::string::npos) << run.err;
    EXPECT_EQ(EntriesUnder(dataDir), before);
}

// A player who double-clicks the game twice has no terminal: outside --headless the second
// copy also says it in a window, in the device's language; headless it says it only on stderr.
TEST_F(ProgramTest, ASecondCopyInAWindowSaysSoInAMessageAndHeadlessOnlyOnStderr) {
    engine::DataFolderLock first;
    std::string reason;
    ASSERT_TRUE(first.Take(dataDir.string(), reason)) << reason;
    const auto before = EntriesUnder(dataDir);
    for (const bool headless : {false, true}) {
        app::Options options;
        options.headless = headless;
        options.dataDir = dataDir.string();
        std::vector<std::string> told;
        EXPECT_FALSE(app::TakeDataFolder(options, [&](const std::string& text) { told.push_back(text); }));
        if (headless) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        const std::string english =
            "The game is already open in another window.\nClose that one first: this copy stops here and has changed "
            "nothing.";
        // The text must be in the string table, so that rewording it in the program alone is
        // noticed here.
        EXPECT_TRUE(StringTable::Covers(english));
        const std::string read = StringTable::Translate(english, ReadingSettings::deviceLanguage());
        // When the translation equals the English, the text is shown once; otherwise the
        // translation comes first, then an empty line and the English.
        EXPECT_EQ(told[0], read == english ? english : read + "\n\n" + english);
    }
    EXPECT_EQ(EntriesUnder(dataDir), before);
}

// A save larger than the file-size limit fails as a full disk does: the game goes on.
TEST_F(ProgramTest, AFileSizeLimitFailsTheSaveAndPlayGoesOn) {
    const std::string script = Script("frames 30\n");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, as a process without privileges could not raise the hard one
    // again. The child inherits it, and so does this process, which is why the script is written
    // earlier and the old limit returns right after the run.
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto run = RunProgram({"--headless", "--data-dir", dataDir.string(), "--script", script});
    ::setrlimit(RLIMIT_FSIZE, &old);
    // A write past the limit raises SIGXFSZ, which by default kills the process and would give -1
    // here; 0 shows that the program lived through it.
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("Progress not saved to " + (dataDir / "SavedGame.json").string()), std::string::npos) << run.err;
    // The failed save must not leave a cut-off file under the real name, where the next start
    // would look for it.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "SavedGame.json"));
}

// What writes cut short left in any folder the game writes goes at the next start; only the
// game's own names do.
TEST_F(ProgramTest, LeftoversOfTheGamesOwnWritesAreRemovedAtTheStart) {
    std::filesystem::create_directories(dataDir / "Pictures");
    std::filesystem::create_directories(dataDir / "Backups");
    // Names from all three folders, each a file name of the game followed by ".tmp-" and six
    // letters or digits.
    const std::vector<std::string> ours = {
        "SavedGame.json.tmp-AbC123", "prefs.json.tmp-x1y2z3", "Outfits.json.tmp-q1w2e3",
        "SavedGame.json.broken-2.tmp-zzzzzz", "Outfit-MordranLook-2.png.tmp-q1w2e3",
        "Pictures/MordranLook-20261223-211530.png.tmp-abc123", "Pictures/CasualLook-20261223-211530-7.png.tmp-abc123",
        "Backups/SavedGame-2026-12-01.json.tmp-abc123"};
    // Each of these misses the pattern in one way: a base name that is not the game's, an extra
    // ".mine", an ending of three characters instead of six, or more text after the ending.
    const std::vector<std::string> theirs = {"notes.txt.tmp-abcdef", "SavedGame.json.mine.tmp-abcdef",
                                             "SavedGame.json.tmp-abc", "Pictures/holiday.png.tmp-abc123",
                                             "Backups/my-notes.tmp-2026.txt"};
    for (const auto& name : ours) std::ofstream(dataDir / name) << "left";
    for (const auto& name : theirs) std::ofstream(dataDir / name) << "kept";
    const auto run = RunProgram({"--headless", "--data-dir", dataDir.string(), "--script", Script("frames 2\n")});
    EXPECT_EQ(run.code, 0) << run.err;
    for (const auto& name : ours) EXPECT_FALSE(std::filesystem::exists(dataDir / name)) << name;
    for (const auto& name : theirs) EXPECT_TRUE(std::filesystem::exists(dataDir / name)) << name;
}

}  // namespace
#endif
