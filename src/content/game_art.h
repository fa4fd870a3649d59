#pragma once
// Every picture the game's own scenes use, by asset name. The art tool draws one asset per
// name listed by GameSpriteNames() (game_scenes.h); scenes take their pictures only from here.
#include <string>
#include <vector>

#include "platform/widgets/sprite.h"

namespace content {

// The pictures shared by the menus and the look scenes.
enum class Art {
    Dim,
    Dialog,
    Button,
    // A safe choice (close, keep, cancel, off): neutral.
    CloseButton,
    // A destructive choice (restore over the progress, reset, clear): the warning colour.
    WarningButton,
    CoinBar,
    CoinIcon,
    FreeCoins,
    LockBadge,
    VideoBadge,
    PriceBadge,
    ItemFrame,
    ItemFrameSelected,
    StripBackdrop,
    TabStrip,
    DressUpTab,
    MakeUpTab,
    TakeOff,
    ReadyPanel,
    BattleButton,
    FinishButton,
    StartButton,
    PlayerAvatar,
    OpponentUnknown,
    VersusBadge,
    RoundBanner,
    VoteBubble,
    JudgeBanner,
    LevelCompletePanel,
    HomeButton,
    NextButton,
    RateUsButton,
    MoreGamesButton,
    PrivacyButton,
    AdvertNotice,
    DailyGift,
    DailyTick,
    AlertDot,
    Confetti,
    Sparkle,
    LoadingBackground,
    LoadingBarFrame,
    LoadingBarFill,
    LoadingCharacterFill,
    MenuBackground,
    MenuTitle,
    MenuPlay,
    SelectionBackground,
    SelectionTitle,
    CardFrame,
    Count
};

engine::Sprite Pic(Art art);
std::vector<std::string> SharedArtNames();

// The store pictures of the seven cross-promotion games, slot 1 to 7.
engine::Sprite CrossPromotionPic(int slot);
inline constexpr int kOpponentPictures = 8;
// The opponents' profile pictures the search flicks through.
std::vector<engine::Sprite> OpponentPictures();

// Per look: "<look>/<part>", e.g. "casual/model_body".
engine::Sprite LookPic(const std::string& look, const std::string& part);
// Item i of a category, counted from 0 and named from 1: "lehnga/dress_03" is dress 2.
engine::Sprite ItemPic(const std::string& look, const std::string& stem, int index);
// Whether an item button shows the item's icon rather than its worn picture: every item but
// the backdrops, which are whole pictures already.
bool IconShown(const engine::Sprite& item);
// A category tab's normal and selected pictures, shared by the looks.
engine::Sprite TabPic(const std::string& stem, bool selected);

}  // namespace content
