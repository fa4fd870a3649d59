#pragma once
// Vector steps shared by the small motion components, with the engine's rule for when two
// vectors count as equal.
#include <glm/glm.hpp>

// Equal within a distance of about 0.00001.
bool SameVector(const glm::vec3& a, const glm::vec3& b);

// `current` moved towards `target` by at most `maxDistance`; lands on the target when closer.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
