#pragma once
// The fashion battle of a look scene: the opponent search on the versus panel, the hand-over
// to judging, the opponent's random outfit, the three judging rounds with their votes, the
// result on the stage and the coin award, the finish without a battle, the paced in-scene
// interstitials, and the record of what decided (the "Why?" sheet). It reads the look through
// BattleLook; the look-scene controller starts it and passes its buttons' operations on.
//
// The bodies: battle/look_battle_matchmaking.cpp, _opponent.cpp, _judging.cpp, _adverts.cpp
// and _explained.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "battle/battle_look.h"
#include "battle/judging_sheet.h"
#include "battle/look_opponent.h"
#include "platform/widgets/animation.h"
#include "platform/audio/audio.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"

class MRS_Manager;

// One round's row of the "Why?" sheet: the round's name, then for each side (the player's
// column left, the opponent's right) a tile per judged item (frame, icon, score), the round's
// score against its best possible, the votes shown on the stage and the mark of the side
// that scored more; under them a note on what the two sides are judged on differently.
struct WhySheetRow {
    engine::Ref<engine::Text> round;
    engine::Ref<engine::Text> player;
    engine::Ref<engine::Text> opponent;
    engine::Ref<engine::Text> playerVotes;
    engine::Ref<engine::Text> opponentVotes;
    engine::Ref<engine::Text> playerMark;
    engine::Ref<engine::Text> opponentMark;
    std::vector<engine::Ref<engine::Text>> notes;
    engine::Ref<engine::Image> divider;
    // How the builder laid the row out, for the most items it can hold: the block's place,
    // the divider's length, the notes' places and the rows of tiles. The sheet closes up the
    // tile rows a battle leaves empty and shares the room out between the rounds.
    float top = 0.0f;
    float dividerLength = 0.0f;
    std::vector<float> noteTops;
    int tileRows = 1;
    float tileRowHeight = 0.0f;
    std::vector<engine::Ref<engine::Image>> playerFrames;
    std::vector<engine::Ref<engine::Image>> opponentFrames;
    std::vector<engine::Ref<engine::Image>> playerIcons;
    std::vector<engine::Ref<engine::Image>> opponentIcons;
    std::vector<engine::Ref<engine::Text>> playerScores;
    std::vector<engine::Ref<engine::Text>> opponentScores;
};

class LookBattle {
public:
    explicit LookBattle(BattleLook& look) : look_(look) {}
    LookBattle(const LookBattle&) = delete;
    LookBattle& operator=(const LookBattle&) = delete;

    // The versus panel, the judging stage and the opponent's outfit.
    LookOpponent oppElements;
    engine::Ref<MRS_Manager> OpponentMover;
    // Held disabled by the scene until the start button enables it.
    engine::Ref<engine::Animator> VsAnim;
    engine::Ref<engine::AnimationClipPlayer> CompareButton;
    engine::Ref<engine::AnimationClipPlayer> VoteScore;
    engine::Ref<engine::GameObject> Confetti;
    engine::Ref<engine::AudioSource> winSFX;
    engine::Ref<engine::AudioSource> LoseSFX;
    engine::Ref<engine::AudioSource> VoteCatSFX;
    engine::Ref<engine::AudioSource> VoteGivenSFX;
    std::vector<engine::Sprite> botSprites;
    engine::Sprite SubmitBGSprites;

    std::int32_t opDressingRank = 0;
    std::int32_t opJewelleryRank = 0;
    std::int32_t opMakeupRank = 0;
    std::int32_t dressingTotalRank = 0;
    std::int32_t jewelleryTotalRank = 0;
    std::int32_t makeupTotalRank = 0;

    bool canShowInterstitial = false;
    bool ADTime = true;

    // The judging explained: the round scores beside the votes, and the "Why?" sheet.
    engine::Ref<engine::Text> playerRoundScoreText;
    engine::Ref<engine::Text> oppoRoundScoreText;
    // The side with more votes in the round: its bubble in gold and a star over it.
    engine::Ref<engine::Image> PlayerVotes;
    engine::Ref<engine::Image> OpponentVotes;
    engine::Ref<engine::Text> playerVoteMark;
    engine::Ref<engine::Text> oppoVoteMark;
    engine::Ref<engine::GameObject> whyBtn;
    engine::Ref<engine::GameObject> whySheet;
    std::vector<WhySheetRow> whyRows;
    // The verdict: the sheet's largest line.
    engine::Ref<engine::Text> whyTotals;
    // What decided the battle; filled as the judging starts.
    JudgingSheet judgingSheet;

    // As the scene starts: the advert pacing's first delay and the opponent search.
    void Begin();

    // Matchmaking: battle/look_battle_matchmaking.cpp.
    engine::Routine FindOponent();
    void LetsGo();
    void Submit();
    engine::Routine EnableOrDisable(float delay, engine::Ref<engine::GameObject> activateObject, bool isTrue);
    engine::Routine EnableAnim(float delay, engine::Ref<engine::Animator> activateObject);

    // Opponent outfit: battle/look_battle_opponent.cpp.
    void DressUpOpponent();
    static int GetRankValue(int a);

    // Judging and reward: battle/look_battle_judging.cpp.
    engine::Routine StartComparing();
    engine::Routine AddCoins(float delay, int Coins);
    void SheIsReady();
    engine::Routine sheIsReadywithDelay();

    // Judging explained: battle/look_battle_explained.cpp.
    void ScoreRound(JudgingRound round);
    void ShowWhy();
    void HideWhy();
    // The sheet's notes for a round: a line for each category judged here for one side and in
    // a later round (or none) for the other, when either side was judged on it in this battle.
    std::vector<std::string> ApartNotes(JudgingRound round) const;
    void CloseUpWhyRows();

    // Paced interstitials: battle/look_battle_adverts.cpp.
    engine::Routine AdDelay(float delay);
    void CheckInterstitialAD();
    engine::Routine ShowInterstitialAD();
    void ShowInterStitial();

private:
    LookUiElements& ui() { return look_.Ui(); }
    engine::Behaviour& runner() { return look_.Runner(); }
    std::int32_t& OpponentScore(JudgingRound round);
    std::int32_t& RoundTotal(JudgingRound round);
    int PlayerRoundScore(JudgingRound round) const;
    int ShownWith(int category) const;
    void AnnounceRound(const char* name);
    int ShowVotes(JudgingRound round);
    void MarkVoteWinner(int playerVotes, int opponentVotes);
    void RecordOpponentItem(int category, int drawn);
    engine::Routine FinishBattle(bool playerWins);

    BattleLook& look_;
};
