/*
 * Turns adverts off in both the progress record and the ads manager, and retextures body materials
 * on a model's skinned and plain meshes.
 */
#include "ads/helper.h"

#include "ads/nvo_ads_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/mesh.h"

void Helper::RemoveAds() {
    // Set before SaveProgress, or the file would keep the old value.
    SaveData::Instance().RemoveAds = true;
    NVO_AdsManager::RemoveAdvertisements();
    NVO_SaveLoad::SaveProgress();
}

namespace {
void putOnBody(engine::Renderer& renderer, const engine::Texture& texture) {
    // A case-sensitive substring match: "Girl_Body2" gets the texture, "Girl_body" does not.
    for (auto& material : renderer.materials)
        if (material.name.find("_Body") != std::string::npos) material.SetTexture("_MainTex", texture);
}
}  // namespace

void Helper::SetTextures(engine::GameObject& refObject, engine::Texture refTextures) {
    for (auto* skinned : refObject.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) putOnBody(*skinned, refTextures);
    for (auto* plain : refObject.GetComponentsInChildren<engine::MeshRenderer>()) putOnBody(*plain, refTextures);
}
