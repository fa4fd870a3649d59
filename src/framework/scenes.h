#pragma once
// The framework's scenes. A framework controller loads the scene that bears the name of a
// value, so the build's scenes are named exactly like these.
#include <cstdint>
#include <string>

enum class Scenes : std::int32_t {
    MySplashScreen = 0,
    MyMainMenu = 1,
    MyLevelSelection = 2,
    MyPlayerSelection = 3,
    MyGamePlay = 4,
};

// The scene name of a value; a value outside the list reads as its number, which names no
// scene, so the load reports the bad name instead of loading something else.
std::string SceneName(Scenes scene);
