#pragma once
// Every picture the framework's scenes use, by asset name ("framework/..."). The art tool
// draws one asset per name listed by FrameworkSpriteNames() (framework_scenes.h); the
// framework's scenes take their pictures only from here.
#include <string>
#include <vector>

#include "platform/widgets/sprite.h"

namespace content {

enum class FwArt {
    ConsentBackground,
    SplashBackground,
    MenuBackground,
    SelectionBackground,
    Dim,
    Window,
    Button,
    SmallButton,
    // A safe choice (close, cancel, no): neutral.
    CloseButton,
    CoinFrame,
    CoinIcon,
    BarBack,
    BarFill,
    Logo,
    CharacterFill,
    Title,
    ProfileFrame,
    StoreIcon,
    SettingsIcon,
    HelpIcon,
    RemoveAdsIcon,
    RateIcon,
    MoreIcon,
    ExitIcon,
    ToggleOn,
    ToggleOff,
    LeftHand,
    RightHand,
    NameField,
    ArrowLeft,
    ArrowRight,
    BackIcon,
    StatBack,
    HealthFill,
    DamageFill,
    RangeFill,
    PriceTag,
    LevelOpen,
    LevelLocked,
    Lock,
    EventsTab,
    LevelsTab,
    Target,
    PauseIcon,
    TimerFrame,
    HudFrame,
    OfferCoins,
    OfferRevive,
    OfferSkip,
    // A destructive choice (reset the progress, leave the game, restore over it): the warning colour.
    WarningButton,
    Count
};

inline constexpr int kFwAvatars = 4;
inline constexpr int kFwPlayers = 3;
inline constexpr int kFwLevels = 6;

engine::Sprite FwPic(FwArt art);
engine::Sprite AvatarPic(int index);
// A player as shown on the player selection and in a level.
engine::Sprite PlayerPic(int index);
// The body texture a player wears in a level.
engine::Texture PlayerSkin(int index);
engine::Sprite LevelBackground(int index);

// Every name above, each once.
std::vector<std::string> FrameworkArtNames();

}  // namespace content
