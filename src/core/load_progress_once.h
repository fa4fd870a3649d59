#pragma once
// The first screen of a run that needs the progress reads the save file; later ones, and
// later scenes, use the record in memory (the run's Initialized flag says it was read).
void LoadProgressOnce();
