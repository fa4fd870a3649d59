/*
 * Maps scene values to names by a switch without a default, so a compiler can warn of a missing
 * enumerator; a value such as 7 reaches the last line and gives "7".
 */
#include "framework/scenes.h"

std::string SceneName(Scenes scene) {
    switch (scene) {
        case Scenes::MySplashScreen: return "MySplashScreen";
        case Scenes::MyMainMenu: return "MyMainMenu";
        case Scenes::MyLevelSelection: return "MyLevelSelection";
        case Scenes::MyPlayerSelection: return "MyPlayerSelection";
        case Scenes::MyGamePlay: return "MyGamePlay";
    }
    return std::to_string(static_cast<std::int32_t>(scene));
}
