// The texts that only show in play (results, the checklist, notices, the wardrobe's messages,
// the judging explained): each recorded route of play, and a few more, are played with the
// state dumped after every step, and every label met must read in Hindi. What a player typed
// is left out: it shows as typed.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/string_table.h"
#include "game_run.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

// A typed name as a label may show it (a profile name is shown in capitals): its letters of
// the English alphabet, in small letters.
std::string Folded(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        if (std::isalpha(c) && c < 0x80) out += static_cast<char>(std::tolower(c));
    return out;
}

struct Route {
    std::string name, script, save;
    std::vector<std::string> args;
};

std::vector<Route> RecordedRoutes() {
    std::vector<Route> routes;
    for (const auto& entry : fs::directory_iterator(fs::path(DRESSUP_TEST_DATA) / "../e2e/golden")) {
        if (entry.path().extension() != ".txt") continue;
        Route r{entry.path().stem().string(), "", "", {}};
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("#! args", 0) == 0) {
                std::istringstream words(line.substr(7));
                for (std::string w; words >> w;) r.args.push_back(w);
            } else if (line.rfind("#! save", 0) == 0) {
                r.save = line.substr(7);
            } else if (line.rfind("#", 0) != 0) {
                r.script += line + "\n";
            }
        }
        routes.push_back(std::move(r));
    }
    // The judging explained, after a recorded battle's result.
    for (const Route& r : std::vector<Route>(routes))
        if (r.name == "battle_casual_best")
            routes.push_back({"why", r.script.substr(0, r.script.find("tap Play(MainMenu)")) + "tap whyBtn\nwait 1\n", r.save,
                              r.args});
    // The wardrobe's messages, the backups and the reading panel.
    routes.push_back({"wardrobe",
                      "wait 8\ntap LetsStartBtn\nwait 2\ntap TakePhoto\nwait 1\ntap OpenWardrobe\nwait 1\ntype outfitSlots0.nameField Gala\n"
                      "tap outfitSlots0.saveBtn\nwait 1\ntap outfitSlots0.wearBtn\nwait 1\ntap OpenWardrobe\nwait 1\n"
                      "tap outfitSlots0.clearBtn\nwait 1\ntap ConfirmClear\nwait 1\n",
                      "",
                      {"--scene", "CasualLook", "--seed", "1", "--ads", "nofill"}});
    routes.push_back({"settings", "wait 1\ntap ShowSettings\nwait 1\ntap ShowBackups\nwait 1\ntap HideBackups\nwait 1\n"
                                  "tap ShowReading\nwait 1\ntap ChooseLanguage(1)\nwait 1\n",
                      "", {"--seed", "1", "--ads", "nofill"}});
    return routes;
}

class TextsInPlayTest : public ::testing::TestWithParam<Route> {};

TEST_P(TextsInPlayTest, EveryTextMetReadsInHindi) {
    const Route& route = GetParam();
    e2e::GameRun run;
    run.folder = testsupport::MakeTempFolder("dressup-texts");
    run.extraArgs = route.args;
    if (!route.save.empty()) run.Save(engine::Json::parse(route.save));
    // A dump after every step; the route's own dumps go to the same folder.
    std::string script;
    std::set<std::string> typed;
    int step = 0;
    std::istringstream lines(route.script);
    for (std::string line; std::getline(lines, line);) {
        for (std::size_t at; (at = line.find("{out}")) != std::string::npos;) line.replace(at, 5, run.folder.string());
        script += line + "\n";
        std::istringstream words(line);
        std::string verb, path;
        words >> verb >> path;
        if (verb == "type") {
            std::string text;
            std::getline(words, text);
            typed.insert(Folded(text));
        }
        if (verb == "wait" || verb == "tap" || verb == "type" || verb == "hold" || verb == "key" || verb == "frames")
            script += "dump " + run.DumpPath("step" + std::to_string(step++)) + "\n";
    }
    run.Play(script);
    EXPECT_EQ(run.exitCode, 0) << route.name;
    std::set<std::string> missing;
    int texts = 0;
    for (int i = 0; i < step; ++i) {
        const engine::Json dump = run.Dump("step" + std::to_string(i));
        if (!dump.is_object()) continue;
        for (const auto& o : dump["objects"]) {
            if (!o.contains("text")) continue;
            const std::string text = o["text"].get<std::string>();
            ++texts;
            bool isTyped = false;
            for (const std::string& t : typed) isTyped = isTyped || Folded(text).find(t) != std::string::npos;
            if (!isTyped && !StringTable::Covers(text)) missing.insert(o["path"].get<std::string>() + ": \"" + text + "\"");
        }
    }
    fs::remove_all(run.folder);
    EXPECT_GT(texts, 0) << route.name << " showed nothing";
    for (const std::string& m : missing) ADD_FAILURE() << route.name << ": " << m << " has no Hindi";
}

INSTANTIATE_TEST_SUITE_P(Routes, TextsInPlayTest, ::testing::ValuesIn(RecordedRoutes()),
                         [](const auto& c) { return c.param.name; });

}  // namespace
