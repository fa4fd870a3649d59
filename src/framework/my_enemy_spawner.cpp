/*
 * Fills a scene with copies of templates group by group: Spawn asks SpawnGroup for a number of
 * enemies, which draws them through CreateNext and, except for vehicles, moves them with
 * PlaceAtNextPoint. Both walk their lists with a member cursor that wraps at the end.
 */
#include "framework/my_enemy_spawner.h"

namespace {
template <class List>
bool Inside(const List& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Wraps at the end: in a list of three, 0 leads to 1 and 2 back to 0.
std::int32_t Advance(std::int32_t index, std::size_t size) {
    return static_cast<std::size_t>(index + 1) >= size ? 0 : index + 1;
}
}  // namespace

void MyEnemySpawner::Spawn(std::int32_t totalRobots, std::int32_t totalVehicles, std::int32_t totalAnimals) {
    SpawnGroup(robots, totalRobots, true);
    SpawnGroup(vehicles, totalVehicles, false);
    SpawnGroup(animals, totalAnimals, true);
}

void MyEnemySpawner::SpawnGroup(const std::vector<ObjectTemplate>& templates, std::int32_t count, bool atSpawnPoints) {
    for (std::int32_t n = 0; n < count; ++n) {
        engine::GameObject* enemy = CreateNext(templates);
        if (enemy && atSpawnPoints) PlaceAtNextPoint(*enemy);
    }
    // Reset here rather than at the start, so a spawnIndex set beforehand holds for the first
    // group spawned after it.
    spawnIndex = 0;
}

engine::GameObject* MyEnemySpawner::CreateNext(const std::vector<ObjectTemplate>& templates) {
    if (!Inside(templates, spawnIndex) || !templates[static_cast<std::size_t>(spawnIndex)]) return nullptr;
    engine::GameObject& enemy = templates[static_cast<std::size_t>(spawnIndex)].Instantiate(gameObject().scene());
    spawnIndex = Advance(spawnIndex, templates.size());
    return &enemy;
}

void MyEnemySpawner::PlaceAtNextPoint(engine::GameObject& enemy) {
    if (!Inside(spawnPoint, spawnPointIndex)) return;
    const auto& point = spawnPoint[static_cast<std::size_t>(spawnPointIndex)];
    if (!point) return;
    enemy.transform.SetPosition(point->transform.position());
    enemy.transform.SetEulerAngles(point->transform.eulerAngles());
    spawnPointIndex = Advance(spawnPointIndex, spawnPoint.size());
}
