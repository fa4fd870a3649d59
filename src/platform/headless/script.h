#pragma once
// Scripted play: one command a line, '#' starts a comment.
//   tap PATH | drag PATH DX DY | click X Y | type PATH TEXT | wait SECONDS | frames N
//   dump FILE | screenshot FILE | hold PATH SECONDS | key NAME (Up, Down, Left, Right, Tab,
//   Shift+Tab, Enter, Space, Escape, Back: as the keyboard presses them)
// A PATH is '/'-separated object names matched as a suffix of an object's full path in any
// loaded scene; '*' inside a name matches any run of characters; the first match in scene
// order is taken.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct ScriptCommand {
    enum class Kind { Tap, Drag, Click, Type, Wait, Frames, Dump, Screenshot, Hold, Key, Hover };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string path;  // object path, or file for dump and screenshot
    std::string text;  // typed text
    glm::vec2 vector{0.0f};
    double seconds = 0.0;
    long frames = 0;
    int key = 0;  // the engine::NavKey of a key command
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;  // the good lines before the first bad one
    int errorLine = 0;                    // 0: every line is good
    std::string error;
};

ParsedScript ParseScript(std::string_view text);

// The first object, in scene order, whose full path ends with `pattern`.
GameObject* FindByPath(std::string_view pattern);
bool PathMatches(std::string_view fullPath, std::string_view pattern);

// What a back-end does for the script: run frames and take screenshots.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void RunFrames(long count) = 0;
    virtual int fps() const = 0;
    // False with a reason when no picture can be taken.
    virtual bool Screenshot(const std::string& file, std::string& error) = 0;
};

struct ScriptResult {
    bool ok = true;
    int line = 0;
    std::string error;
    int exitCode() const { return ok ? 0 : 2; }
};

// Runs the commands in order; stops at the first that fails, or at the parse error. The
// error is printable: control bytes from the script are escaped.
ScriptResult RunScript(const ParsedScript& script, ScriptHost& host);
// The text of a script file: a regular file, read without blocking. False with a printable
// reason otherwise (a folder, a FIFO, a missing file).
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);
// Runs one command; false with a reason when it cannot be done.
bool RunCommand(const ScriptCommand& command, ScriptHost& host, std::string& error);

}  // namespace engine
