/*
 * Start makes sure the progress is loaded, then Show fills each card's labels from the battle
 * record and from the count that `countItems` returns for the card's scene.
 */
#include "menus/look_card_progress.h"

#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/player_extras.h"

std::string LookCardProgress::ItemsText(ItemCount count) {
    return std::to_string(count.open) + " / " + std::to_string(count.all) + " items";
}

std::string LookCardProgress::BattlesText(int won, int played, int best) {
    // With no battles there is no score to show; otherwise 3 wins in 5 with a best of 40 reads
    // "Won 3 of 5, best 40".
    if (played == 0) return "No battles yet";
    return "Won " + std::to_string(won) + " of " + std::to_string(played) + ", best " + std::to_string(best);
}

void LookCardProgress::Start() {
    // The cards count what the progress holds, whichever screen starts first.
    GameManager& run = GameManager::Instance();
    // The flag is shared across the run, so the progress is loaded here only if it isn't yet
    // marked as loaded.
    if (!run.Initialized) {
        run.Initialized = true;
        NVO_SaveLoad::LoadProgress();
    }
    Show();
}

void LookCardProgress::Show() {
    const LookRecords& records = PlayerExtras::Shared().looks;
    for (const Card& card : cards) {
        const LookRecord record = records.Of(card.scene);
        if (card.cardBattles) card.cardBattles->text = BattlesText(record.won, record.played, record.bestScore);
        // An unset `countItems` would throw when called, so the label then keeps its text.
        if (card.cardItems && countItems) card.cardItems->text = ItemsText(countItems(card.scene));
    }
}
