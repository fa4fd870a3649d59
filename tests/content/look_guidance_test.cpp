// The judging explained, the readiness checklist and the way home, in the four built looks.
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "studio/casual_look.h"
#include "studio/indian_lehnga_look.h"
#include "studio/mordran_look.h"
#include "studio/sarhee_dress_up.h"
#include "studio/studio_tools.h"
#include "core/json_record_writer.h"
#include "game_content_fixture.h"
#include "look_cases.h"
#include "platform/audio/audio.h"
#include "platform/input/nav_keys.h"
#include "platform/engine/time.h"

namespace {

using AllLooks = contenttest::Looks;

template <class Case>
class LookGuidanceTest : public contenttest::GameContentTest {
protected:
    using Look = typename Case::Look;

    // The look, with the opponent found and the studio open.
    Look& OpenStudio() {
        Start(std::string(Case::Content().scene));
        Look* look = Find(std::string(Case::Content().controller))->template GetComponent<Look>();
        EXPECT_NE(look, nullptr);
        Run(4.5);
        look->LetsGo();
        Run(2.2);
        return *look;
    }
    static void Press(engine::Ref<engine::Image>& tab) { tab->gameObject().template GetComponent<engine::Button>()->Click(); }
    void PutOn(Look& look, int category, int item) {
        // The category's tab sits under its tab group.
        const bool makeUp = Case::Content().categories[static_cast<std::size_t>(category)].tab == TabGroup::MakeUp;
        look.MakeUp(makeUp ? 0 : 1);
        Press(look.CatagoryImage[static_cast<std::size_t>(category)]);
        const auto& items = look.itemLists[static_cast<std::size_t>(category)];
        ItemInfo& info = *items[static_cast<std::size_t>(item)];
        info.isLocked = false;
        info.itemBtn->Click();
    }
    static bool Played(const std::string& what) {
        const auto& played = engine::AudioSource::Played();
        return std::find(played.begin(), played.end(), what) != played.end();
    }
    static std::string SaveText() {
        std::string text;
        JsonRecordWriter::Write(SaveData::Instance(), text);
        return text;
    }
};
TYPED_TEST_SUITE(LookGuidanceTest, AllLooks);

TYPED_TEST(LookGuidanceTest, TheSheetsTotalsDecideTheShownWinnerInEveryBattle) {
    using Controller = typename TestFixture::Look;
    int wins = 0, losses = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        engine::AudioSource::ClearPlayed();
        Controller& look = this->OpenStudio();
        // Any outfit: each category worn or not, any item.
        const int categories = Controller::kDefinition.CategoryCount();
        for (int c = 0; c < categories; ++c)
            if (engine::Random::Range(0, 3) > 0)
                this->PutOn(look, c, engine::Random::Range(0, static_cast<int>(look.itemLists[static_cast<std::size_t>(c)].size())));
        const int coins = SaveData::Instance().Coins;
        look.Submit();
        this->Run(20.0);
        ASSERT_TRUE(look.uIElements.LevelComplete->activeSelf());
        const JudgingSheet& sheet = look.battle.judgingSheet;
        int player = 0;
        for (const JudgedRound& round : sheet.rounds) {
            const auto sum = [](const std::vector<JudgedItem>& items) {
                return std::accumulate(items.begin(), items.end(), 0, [](int s, const JudgedItem& i) { return s + i.score; });
            };
            EXPECT_EQ(sum(round.player), round.playerScore) << round.name;
            EXPECT_EQ(sum(round.opponent), round.opponentScore) << round.name;
            player += round.playerScore;
        }
        EXPECT_EQ(player, sheet.playerTotal);
        EXPECT_EQ(look.battle.opDressingRank + look.battle.opMakeupRank + look.battle.opJewelleryRank, sheet.opponentTotal);
        // The shown winner: the sound, the model at the centre and the pay.
        const bool playerWins = sheet.PlayerWins();
        EXPECT_EQ(this->Played(look.battle.winSFX->gameObject().path()), playerWins);
        EXPECT_EQ(this->Played(look.battle.LoseSFX->gameObject().path()), !playerWins);
        EXPECT_NEAR((playerWins ? look.CharactorMover : look.battle.OpponentMover)->transform().localPosition.x, 0.0f, 1.0f);
        const int factor = GameManager::Instance().selectedLevel + 1;
        EXPECT_EQ(SaveData::Instance().Coins - coins, (playerWins ? 2000 : 500) * factor);
        (playerWins ? wins : losses)++;
        // The sheet shows the same rows, where the dump can read them.
        ASSERT_TRUE(look.battle.whyBtn->activeInHierarchy());
        look.battle.whyBtn->template GetComponent<engine::Button>()->Click();
        EXPECT_TRUE(look.battle.whySheet->activeSelf());
        for (std::size_t r = 0; r < sheet.rounds.size(); ++r) {
            const std::string& you = look.battle.whyRows[r].player->text;
            EXPECT_EQ(you.rfind("Score " + std::to_string(sheet.rounds[r].playerScore) + " of ", 0), 0u) << you;
            const std::string& her = look.battle.whyRows[r].opponent->text;
            EXPECT_EQ(her.rfind("Score " + std::to_string(sheet.rounds[r].opponentScore) + " of ", 0), 0u) << her;
        }
        // The verdict names the winner, the winner's total first, and is starred.
        const std::string you = std::to_string(sheet.playerTotal), her = std::to_string(sheet.opponentTotal);
        const std::string verdict = playerWins ? (sheet.playerTotal == sheet.opponentTotal ? "You win the tie: " : "You win: ") + you + " to " + her
                                               : "She wins: " + her + " to " + you;
        EXPECT_EQ(look.battle.whyTotals->text, std::string(kWinnerStar) + " " + verdict);
        // The stage's last votes: the side with more carries the star, and only that side.
        const JudgedRound& last = sheet.rounds.back();
        EXPECT_EQ(look.battle.playerVoteMark->gameObject().activeSelf(), last.playerVotes > last.opponentVotes);
        EXPECT_EQ(look.battle.oppoVoteMark->gameObject().activeSelf(), last.opponentVotes > last.playerVotes);
    }
    EXPECT_GT(wins + losses, 0);
}

