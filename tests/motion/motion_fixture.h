#pragma once
// A fresh engine, progress record and run-state record for each motion test, and a way to
// set a component up before the engine first enables it.
#include <gmock/gmock.h>
#include <glm/gtc/epsilon.hpp>

#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"

MATCHER_P(NearVec, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-3f)); }

class MotionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NVO_SaveLoad::ResetFilePath();
    }

    // Adds T to a hidden object, lets `setup` fill its settings, then shows the object, as a
    // scene built in the editor would wake it.
    template <class T, class Setup>
    T& Configured(engine::GameObject& object, Setup setup) {
        const bool wasActive = object.activeSelf();
        object.SetActive(false);
        T& component = object.template AddComponent<T>();
        setup(component);
        object.SetActive(wasActive);
        return component;
    }

    static engine::Tween* TweenOf(const engine::GameObject& object, engine::Tween::Kind kind) {
        for (engine::Tween* t : engine::Tween::On(object))
            if (t->kindValue() == kind) return t;
        return nullptr;
    }
};
