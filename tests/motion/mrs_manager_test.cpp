/*
 * Drives MRS_Manager through its settings and its direct Move call, and checks the tweens that
 * result. Most tests fill the settings on a hidden object, so the component first wakes with them
 * in place, then step frames and read either the tween's argument table or the object's transform.
 * The table tests pin the exact entries handed over. The clock tests set the global time scale and
 * compare it with what the motion was told to follow. The pause tests share a looping half-second
 * mover and watch the delay on the tween it holds in moveTween.
 */
#include "motion/mrs_manager.h"

#include "motion_fixture.h"

namespace {
using engine::Time;
using engine::Tween;
using engine::TweenArgs;
using Kind = engine::Tween::Kind;

class MrsManagerTest : public MotionTest {};

TEST_F(MrsManagerTest, MoveBuildsItsTableInOrderWithTheMovementCurveAndLoop) {
    // Only the curve and the loop come from the component here; target, time, space and clock are
    // arguments of Move. The settings never ask for a movement, so the tween can only come from
    // this call, and it must exist without a frame passing.
    auto& obj = Object("Model");
    auto& mrs = obj.AddComponent<MRS_Manager>();
    mrs.movementProps.easeType = EaseType::easeOutBack;
    mrs.movementProps.loopType = LoopType::pingPong;
    mrs.Move({1, 2, 3}, 0.5f, true, false);
    ASSERT_NE(TweenOf(obj, Kind::Move), nullptr);
    EXPECT_EQ(TweenOf(obj, Kind::Move)->args().entries(),
              TweenArgs::Hash("x", 1.0f, "y", 2.0f, "z", 3.0f, "time", 0.5f, "islocal", true, "ignoretimescale", false,
                              "easetype", "easeOutBack", "loopType", "pingPong")
                  .entries());
    // A direct Move must leave both flags down, the state in which the component has no pause work
    // pending.
    EXPECT_FALSE(mrs.canMove);
    EXPECT_FALSE(mrs.isSet);
}

// One automatic motion. The setup is a plain function pointer, so the lambdas in the table can't
// capture, and the name becomes part of the test's name, which must be unique and made of letters
// and digits.
struct HandlerCase {
    const char* name;
    void (*setup)(MRS_Manager&);
    Kind kind;
    TweenArgs expected;
};

// What a row leaves unset checks a default: the angle row expects the loop "none", the turns row
// the curve "linear", and rows that don't set isLocal expect "islocal" false.
const HandlerCase kHandlers[] = {
    {"Movement",
     [](MRS_Manager& m) {
         m.movementProps.moveNow = MovementProperties::MoveNow::yes;
         m.movementProps.moveToPosition = {4, 5, 6};
         m.movementProps.moveTime = 2.0f;
         m.movementProps.isLocal = true;
         m.movementProps.easeType = EaseType::spring;
         m.movementProps.loopType = LoopType::loop;
     },
     Kind::Move,
     TweenArgs::Hash("x", 4.0f, "y", 5.0f, "z", 6.0f, "time", 2.0f, "islocal", true, "ignoretimescale", false, "easetype",
                     "spring", "loopType", "loop")},
    // A turn to an angle passes 8 pairs, a turn in whole turns 9.
    {"RotationAngle",
     [](MRS_Manager& m) {
         m.rotationProps.rotateNow = RotationProperties::RotateNow::yes;
         m.rotationProps.rotationAngle = {0, 0, 90};
         m.rotationProps.rotationTime = 1.5f;
         m.rotationProps.ignoreTimeScale = true;
         m.rotationProps.easeType = EaseType::easeInElastic;
     },
     Kind::Rotate,
     TweenArgs::Hash("x", 0.0f, "y", 0.0f, "z", 90.0f, "time", 1.5f, "islocal", false, "ignoretimescale", true, "easetype",
                     "easeInElastic", "loopType", "none")},
    {"RotationTurns",
     [](MRS_Manager& m) {
         m.rotationProps.rotateNow = RotationProperties::RotateNow::yes;
         m.rotationProps.rotationType = RotationProperties::RotationType::rotations;
         // The turn count goes through unchanged as y = 1, and the 360 travels beside it in its
         // own "rotation" entry right after the axes, not multiplied in.
         m.rotationProps.rotationAngle = {0, 1, 0};
         m.rotationProps.rotationTime = 3.0f;
         m.rotationProps.loopType = LoopType::loop;
     },
     Kind::Rotate,
     TweenArgs::Hash("x", 0.0f, "y", 1.0f, "z", 0.0f, "rotation", 360.0f, "time", 3.0f, "islocal", false, "ignoretimescale",
                     false, "easetype", "linear", "loopType", "loop")},
    {"Scale",
     [](MRS_Manager& m) {
         m.scaleProps.scaleNow = ScaleProperties::ScaleNow::yes;
         m.scaleProps.scaleTo = {2, 2, 1};
         m.scaleProps.scaleTime = 0.25f;
         m.scaleProps.easeType = EaseType::easeOutBounce;
         m.scaleProps.loopType = LoopType::pingPong;
     },
     Kind::Scale,
     TweenArgs::Hash("x", 2.0f, "y", 2.0f, "z", 1.0f, "time", 0.25f, "islocal", false, "ignoretimescale", false, "easetype",
                     "easeOutBounce", "loopType", "pingPong")},
};

class MrsHandlerTest : public MrsManagerTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(MrsHandlerTest, AutomaticMotionHandsItsSettingsToTheTweenInOrder) {
    auto& obj = Object("Box");
    Configured<MRS_Manager>(obj, GetParam().setup);
    Frames(1);  // the motions start with the object
    // The lookup goes by kind, so a motion started as the wrong kind gives null here and stops at
    // the assertion below instead of being dereferenced.
    const Tween* tween = TweenOf(obj, GetParam().kind);
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->args().entries(), GetParam().expected.entries());
}

