#pragma once
// Makes enemies from three template lists (robots, vehicles, animals), taking templates in
// turn and placing robots and animals at the spawn points in turn. The template cursor
// starts again for each group; the spawn point cursor carries on from group to group and
// from call to call.
#include <cstdint>
#include <vector>

#include "framework/object_template.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class MyEnemySpawner : public engine::Behaviour {
public:
    MyEnemySpawner() { NoUpdateCalls(); }

    std::vector<ObjectTemplate> robots;
    std::vector<ObjectTemplate> vehicles;
    std::vector<ObjectTemplate> animals;
    // Each point's world position and rotation.
    std::vector<engine::Ref<engine::GameObject>> spawnPoint;
    std::int32_t spawnPointIndex = 0;
    std::int32_t spawnIndex = 0;

    void Spawn(std::int32_t totalRobots, std::int32_t totalVehicles, std::int32_t totalAnimals);

private:
    void SpawnGroup(const std::vector<ObjectTemplate>& templates, std::int32_t count, bool atSpawnPoints);
    // Once a cursor stands on an absent entry it stays there, and the rest of the group is skipped.
    engine::GameObject* CreateNext(const std::vector<ObjectTemplate>& templates);
    void PlaceAtNextPoint(engine::GameObject& enemy);
};
