/*
 * Keeps two lists in step by position: playerProps, which the screen draws from, and the saved
 * Players list, which holds what was bought. Start merges them first and only then draws, since
 * the lock state on screen comes from that merge. The arrows and ScrollSelect move playerCounter,
 * the index into both lists, and redraw through GetPlayerInfo. A purchase changes both lists at
 * that index and saves, and PlayLevel hands the index to the run state before the next scene
 * loads.
 */
#include "framework/nvo_player_selection.h"

#include "ads/nvo_ads_manager.h"
#include "core/coin_balance.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/vibration.h"
#include "framework/async_scene_load.h"
#include "framework/framework_support.h"
#include "platform/engine/engine.h"

using framework::PlaySound;
using framework::SetShown;

namespace {
// A stat of 100 fills the whole bar, so 45 gives 0.45.
float StatFill(std::int32_t stat) { return static_cast<float>(stat) / 100.0f; }

std::size_t Index(std::int32_t index) { return static_cast<std::size_t>(index); }
}  // namespace

void NVO_PlayerSelection::Start() {
    framework::ResumeTimeAndAudio();
    CoinBalance::LoadOnce();
    // playerCounter is 0 by default, and the first player has nobody to the left.
    SetShown(uIElements.leftBtn, false);
    // Has to run before GetPlayerInfo, which would otherwise draw the scene's lock flags and stats
    // instead of the saved ones.
    SetInitialValues();
    PlayerSelectionSettings();
    CoinBalance::Follow(uIElements.totalCoins, this, framework::CoinsText);
    GetPlayerInfo();
    const SaveData& save = SaveData::Instance();
    // A record without a profile name leaves the label empty.
    uIElements.profileName->text = save.ProfileName.value_or("");
    uIElements.profileImg->sprite = playerAvatars.at(Index(save.SelectedAvatar));
    NVO_AdsManager::ShowInterstitial(SequenceID, engine::SceneManager::GetActiveScene().name());
    framework::ReportEvent("player_selection_started", "started");
}

// Entries are matched by position, not by name. With three saved and five configured players,
// entries 0 to 2 are kept or refreshed and 3 and 4 are appended. Reordering the configured players
// would therefore hand one player's purchase to another.
void NVO_PlayerSelection::SetInitialValues() {
    PlayerList& saved = *SaveData::Instance().Players;
    tempProps = saved;
    const std::size_t configured = playerProps.size();
    for (std::size_t i = 0; i < configured; ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // The reference sees the list grow as AddNewData appends to it, so the new entry always
        // lands at position i.
        if (i >= saved.size()) AddNewData(index);
        else if (playerProps[i].updateNow) UpdateData(index);
    }
    // The saved values win, so a player bought once stays bought whatever the scene says.
    for (std::size_t i = 0; i < configured; ++i) {
        PlayerProperties& player = playerProps[i];
        const PlayerProps& entry = saved[i];
        // Only these five values come from the save. The price and the unlock kind are not copied,
        // so they stay as the scene configures them.
        player.playerName = entry.playerName.value_or("");
        player.playerRange = entry.playerRange;
        player.playerHealth = entry.playerHealth;
        player.playerDamage = entry.playerDamage;
        player.isLocked = entry.isLocked;
    }
    NVO_SaveLoad::SaveProgress();
}

// The lock flag is left out on purpose of the merge: refreshing a player's name and stats must not
// lock again one that was bought.
void NVO_PlayerSelection::UpdateData(std::int32_t arrayIndex) {
    const PlayerProperties& player = playerProps.at(Index(arrayIndex));
    PlayerProps& entry = SaveData::Instance().Players->at(Index(arrayIndex));
    entry.playerName = player.playerName;
    entry.playerRange = player.playerRange;
    entry.playerHealth = player.playerHealth;
    entry.playerDamage = player.playerDamage;
}