INSTANTIATE_TEST_SUITE_P(Handlers, MrsHandlerTest, ::testing::ValuesIn(kHandlers),
                         [](const auto& c) { return std::string(c.param.name); });

// The first frame must show the start scale with no progress yet. Half of the 1 s run later, the
// scale is halfway from 0.5 to 1.5, which is 0.5 + 0.5 x 1.0 = 1.0 on each axis.
TEST_F(MrsManagerTest, ScaleFromToSetsTheStartScaleFirst) {
    auto& obj = Object("Box");
    Configured<MRS_Manager>(obj, [](MRS_Manager& m) {
        m.scaleProps.scaleNow = ScaleProperties::ScaleNow::yes;
        m.scaleProps.fromTo = true;
        m.scaleProps.scaleFrom = {0.5f, 0.5f, 0.5f};
        m.scaleProps.scaleTo = {1.5f, 1.5f, 1.5f};
        m.scaleProps.scaleTime = 1.0f;
    });
    Frames(1);
    EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(0.5f)));
    Run(0.5);
    EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(1.0f)));
}

TEST_F(MrsManagerTest, AnUnknownRotationTypeStartsNoTurn) {
    auto& obj = Object("Box");
    // Rotation is switched on, so only the type stands in the way of a turn. The cast supplies a
    // value that the component must pass over without starting anything.
    Configured<MRS_Manager>(obj, [](MRS_Manager& m) {
        m.rotationProps.rotateNow = RotationProperties::RotateNow::yes;
        m.rotationProps.rotationType = static_cast<RotationProperties::RotationType>(2);
    });
    Frames(1);
    EXPECT_EQ(TweenOf(obj, Kind::Rotate), nullptr);
}

// timeScale is set for the whole engine, while ignoreTimeScale is asked of the single move;
// arrives is the outcome expected from the two together.
struct MoveCase {
    const char* name;
    bool isLocal;
    bool ignoreTimeScale;
    float timeScale;
    bool arrives;
};

class MrsMoveTest : public MrsManagerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MrsMoveTest, MoveReachesItsTargetInItsTimeOnTheClockItRunsOn) {
    auto& stage = Object("Stage");
    // The parent is moved off the origin so that local and world positions differ. Without the
    // offset, a move in the wrong space would still end at the right numbers.
    stage.transform.localPosition = {300, -200, 0};
    auto& model = stage.AddChild("Model");
    auto& mrs = model.AddComponent<MRS_Manager>();
    Time::timeScale = GetParam().timeScale;
    const glm::vec3 target{-100, 50, 0};
    // Reads the position in the space the move was asked in. The same target (-100, 50, 0) is a
    // local position in one case and a world position in the other.
    const auto where = [&] { return GetParam().isLocal ? model.transform.localPosition : model.transform.position(); };
    const glm::vec3 start = where();
    mrs.Move(target, 0.5f, GetParam().isLocal, GetParam().ignoreTimeScale);
    Run(0.5);
    // With time stopped and not ignored, the model must still be exactly where it was before Move,
    // so the start is read before the call.
    EXPECT_THAT(where(), NearVec(GetParam().arrives ? target : start));
}

