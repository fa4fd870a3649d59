/*
 * Each frame finds the item button under the mouse and puts a tag with the item's name above it,
 * or hides the tag when there is nothing to name.
 */
#include "studio/item_tooltip.h"

#include <string>

#include "core/item_details.h"
#include "platform/input/input.h"
#include "studio/item_info.h"

void ItemTooltip::Update() {
    if (!tooltip) return;
    const auto hover = engine::Input::hoverPoint();
    engine::Graphic* under = hover ? engine::Input::Raycast(*hover) : nullptr;
    // The ray may hit a graphic nested in the button, so the item is looked for among its parents.
    ItemInfo* item = under ? under->gameObject().GetComponentInParent<ItemInfo>() : nullptr;
    const std::string name = item && item->itemIcon ? std::string(ItemDetails::NameOf(item->itemIcon->sprite.name)) : std::string();
    // A missing item also leaves the name empty, so the first test guards the access in the
    // second.
    if (name.empty() || !item->itemBtn) {
        if (tooltip->activeSelf()) tooltip->SetActive(false);
        return;
    }
    const engine::CanvasRect button = engine::RectOf(*item->itemIcon);
    // An icon centred at y 100 with half height 50 and a lift of 60 puts the tag at 210.
    tooltip->transform.localPosition = {button.centre.x, button.centre.y + button.half.y + lift, 0.0f};
    if (tooltipText) tooltipText->text = name;
    if (!tooltip->activeSelf()) tooltip->SetActive(true);
}

// Update stops running once this is disabled, so the tag would otherwise stay on screen.
void ItemTooltip::OnDisable() {
    if (tooltip) tooltip->SetActive(false);
}
