#pragma once
// Cameras and 3D models: meshes with named materials, each material with named textures.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/sprite.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera() { NoUpdateCalls(); }
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    float orthographicSize = 960.0f;
};

struct Material {
    std::string name;
    std::map<std::string, Texture> textures;
    Texture mainTexture() const;
    void SetTexture(const std::string& property, const Texture& texture) { textures[property] = texture; }
};

class Renderer : public Behaviour {
public:
    Renderer() { NoUpdateCalls(); }
    std::string mesh;
    std::vector<Material> materials;
};

class MeshRenderer : public Renderer {};
// A mesh deformed by a skeleton; for the game only its materials matter.
class SkinnedMeshRenderer : public Renderer {};

}  // namespace engine