// Takes the configured lock flag as well, since a new player has no purchase to keep. The entry
// goes to the end of the list, so arrayIndex must equal the list's present size.
void NVO_PlayerSelection::AddNewData(std::int32_t arrayIndex) {
    const PlayerProperties& player = playerProps.at(Index(arrayIndex));
    PlayerProps entry;
    entry.playerName = player.playerName;
    entry.playerRange = player.playerRange;
    entry.playerHealth = player.playerHealth;
    entry.playerDamage = player.playerDamage;
    entry.isLocked = player.isLocked;
    SaveData::Instance().Players->push_back(std::move(entry));
}

void NVO_PlayerSelection::PlayerSelectionSettings() {
    framework::ApplySoundSettings(soundProps.bgMusic, {&soundProps.defaultBtnSFX, &soundProps.nextBtnSFX, &soundProps.backBtnSFX,
                                                       &soundProps.selectionBtnSFX, &soundProps.purchasingSFX});
}

PlayerProperties& NVO_PlayerSelection::shownPlayer() { return playerProps.at(Index(playerCounter)); }

void NVO_PlayerSelection::GetPlayerInfo() {
    // Each player shown writes the balance as the screen opens with it ("000" for none).
    uIElements.totalCoins->text = framework::CoinsText(CoinBalance::Coins());
    ShowPlayer();
}

void NVO_PlayerSelection::ShowPlayer() {
    // Every other player is hidden, not just the previous one, because ScrollSelect can jump from
    // any position to any other.
    for (std::size_t i = 0; i < playerProps.size(); ++i)
        if (static_cast<std::int64_t>(i) != playerCounter) SetShown(playerProps[i].playerObject, false);
    PlayerProperties& player = shownPlayer();
    ShowStats(player);
    SetShown(player.playerObject, true);
    // Buy and next exclude each other, so the next button is not offered while a locked player is
    // on show.
    if (player.isLocked) {
        ShowPrice(player);
        uIElements.buyBtn->gameObject().SetActive(true);
        uIElements.nextBtn->gameObject().SetActive(false);
    } else {
        uIElements.buyingCoinSlot->gameObject().SetActive(false);
        uIElements.buyBtn->gameObject().SetActive(false);
        uIElements.nextBtn->gameObject().SetActive(true);
    }
}

void NVO_PlayerSelection::ShowStats(const PlayerProperties& player) {
    playerStats.healthFill->SetFillAmount(StatFill(player.playerHealth));
    playerStats.damageFill->SetFillAmount(StatFill(player.playerDamage));
    playerStats.rangeFill->SetFillAmount(StatFill(player.playerRange));
}

void NVO_PlayerSelection::ShowPrice(const PlayerProperties& player) {
    engine::GameObject& slot = uIElements.buyingCoinSlot->gameObject();
    // A player that cannot be bought leaves the tag as the scene has it.
    if (player.unlockType == UnlockType::withCoins) slot.SetActive(true);
    // The price is written whatever the unlock kind; only showing the tag depends on it.
    framework::ChildLabel(slot).text = std::to_string(player.unlockCoins);
}

void NVO_PlayerSelection::RightSeletionBtn() {
    PlaySound(soundProps.selectionBtnSFX);
    // With three players last is 2, so presses go from 0 to 1 to 2 and the right arrow then
    // disappears. With no players last is -1 and the counter does not move.
    const auto last = static_cast<std::int32_t>(playerProps.size()) - 1;
    if (playerCounter < last) {
        // After a step to the right there is always a player on the left, so that arrow comes
        // back.
        SetShown(uIElements.leftBtn, true);
        playerCounter += 1;
        GetPlayerInfo();
    }
    if (playerCounter == last) SetShown(uIElements.rightBtn, false);
    GameManager::Instance().selectedPlayer = playerCounter;
}

