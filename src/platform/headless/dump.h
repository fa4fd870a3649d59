#pragma once
// The observable state of the game as one JSON object, for scripted play and end-to-end
// tests: scene, clocks, every object of every loaded scene, the records the game registers
// as sections, sounds played, addresses opened and the log.
#include <functional>
#include <string>

#include "platform/files/file_ops.h"
#include "platform/files/json.h"

namespace engine {

class Dump {
public:
    // Adds a named section after "objects" (the game adds "SaveData" and "GameManager").
    static void AddSection(const std::string& name, std::function<Json()> section);
    static Json Build();
    static FileResult WriteTo(const std::string& path);
};

}  // namespace engine
