#pragma once
// A look's table made concrete for one controller: per category, references to its own
// scroller, items, pictures, layer, lock list and rank, so that the controller's operations
// read the look without knowing its class. Made once per controller, from the look's table
// (studio/look_scene.h).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/save_data.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"
#include "studio/item_info.h"
#include "studio/look_opponent.h"
#include "studio/look_table.h"
#include "studio/look_ui_elements.h"

struct CategoryBinding {
    engine::Ref<engine::GameObject>* scroller;
    ItemButtons* items;
    std::vector<engine::Sprite>* sprites;
    engine::Ref<engine::Image>* layer;
    // The category's lock list in the progress record, which a load may replace.
    std::function<LockList&()> locks;
    ViewPosition view;
    std::int32_t* rank;
    bool* readiness;
    bool takeOff;
    bool wornAtStart;
    bool backdrop;
    std::vector<engine::Ref<engine::Image>*> hidesOnPutOn;
    std::vector<engine::Ref<engine::Image>*> showsOnPutOn;
    // The list whose size ranks a put-on: the category's own or another's.
    ItemButtons* rankedAgainst;
    // The round that judges the player's choice here, and the rank it reads (none: not judged).
    std::optional<JudgingRound> round;
    std::int32_t* judgedRank;
};

struct OpponentBinding {
    std::int32_t* rank;
    ItemButtons* items;
    engine::Ref<engine::Image>* image;
    std::vector<engine::Sprite>* sprites;
    JudgingRound round;
};

struct LookBindings {
    LookUiElements* ui;
    LookOpponent* opponent;
    // Entry i is the category of value i.
    std::vector<CategoryBinding> categories;
    // In the opponent's dressing order.
    std::vector<OpponentBinding> opponentRows;
    std::vector<std::int32_t*> rankFields;
    std::array<std::vector<std::int32_t*>, kJudgingRounds> playerRounds;
    int makeUpCategory;
    bool showsDressScrollerAtStart;
    glm::vec3 opponentExit;
    // The backdrop's layer, which the judging stage repaints; none when the look has none.
    engine::Ref<engine::Image>* backdrop;
};

// The bindings of `look` to its table.
template <class Look>
LookBindings BindLook(Look& look, const LookTable<Look>& table) {
    LookBindings b{};
    auto& ui = look.uIElements;
    auto& opponent = look.oppElements;
    b.ui = &ui;
    b.opponent = &opponent;
    for (const auto& row : table.categories) {
        CategoryBinding c{};
        c.scroller = &(ui.*row.scroller.field);
        c.items = &(look.*row.items);
        c.sprites = &(look.*row.sprites);
        c.layer = &(ui.*row.modelImage.field);
        c.locks = [record = table.lockRecord, list = row.lockList]() -> LockList& {
            return (*(SaveData::Instance().*record)).*list;
        };
        c.view = row.view;
        c.rank = row.rank ? &(look.*row.rank) : nullptr;
        c.readiness = row.readiness ? &(look.*row.readiness) : nullptr;
        c.takeOff = row.takeOff;
        c.wornAtStart = row.wornAtStart;
        c.backdrop = row.backdrop;
        for (const auto layer : row.hidesOnPutOn) c.hidesOnPutOn.push_back(&(ui.*layer));
        for (const auto layer : row.showsOnPutOn) c.showsOnPutOn.push_back(&(ui.*layer));
        c.rankedAgainst = &(look.*(row.rankedAgainst ? row.rankedAgainst : row.items));
        c.round = row.round;
        c.judgedRank = row.Judged() ? &(look.*row.Judged()) : nullptr;
        if (row.backdrop) b.backdrop = c.layer;
        b.categories.push_back(std::move(c));
    }
    for (const auto& row : table.OpponentRows())
        b.opponentRows.push_back({&(look.*row.rank), &(look.*row.items), &(opponent.*row.image), &(look.*row.sprites), row.round});
    for (const auto field : table.RankFields()) b.rankFields.push_back(&(look.*field));
    const auto rounds = table.PlayerRounds();
    for (std::size_t r = 0; r < rounds.size(); ++r)
        for (const auto field : rounds[r]) b.playerRounds[r].push_back(&(look.*field));
    b.makeUpCategory = static_cast<int>(table.makeUpCategory);
    b.showsDressScrollerAtStart = table.showsDressScrollerAtStart;
    b.opponentExit = table.opponentExit;
    return b;
}