void NVO_PlayerSelection::LeftSelectionBtn() {
    PlaySound(soundProps.selectionBtnSFX);
    // At 0 the counter stays put, so it cannot go negative; any step left brings the right arrow
    // back, as there is then a player on that side.
    if (playerCounter >= 1) {
        SetShown(uIElements.rightBtn, true);
        playerCounter -= 1;
        GetPlayerInfo();
    }
    if (playerCounter == 0) SetShown(uIElements.leftBtn, false);
    GameManager::Instance().selectedPlayer = playerCounter;
}

// The index must lie within playerProps. One outside it throws in GetPlayerInfo, after the run
// state and the counter have already taken it.
void NVO_PlayerSelection::ScrollSelect(std::int32_t selectIndex) {
    GameManager::Instance().selectedPlayer = selectIndex;
    playerCounter = selectIndex;
    PlaySound(soundProps.selectionBtnSFX);
    GetPlayerInfo();
}

// Only opens the popup with the price; coins are spent in BuyWithCoins.
void NVO_PlayerSelection::BuyBtn() {
    PlaySound(soundProps.defaultBtnSFX);
    uIElements.requiredCoins->text = std::to_string(shownPlayer().unlockCoins);
    SetShown(uIElements.buyingPopup, true);
}

void NVO_PlayerSelection::BuyWithCoins() {
    PlaySound(soundProps.defaultBtnSFX);
    PlayerProperties& player = shownPlayer();
    SaveData& save = SaveData::Instance();
    // Spend is both the test and the payment. When it refuses, the popup stays open with the
    // message and the player stays locked.
    if (!CoinBalance::Spend(player.unlockCoins)) {
        uIElements.notEnoughCoins->SetEnabled(true);
        return;
    }
    // SetInitialValues has made the saved list at least as long as playerProps, so the shown
    // player has an entry here.
    PlayerProps& entry = save.Players->at(Index(playerCounter));
    PlaySound(soundProps.purchasingSFX);
    SetShown(uIElements.buyingPopup, false);
    Vibrate(Buzz::Purchase);
    // Both flags are needed: the entry is what gets saved, and the player's own flag is what
    // ShowPlayer reads below.
    entry.isLocked = false;
    player.isLocked = false;
    NVO_SaveLoad::SaveProgress();
    // The balance label has followed the payment; the bought player shows as owned.
    ShowPlayer();
}

void NVO_PlayerSelection::CancelPopup() {
    PlaySound(soundProps.defaultBtnSFX);
    // Cleared here so that the message from a refused purchase is gone when the popup opens again.
    uIElements.notEnoughCoins->SetEnabled(false);
    SetShown(uIElements.buyingPopup, false);
}

void NVO_PlayerSelection::PlayLevel() {
    GameManager& run = GameManager::Instance();
    run.SessionStatus = 1;
    // Written again here, so the run state has the player on show even if no arrow was pressed.
    // The same index also picks the texture.
    run.selectedPlayer = playerCounter;
    run.selectedTexture = playerCounter;
    SetShown(uIElements.loadingPanel, true);
    StartRoutine(LoadNextScene());
    framework::ReportEvent("player_selection_to_level_selection", "completed");
}

engine::Routine NVO_PlayerSelection::LoadNextScene() {
    PlaySound(soundProps.nextBtnSFX);
    // Named, not temporaries: GCC 12 destroys a temporary of a co_await twice when the
    // scene load ends the sequence while it waits there.
    const framework::LoadProgressView view{uIElements.loadProgressText, uIElements.loadingFillBar};
    const std::string scene = SceneName(NextScene);
    co_await framework::LoadSceneWithProgress(scene, view);
}

// Loads the previous scene directly, without the loading panel and progress routine that PlayLevel
// uses.
void NVO_PlayerSelection::BackBtn() {
    PlaySound(soundProps.backBtnSFX);
    engine::SceneManager::LoadScene(SceneName(PreviousScene));
    framework::ReportEvent("player_selection_to_main_menu", "completed");
}

void NVO_PlayerSelection::ShowAds(std::int32_t id, const std::string& SceneName) {
    NVO_AdsManager::ShowInterstitial(id, SceneName);
}
