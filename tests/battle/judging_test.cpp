// The judging: the player's rounds per look, the votes, the timeline, the win and lose paths
// and the payment; and the finish without a battle.
#include <array>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "studio/look_scene_fixture.h"

namespace {

using looktest::LookSceneTest;
using looktest::Near;

// The first three values double as indexes into the votes, in the order the rounds are played.
// NoRound is 3, which matches no index, so a field marked with it is expected to change no vote.
enum Round { DressUp, MakeUp, Jewellery, NoRound };

// Shared by the tests that run for every look. Times are measured from a start taken just before
// the routine or Submit begins, so they do not depend on how long loading took.
template <class Look>
class Judging : public LookSceneTest<Look> {
protected:
    // Runs frames until `seconds` have passed since `since` (a wait ends in the first frame
    // whose clock has reached it).
    void RunUntil(double since, double seconds) {
        while (engine::Time::time + 1e-9 < since + seconds) this->Frames(1);
    }
    // The player's votes of the three rounds, read as each is shown, with nothing drawn for
    // the opponent (every round total 0).
    std::array<std::string, 3> PlayerVotes() {
        // Starts the comparing routine directly instead of through Submit. The three rounds write
        // to the same text, so each vote has to be read at its own moment, before the next one
        // replaces it.
        auto& look = this->look();
        const double start = engine::Time::time;
        look.StartRoutine(look.battle.StartComparing());
        std::array<std::string, 3> votes;
        const double shownAt[] = {4.0, 7.0, 10.0};
        for (int r = 0; r < 3; ++r) {
            RunUntil(start, shownAt[r]);
            votes[r] = look.battle.oppElements.playerVoteText->text;
        }
        // Stops the routine before the verdict, so that no win or lose steps run and the method
        // can be called again in the same scene.
        look.StopAllRoutines();
        return votes;
    }
    // Overrides the drawn outfit's scores before the rounds add them up.
    void SetOpponentTotal(int total) {
        // Puts the whole total in one round and clears the other two, so the sum is exactly
        // `total`. The tests call it after Submit and well before the totals are read at ten
        // seconds.
        this->look().battle.opDressingRank = total;
        this->look().battle.opMakeupRank = 0;
        this->look().battle.opJewelleryRank = 0;
    }
    void WearNothing() {
        // A rank of -1 stands for nothing worn and adds nothing to its round: with one field at 5
        // and the rest at -1, the vote is still 6, which is 5 plus one.
        looktest::SetAllRanks(this->look(), -1);
    }
    // The player's rank fields and the round each counts in, written out per look.
    static std::vector<std::pair<std::string_view, Round>> PlayerRounds();
};

// Sixteen fields, three in DressUp, five in MakeUp and eight in Jewellery. The names are used for
// lookup by RankNamed, so they must match its spelling exactly.
template <>
std::vector<std::pair<std::string_view, Round>> Judging<IndianLehngaLook>::PlayerRounds() {
    return {{"DressRank", DressUp},         {"ShoesRank", DressUp},      {"MalaRank", DressUp},
            {"EyeBrowRank", MakeUp},        {"EyeShadesRank", MakeUp},   {"LipstickRank", MakeUp},
            {"MehndiRank", MakeUp},         {"HairRank", MakeUp},        {"BangelsRank", Jewellery},
            {"MathaPattiRank", Jewellery},  {"JhumkaRank", Jewellery},   {"NeckLaceRank", Jewellery},
            {"NoseRingRank", Jewellery},    {"EarRingsRank", Jewellery}, {"MangalsutterRank", Jewellery},
            {"BindiRank", Jewellery}};
}
// Thirteen fields: the table above without MalaRank, MangalsutterRank and BindiRank.
template <>
std::vector<std::pair<std::string_view, Round>> Judging<SarheeDressUp>::PlayerRounds() {
    return {{"DressRank", DressUp},        {"ShoesRank", DressUp},      {"EyeBrowRank", MakeUp},
            {"EyeShadesRank", MakeUp},     {"LipstickRank", MakeUp},    {"MehndiRank", MakeUp},
            {"HairRank", MakeUp},          {"BangelsRank", Jewellery},  {"MathaPattiRank", Jewellery},
            {"JhumkaRank", Jewellery},     {"NeckLaceRank", Jewellery}, {"NoseRingRank", Jewellery},
            {"EarRingsRank", Jewellery}};
}
// TopRank counts as Jewellery here, not as DressUp. BlushOnRank counts in no round, yet it keeps
// its row because the number of rows is checked against the look's rank names.
template <>
std::vector<std::pair<std::string_view, Round>> Judging<MordranLook>::PlayerRounds() {
    return {{"DressRank", DressUp},       {"ShoesRank", DressUp},     {"ShortsRank", DressUp},
            {"EyeShadesRank", MakeUp},    {"LipstickRank", MakeUp},   {"HairRank", MakeUp},
            {"BangelsRank", Jewellery},   {"TopRank", Jewellery},     {"NeckLaceRank", Jewellery},
            {"EarRingsRank", Jewellery},  {"BlushOnRank", NoRound}};
}
// BouquetRank belongs to DressUp and glassesRank to Jewellery; the small first letter of the
// latter is part of the name.
template <>
std::vector<std::pair<std::string_view, Round>> Judging<CasualLook>::PlayerRounds() {
    return {{"DressRank", DressUp},      {"ShoesRank", DressUp},      {"BouquetRank", DressUp},
            {"EyeShadesRank", MakeUp},   {"LipstickRank", MakeUp},    {"HairRank", MakeUp},
            {"BangelsRank", Jewellery},  {"glassesRank", Jewellery},  {"NeckLaceRank", Jewellery},
            {"EarRingsRank", Jewellery}};
}

TYPED_TEST_SUITE(Judging, looktest::AllLooks);

// Sets one field at a time to 5 and expects 6 in its own round and 1 in the other two. A field
// counted twice, or in the wrong round, therefore raises a vote that should have stayed at 1.
TYPED_TEST(Judging, EachRankFieldCountsInItsOwnRoundOnly) {
    this->LoadLook();
    const auto rows = this->PlayerRounds();
    // A rank field added to a look without a row in its table fails here instead of going
    // untested.
    EXPECT_EQ(rows.size(), this->RankNames().size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        this->WearNothing();
        this->look().RankNamed(rows[k].first) = 5;
        const auto votes = this->PlayerVotes();
        // With a round total of 0 the step is 1: votes are the score plus one.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(votes[r], r == rows[k].second ? "6" : "1") << "round " << r;
    }
}

// The start ranks add up to 1, 2 and 0, and with round totals of 0 each vote is one more than the
// score: 2, 3 and 1.
TYPED_TEST(Judging, TheStartRanksScoreOneTwoAndZero) {
    this->LoadLook();
    EXPECT_EQ(this->PlayerVotes(), (std::array<std::string, 3>{"2", "3", "1"}));
}

TYPED_TEST(Judging, WinAndLoseMoveTheModelsToTheirPlaces) {
    // Only SarheeDressUp sends the losing opponent down as well as sideways; a losing player
    // leaves at -150 in every look.
    const float exitY = std::is_same_v<TypeParam, SarheeDressUp> ? -1500.0f : -150.0f;
    // Both outcomes load the scene afresh. The start ranks give the player 3 in total, which beats
    // 0 and loses to 100.
    for (const bool playerWins : {true, false}) {
        SCOPED_TRACE(playerWins ? "win" : "lose");
        this->LoadLook();
        auto& look = this->look();
        const double start = engine::Time::time;
        look.Submit();
        // Decided on the totals the rounds read at ten seconds.
        this->SetOpponentTotal(playerWins ? 0 : 100);
        this->RunUntil(start, 14.0);
        auto& winner = playerWins ? this->Model() : this->OpponentModel();
        // The winner is moved to the last place among its siblings, and by then the judging panel
        // has closed.
        EXPECT_EQ(winner.GetSiblingIndex(), winner.parent()->childCount() - 1);
        EXPECT_FALSE(look.battle.oppElements.JudgementPanel->activeSelf());
        this->RunUntil(start, 19.3);
        const glm::vec3 centre{0.0f, -150.0f, 0.0f};
        // The winner ends in the centre and the loser leaves on its own side, the opponent to the
        // right and the player to the left.
        if (playerWins) {
            EXPECT_TRUE(Near(this->OpponentModel().transform.localPosition, {1500.0f, exitY, 0.0f}));
            EXPECT_TRUE(Near(this->Model().transform.localPosition, centre));
        } else {
            EXPECT_TRUE(Near(this->Model().transform.localPosition, {-1500.0f, -150.0f, 0.0f}));
            EXPECT_TRUE(Near(this->OpponentModel().transform.localPosition, centre));
        }
        EXPECT_TRUE(look.uIElements.LevelComplete->activeSelf());
    }
}

class LehngaJudging : public Judging<IndianLehngaLook> {
protected:
    static bool Played(const std::string& path) {
        const auto& played = engine::AudioSource::Played();
        return std::find(played.begin(), played.end(), path) != played.end();
    }
};

// The step is a tenth of the round total, or 1 when that is zero. A vote is the score divided by
// the step, rounded down, plus one, and at most 10. With 7 of 20 the step is 2, so 7 / 2 gives 3
// and the vote is 4; with 30 of 20 the sum would be 16 and is held at 10.
TEST_F(LehngaJudging, VotesAreTheScoreOverATenthOfTheRoundTotal) {
    struct Case {
        int score, opponentScore, total;
        const char* player;
        const char* opponent;
    };
    const std::vector<Case> cases = {
        {7, 10, 20, "4", "6"}, {0, 0, 0, "1", "1"}, {9, 3, 0, "10", "4"}, {30, 19, 20, "10", "10"},
        {5, 5, 50, "2", "2"},  {19, 20, 40, "5", "6"},
    };
    LoadLook();
    for (const Case& c : cases) {
        WearNothing();
        // This is the only rank above -1, so it alone makes up the player's DressUp score.
        look().RankNamed("DressRank") = c.score;
        look().battle.dressingTotalRank = c.total;
        look().battle.opDressingRank = c.opponentScore;
        const double start = engine::Time::time;
        look().StartRoutine(look().battle.StartComparing());
        RunUntil(start, 4.0);
        EXPECT_EQ(opponent().playerVoteText->text, c.player) << c.score << " of " << c.total;
        EXPECT_EQ(opponent().oppoVoteText->text, c.opponent) << c.opponentScore << " of " << c.total;
        // Ends this case's routine before the later rounds, so it cannot write into the texts the
        // next case reads.
        look().StopAllRoutines();
    }
}

TEST_F(LehngaJudging, FollowsItsTimelineToTheLevelCompletePanel) {
    LoadLook();
    auto& o = opponent();
    const double start = engine::Time::time;
    look().Submit();
    SetOpponentTotal(0);
    // Cleared after Submit, so the list compared at the end holds only sounds played from the
    // judging on.
    engine::AudioSource::ClearPlayed();
    struct Beat {
        double at;
        const char* round;
        bool votesShown;
    };
    // The first vote comes two seconds after its round is announced, the later ones after one
    // second. The next announcement follows two seconds after a vote.
    const Beat beats[] = {{2.0, "DressUp", false}, {4.0, "DressUp", true},  {6.0, "MakeUp", true},
                          {7.0, "MakeUp", true},   {9.0, "Jewellery", true}, {10.0, "Jewellery", true}};
    for (const Beat& beat : beats) {
        // Stops one frame short, takes the counts, then runs that single frame, so an event that
        // comes early or late fails the check.
        RunUntil(start, beat.at - 1.0 / 60.0);
        const std::string before = o.Comparetext->text;
        const int announced = look().battle.CompareButton->playCount();
        const int voted = look().battle.VoteScore->playCount();
        Frames(1);
        SCOPED_TRACE("t = " + std::to_string(beat.at));
        EXPECT_EQ(o.Comparetext->text, beat.round);
        // A changed round name marks an announcement; the same name means this beat is a vote.
        // Exactly one of the two play counts may rise by one.
        const bool announcement = before != beat.round;
        EXPECT_EQ(look().battle.CompareButton->playCount(), announced + (announcement ? 1 : 0));
        EXPECT_EQ(look().battle.VoteScore->playCount(), voted + (announcement ? 0 : 1));
        // Hidden only at the first announcement; once the first vote has been shown it stays up
        // through the later rounds.
        EXPECT_EQ(look().battle.VoteScore->gameObject().activeSelf(), beat.votesShown || !announcement);
    }
    RunUntil(start, 13.0 - 1.0 / 60.0);
    EXPECT_FALSE(ui().CoinSlot->activeSelf());
    Frames(1);
    EXPECT_TRUE(ui().CoinSlot->activeSelf());
    EXPECT_TRUE(Played("Look/winSFX"));
    RunUntil(start, 16.3 - 1.0 / 60.0);
    EXPECT_FALSE(look().battle.Confetti->activeSelf());
    Frames(1);
    EXPECT_TRUE(look().battle.Confetti->activeSelf());
    RunUntil(start, 19.3 - 1.0 / 60.0);
    EXPECT_FALSE(ui().LevelComplete->activeSelf());
    Frames(1);
    EXPECT_TRUE(ui().LevelComplete->activeSelf());
    // The coin display closes as the level complete panel opens.
    EXPECT_FALSE(ui().CoinSlot->activeSelf());
    // Round sounds: three announcements and three votes, then the result.
    const std::vector<std::string> expected = {"Look/VoteCatSFX", "Look/VoteGivenSFX", "Look/VoteCatSFX",
                                               "Look/VoteGivenSFX", "Look/VoteCatSFX", "Look/VoteGivenSFX",
                                               "Look/winSFX"};
    std::vector<std::string> rounds;
    // The coin counter's sound is left out, so the order of the others can be compared whatever
    // number of times it plays.
    for (const auto& s : engine::AudioSource::Played())
        if (s != "Look/coinsAdder") rounds.push_back(s);
    EXPECT_EQ(rounds, expected);
}

TEST_F(LehngaJudging, ATieGoesToThePlayer) {
    GameManager::Instance().selectedLevel = 1;
    LoadLook();
    const int coins = SaveData::Instance().Coins;
    const double start = engine::Time::time;
    look().Submit();
    // DressUp 1, MakeUp 2 from the start ranks: the opponent scores the same 3.
    SetOpponentTotal(3);
    RunUntil(start, 19.3);
    EXPECT_TRUE(Played("Look/winSFX"));
    EXPECT_FALSE(Played("Look/LoseSFX"));
    // Card index 1 doubles the winning 2000, so the sum paid confirms the win as well as the sound
    // does.
    EXPECT_EQ(SaveData::Instance().Coins, coins + 4000);
}

struct PaymentCase {
    int selectedLevel;
    bool win;
    int paid;
};

class Payment : public Judging<IndianLehngaLook>, public ::testing::WithParamInterface<PaymentCase> {};

// A win is worth 2000 and a loss 500, times the index plus one: index 2 pays 6000 or 1500. Nothing
// may be added before 16.4 seconds, and by 19.3 the whole sum must be both in memory and in the
// save file.
TEST_P(Payment, IsTheResultTimesTheCardIndexPlusOne) {
    const PaymentCase& c = GetParam();
    GameManager::Instance().selectedLevel = c.selectedLevel;
    LoadLook();
    const int coins = SaveData::Instance().Coins;
    const double start = engine::Time::time;
    look().Submit();
    SetOpponentTotal(c.win ? 0 : 100);
    RunUntil(start, 16.4 - 1.0 / 60.0);
    EXPECT_FALSE(look().coinsAdder->addNow);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    RunUntil(start, 19.3);
    EXPECT_EQ(SaveData::Instance().Coins, coins + c.paid);
    EXPECT_EQ(SavedFile()["Coins"], coins + c.paid);
    // Two levels are unlocked after a win or a loss, and whichever card was played.
    EXPECT_EQ(SavedFile()["LevelsUnlocked"], 2);
}

INSTANTIATE_TEST_SUITE_P(CardIndexes, Payment,
                         ::testing::Values(PaymentCase{0, true, 2000}, PaymentCase{1, true, 4000},
                                           PaymentCase{2, true, 6000}, PaymentCase{3, true, 8000},
                                           PaymentCase{0, false, 500}, PaymentCase{1, false, 1000},
                                           PaymentCase{2, false, 1500}, PaymentCase{3, false, 2000}));

TEST_F(LehngaJudging, WithoutACoinCounterNothingIsPaid) {
    // With no counter the payment is skipped, but the routine must still carry on to the level
    // complete panel.
    edit = [](IndianLehngaLook& look) { look.coinsAdder = nullptr; };
    LoadLook();
    const int coins = SaveData::Instance().Coins;
    const double start = engine::Time::time;
    look().Submit();
    RunUntil(start, 20.0);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    EXPECT_TRUE(ui().LevelComplete->activeSelf());
}

TEST_F(LehngaJudging, TheFinishWithoutABattleShowsHerOffAndPays) {
    GameManager::Instance().selectedLevel = 2;
    LoadLook();
    const int coins = SaveData::Instance().Coins;
    ui().sheIsReady->SetActive(true);
    // Starts her away from the origin, so the first pose can only hold if she has really been
    // moved there.
    Model().transform.localPosition = {-230.0f, -150.0f, 200.0f};
    const double start = engine::Time::time;
    look().SheIsReady();
    EXPECT_FALSE(ui().VideoSlot->activeSelf());
    EXPECT_FALSE(ui().aLLScrollers->activeSelf());
    EXPECT_FALSE(ui().sheIsReady->activeSelf());
    struct Pose {
        double at;
        glm::vec3 position;
    };
    // Each move has ended by the time the next one starts (seen in that frame, before it moves).
    const Pose poses[] = {{1.0, {0, 0, 0}}, {1.71, {0, -300, -800}}, {2.42, {0, 200, -800}}, {2.92, {0, 0, 0}}};
    for (const Pose& pose : poses) {
        RunUntil(start, pose.at);
        EXPECT_TRUE(Near(Model().transform.localPosition, pose.position)) << "t = " << pose.at;
    }
    RunUntil(start, 2.92);
    EXPECT_TRUE(look().battle.Confetti->activeSelf());
    // The confetti starts with the last pose at 2.92 seconds, and no coins are added in the next
    // three. The payment is then done before the panel opens at 8.92.
    RunUntil(start, 5.92 - 1.0 / 60.0);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    RunUntil(start, 8.92 - 1.0 / 60.0);
    // Card index 2 pays 2000 times 3, the same as a won battle.
    EXPECT_EQ(SaveData::Instance().Coins, coins + 6000);
    EXPECT_FALSE(ui().LevelComplete->activeSelf());
    Frames(1);
    EXPECT_TRUE(ui().LevelComplete->activeSelf());
    EXPECT_FALSE(ui().CoinSlot->activeSelf());
    // This ending has no opponent, so her model must stay hidden throughout.
    EXPECT_FALSE(OpponentModel().activeSelf());
}

}  // namespace
