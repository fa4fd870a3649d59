#pragma once
// The game's own scenes on the menus' test engine: fresh records, an analytics client that
// keeps what it is sent and ad networks that never fill.
#include <functional>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "menus/menus_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/button.h"

namespace contenttest {

class GameContentTest : public menustest::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        engine::Engine::Get().SetBuildList(content::GameScenes());
    }

    // Loads a scene and runs its first frame, in which its controllers start.
    void Start(const std::string& scene) {
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(scene));
        Frames(1);
    }

    static void ForEachObject(const std::function<void(engine::GameObject&)>& visit) {
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
            visit(o);
            for (const auto& child : o.children()) walk(*child);
        };
        for (const auto& root : engine::Engine::Get().activeScene().roots()) walk(*root);
    }
    // A press of the named control, which must be on screen.
    static void Press(const std::string& name) {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->activeInHierarchy()) << name;
        o->GetComponent<engine::Button>()->Click();
    }
    static engine::GameObject* Find(const std::string& name) {
        engine::GameObject* found = nullptr;
        ForEachObject([&](engine::GameObject& o) {
            if (!found && o.name == name) found = &o;
        });
        return found;
    }
};

inline const std::vector<std::string>& GameSceneNames() {
    static const std::vector<std::string> names = {"MainMenu",         "LookSelection",    "CasualLook",
                                                   "IndianSahreeLook", "IndianLehngaLook", "MordranLook"};
    return names;
}

}  // namespace contenttest
