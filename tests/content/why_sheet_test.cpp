// The "Why?" sheet after a battle in a full outfit, in each of the four looks: each side's
// column lists what that side was judged on in each round, the categories the two sides are
// judged on in different rounds are named in a note, and the marks and the verdict agree
// with the scores.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "full_outfit_battle.h"
#include "game_content_fixture.h"

namespace {

using Stems = std::set<std::string>;

struct SheetCase {
    const char* scene;
    // Per round ("DressUp", "MakeUp", "Jewellery"): the player's categories, the opponent's,
    // and those judged apart: in this round for one side and in a later one (or none) for the
    // other, said once, where the first of the two rounds is.
    Stems player[kJudgingRounds];
    Stems opponent[kJudgingRounds];
    Stems apart[kJudgingRounds];
};

// Written from the rule book of each look's judging, not from the code: the player's hair
// counts with her make-up, the opponent's with her clothes; the casual bouquet the other way
// round; the modern look judges the opponent's blush only, and the modern top and shorts
// count as the dress.
const SheetCase kCases[] = {
    {"CasualLook",
     {{"dress", "shoes", "bouquet"}, {"eyeshades", "lipstick", "hair"}, {"bangles", "glasses", "necklace", "earrings"}},
     {{"dress", "hair", "shoes"}, {"bouquet", "eyeshades", "lipstick"}, {"bangles", "glasses", "earrings", "necklace"}},
     {{"hair", "bouquet"}, {}, {}}},
    {"IndianSahreeLook",
     {{"dress", "shoes"}, {"eyebrow", "eyeshades", "lipstick", "mehndi", "hair"},
      {"bangles", "mathapatti", "jhumka", "necklace", "nosering", "earrings"}},
     {{"dress", "hair", "shoes"}, {"eyebrow", "eyeshades", "lipstick", "mehndi"},
      {"bangles", "mathapatti", "earrings", "necklace", "nosering", "jhumka"}},
     {{"hair"}, {}, {}}},
    {"IndianLehngaLook",
     {{"dress", "shoes", "mala"}, {"dupatta", "eyeshades", "lipstick", "mehndi", "hair"},
      {"bangles", "mathapatti", "jhumka", "necklace", "nosering", "earrings", "mangalsutra", "bindi"}},
     {{"dress", "hair", "shoes", "mala"}, {"dupatta", "eyeshades", "lipstick", "mehndi"},
      {"bangles", "mathapatti", "earrings", "necklace", "nosering", "jhumka", "mangalsutra", "bindi"}},
     {{"hair"}, {}, {}}},
    {"MordranLook",
     {{"dress", "shoes"}, {"eyeshades", "lipstick", "hair"}, {"bangles", "necklace", "earrings"}},
     {{"dress", "hair", "shoes"}, {"eyeshades", "lipstick"}, {"bangles", "earrings", "necklace", "blush"}},
     {{"hair"}, {}, {"blush"}}},
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.scene; }

class WhySheetTest : public contenttest::GameContentTest, public ::testing::WithParamInterface<SheetCase> {};

Stems CategoriesOf(const std::vector<JudgedItem>& items) {
    Stems stems;
    for (const JudgedItem& item : items) stems.insert(item.category);
    return stems;
}

// The tiles a column shows: one per item, with the item's picture and score.
void ExpectTiles(const std::vector<engine::Ref<engine::Image>>& icons, const std::vector<engine::Ref<engine::Text>>& scores,
                 const std::vector<JudgedItem>& items) {
    ASSERT_GE(icons.size(), items.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool used = i < items.size();
        EXPECT_EQ(icons[i]->gameObject().activeSelf(), used) << i;
        EXPECT_EQ(scores[i]->gameObject().activeSelf(), used) << i;
        if (!used) continue;
        EXPECT_EQ(icons[i]->sprite, items[i].icon) << items[i].category;
        EXPECT_TRUE(icons[i]->showsIcon) << items[i].category << " is drawn whole, not as its icon";
        EXPECT_EQ(scores[i]->text, std::to_string(items[i].score)) << items[i].category;
    }
}

TEST_P(WhySheetTest, ListsEachSidesCategoriesPerRoundAndNamesTheOnesJudgedApart) {
    const SheetCase& c = GetParam();
    Start(c.scene);
    LookSceneCore* look = contenttest::PlayFullOutfitBattle();
    ASSERT_NE(look, nullptr);
    LookBattle& battle = look->battle;
    ASSERT_TRUE(look->uIElements.LevelComplete->activeSelf());
    Press("whyBtn");
    ASSERT_TRUE(battle.whySheet->activeInHierarchy());
    for (int r = 0; r < kJudgingRounds; ++r) {
        const JudgedRound& round = battle.judgingSheet.rounds[static_cast<std::size_t>(r)];
        const WhySheetRow& row = battle.whyRows[static_cast<std::size_t>(r)];
        SCOPED_TRACE(round.name);
        EXPECT_EQ(row.round->text, round.name);
        EXPECT_EQ(CategoriesOf(round.player), c.player[r]);
        EXPECT_EQ(CategoriesOf(round.opponent), c.opponent[r]);
        ExpectTiles(row.playerIcons, row.playerScores, round.player);
        ExpectTiles(row.opponentIcons, row.opponentScores, round.opponent);
        // The notes: one line for each category judged apart, naming it; none where the two
        // columns are judged on the same things.
        Stems named;
        for (const engine::Ref<engine::Text>& note : row.notes) {
            if (!note->gameObject().activeSelf()) continue;
            const std::string& line = note->text;
            const auto stem = std::find_if(c.apart[r].begin(), c.apart[r].end(),
                                           [&](const std::string& s) { return line.find(" " + s + " ") != std::string::npos; });
            ASSERT_NE(stem, c.apart[r].end()) << "a note on nothing judged apart: " << line;
            named.insert(*stem);
        }
        EXPECT_EQ(named, c.apart[r]);
        // Each side's score against the best it could have had, and the mark on the higher.
        EXPECT_EQ(row.player->text, "Score " + std::to_string(round.playerScore) + " of " + std::to_string(10 * c.player[r].size()));
        EXPECT_EQ(row.opponent->text, "Score " + std::to_string(round.opponentScore) + " of " + std::to_string(round.roundTotal));
        EXPECT_EQ(row.playerMark->gameObject().activeSelf(), round.playerScore > round.opponentScore);
        EXPECT_EQ(row.opponentMark->gameObject().activeSelf(), round.opponentScore > round.playerScore);
        EXPECT_NE(row.playerVotes->text.find(std::to_string(round.playerVotes) + " vote"), std::string::npos);
        EXPECT_NE(row.opponentVotes->text.find(std::to_string(round.opponentVotes) + " vote"), std::string::npos);
    }
}

// The sheet closes up the tile rows a battle leaves empty: the rounds stay in order, each
// clear of the next and of the verdict, and opening the sheet again lays it out the same.
TEST_P(WhySheetTest, ClosesUpTheRoundsTheSameWayEachTimeItOpens) {
    Start(GetParam().scene);
    LookSceneCore* look = contenttest::PlayFullOutfitBattle();
    ASSERT_NE(look, nullptr);
    LookBattle& battle = look->battle;
    const auto layout = [&battle] {
        std::vector<float> ys;
        for (const WhySheetRow& row : battle.whyRows) {
            ys.push_back(row.round->gameObject().parent()->transform.localPosition.y);
            ys.push_back(row.divider->size.y);
            for (const auto& note : row.notes) ys.push_back(note->transform().localPosition.y);
        }
        return ys;
    };
    Press("whyBtn");
    const std::vector<float> first = layout();
    Press("HideWhy");
    Press("whyBtn");
    EXPECT_EQ(layout(), first);
    // Each round's lowest part (its last note, else the foot of its divider) above the next
    // round's top, and the last above the verdict.
    float above = battle.whyTotals->transform().localPosition.y + battle.whyTotals->size.y * 0.5f;
    for (auto r = static_cast<int>(battle.whyRows.size()) - 1; r >= 0; --r) {
        const WhySheetRow& row = battle.whyRows[static_cast<std::size_t>(r)];
        const float top = row.round->gameObject().parent()->transform.localPosition.y;
        float lowest = row.divider->transform().localPosition.y - row.divider->size.y * 0.5f;
        for (const auto& note : row.notes) lowest = std::min(lowest, note->transform().localPosition.y - note->size.y * 0.5f);
        EXPECT_GT(top + lowest, above) << "round " << r;
        above = top;
    }
}

INSTANTIATE_TEST_SUITE_P(FourLooks, WhySheetTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.scene); });

}  // namespace
