#pragma once
// The run-state record: the once-per-run load flag and the choices handed from scene to
// scene. One object per process through Instance(); never saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class GameManager {
public:
    bool Initialized = false;
    bool bannerCalled = false;
    std::optional<std::string> GameStatus;
    std::int32_t objectivesAchieved = 0;
    std::int32_t SessionStatus = 0;
    bool SessionAd = false;
    std::int32_t selectedPlayer = 0;
    std::int32_t selectedLevel = 0;
    std::int32_t totalKills = 0;
    std::int32_t ItemIndex = 0;
    std::int32_t selectedTexture = 0;
    bool stopPlaying = false;
    bool showStats = false;

    static GameManager& Instance();

    // Back to the values of a fresh run; the object stays the same.
    void ResetToCreationValues() { *this = GameManager(); }

    // The fields in declaration order, for the state dump.
    template <class Self, class Visitor>
    static void visit(Self& self, Visitor& v) {
        v("Initialized", self.Initialized);
        v("bannerCalled", self.bannerCalled);
        v("GameStatus", self.GameStatus);
        v("objectivesAchieved", self.objectivesAchieved);
        v("SessionStatus", self.SessionStatus);
        v("SessionAd", self.SessionAd);
        v("selectedPlayer", self.selectedPlayer);
        v("selectedLevel", self.selectedLevel);
        v("totalKills", self.totalKills);
        v("ItemIndex", self.ItemIndex);
        v("selectedTexture", self.selectedTexture);
        v("stopPlaying", self.stopPlaying);
        v("showStats", self.showStats);
    }

private:
    static std::unique_ptr<GameManager> instance;
};
