/*
 * Lays out a sheet that sets two sides' round scores beside each other, and leaves pointers to its
 * widgets in look.battle. BuildWhySheet first measures the rounds with RoomOf, turns the height
 * left over into gaps, then places one block per round from the top down. BuildColumn runs twice
 * per block with the same RoundRoom, so both sides' tiles line up. Positions inside a block are
 * measured down from its top and so are negative. Rows are appended to battle.whyRows without
 * clearing it, so build the sheet once per look.
 */
#include "content/why_sheet_builder.h"

#include <algorithm>
#include <string>

#include "battle/judged_apart.h"
#include "battle/look_battle.h"
#include "content/content_builder.h"
#include "content/game_art.h"
#include "core/look_plan.h"

namespace content {

namespace {
// The panel nearly fills the canvas; its top holds the title and the two column heads, its
// foot the verdict, the line on what decides and Close, and the rounds share what is between.
constexpr float kPanelHeight = 1880.0f;
// Just below the column heads, which are centred at 804, are 56 high and so end at 776.
constexpr float kRoundsTop = 772.0f;
constexpr float kRoundsBottom = -612.0f;
// Each side's column: its centre, and its tiles four to a row.
constexpr float kColumn = 258.0f;
// Also the width of a tile's score label, so neighbouring scores meet without overlapping.
constexpr float kTilePitch = 118.0f;
constexpr float kTile = 104.0f;
constexpr float kIcon = 94.0f;
// The parts of a round's block, from its top down.
constexpr float kHeading = 62.0f;
// Filled exactly by 6 of space, the 104 tile and its score label, 40 high. A larger tile or score
// needs a larger row.
constexpr float kTileRow = 150.0f;
constexpr float kScoreLine = 56.0f;
constexpr float kVotesLine = 46.0f;
constexpr float kNoteLine = 52.0f;
// Between the tiles' scores and the notes, room for the scores at the largest text size.
constexpr float kNoteGap = 12.0f;
constexpr float kMostSpareGap = 70.0f;

const engine::Color kVotesColour{0.86f, 0.8f, 0.92f, 1.0f};
const engine::Color kNoteColour{1.0f, 0.78f, 0.88f, 1.0f};
const engine::Color kDividerColour{1.0f, 0.72f, 0.86f, 0.45f};

// What a round's block must hold in this look: tiles for the most items either side can be
// judged on in it, and a note line for each category the two sides are judged on apart.
struct RoundRoom {
    int tiles = 0;
    int notes = 0;

