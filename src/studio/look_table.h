#pragma once
// How one look binds its categories to its own fields: one row per category, in category-value
// order, holding everything about it (its scroller, items, pictures, model layer, lock list,
// view, rank, judging round, the opponent's picture and the flags the builder reads too). The
// rank fields and the opponent's dressing rows are derived from the rows. The controller
// turns the table into runtime bindings once (studio/look_scene.h) and reads nothing else per
// look.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/save_data.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/widgets/sprite.h"
#include "studio/item_info.h"

// Where the player's model stands while a category is open.
enum class ViewPosition { FullFigure, CloseUp };

// The three judging rounds, in the order they are judged.
enum class JudgingRound : int { DressUp = 0, MakeUp = 1, Jewellery = 2 };
inline constexpr int kJudgingRounds = 3;

// A field of a look's record together with the name of the scene object it refers to: the
// builder names the object, and tests find it, by this one spelling. Written LOOK_FIELD(Ui,
// dressScroller).
template <class Record, class T>
struct NamedField {
    T Record::* field = nullptr;
    const char* name = nullptr;
    explicit operator bool() const { return field != nullptr; }
};
#define LOOK_FIELD(Record, member) \
    { &Record::member, #member }

// Short names for the looks' tables.
namespace look_table_terms {
inline constexpr auto Full = ViewPosition::FullFigure;
inline constexpr auto Close = ViewPosition::CloseUp;
inline constexpr auto DressUpRound = JudgingRound::DressUp;
inline constexpr auto MakeUpRound = JudgingRound::MakeUp;
inline constexpr auto JewelleryRound = JudgingRound::Jewellery;
}  // namespace look_table_terms

// What the opponent wears of a category: her layer, and the round in which it is scored for
// her (which need not be the round that judges the player's).
template <class Look>
struct OpponentPicture {
    NamedField<typename Look::Opponent, engine::Ref<engine::Image>> image = {};
    JudgingRound round = JudgingRound::DressUp;
};

// A category of a look. Instantiated only where the look is complete.
template <class Look>
struct LookCategory {
    using Ui = typename Look::UiElements;
    using Layer = engine::Ref<engine::Image> Ui::*;
    using ItemsField = ItemButtons Look::*;
    using RankField = std::int32_t Look::*;

    NamedField<Ui, engine::Ref<engine::GameObject>> scroller;
    ItemsField items;
    std::vector<engine::Sprite> Look::* sprites;
    // The model's layer that shows what is worn of this category (for the backdrop: the stage's).
    NamedField<Ui, engine::Ref<engine::Image>> modelImage;
    LockList Look::LockRecord::* lockList;
    ViewPosition view;
    // Set by a put-on; none for a category that is not ranked (the backdrop).
    RankField rank = nullptr;
    // The round that judges the player's rank; none when her choice here is not judged.
    std::optional<JudgingRound> round;
    // None when the opponent is never dressed in this category.
    OpponentPicture<Look> opponent;
    // Set to true by a put-on; none for most categories.
    bool Look::* readiness = nullptr;
    bool takeOff = false;
    // The model wears the first item from the start: its layer shows, its rank starts at 1.
    bool wornAtStart = false;
    // The scene's backdrop, drawn behind the stage rather than on the model.
    bool backdrop = false;
    // Other layers a put-on switches (they must be present in the scene).
    std::vector<Layer> hidesOnPutOn;
    std::vector<Layer> showsOnPutOn;
    // The list whose size ranks a put-on; none means the category's own.
    ItemsField rankedAgainst = nullptr;
    // The rank the judging and the opponent read; none means `rank`.
    RankField judgedRank = nullptr;

    RankField Judged() const { return judgedRank ? judgedRank : rank; }
};

// A category the opponent is dressed in when the player wears it (derived from the rows).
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
    using Category = typename Look::SelectedItem;

    std::shared_ptr<typename Look::LockRecord> SaveData::* lockRecord;
    // Entry i is the category of value i.
    std::vector<LookCategory<Look>> categories;
    // The category the make-up tab opens (the bangles).
    Category makeUpCategory;
    // A look whose scene shows the dress strip itself leaves this off.
    bool showsDressScrollerAtStart;
    // The order in which the opponent is dressed (each category she wears draws its item in
    // turn); empty means category order.
    std::vector<Category> opponentOrder;
    // Where a beaten opponent slides off the stage.
    glm::vec3 opponentExit = {1500.0f, -150.0f, 0.0f};

    // Every rank field of the look, each once: -1 at start, apart from those worn at start.
    std::vector<RankField> RankFields() const {
        std::vector<RankField> fields;
        auto add = [&fields](RankField f) {
            if (f && std::find(fields.begin(), fields.end(), f) == fields.end()) fields.push_back(f);
        };
        for (const auto& c : categories) {
            add(c.rank);
            add(c.judgedRank);
        }
        return fields;
    }

    // The player's rank fields summed in each round.
    std::array<std::vector<RankField>, kJudgingRounds> PlayerRounds() const {
        std::array<std::vector<RankField>, kJudgingRounds> rounds;
        for (const auto& c : categories) {
            if (!c.round) continue;
            auto& fields = rounds[static_cast<std::size_t>(*c.round)];
            if (std::find(fields.begin(), fields.end(), c.Judged()) == fields.end()) fields.push_back(c.Judged());
        }
        return rounds;
    }

    // The opponent's rows, in her dressing order.
    std::vector<OpponentCategory<Look>> OpponentRows() const {
        std::vector<int> order;
        for (const Category c : opponentOrder) order.push_back(static_cast<int>(c));
        if (order.empty())
            for (int c = 0; c < static_cast<int>(categories.size()); ++c) order.push_back(c);
        std::vector<OpponentCategory<Look>> rows;
        for (const int c : order) {
            const auto& row = categories[static_cast<std::size_t>(c)];
            if (row.opponent.image) rows.push_back({row.Judged(), row.items, row.opponent.image.field, row.sprites, row.opponent.round});
        }
        return rows;
    }
};
