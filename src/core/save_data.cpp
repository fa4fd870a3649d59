#include "core/save_data.h"

#include <utility>

std::unique_ptr<SaveData> SaveData::instance;

SaveData& SaveData::Instance() {
    if (!instance) instance = std::make_unique<SaveData>();
    return *instance;
}

SaveData::SaveData(bool removeAds, std::int32_t levelsUnlocked, std::int32_t eventsUnlocked, std::int32_t coins,
                   bool sound, bool music, bool vibration, bool rightControls, std::shared_ptr<PlayerList> players,
                   std::shared_ptr<LehngaLook> lehngaLook, std::shared_ptr<ModernDecorativeElements> modernLook,
                   std::shared_ptr<CasualElements> casualLook, std::shared_ptr<SarheeDressUpElements> sarheeLook,
                   std::int32_t levels, std::int32_t userLostCount, std::shared_ptr<ModeList> modeProps)
    : RemoveAds(removeAds),
      LevelsUnlocked(levelsUnlocked),
      Levels(levels),
      UserLostCount(userLostCount),
      EventsUnlocked(eventsUnlocked),
      isSound(sound),
      isMusic(music),
      isVibration(vibration),
      isRightControls(rightControls),
      Coins(coins),
      Players(std::move(players)),
      lehngaLookeElements(std::move(lehngaLook)),
      ModerndecorativeElements(std::move(modernLook)),
      sarheeDressUpElements(std::move(sarheeLook)),
      casualElements(std::move(casualLook)),
      ModeProps(std::move(modeProps)) {}

void SaveData::ResetToCreationValues() { *this = SaveData(); }