    // Rounds up: with four to a row, five tiles take (5 + 3) / 4 = 2 rows. A round without tiles
    // still keeps one.
    int TileRows() const { return std::max(1, (tiles + kTilesPerRow - 1) / kTilesPerRow); }
    // Must match what BuildColumn and the notes take up. Five tiles and one note need 62 + 300 +
    // 56 + 46 + 12 + 52 = 528.
    float Height() const {
        return kHeading + kTileRow * static_cast<float>(TileRows()) + kScoreLine + kVotesLine +
               (notes > 0 ? kNoteGap : 0.0f) + kNoteLine * static_cast<float>(notes);
    }
};

// The plan already sorts the player's categories by round; the opponent's are counted by the round
// set on each category. The larger count is kept, so one room fits both columns.
RoundRoom RoomOf(const LookDefinition& look, const LookPlan& plan, const std::vector<JudgedApart>& apart, JudgingRound round) {
    const auto r = static_cast<std::size_t>(round);
    const int player = static_cast<int>(plan.playerRounds[r].size());
    const int opponent = static_cast<int>(std::count_if(plan.opponentOrder.begin(), plan.opponentOrder.end(), [&](int c) {
        return look.categories[static_cast<std::size_t>(c)].opponentRound == round;
    }));
    const int notes = static_cast<int>(std::count_if(apart.begin(), apart.end(), [&](const JudgedApart& a) { return a.NotedIn() == round; }));
    return {std::max(player, opponent), notes};
}

engine::Text& SheetLabel(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, int fontSize,
                         engine::Color colour = {}, bool bold = false, const std::string& text = "") {
    engine::Text& label = Label(parent, name, at, size, text, fontSize);
    label.color = colour;
    label.bold = bold;
    return label;
}

// One side's column of a round: `side` is "player" or "opponent", `x` its centre.
void BuildColumn(engine::GameObject& block, const std::string& row, const std::string& side, float x, const RoundRoom& room,
                 WhySheetRow& entry) {
    const bool player = side == "player";
    // The side with fewer items gets spare tiles too, as room.tiles is the larger of the two
    // counts.
    for (int i = 0; i < room.TileRows() * kTilesPerRow && i < room.tiles; ++i) {
        // Centres four tiles on x, at offsets -177, -59, 59 and 177. The 1.5 is right only for
        // four to a row and must change with kTilesPerRow.
        const float tileX = x + kTilePitch * (static_cast<float>(i % kTilesPerRow) - 1.5f);
        // The first row's centre is at -62 - 56 - 46 - 52 - 6 = -222, and the second's 150 lower.
        const float tileY = -kHeading - kScoreLine - kVotesLine - kTileRow * static_cast<float>(i / kTilesPerRow) - kTile * 0.5f - 6.0f;
        const std::string n = std::to_string(i);
        engine::Image& frame = Picture(block, row + "." + side + "Frames" + n, {tileX, tileY}, {kTile, kTile}, Pic(Art::ItemFrame));
        engine::Image& icon = Picture(block, row + "." + side + "Icons" + n, {tileX, tileY}, {kIcon, kIcon}, engine::Sprite());
        engine::Text& score = SheetLabel(block, row + "." + side + "Scores" + n, {tileX, tileY - kTile * 0.5f - 20.0f},
                                         {kTilePitch, 40.0f}, 36, {}, true);
        // An unused tile must show nothing, so its parts start hidden. They are pushed together
        // below, so one index finds a tile's frame, icon and score.
        for (engine::GameObject* o : {&frame.gameObject(), &icon.gameObject(), &score.gameObject()}) o->SetActive(false);
        (player ? entry.playerFrames : entry.opponentFrames).push_back(&frame);
        (player ? entry.playerIcons : entry.opponentIcons).push_back(&icon);
        (player ? entry.playerScores : entry.opponentScores).push_back(&score);
    }
    const float scoreY = -kHeading - kScoreLine * 0.5f;
    (player ? entry.player : entry.opponent) =
        &SheetLabel(block, row + "." + (player ? "player" : "opponent"), {x + 20.0f, scoreY}, {400.0f, kScoreLine}, 42, {}, true);
    // The star spans x - 243 to x - 187, clear of the score label, which starts at x - 180.
    engine::Text& mark = SheetLabel(block, row + "." + side + "Mark", {x - 215.0f, scoreY}, {56.0f, kScoreLine}, 48, kWinnerGold,
                                    true, kWinnerStar);
    mark.gameObject().SetActive(false);
    (player ? entry.playerMark : entry.opponentMark) = &mark;
    (player ? entry.playerVotes : entry.opponentVotes) =
        &SheetLabel(block, row + "." + side + "Votes", {x, scoreY - (kScoreLine + kVotesLine) * 0.5f}, {440.0f, kVotesLine}, 36,
                    kVotesColour);
}
}  // namespace

void BuildWhySheet(engine::GameObject& root, LookSceneCore& look, std::function<void()> hide) {
    LookBattle& battle = look.battle;
    const LookDefinition& definition = look.Definition();
    const LookPlan& plan = LookPlan::Of(definition);
    const std::vector<JudgedApart> apart = CategoriesJudgedApart(definition, plan);

    engine::GameObject& sheet = Screen(root, "whySheet", Pic(Art::Dim)).gameObject();
    battle.whySheet = &sheet;
    Picture(sheet, "WhyPanel", {0.0f, 0.0f}, {1040.0f, kPanelHeight}, Pic(Art::Dialog));
    SheetLabel(sheet, "WhyTitle", {0.0f, 866.0f}, {900.0f, 72.0f}, 50, {}, true, "How the judges scored");
    SheetLabel(sheet, "WhyYou", {-kColumn, 804.0f}, {440.0f, 56.0f}, 44, {}, true, "You");
    SheetLabel(sheet, "WhyHer", {kColumn, 804.0f}, {440.0f, 56.0f}, 44, {}, true, "Her");

    // The rounds from the top, the room left over shared out between them.
    RoundRoom rooms[kJudgingRounds];
    float used = 0.0f;
    // The gap depends on the sum of the heights, so every round is measured before one is placed.
    // The assignment inside the sum also fills rooms for the loop below.
    for (int r = 0; r < kJudgingRounds; ++r) used += (rooms[r] = RoomOf(definition, plan, apart, static_cast<JudgingRound>(r))).Height();
    // The rounds have 1384 to share. If they need more, the lower limit stops a negative gap from
    // pulling the blocks over each other.
    const float gap = std::clamp((kRoundsTop - kRoundsBottom - used) / static_cast<float>(kJudgingRounds), 0.0f, kMostSpareGap);
    float top = kRoundsTop;
    for (int r = 0; r < kJudgingRounds; ++r) {
        const std::string name = "whyRows" + std::to_string(r);
        engine::GameObject& block = Group(sheet, name, {0.0f, top});
        WhySheetRow entry;
        entry.round = &SheetLabel(block, name + ".round", {0.0f, -kHeading * 0.5f}, {960.0f, kHeading}, 46, kWinnerGold, true);
        // Between the columns, under the round's name.
        const float columns = kScoreLine + kVotesLine + kTileRow * static_cast<float>(rooms[r].TileRows());
        // Runs from the foot of the heading to the foot of the tiles: 252 long and centred at -188
        // with one row of tiles.
        entry.divider = &Picture(block, name + ".divider", {0.0f, -kHeading - columns * 0.5f}, {6.0f, columns}, Pic(Art::ItemFrame));
        entry.divider->color = kDividerColour;
        entry.top = top;
        entry.dividerLength = columns;
        entry.tileRows = rooms[r].TileRows();
        entry.tileRowHeight = kTileRow;
        BuildColumn(block, name, "player", -kColumn, rooms[r], entry);
        BuildColumn(block, name, "opponent", kColumn, rooms[r], entry);
        for (int n = 0; n < rooms[r].notes; ++n) {
            // Measured up from the block's foot, with the first note highest: of two, the first is
            // centred 78 above the foot and the second 26.
            const float y = -rooms[r].Height() + kNoteLine * (static_cast<float>(rooms[r].notes - n) - 0.5f);
            engine::Text& note = SheetLabel(block, name + ".notes" + std::to_string(n), {0.0f, y}, {1000.0f, kNoteLine}, 36, kNoteColour);
            note.gameObject().SetActive(false);
            entry.notes.push_back(&note);
            // This is the middle of the note's line, the same y its label was given, not the
            // line's upper edge.
            entry.noteTops.push_back(y);
        }
        battle.whyRows.push_back(entry);
        top -= rooms[r].Height() + gap;
    }

    battle.whyTotals = &SheetLabel(sheet, "whyTotals", {0.0f, -682.0f}, {980.0f, 110.0f}, 72, {}, true);
    SheetLabel(sheet, "WhyDecides", {0.0f, -770.0f}, {980.0f, 56.0f}, 36, kVotesColour, false,
               "The summed scores decide; the votes only show");
    CaptionOffEnds(PressButton(sheet, "HideWhy", {0.0f, -862.0f}, {320.0f, 100.0f}, Pic(Art::CloseButton), std::move(hide), &look,
                               "Close"));
    sheet.SetActive(false);
}

}  // namespace content
