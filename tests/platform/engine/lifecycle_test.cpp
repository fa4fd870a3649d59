/*
 * Drives the engine frame by frame and checks when behaviours get their hooks, when loads and
 * destroys take effect, and how searches, sibling order and world transforms come out. Recorder
 * components append "label.Hook" to the shared list calls, and the tests compare that list with
 * the exact order they expect. SetUp clears the list and registers the scenes. Many tests then
 * load "Fixture" and clear the list again, so that the comparison covers just the step under test.
 * Frames(n) is what moves time on, so work that waits for a frame shows up only after it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace {
using engine::Engine;
using engine::GameObject;

// Shared by the Recorders of whatever test is running. Being a global, it outlives each test, so
// SetUp has to empty it.
std::vector<std::string> calls;

// Records every hook it receives, prefixed with its label.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    // Optional extra work for a test to run from inside Update. It starts empty, and Update checks
    // for that because calling an empty std::function throws.
    std::function<void()> onUpdate;

protected:
    void Awake() override { calls.push_back(label_ + ".Awake"); }
    void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
    void Start() override { calls.push_back(label_ + ".Start"); }
    void Update() override {
        // Recorded before the callback runs, so the entry is there even when the callback destroys
        // the object.
        calls.push_back(label_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

// Fails in Update with a fixed message, which the fault test looks for word for word in the log.
class Thrower : public engine::Behaviour {
protected:
    void Update() override { throw engine::MissingReference("missing reference to Image"); }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base SetUp, so hooks recorded up to that point don't reach the test.
        calls.clear();
        // The position in this list is the scene's build index: "Fixture" is 0 and "Other" is 1,
        // which the scene replacement test checks.
        Engine::Get().SetBuildList({
            {"Fixture",
             [](engine::Scene& s) {
                 auto& a = s.CreateObject("A");
                 a.AddComponent<Recorder>("a1");
                 a.AddComponent<Recorder>("a2");
                 auto& hidden = a.AddChild("Hidden");
                 // Hidden before its Recorder is added, so "h" has not been woken when the scene
                 // finishes loading. Swapping these two lines could wake it early and break the
                 // test that shows it later.
                 hidden.SetActive(false);
                 hidden.AddComponent<Recorder>("h");
             }},
            {"Other", [](engine::Scene& s) { s.CreateObject("B").AddComponent<Recorder>("b"); }},
        });
    }
};

TEST_F(LifecycleTest, SceneLoadWakesActiveObjectsThenStartsBeforeFirstUpdate) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Fixture"));
    // Awake and OnEnable come as a pair for a1 before a2 gets either. No Start appears yet, since
    // no frame has run, and nothing from "h", which is hidden.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable"}));
    calls.clear();
    Frames(2);
    // Both Starts come ahead of the first Update, not interleaved with it. The second frame adds
    // updates alone, because Start runs once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1.Start", "a2.Start", "a1.Update", "a2.Update", "a1.Update", "a2.Update"}));
}

TEST_F(LifecycleTest, HiddenObjectWakesWhenShownAndDisablesWhenHidden) {
    Engine::Get().LoadSceneNow("Fixture");
    GameObject* hidden = scene().Find("A/Hidden");
    ASSERT_NE(hidden, nullptr);
    calls.clear();
    hidden->SetActive(true);
    // h.Start is missing because it waits for a frame, and none is run here.
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    calls.clear();
    // Only the parent is switched off. The child's own flag stays on, yet it gets OnDisable too,
    // after the parent's components.
    scene().Find("A")->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1.OnDisable", "a2.OnDisable", "h.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefReadsAbsent) {
    Engine::Get().LoadSceneNow("Fixture");
    GameObject* a = scene().Find("A");
    // The raw pointer a dangles once the frame ends, so what happens afterwards is checked through
    // these two refs.
    engine::Ref<GameObject> ref(a);
    engine::Ref<Recorder> comp(a->GetComponent<Recorder>());
    // Gets the Starts out of the way, so the list compared below holds one frame's updates and the
    // teardown.
    Frames(1);
    calls.clear();
    // The destroy is asked for in the middle of a1's Update. The object lives until the frame's
    // end, so a2 still gets its Update in that frame.
    comp->onUpdate = [a] { engine::Destroy(a); };
    Frames(1);
    EXPECT_TRUE(static_cast<bool>(ref) == false);
    EXPECT_FALSE(comp);
    // Teardown goes in two passes: OnDisable for both components, then OnDestroy for both.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1.Update", "a2.Update", "a1.OnDisable", "a2.OnDisable", "a1.OnDestroy", "a2.OnDestroy"}));
    // Using an absent ref throws instead of touching freed memory.
    EXPECT_THROW(ref->SetActive(true), engine::MissingReference);
}

TEST_F(LifecycleTest, DestroyedRefStillPresentUntilEndOfFrame) {
    auto& o = Object("X");
    engine::Ref<GameObject> ref(&o);
    engine::Destroy(&o);
    // Destroy only marks the object; the ref reads as present until the frame that follows has
    // ended.
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SceneLoadReplacesSceneButKeepsSurvivors) {
    Engine::Get().LoadSceneNow("Fixture");
    auto& keeper = scene().CreateObject("Keeper");
    keeper.AddComponent<Recorder>("k");
    engine::DontDestroyOnLoad(keeper);
    // Taken before the load, because "A" cannot be looked up once its scene is gone.
    engine::Ref<GameObject> keep(&keeper), a(scene().Find("A"));
    calls.clear();
    // Unlike LoadSceneNow, this queues the change for the end of a frame.
    engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Fixture");  // waits for the frame's end
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(a);
    // The frame before the switch also records updates, so the test looks for single entries
    // rather than comparing the whole list.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a1.OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "k.OnDisable"), calls.end());
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenLoads) {
    Engine::Get().LoadSceneNow("Fixture");
    auto op = engine::SceneManager::LoadSceneAsync("Other");
    std::vector<float> seen;
    // The limit of 6 stops the loop if the load never finishes. Five frames are expected, so one
    // more would show up in the size check.
    for (int i = 0; i < 6 && !op->isDone; ++i) {
        Frames(1);
        seen.push_back(op->progress);
    }
    ASSERT_EQ(seen.size(), 5u);
    // Progress rises by 0.225 a frame and reaches 0.9 after four (4 x 0.225). The fifth frame, in
    // which the scene is switched, takes it to 1.0.
    const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f, 1.0f};
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
}

TEST_F(LifecycleTest, ALoadWaitsForItsScenesFilesWhileTheCurrentSceneGoesOn) {
    Engine::Get().LoadSceneNow("Fixture");
    bool arrived = false;
    std::vector<std::string> asked;
    // Asked in each frame while the load waits. It captures by reference, so the test can set
    // arrived between two frames.
    Engine::Get().SetSceneFilesReady([&](const std::string& scene) {
        asked.push_back(scene);
        return arrived;
    });
    calls.clear();
    engine::SceneManager::LoadScene("Other");
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Fixture");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a1.Update"), 3);
    // Three waiting frames mean three questions, each naming the scene that is to be loaded, not
    // the current one.
    EXPECT_EQ(asked, std::vector<std::string>(3, "Other"));
    arrived = true;
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a1.Update"), 4);  // the frame they came in ran whole
    const auto& log = engine::Log::Entries();
    // The wait lasted three frames but is logged once, so a slow download does not flood the log.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const engine::LogEntry& e) { return e.text == "Scene 'Other' waits for its files"; }),
              1);
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndNothingChanges) {
    Engine::Get().LoadSceneNow("Fixture");
    engine::SceneManager::LoadScene("Nowhere");
    // Runs a frame so that a queued load would have had its chance to replace the scene.
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Fixture");
    EXPECT_TRUE(Logged("'Nowhere' is not in the build list"));
}

TEST_F(LifecycleTest, FaultInOneCallbackIsLoggedAndTheNextStillRuns) {
    auto& o = Object("Broken");
    // Added before the Recorder, so the throwing Update comes first. If the exception got out of
    // the frame, "after" would record no Update.
    o.AddComponent<Thrower>();
    o.AddComponent<Recorder>("after");
    calls.clear();
    Frames(1);
    // The message gives the hook, the type with its namespace, the object and the exception's
    // text. Renaming Thrower or moving it out of the anonymous namespace changes this string.
    EXPECT_TRUE(Logged("Update failed in (anonymous namespace)::Thrower on Broken: missing reference to Image"));
    EXPECT_EQ(calls, (std::vector<std::string>{"after.Start", "after.Update"}));
}

TEST_F(LifecycleTest, SearchIsDepthFirstAndLeavesHiddenOut) {
    auto& root = Object("Root");
    root.AddComponent<Recorder>("r");
    auto& c1 = root.AddChild("C1");
    c1.AddComponent<Recorder>("c1");
    // G lies one level below C1 and yet is expected before C3, which tells depth-first from level
    // by level.
    c1.AddChild("G").AddComponent<Recorder>("g");
    auto& c2 = root.AddChild("C2");
    c2.AddComponent<Recorder>("c2");
    c2.SetActive(false);
    root.AddChild("C3").AddComponent<Recorder>("c3");
    std::vector<std::string> order;
    for (auto* r : root.GetComponentsInChildren<Recorder>()) order.push_back(r->gameObject().name);
    EXPECT_EQ(order, (std::vector<std::string>{"Root", "C1", "G", "C3"}));
    // Passing true takes hidden objects in as well: r, c1, g, c2 and c3 make 5.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 5u);
}

TEST_F(LifecycleTest, SiblingIndexCountsFromTheEndWhenNegative) {
    auto& root = Object("Root");
    for (const char* n : {"a", "b", "c", "d"}) root.AddChild(n);
    // -1 means the last place: "a" leaves the front and "abcd" becomes "bcda".
    root.GetChild(0)->SetSiblingIndex(-1);
    std::string order;
    for (auto& ch : root.children()) order += ch->name;
    EXPECT_EQ(order, "bcda");
    // The others close up in their old order, so "bcda" becomes "dbca", not a swap of the two
    // ends.
    root.Find("d")->SetSiblingIndex(0);
    order.clear();
    for (auto& ch : root.children()) order += ch->name;
    EXPECT_EQ(order, "dbca");
}

TEST_F(LifecycleTest, WorldPositionFollowsParents) {
    auto& parent = Object("P");
    parent.transform.localPosition = {100, 50, 0};
    parent.transform.localScale = {2, 2, 1};
    auto& child = parent.AddChild("C");
    child.transform.localPosition = {10, 0, 0};
    // Parent position plus scaled offset: 100 + 2 x 10 = 120.
    EXPECT_FLOAT_EQ(child.transform.position().x, 120.0f);
    child.transform.SetPosition({0, 0, 0});
    // Setting a world position solves for the local one: (0 - 100) / 2 = -50, and for y (0 - 50) /
    // 2 = -25.
    EXPECT_FLOAT_EQ(child.transform.localPosition.x, -50.0f);
    EXPECT_FLOAT_EQ(child.transform.localPosition.y, -25.0f);
}

TEST_F(LifecycleTest, WorldAnglesReadBackAsTheyWereSet) {
    auto& parent = Object("P");
    auto& child = parent.AddChild("C");
    const glm::vec3 cases[] = {{10, 45, 0}, {30, 0, 60}, {0, 0, 270}, {20, 200, 10}};
    for (const auto& angles : cases) {
        parent.transform.localEulerAngles = angles;
        const glm::vec3 back = parent.transform.eulerAngles();
        // Compares modulo a full turn, since 270 may read back as -90: -90 - 270 + 720 = 360,
        // which leaves 0. Adding 720 keeps the dividend positive, as fmod would otherwise return a
        // negative remainder.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fmod(back[i] - angles[i] + 720.0f, 360.0f), 0.0f, 1e-3f) << i;
    }
    parent.transform.localEulerAngles = {0, 0, 90};
    child.transform.SetEulerAngles({0, 0, 135});
    // Both turns are about z, so the local angle is the plain difference: 135 - 90 = 45.
    EXPECT_NEAR(child.transform.localEulerAngles.z, 45.0f, 1e-3f);
}

TEST_F(LifecycleTest, RootMovedToSurvivorsWhileWakingDoesNotSkipTheNext) {
    class Keeper : public engine::Behaviour {
    protected:
        // Takes its own root out of the scene while the load is still waking the scene's roots.
        // "After" then moves up a place, and a plain walk by index would step over it.
        void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
    };
    // Replaces the list from SetUp, so "Fixture" and "Other" cannot be loaded in this test.
    Engine::Get().SetBuildList({{"Keeping", [](engine::Scene& s) {
        s.CreateObject("Music").AddComponent<Keeper>();
        s.CreateObject("After").AddComponent<Recorder>("after");
    }}});
    calls.clear();
    Engine::Get().LoadSceneNow("Keeping");
    EXPECT_EQ(calls, (std::vector<std::string>{"after.Awake", "after.OnEnable"}));
}

}  // namespace
