#pragma once
// A look as data: its scene, controller, art, save record, card, opponent order and its
// categories as rows, each row carrying every fact about its category. Plain constants with
// no engine types, so that the save record, the backups, the scenes, the look selection and the
// sprite list all read the same definitions. The registry of every look is AllLooks()
// (core/all_looks.h), listed by the looks' data file src/core/looks/looks.json, which the art
// and test tools read too (tools/look_data.py) and the build checks against each definition.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Where the player's model stands while a category is open.
enum class ViewPosition { FullFigure, CloseUp };

// The three judging rounds, in the order they are judged.
enum class JudgingRound : int { DressUp = 0, MakeUp = 1, Jewellery = 2 };
inline constexpr int kJudgingRounds = 3;

// The dress-up tab holds the clothes, the make-up tab everything worn on the face, hands and
// as jewellery; the make-up tab opens on the bangles, so they lead its tabs.
enum class TabGroup { DressUp, MakeUp };

struct CategoryRow {
    // The name of the category's value in the look's SelectedItem enum.
    std::string_view value;
    // The art stem of its items and tab ("dress": "<art>/dress_01", "tabs/dress").
    std::string_view stem;
    int items = 0;
    TabGroup tab = TabGroup::DressUp;
    ViewPosition view = ViewPosition::FullFigure;
    // The names its parts go by: the strip's object, the item list and picture list as the
    // behaviour calls them, the model's layer object and the lock list's save key.
    std::string_view scroller, list, sprites, layer, saveKey;
    // The opponent's layer object; empty when she is never dressed in this category.
    std::string_view opponentLayer = {};
    // The round in which the opponent's item here is scored.
    JudgingRound opponentRound = JudgingRound::DressUp;
    // The rank a put-on sets; empty for a category that is not ranked (the backdrop). Rows
    // that name the same rank share it.
    std::string_view rank = {};
    // The round that judges the player's rank; none when her choice here is not judged.
    std::optional<JudgingRound> round = std::nullopt;
    // The rank the judging and the opponent read; empty means `rank`.
    std::string_view judgedRank = {};
    // The category whose strip length ranks a put-on; empty means the row's own.
    std::string_view rankedAgainst = {};
    // The readiness flag a put-on sets; empty for most categories.
    std::string_view readiness = {};
    bool takeOff = false;
    // The model wears the first item from the start: its layer shows, its rank starts at 1.
    bool wornAtStart = false;
    // The scene's backdrop, drawn behind the stage rather than on the model.
    bool backdrop = false;
    // Other layers (by object name) a put-on hides and shows.
    std::array<std::string_view, 2> hides = {};
    std::array<std::string_view, 2> shows = {};

    constexpr std::string_view JudgedRank() const { return judgedRank.empty() ? rank : judgedRank; }
};

// The look's card on the look selection.
struct LookCard {
    std::string_view title;
    std::string_view picture;
    bool locked = false;
    int price = 0;
};

// An opponent layer that no category dresses, placed all the same so that her record is whole.
struct SpareOpponentLayer {
    std::string_view layer;
    std::string_view stem;
};

struct LookDefinition {
    // The scene the card loads, and the controller's object and class name.
    std::string_view scene;
    std::string_view controller;
    // The folder of its art under assets/.
    std::string_view art;
    // The save key of its lock record, and that record's place among the looks' records in the
    // save file (the order the file has always had; a new look takes the next place).
    std::string_view saveRecord;
    int saveSlot = 0;
    LookCard card;
    // Entry i is the category of value i.
    std::span<const CategoryRow> categories;
    // The lock lists' keys in the order the save file holds them.
    std::span<const std::string_view> saveOrder;
    // The order in which the opponent is dressed, by category value; empty means category order.
    std::span<const std::string_view> opponentOrder = {};
    // The category the make-up tab opens.
    std::string_view makeUpCategory = "Bangels";
    // A look whose scene shows the dress strip itself leaves this off.
    bool showsDressScrollerAtStart = true;
    // Where a beaten opponent slides off the stage.
    std::array<float, 3> opponentExit = {1500.0f, -150.0f, 0.0f};
    std::span<const SpareOpponentLayer> spareOpponentLayers = {};

    constexpr int CategoryCount() const { return static_cast<int>(categories.size()); }
    // The index of the category whose value is named `value`, or -1.
    constexpr int IndexOf(std::string_view value) const {
        for (std::size_t i = 0; i < categories.size(); ++i)
            if (categories[i].value == value) return static_cast<int>(i);
        return -1;
    }
    // The index of the category whose layer is named `layer`, or -1.
    constexpr int IndexOfLayer(std::string_view layer) const {
        for (std::size_t i = 0; i < categories.size(); ++i)
            if (categories[i].layer == layer) return static_cast<int>(i);
        return -1;
    }
};

// The names of an enum's values, in order, read from the text of its list of values
// ("Dress = 0, Hair = 1, ..."): what LOOK_CATEGORIES checks a look's rows against.
template <std::size_t N>
constexpr std::array<std::string_view, N> EnumValueNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    std::size_t count = 0;
    std::size_t at = 0;
    auto isNamePart = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    while (at < list.size() && count < N) {
        while (at < list.size() && !isNamePart(list[at])) ++at;
        std::size_t end = at;
        while (end < list.size() && isNamePart(list[end])) ++end;
        names[count++] = list.substr(at, end - at);
        at = list.find(',', end);
        if (at == std::string_view::npos) break;
    }
    return names;
}

constexpr std::size_t CountEnumValues(std::string_view list) {
    std::size_t commas = 0;
    for (const char c : list) commas += c == ',' ? 1 : 0;
    return commas + 1;
}

// Whether the values named in `names` are the rows' values, in the rows' order.
template <std::size_t N>
constexpr bool ValuesMatchRows(const std::array<std::string_view, N>& names, std::span<const CategoryRow> rows) {
    if (rows.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] != rows[i].value) return false;
    return true;
}

// Declares a look's category enum and its value names in one list:
//   LOOK_CATEGORIES(CasualLookSelectedItem, Dress, Hair, ...)
// The look's class checks the names against its rows with a static_assert.
#define LOOK_CATEGORIES(Enum, ...)                                                                     \
    enum class Enum : std::int32_t { __VA_ARGS__ };                                                    \
    inline constexpr auto Enum##Names = EnumValueNames<CountEnumValues(#__VA_ARGS__)>(#__VA_ARGS__)
