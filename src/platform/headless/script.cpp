/*
 * Plays text scripts against the running game as taps, drags, typing and keys. ParseScript turns
 * lines into ScriptCommand values through parseLine, and RunScript hands them in order to
 * RunCommand. Commands that name an object look it up with FindByPath at the moment they run, so
 * they see what earlier commands brought about. The waiting commands let game time pass through
 * the host's RunFrames. Failures travel up as a false result with a message in error.
 */
#include "platform/headless/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/widgets/button.h"
#include "platform/headless/dump.h"
#include "platform/engine/engine.h"
#include "platform/files/file_ops.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/widgets/input_field.h"
#include "platform/input/nav_keys.h"
#include "platform/files/printable_text.h"
#include "platform/widgets/scroll_view.h"

namespace engine {
namespace {
constexpr double kMaxWaitSeconds = 24 * 3600.0;
constexpr long kMaxFrames = 10'000'000;

// Splits at spaces and tabs. With a maxWords, the last allowed word is the whole remainder with
// its inner spaces: "type Name a b" at 3 gives "type", "Name" and "a b". 0 means no limit, since
// words.size() + 1 is never 0. The views point into line.
std::vector<std::string_view> splitWords(std::string_view line, std::size_t maxWords, std::string_view& rest) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (words.size() + 1 == maxWords) {
            rest = line.substr(i);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
            words.push_back(rest);
            return words;
        }
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

bool toDouble(std::string_view s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The whole word must be the number, so "5x" is refused; from_chars also reads "inf" and
    // "nan", which isfinite turns away.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A position or a distance is held as a float: a number beyond a float's range is refused
// rather than turned into infinity, which would leave an object nowhere.
bool toPoint(std::string_view x, std::string_view y, glm::vec2& out) {
    double a = 0, b = 0;
    if (!toDouble(x, a) || !toDouble(y, b)) return false;
    const glm::vec2 point{static_cast<float>(a), static_cast<float>(b)};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    out = point;
    return true;
}

// What is wrong with a position whose words read as numbers: "" when they do not, or when
// they fit; otherwise which number is beyond a float's range.
std::string pointRange(std::string_view x, std::string_view y) {
    for (std::string_view word : {x, y}) {
        double number = 0;
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, number);
        // There are two ways to be too large: 1e999 overflows the double itself, while 1e39 is a
        // fine double but no float.
        const bool beyond = ec == std::errc::result_out_of_range ||
                            (ec == std::errc() && std::isfinite(number) && !std::isfinite(static_cast<float>(number)));
        if (ptr == end && beyond)
            return "; " + std::string(word) + " is out of range (a position or distance is at most 3.4e38 either way)";
    }
    return {};
}

bool toLong(std::string_view s, long& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Fills cmd from one line already trimmed and stripped of its comment, and returns "" on success
// or else the message to show. On an error cmd may be half filled and must be dropped.
std::string parseLine(std::string_view line, ScriptCommand& cmd) {
    std::string_view rest;
    auto head = splitWords(line, 0, rest);
    if (head.empty()) return "empty";
    const std::string_view verb = head[0];
    using K = ScriptCommand::Kind;
    auto want = [&](std::size_t n, std::string_view usage) -> std::string {
        if (head.size() != n) return "expected: " + std::string(usage);
        return {};
    };
    if (verb == "tap") {
        cmd.kind = K::Tap;
        if (auto e = want(2, "tap PATH"); !e.empty()) return e;
        cmd.path = head[1];
    } else if (verb == "drag") {
        cmd.kind = K::Drag;
        if (head.size() != 4 || !toPoint(head[2], head[3], cmd.vector))
            return "expected: drag PATH DX DY" + (head.size() == 4 ? pointRange(head[2], head[3]) : std::string());
        cmd.path = head[1];
    } else if (verb == "click") {
        cmd.kind = K::Click;
        if (head.size() != 3 || !toPoint(head[1], head[2], cmd.vector))
            return "expected: click X Y" + (head.size() == 3 ? pointRange(head[1], head[2]) : std::string());
    } else if (verb == "type") {
        cmd.kind = K::Type;
        // Split again so that the text keeps its inner spaces. It may be left out: "type Name"
        // gives an empty text.
        auto words = splitWords(line, 3, rest);
        if (words.size() < 2) return "expected: type PATH TEXT";
        cmd.path = words[1];
        cmd.text = words.size() == 3 ? std::string(words[2]) : std::string();
    } else if (verb == "wait") {
        cmd.kind = K::Wait;
        if (head.size() != 2 || !toDouble(head[1], cmd.seconds) || cmd.seconds < 0 || cmd.seconds > kMaxWaitSeconds)
            return "expected: wait SECONDS (0 to 86400)";
    } else if (verb == "frames") {
        cmd.kind = K::Frames;
        if (head.size() != 2 || !toLong(head[1], cmd.frames) || cmd.frames < 0 || cmd.frames > kMaxFrames)
            return "expected: frames N (0 to 10000000)";
    } else if (verb == "dump" || verb == "screenshot") {
        cmd.kind = verb == "dump" ? K::Dump : K::Screenshot;
        // With a limit of 2 the file name takes the rest of the line, so it may hold spaces.
        auto words = splitWords(line, 2, rest);
        if (words.size() != 2) return "expected: " + std::string(verb) + " FILE";
        cmd.path = words[1];
    } else if (verb == "hold") {
        // A finger kept down on the object for SECONDS of game time, then lifted.
        cmd.kind = K::Hold;
        if (head.size() != 3 || !toDouble(head[2], cmd.seconds) || cmd.seconds < 0 || cmd.seconds > kMaxWaitSeconds)
            return "expected: hold PATH SECONDS (0 to 86400)";
        cmd.path = head[1];
    } else if (verb == "hover") {
        // The mouse brought to rest over the object, no button down.
        cmd.kind = K::Hover;
        if (auto e = want(2, "hover PATH"); !e.empty()) return e;
        cmd.path = head[1];
    } else if (verb == "key") {
        cmd.kind = K::Key;
        const auto key = head.size() == 2 ? NavKeyNamed(head[1]) : std::nullopt;
        if (!key) return std::string("expected: key NAME (") + kNavKeyNames + ")";
        cmd.key = static_cast<int>(*key);
    } else {
        return "unknown command '" + std::string(verb.substr(0, 40)) + "'";
    }
    return {};
}

// A '*' stands for a run of characters, possibly empty, and the whole name must match. For "Row12"
// against "R*2" the star first takes nothing; '2' then fails on 'o', 'w' and '1', each time giving
// the star one character more, and matches at the end.
bool wildcardMatch(std::string_view name, std::string_view pattern) {
    // Iterative match with backtracking to the last '*': linear in practice, never recursive.
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Only the last star needs retrying: whatever more an earlier one could take, this one
            // can take as well.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// An empty path gives one empty segment, and a trailing slash adds one at the end. The views point
// into path, which must outlive them.
std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

// Searches depth first, parents before children, for the first object whose path ends in pattern;
// hidden objects count too. chain holds the names from the root down to o and is restored on
// return. With chain "Canvas", "Menu", "Play" and pattern "Menu/Play", i = 0 compares chain[1].
// The size test comes first because a shorter chain would make that index wrap below zero.
GameObject* findIn(GameObject& o, std::vector<std::string_view>& chain, const std::vector<std::string_view>& pattern) {
    chain.push_back(o.name);
    bool match = chain.size() >= pattern.size();
    for (std::size_t i = 0; match && i < pattern.size(); ++i)
        match = wildcardMatch(chain[chain.size() - pattern.size() + i], pattern[i]);
    GameObject* found = match ? &o : nullptr;
    for (int i = 0; !found && i < o.childCount(); ++i) found = findIn(*o.GetChild(i), chain, pattern);
    chain.pop_back();
    return found;
}

// Gives the point at which pointer input is aimed: the middle of a widget's rectangle, or for
// other objects the position scaled by DepthFactor of its z.
glm::vec2 centreOf(const GameObject& o) {
    if (const auto* w = o.GetComponent<Widget>()) return RectOf(*w).centre;
    const glm::vec3 p = o.transform.position();
    return glm::vec2(p.x, p.y) * DepthFactor(p.z);
}

// Must run before centreOf, since scrolling may move the object. The refusals come first, so a
// hidden or covered object does not make a view scroll.
bool prepareTarget(GameObject& o, const std::string& path, std::string& error) {
    if (!o.activeInHierarchy()) {
        error = "'" + path + "' is hidden";
        return false;
    }
    // A finger cannot reach the game under a full-screen advert; neither can a script.
    if (const std::string cover = Engine::Get().Cover(); !cover.empty()) {
        error = "'" + path + "' is covered by " + cover;
        return false;
    }
    if (o.parent())
        if (auto* view = o.parent()->GetComponentInParent<ScrollView>()) view->ScrollIntoView(o);
    return true;
}

// Where a finger presses the object, as a player would: shown, scrolled into sight, and its
// button not covered by anything.
bool pressPoint(GameObject& o, const std::string& path, glm::vec2& at, std::string& error) {
    if (!prepareTarget(o, path, error)) return false;
    at = centreOf(o);
    if (Button* expected = o.GetComponentInParent<Button>()) {
        // Comparing buttons rather than objects lets a label inside a button be named, as both
        // lead to the same Button. An object for which no Button is found gets no such check.
        if (Input::ButtonAt(at) != expected) {
            Graphic* top = Input::Raycast(at);
            error = "'" + path + "' is covered" + (top ? " by " + top->gameObject().path() : std::string(" (nothing catches a press there)"));
            return false;
        }
    }
    return true;
}

bool tap(GameObject& o, const std::string& path, std::string& error) {
    glm::vec2 at;
    if (!pressPoint(o, path, at, error)) return false;
    Input::Tap(at);
    return true;
}

bool hold(GameObject& o, const ScriptCommand& cmd, ScriptHost& host, std::string& error) {
    glm::vec2 at;
    if (!pressPoint(o, cmd.path, at, error)) return false;
    Input::PointerDown(at);
    // Frames pass between press and lift, so the game sees the finger stay down. The lift uses the
    // saved point and not o, which the game may have destroyed meanwhile.
    host.RunFrames(std::lround(cmd.seconds * host.fps()));
    Input::PointerUp(at);
    return true;
}
}  // namespace

// Stops at the first bad line but keeps the commands before it. Line numbers start at 1 and count
// blank and comment lines, so an errorLine of 0 can stand for no error.
ParsedScript ParseScript(std::string_view text) {
    ParsedScript result;
    int lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // A '#' ends the line wherever it stands, also within the text of a type command.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        line = line.substr(first);
        ScriptCommand cmd;
        cmd.line = lineNo;
        if (std::string err = parseLine(line, cmd); !err.empty()) {
            result.errorLine = lineNo;
            result.error = err;
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

// Judges a written path by the rule findIn applies to live objects, segment by segment from the
// end: "Canvas/Menu/Play" matches "Menu/P*".
bool PathMatches(std::string_view fullPath, std::string_view pattern) {
    const auto full = segments(fullPath);
    const auto pat = segments(pattern);
    if (pat.size() > full.size()) return false;
    for (std::size_t i = 0; i < pat.size(); ++i)
        if (!wildcardMatch(full[full.size() - pat.size() + i], pat[i])) return false;
    return true;
}

// Goes through the loaded scenes and their roots in order and takes the first match, so a pattern
// that fits several objects gives just one of them. The result is nullptr when pattern is empty or
// nothing fits.
GameObject* FindByPath(std::string_view pattern) {
    if (pattern.empty()) return nullptr;
    const auto pat = segments(pattern);
    std::vector<std::string_view> chain;
    for (Scene* scene : Engine::Get().loadedScenes())
        for (std::size_t i = 0; i < scene->roots().size(); ++i)
            if (GameObject* found = findIn(*scene->roots()[i], chain, pat)) return found;
    return nullptr;
}

bool RunCommand(const ScriptCommand& cmd, ScriptHost& host, std::string& error) {
    using K = ScriptCommand::Kind;
    auto object = [&]() -> GameObject* {
        GameObject* o = FindByPath(cmd.path);
        if (!o) error = "no object matches '" + cmd.path + "'";
        return o;
    };
    switch (cmd.kind) {
        case K::Tap: {
            GameObject* o = object();
            return o && tap(*o, cmd.path, error);
        }
        case K::Drag: {
            GameObject* o = object();
            if (!o || !prepareTarget(*o, cmd.path, error)) return false;
            const glm::vec2 from = centreOf(*o);
            // Press, halfway point and lift are sent with no frame run between them. From (100,
            // 100) with DX 0 and DY 200 they fall at (100, 100), (100, 200) and (100, 300).
            Input::PointerDown(from);
            Input::PointerMove(from + cmd.vector * 0.5f);
            Input::PointerUp(from + cmd.vector);
            return true;
        }
        case K::Click: Input::Tap(cmd.vector); return true;
        case K::Type: {
            GameObject* o = object();
            if (!o || !prepareTarget(*o, cmd.path, error)) return false;
            InputField* field = o->GetComponent<InputField>();
            // A part inside the field, such as its label, may be named too: the search goes on
            // upwards from the parent.
            if (!field && o->parent()) field = o->parent()->GetComponentInParent<InputField>();
            if (!field) {
                error = "'" + cmd.path + "' is not an input field";
                return false;
            }
            InputField& f = *field;
            Engine::Guard(&f, "typing", [&] { f.Type(cmd.text); });
            return true;
        }
        // Rounded to whole frames: 0.5 s at 60 fps is 30 frames, while 0.005 s comes to 0.3 and
        // runs none.
        case K::Wait: host.RunFrames(std::lround(cmd.seconds * host.fps())); return true;
        case K::Frames: host.RunFrames(cmd.frames); return true;
        case K::Dump:
            if (auto r = Dump::WriteTo(cmd.path); !r) {
                error = "cannot write the dump to '" + cmd.path + "': " + r.reason;
                return false;
            }
            return true;
        case K::Screenshot: return host.Screenshot(cmd.path, error);
        case K::Hold: {
            GameObject* o = object();
            return o && hold(*o, cmd, host, error);
        }
        case K::Key: PressNavKey(static_cast<NavKey>(cmd.key)); return true;
        case K::Hover: {
            GameObject* o = object();
            glm::vec2 at;
            if (!o || !pressPoint(*o, cmd.path, at, error)) return false;
            Input::PointerHover(at);
            return true;
        }
    }
    return false;
}

// A script with a bad line still plays the commands before it, and the parse error is reported
// only once they have all succeeded. The first failing command ends the run with its own line
// number.
ScriptResult RunScript(const ParsedScript& script, ScriptHost& host) {
    // The messages quote the script's own words, which may hold anything.
    for (const auto& cmd : script.commands) {
        std::string error;
        if (!RunCommand(cmd, host, error)) return {false, cmd.line, PrintableText(error)};
    }
    if (script.errorLine) return {false, script.errorLine, PrintableText(script.error)};
    return {};
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
    if (FileResult read = FileOps::Current().ReadAll(path, text); !read) {
        error = "cannot read the script '" + PrintableText(path) + "': " + PrintableText(read.reason);
        return false;
    }
    return true;
}

}  // namespace engine
