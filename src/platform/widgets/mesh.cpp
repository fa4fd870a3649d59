/*
 * Looks up a material's main texture by its property name, giving a default Texture when none is
 * set.
 */
#include "platform/widgets/mesh.h"

namespace engine {

Texture Material::mainTexture() const {
    auto it = textures.find("_MainTex");
    return it == textures.end() ? Texture{} : it->second;
}

}  // namespace engine
