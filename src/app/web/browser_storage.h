#pragma once
// The data folder in the browser's storage (IndexedDB through emscripten's IDBFS). The page
// loads it before the game starts (pre.js); from then on every durable save is copied to the
// storage once it is in place, one copy at a time, a save made during a copy being copied
// after it. Storage that is full or refused is reported on the page and in the game's log, and
// play goes on with the progress in memory.
namespace app {

struct BrowserStorage {
    static constexpr const char* kDataFolder = "/data";
    static void Install();
};

}  // namespace app
