#pragma once
// The scene references of a look's dressing screen that every look has; each look's own
// record (IndianLehngaUiElements, ...) adds its category scrollers and model layers.
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

struct LookUiElements {
    // Optional: the notice shown for two seconds before a paced interstitial.
    engine::Ref<engine::GameObject> AdPenl;
    // The whole item area; hidden when the look is finished.
    engine::Ref<engine::GameObject> aLLScrollers;
    engine::Ref<engine::GameObject> MakeUpScrolleers;
    engine::Ref<engine::GameObject> DressUpScroller;
    engine::Ref<engine::GameObject> ItemsScroller;
    // Optional: the take-off control; the scene's own wiring shows it.
    engine::Ref<engine::GameObject> unEquip;
    // Optional: the ready control, shown once the outfit is complete.
    engine::Ref<engine::GameObject> sheIsReady;
    // Optional: "not enough coins".
    engine::Ref<engine::GameObject> notEnoughPanel;
    // Required: "no advert available".
    engine::Ref<engine::GameObject> videoNotAvalible;
    engine::Ref<engine::GameObject> CoinSlot;
    engine::Ref<engine::GameObject> VideoSlot;
    engine::Ref<engine::GameObject> LevelComplete;
    // Optional: the level-complete panel's line that tells how the look ended.
    engine::Ref<engine::Text> ResultText;
    // The two tab buttons; their clicks are wired in the scene.
    engine::Ref<engine::GameObject> MakeUpBtn;
    engine::Ref<engine::GameObject> DressUpBtn;
};
