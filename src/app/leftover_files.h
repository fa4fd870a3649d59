#pragma once
// What writes cut short by a crash or a kill left in the folders the game writes (the data
// folder, its Pictures and Backups): removed at the start, once the data folder is this copy's
// alone. Only temp files of names the game itself writes there, matched exactly, go.
namespace app {

void RemoveLeftoverFiles();

}  // namespace app
