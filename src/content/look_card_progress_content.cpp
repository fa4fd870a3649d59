#include "content/look_card_progress_content.h"

#include <string>

#include "content/content_builder.h"
#include "content/game_art.h"
#include "content/look_art_layout.h"
#include "core/all_looks.h"
#include "core/save_data.h"
#include "menus/look_card_progress.h"

namespace content {
namespace {
// A look's items open now: its lock lists as the progress holds them, and where a list is
// shorter than the strip (a look not opened yet) each item as the strip offers it at first.
LookCardProgress::ItemCount CountItems(const std::string& scene) {
    LookCardProgress::ItemCount count;
    const LookDefinition* look = LookOfScene(scene);
    if (!look) return count;
    const LockRecord& locks = SaveData::Instance().Locks(*look);
    for (const CategoryRow& row : look->categories) {
        const LockList& list = locks.List(row.saveKey);
        for (int i = 0; i < row.items; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const bool locked = at < list.size() ? list[at] : OfferAt(i, row.items).isLocked;
            count.open += locked ? 0 : 1;
        }
        count.all += row.items;
    }
    return count;
}
}  // namespace

void BuildLookCardProgress(engine::GameObject& root, const std::vector<engine::Ref<ItemInfo>>& cards) {
    auto& progress = root.AddChild("LookCardProgress").AddComponent<LookCardProgress>();
    progress.countItems = CountItems;
    const auto looks = AllLooks();
    for (std::size_t i = 0; i < cards.size() && i < looks.size(); ++i) {
        if (!cards[i]) continue;
        engine::GameObject& card = cards[i]->gameObject();
        // Across the model's knees, on a band of its own, between the lock and the price: her
        // face and the look's garment stay in sight, and the figures read at a glance.
        engine::GameObject& band = Picture(card, "cardProgress" + std::to_string(i), kCardProgressAt, {440.0f, 112.0f},
                                           Pic(Art::Dim)).gameObject();
        LookCardProgress::Card entry;
        entry.scene = std::string(looks[i]->scene);
        entry.cardItems = &Label(band, "cardItems" + std::to_string(i), {0.0f, 27.0f}, {430.0f, 52.0f}, "", 40);
        entry.cardItems->bold = true;
        entry.cardBattles = &Label(band, "cardBattles" + std::to_string(i), {0.0f, -27.0f}, {430.0f, 48.0f}, "", 36);
        progress.cards.push_back(entry);
    }
}

}  // namespace content
