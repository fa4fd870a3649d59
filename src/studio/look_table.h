#pragma once
// How one look binds its categories to its own fields. The generic look-scene controller
// reads nothing per look but this table: dressing, unlocking, the opponent's outfit and the
// judging all walk it. Each look defines one, in category-value order.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/save_data.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/ref.h"
#include "platform/sprite.h"
#include "studio/item_info.h"

// Where the player's model stands while a category is open.
enum class ViewPosition { FullFigure, CloseUp };

// The three judging rounds, in the order they are judged.
enum class JudgingRound : int { DressUp = 0, MakeUp = 1, Jewellery = 2 };
inline constexpr int kJudgingRounds = 3;

// Short names for the looks' tables.
namespace look_table_terms {
inline constexpr auto Full = ViewPosition::FullFigure;
inline constexpr auto Close = ViewPosition::CloseUp;
inline constexpr auto DressUpRound = JudgingRound::DressUp;
inline constexpr auto MakeUpRound = JudgingRound::MakeUp;
inline constexpr auto JewelleryRound = JudgingRound::Jewellery;
}  // namespace look_table_terms

// A category of a look, in the order of its value. Instantiated only where the look is
// complete (its table and the controller's bodies).
template <class Look>
struct LookCategory {
    using Ui = typename Look::UiElements;
    using Layer = engine::Ref<engine::Image> Ui::*;
    using ItemsField = ItemButtons Look::*;

    engine::Ref<engine::GameObject> Ui::* scroller;
    ItemsField items;
    std::vector<engine::Sprite> Look::* sprites;
    // The model's layer that shows what is worn of this category.
    Layer modelImage;
    LockList Look::LockRecord::* lockList;
    ViewPosition view;
    // Set by a put-on; none for a category that is not ranked (the background).
    std::int32_t Look::* rank = nullptr;
    // Set to true by a put-on; none for most categories.
    bool Look::* readiness = nullptr;
    bool takeOff = false;
    // Other layers a put-on switches (they must be present in the scene).
    std::vector<Layer> hidesOnPutOn;
    std::vector<Layer> showsOnPutOn;
    // The list whose size ranks a put-on; none means the category's own.
    ItemsField rankedAgainst = nullptr;
};

// A category the opponent is dressed in when the player wears it.
template <class Look>
struct OpponentCategory {
    std::int32_t Look::* rank;
    ItemButtons Look::* items;
    engine::Ref<engine::Image> Look::Opponent::* image;
    std::vector<engine::Sprite> Look::* sprites;
    JudgingRound round;
};

template <class Look>
struct LookTable {
    using RankField = std::int32_t Look::*;

    std::shared_ptr<typename Look::LockRecord> SaveData::* lockRecord;
    // Entry i is the category of value i.
    std::vector<LookCategory<Look>> categories;
    // The category the make-up tab opens (the bangles).
    int makeUpCategory;
    // A look whose scene shows the dress strip itself leaves this off.
    bool showsDressScrollerAtStart;
    // Every rank field of the look: -1 at start, apart from the dress, hair and lipstick.
    std::vector<RankField> rankFields;
    std::vector<OpponentCategory<Look>> opponent;
    // The player's rank fields summed in each round.
    std::array<std::vector<RankField>, kJudgingRounds> playerRounds;
    // Where a beaten opponent slides off the stage.
    glm::vec3 opponentExit;
};