TYPED_TEST(LookGuidanceTest, TheChecklistAgreesWithTheModelThroughPickTakeOffAndUndoInEveryOrder) {
    using Controller = typename TestFixture::Look;
    // The first category of each flag the ready control waits for.
    std::vector<int> waitedFor;
    std::vector<std::string_view> flags;
    for (std::size_t c = 0; c < Controller::kDefinition.categories.size(); ++c) {
        const std::string_view flag = Controller::kDefinition.categories[c].readiness;
        if (flag.empty() || std::find(flags.begin(), flags.end(), flag) != flags.end()) continue;
        flags.push_back(flag);
        waitedFor.push_back(static_cast<int>(c));
    }
    ASSERT_FALSE(waitedFor.empty());
    std::vector<int> order = waitedFor;
    do {
        Controller& look = this->OpenStudio();
        auto check = [&](std::size_t picked) {
            bool all = true;
            for (std::size_t i = 0; i < waitedFor.size(); ++i) {
                const bool ticked = look.ReadinessNamed(Controller::kDefinition.categories[static_cast<std::size_t>(waitedFor[i])].readiness);
                all = all && ticked;
                const std::string& entry = look.checklistEntries[i]->text;
                EXPECT_EQ(entry.rfind("\xE2\x9C\x93", 0) == 0, ticked) << entry << " after " << picked << " picks";
                // It says what the flag tracks, a choice: she wears a dress from the start, yet
                // none is chosen; what is chosen stays so when it is taken off again.
                EXPECT_NE(entry.find(ticked ? " chosen" : " choose "), std::string::npos) << entry;
                // It names what is chosen ("a saree": "saree").
                const std::string& choice = look.choiceNames[static_cast<std::size_t>(waitedFor[i])];
                EXPECT_NE(entry.find(choice.substr(choice.rfind(' ') + 1)), std::string::npos) << entry;
            }
            EXPECT_EQ(look.uIElements.sheIsReady->activeSelf(), all);
            EXPECT_EQ(look.readyChecklist->activeSelf(), !all);
        };
        check(0);
        for (std::size_t k = 0; k < order.size(); ++k) {
            this->PutOn(look, order[k], 1);
            check(k + 1);
        }
        EXPECT_TRUE(look.uIElements.sheIsReady->activeSelf());
        // A choice stays made: taking the item off again, or undoing back to the first outfit,
        // leaves every entry ticked and the ready control offered, as the flags are.
        if (look.uIElements.unEquip->activeInHierarchy()) {
            look.uIElements.unEquip->template GetComponent<engine::Button>()->Click();
            // The highlight leaves what she no longer wears.
            for (const auto& item : look.itemLists[static_cast<std::size_t>(order.back())])
                EXPECT_NE(item->btnBG->sprite, look.selectionSelectedSprite) << item->gameObject().path();
        }
        check(order.size());
        StudioTools* tools = nullptr;
        this->ForEachObject([&](engine::GameObject& o) {
            if (!tools) tools = o.GetComponent<StudioTools>();
        });
        ASSERT_NE(tools, nullptr);
        for (std::size_t k = 0; k <= order.size(); ++k) tools->Undo();
        check(order.size());
    } while (std::next_permutation(order.begin(), order.end()));
}

TYPED_TEST(LookGuidanceTest, HomeFromAnyMomentLeavesThroughTheBarWithNothingPaidOrLost) {
    using Controller = typename TestFixture::Look;
    enum class When { Versus, Studio, Judging, Paying };
    for (const When when : {When::Versus, When::Studio, When::Judging, When::Paying}) {
        SCOPED_TRACE(static_cast<int>(when));
        engine::AudioSource::ClearPlayed();
        Controller* look = nullptr;
        if (when == When::Versus) {
            this->Start(std::string(TypeParam::Content().scene));
            look = this->Find(std::string(TypeParam::Content().controller))->template GetComponent<Controller>();
            this->Run(1.5);
        } else {
            look = &this->OpenStudio();
            this->PutOn(*look, 0, 1);
        }
        if (when == When::Judging || when == When::Paying) {
            look->Submit();
            // Mid-rounds, or just before the coins would be paid.
            this->Run(when == When::Judging ? 8.0 : 16.0);
        }
        const std::string before = this->SaveText();
        const int played = static_cast<int>(engine::AudioSource::Played().size());
        // Escape presses it, as a finger would.
        engine::PressNavKey(engine::NavKey::Escape);
        EXPECT_TRUE(look->LoadingPanel->activeSelf());
        this->Run(5.0);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), std::string(TypeParam::Content().scene));
        this->Run(1.5);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
        EXPECT_EQ(this->SaveText(), before);
        // Nothing of the look sounded again after the press: no round, no result, no coins.
        const auto& sounds = engine::AudioSource::Played();
        for (std::size_t i = static_cast<std::size_t>(played); i < sounds.size(); ++i)
            EXPECT_EQ(sounds[i].find(std::string(TypeParam::Content().controller) + std::string("/")), std::string::npos) << sounds[i];
        this->Run(20.0);
        EXPECT_EQ(this->SaveText(), before);
    }
}

}  // namespace
