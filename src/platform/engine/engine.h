#pragma once
// The frame loop and the owner of the loaded scenes. One frame (engine_frame.cpp):
//   time advances; pending Starts; Updates; routines whose waits ended (in start order);
//   delayed calls that are due; frame systems (tweens); actions posted from other threads;
//   asynchronous load progress; end of frame: destroys, then a requested scene load.
// Lifecycle is in engine_lifecycle.cpp, routines and delayed calls in engine_routines.cpp,
// scene loading in engine_scenes.cpp.
// Every callback runs under a guard: an exception that escapes it is logged as one error
// line naming the object and component, and the loop goes on with the next callback.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace engine {

class Behaviour;
class GameObject;

// Work that runs once per frame at the tween stage (the tween library is one).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick() = 0;
    // Real seconds until a tick has work (0: the next; infinity: none until told).
    virtual double SecondsToWork() const { return 0.0; }
};

// Something that may hold the game still for a frame (a full-screen advert, as on a phone).
// It gets the real frame time instead of the game.
class FrameGate {
public:
    virtual ~FrameGate() = default;
    virtual bool HoldsFrame(double realSeconds) = 0;
    // What lies over the whole game now, in a few words ("a full-screen advert"), or empty.
    // While something does, no press reaches the game: the finger's, the mouse's or a script's.
    virtual std::string CoverName() const { return {}; }
};

struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;

private:
    friend class Engine;
    int sceneIndex = -1;
    int steps = 0;
};

class Engine {
public:
    static Engine& Get();
    ~Engine();

    // Back to a fresh process: scenes unloaded (their components told), clocks at zero,
    // no routines, calls, gates or systems. The build list and the log are kept.
    void Reset();

    // One step of the back-end: a game frame of `realSeconds`, unless a gate holds it.
    void Step(double realSeconds);
    // One game frame, whatever the gates say.
    void RunFrame(double realSeconds);

    // Scenes.
    void SetBuildList(std::vector<SceneEntry> list);
    const std::vector<SceneEntry>& buildList() const { return buildList_; }
    int SceneIndex(std::string_view name) const;
    // Loads a scene at once (start-up, tests). False, with an error logged, for a bad name.
    bool LoadSceneNow(std::string_view name);
    bool LoadSceneNow(int index);
    void RequestLoad(std::string_view name);
    void RequestLoad(int index);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);

    Scene& activeScene();
    Scene& survivorScene();
    // The active scene, then the scene of the survivors.
    std::vector<Scene*> loadedScenes();
    // Called with each scene after its builder ran and before it wakes: a test changes the
    // content here (removes an object, say) as if the scene had been made that way.
    void SetSceneEditHook(std::function<void(Scene&)> hook) { editHook_ = std::move(hook); }
    // Whether the files a scene draws and plays are at hand (the page fetches a look's art
    // while the player is on the menus). A requested load waits for them at the end of each
    // frame, the current scene going on meanwhile; unset (and after Reset): always at hand.
    void SetSceneFilesReady(std::function<bool(const std::string& scene)> ready) { filesReady_ = std::move(ready); }
    // A scratch scene that is live at once: tests build fixtures in it.
    Scene& NewScene(std::string name = "Test");

    // Components and objects.
    void RefreshActivation(GameObject& root);
    // Wakes, enables or disables a component to match its object and its own flag (also
    // when it has just been added).
    void RefreshComponent(Behaviour& component);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Behaviour& component);
    void Forget(Behaviour& component);
    void MoveToSurvivors(GameObject& root);

    // Routines and delayed calls.
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Behaviour& owner);
    void AddInvoke(Behaviour& owner, std::function<void()> action, double seconds);
    void CancelInvokes(const Behaviour& owner);
    int runningRoutineCount() const;

    // What the frames to come hold, for a back-end that rests while the game is still: the
    // real seconds until the next frame has work (0: the next one; infinity: none until input
    // or a posted action), and whether ambient motion goes on meanwhile.
    struct Ahead {
        double seconds = 0.0;
        bool decorating = false;
    };
    Ahead LookAhead() const;
    // Whether the last frame ran anything beyond Updates that follow or decorate (a Start, a
    // moving Update, a routine, a delayed call, a system with work, a posted action, a load).
    bool lastFrameWorked() const;

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    void AddGate(FrameGate* gate);
    void RemoveGate(FrameGate* gate);
    // What covers the whole game now (the first gate that says), or empty.
    std::string Cover() const;

    // Runs `action` and logs what escapes it: "<what> failed in <Type> on <path>: <reason>".
    static void Guard(const Behaviour* who, std::string_view what, const std::function<void()>& action);
    static void Guard(std::string_view where, const std::function<void()>& action);

private:
    Engine();
    // End of frame: the scene a load asked for replaces the active one.
    void LoadRequestedScene();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<SceneEntry> buildList_;
    std::function<void(Scene&)> editHook_;
    std::function<bool(const std::string&)> filesReady_;
    int waitingFor_ = -1;  // the scene whose files a load waits for, said once
};

// The scene functions game code calls.
class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
};

}  // namespace engine