// The last two cases both stop time and differ only in ignoreTimeScale, which decides whether the
// model moves at all.
INSTANTIATE_TEST_SUITE_P(Clocks, MrsMoveTest,
                         ::testing::Values(MoveCase{"Local", true, false, 1.0f, true}, MoveCase{"World", false, false, 1.0f, true},
                                           MoveCase{"StoppedTime", true, false, 0.0f, false},
                                           MoveCase{"StoppedTimeIgnored", true, true, 0.0f, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// Looping creates the mover and keeps it in obj, so a test must call it before reading obj.
class MrsPauseTest : public MrsManagerTest {
protected:
    // A looping movement of 0.5 s with the given pause settings.
    MRS_Manager& Looping(void (*pauses)(MovementProperties&)) {
        obj = &Object("Mover");
        return Configured<MRS_Manager>(*obj, [pauses](MRS_Manager& m) {
            m.movementProps.moveNow = MovementProperties::MoveNow::yes;
            m.movementProps.moveToPosition = {10, 0, 0};
            m.movementProps.moveTime = 0.5f;
            m.movementProps.isLocal = true;
            m.movementProps.loopType = LoopType::loop;
            // Runs after the common settings, so a test can override them as well as add pauses;
            // one below turns the loop off this way.
            pauses(m.movementProps);
        });
    }
    engine::GameObject* obj = nullptr;
};

// The delay is still 0 one frame after the start, and 0.25 within the next 0.05 s, or three
// frames. It is written only once the tween runs, so the first run isn't held back.
TEST_F(MrsPauseTest, FixedPauseIsSetOnceAfterTheTweenBeganAndHeld) {
    MRS_Manager& mrs = Looping([](MovementProperties& p) {
        p.fixMoveDelay = true;
        p.fixMoveDelayValue = 0.25f;
    });
    Frames(1);
    ASSERT_TRUE(mrs.moveTween);
    EXPECT_EQ(mrs.moveTween->delay, 0.0f);
    Run(0.05);
    EXPECT_EQ(mrs.moveTween->delay, 0.25f);
    EXPECT_FALSE(mrs.canMove);
    // Overwriting the value by hand exposes a later write: over 5 s of looping, a second one would
    // bring 0.25 back.
    mrs.moveTween->delay = 0.1f;  // nothing writes it again
    Run(5.0);
    EXPECT_EQ(mrs.moveTween->delay, 0.1f);
}

TEST_F(MrsPauseTest, FixedPauseWinsWhenBothKindsAreOn) {
    MRS_Manager& mrs = Looping([](MovementProperties& p) {
        p.fixMoveDelay = true;
        // 0.4 lies outside the random range of 1 to 2, so the final value shows which kind was
        // applied.
        p.fixMoveDelayValue = 0.4f;
        p.randomMoveDelay = true;
        p.minMoveDelayValue = 1.0f;
        p.maxMoveDelayValue = 2.0f;
    });
    Run(2.0);
    EXPECT_EQ(mrs.moveTween->delay, 0.4f);
}

TEST_F(MrsPauseTest, RandomPauseIsDrawnOncePerCycleWithinItsBounds) {
    MRS_Manager& mrs = Looping([](MovementProperties& p) {
        p.randomMoveDelay = true;
        p.minMoveDelayValue = 0.2f;
        p.maxMoveDelayValue = 0.6f;
    });
    // A draw is noted when the delay is nonzero and differs from the last one noted, which skips
    // the 0 before the first draw. Two equal draws in a row would count as one.
    std::vector<std::pair<int, float>> draws;  // frame, pause
    for (int frame = 1; frame <= 600; ++frame) {
        Frames(1);
        ASSERT_TRUE(mrs.moveTween);
        const float pause = mrs.moveTween->delay;
        if (pause != 0.0f && (draws.empty() || draws.back().second != pause)) draws.emplace_back(frame, pause);
    }
    // The longest cycle is about 0.6 + 0.5 = 1.1 s, or 66 frames plus at most 2, so 600 frames
    // hold more than the six draws asked for.
    ASSERT_GE(draws.size(), 6u);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_GE(draws[i].second, 0.2f);
        // The upper bound leaves a hundredth above the set maximum of 0.6.
        EXPECT_LE(draws[i].second, 0.61f);
        if (i == 0) continue;
        // A cycle is the pause plus one run, then one frame before the next draw.
        const double cycle = (draws[i - 1].second + 0.5) * 60.0;
        // For a pause of 0.2 the cycle is (0.2 + 0.5) x 60 = 42 frames, so the next draw must come
        // 42 to 44 frames later.
        EXPECT_GE(draws[i].first - draws[i - 1].first, cycle);
        EXPECT_LE(draws[i].first - draws[i - 1].first, cycle + 2.0);
    }
}

TEST_F(MrsPauseTest, MotionWithAStartDelayHasNoHandleSoItsPausesIdle) {
    MRS_Manager& mrs = Looping([](MovementProperties& p) {
        p.startDelay = true;
        p.startMoveDelay = 0.2f;
        p.fixMoveDelay = true;
        p.fixMoveDelayValue = 0.3f;
    });
    // One second is well past the 0.2 s start delay, so the tween exists and is found through its
    // object, while moveTween stays empty and the fixed pause of 0.3 is not written.
    Run(1.0);
    EXPECT_FALSE(mrs.moveTween);
    ASSERT_NE(TweenOf(*obj, Kind::Move), nullptr);
    EXPECT_EQ(TweenOf(*obj, Kind::Move)->delay, 0.0f);
}

TEST_F(MrsPauseTest, StartDelayOnRealTimeElapsesWhileTimeIsStopped) {
    MRS_Manager& mrs = Looping([](MovementProperties& p) {
        p.ignoreTimeScale = true;
        // Replaces the loop set by Looping, so the move ends at its target and the random pause
        // has nothing to repeat.
        p.loopType = LoopType::none;
        p.startDelay = true;
        p.startMoveDelay = 0.5f;
        p.randomMoveDelay = true;
        p.maxMoveDelayValue = 1.0f;
    });
    // Stopped before the first frame, so both the half-second wait and the half-second move must
    // run on real time to finish.
    Time::timeScale = 0.0f;
    Frames(1);  // the object starts
    Run(0.5);
    EXPECT_NE(TweenOf(*obj, Kind::Move), nullptr);
    Run(0.5);
    EXPECT_THAT(obj->transform.localPosition, NearVec(glm::vec3(10, 0, 0)));
    // A count of 0 also shows that the start delay's own routine has ended.
    EXPECT_EQ(engine::Engine::Get().runningRoutineCount(), 0);  // no pause loop
    (void)mrs;
}

TEST_F(MrsManagerTest, FromCurrentPositionSnapsBackOnEveryLaterEnabling) {
    auto& obj = Object("Strip");
    obj.transform.localPosition = {5, 0, 0};
    Configured<MRS_Manager>(obj, [](MRS_Manager& m) {
        // The motion begins during enabling itself, so the first half second covers the whole move
        // without a separate starting frame, and the snap back can be checked straight after
        // SetActive(true).
        m.isOnEnable = true;
        m.movementProps.moveNow = MovementProperties::MoveNow::yes;
        m.movementProps.fromCurrentPosition = true;
        m.movementProps.moveFrom = true;  // loses to the remembered position
        m.movementProps.moveFromPosition = {-50, 0, 0};
        m.movementProps.moveToPosition = {20, 0, 0};
        m.movementProps.moveTime = 0.5f;
        m.movementProps.isLocal = true;
    });
    Run(0.5);
    // The first run goes from 5 to 20. The second enabling must return to the remembered 5, not
    // carry on from 20, and then reach 20 again.
    EXPECT_THAT(obj.transform.localPosition, NearVec(glm::vec3(20, 0, 0)));
    obj.SetActive(false);
    obj.SetActive(true);
    EXPECT_THAT(obj.transform.localPosition, NearVec(glm::vec3(5, 0, 0)));
    Run(0.5);
    EXPECT_THAT(obj.transform.localPosition, NearVec(glm::vec3(20, 0, 0)));
}

TEST_F(MrsManagerTest, MoveFromPutsTheObjectAtItsStartPointFirst) {
    auto& obj = Object("Box");
    Configured<MRS_Manager>(obj, [](MRS_Manager& m) {
        m.movementProps.moveNow = MovementProperties::MoveNow::yes;
        m.movementProps.moveFrom = true;
        m.movementProps.moveFromPosition = {0, 100, 0};
        m.movementProps.moveToPosition = {0, 0, 0};
        m.movementProps.moveTime = 1.0f;
    });
    // isLocal is left off, so the start point is a world position. One frame is enough to place
    // the object there, and the tween has not moved it yet.
    Frames(1);
    EXPECT_THAT(obj.transform.position(), NearVec(glm::vec3(0, 100, 0)));
}

}  // namespace
