#pragma once
// The four look scenes, under the names the look selection loads them by.
#include "content/look_content.h"
#include "platform/engine/scene.h"
#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"

namespace content {

const LookContent<CasualLook>& CasualLookContent();
const LookContent<SarheeDressUp>& SareeLookContent();
const LookContent<IndianLehngaLook>& LehngaLookContent();
const LookContent<MordranLook>& ModernLookContent();

void BuildCasualLook(engine::Scene& scene);
void BuildSareeLook(engine::Scene& scene);
void BuildLehngaLook(engine::Scene& scene);
void BuildModernLook(engine::Scene& scene);

}  // namespace content
