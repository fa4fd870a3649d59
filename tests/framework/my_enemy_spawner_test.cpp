/*
 * Checks which copies MyEnemySpawner makes, in what order and where. Spawn takes counts for
 * robots, vehicles and animals in that order. Templates repeat in turn within a group, while a
 * single spawn point cursor is shared by robots and animals and is kept between calls. The tests
 * read the result from the root objects of the active scene, recognised by "(Clone)" in their
 * names.
 */
#include "framework/my_enemy_spawner.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"

namespace {

// The child "body" lets a test see that the template's build function ran, not just that an object
// got the name.
ObjectTemplate Enemy(const std::string& name) {
    return {name, [](engine::GameObject& o) { o.AddChild("body"); }};
}

class EnemySpawnerTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        spawner = &Object("Spawner").AddComponent<MyEnemySpawner>();
        for (int i = 0; i < 3; ++i) {
            auto& point = Object("point" + std::to_string(i));
            // Points stand at x 10, 20 and 30, so a copy found at x 0 was never moved to one.
            point.transform.localPosition = {10.0f * static_cast<float>(i + 1), 0.0f, 0.0f};
            point.transform.localEulerAngles = {0.0f, 0.0f, 30.0f * static_cast<float>(i)};
            spawner->spawnPoint.push_back(&point);
        }
    }
    // The names and x positions of the copies, in the order they were made.
    std::vector<std::pair<std::string, float>> copies() const {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& root : engine::Engine::Get().activeScene().roots())
            if (root->name.find("(Clone)") != std::string::npos) out.emplace_back(root->name, root->transform.position().x);
        return out;
    }

    MyEnemySpawner* spawner = nullptr;
};

using Copies = std::vector<std::pair<std::string, float>>;

// Three robots from two templates give Robot0, Robot1, Robot0 and use up the three points, which
// brings the cursor back to 0. The cars stay at x 0 and don't move the cursor, so the wolf takes x
// 10, the bear x 20, and the cursor ends at 2.
TEST_F(EnemySpawnerTest, TemplatesGoInTurnPerGroupWhileSpawnPointsCarryOn) {
    spawner->robots = {Enemy("Robot0"), Enemy("Robot1")};
    spawner->vehicles = {Enemy("Car")};
    spawner->animals = {Enemy("Wolf"), Enemy("Bear")};
    spawner->Spawn(3, 2, 2);
    const Copies expected = {{"Robot0(Clone)", 10.0f}, {"Robot1(Clone)", 20.0f}, {"Robot0(Clone)", 30.0f},
                             {"Car(Clone)", 0.0f},     {"Car(Clone)", 0.0f},     {"Wolf(Clone)", 10.0f},
                             {"Bear(Clone)", 20.0f}};
    EXPECT_EQ(copies(), expected);
    EXPECT_EQ(spawner->spawnIndex, 0);
    EXPECT_EQ(spawner->spawnPointIndex, 2);
    EXPECT_NE(engine::Engine::Get().activeScene().Find("Wolf(Clone)/body"), nullptr);
}

// The first call leaves the cursor at 2, so the second begins at x 30 and then wraps round to x
// 10.
TEST_F(EnemySpawnerTest, TheSpawnPointCursorCarriesOnFromCallToCall) {
    spawner->robots = {Enemy("Robot")};
    spawner->Spawn(2, 0, 0);
    spawner->Spawn(2, 0, 0);
    const Copies expected = {{"Robot(Clone)", 10.0f}, {"Robot(Clone)", 20.0f}, {"Robot(Clone)", 30.0f},
                             {"Robot(Clone)", 10.0f}};
    EXPECT_EQ(copies(), expected);
    EXPECT_FLOAT_EQ(engine::Engine::Get().activeScene().roots().back()->transform.eulerAngles().z, 0.0f);
}

// The null builder ends the robots after one copy, although four were asked for and "Never" could
// be built. The failed turn uses no spawn point: the wolf gets the second one, at x 20.
TEST_F(EnemySpawnerTest, AnAbsentTemplateStopsTheRestOfItsGroup) {
    spawner->robots = {Enemy("Robot"), ObjectTemplate{"Ghost", nullptr}, Enemy("Never")};
    spawner->animals = {Enemy("Wolf")};
    spawner->Spawn(4, 0, 1);
    const Copies expected = {{"Robot(Clone)", 10.0f}, {"Wolf(Clone)", 20.0f}};
    EXPECT_EQ(copies(), expected);
}

TEST_F(EnemySpawnerTest, AnAbsentSpawnPointLeavesTheCopiesWhereTheyWereMade) {
    spawner->robots = {Enemy("Robot")};
    engine::Destroy(spawner->spawnPoint[1].get());
    // The frame lets the destruction take effect, so the spawner finds the reference empty.
    Frames(1);
    spawner->Spawn(3, 0, 0);
    // The cursor stops at the missing point instead of skipping it, so the third copy doesn't
    // reach x 30 either.
    const Copies expected = {{"Robot(Clone)", 10.0f}, {"Robot(Clone)", 0.0f}, {"Robot(Clone)", 0.0f}};
    EXPECT_EQ(copies(), expected);
    EXPECT_EQ(spawner->spawnPointIndex, 1);
}

// Counts above zero with no templates must neither fail nor move the cursor.
TEST_F(EnemySpawnerTest, EmptyListsMakeNothing) {
    spawner->Spawn(2, 2, 2);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(spawner->spawnPointIndex, 0);
}

}  // namespace
