#pragma once
// A scene object: a name, a tag, a transform, its own active flag, its children (drawn in
// sibling order, later ones on top) and its components. An object owns its children and
// components; a Scene owns its root objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {

class Scene;
class GameObject;
bool RemoveFromUnloadedScene(GameObject* object);

class GameObject : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};
    // Endless decorative motion (a pulse, a drift): what it changes on screen may be shown
    // less often, or rest while nobody plays, without changing the game (see DrawnState).
    bool ambientMotion = false;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    Scene& scene() const { return *scene_; }
    // Makes this object a child of `newParent` (a root of its scene when null), last among
    // its new siblings. With worldPositionStays the world position is kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // A descendant by a '/'-separated path of child names.
    GameObject* Find(std::string_view path) const;
    GameObject& AddChild(std::string childName);

    int GetSiblingIndex() const;
    // Moves this object among its siblings; a negative index counts from the end (-1 is the
    // last place), and an index past either end is taken as that end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // The names from the root down, separated by '/'.
    std::string path() const;
    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Depth-first in scene order (this object first); hidden objects are left out unless
    // includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;
    friend bool RemoveFromUnloadedScene(GameObject* object);
    void Attach(std::unique_ptr<Behaviour> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (const auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }
    std::vector<std::unique_ptr<GameObject>>& siblings();

    Scene* scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
};

// Marks an object (with its children) or a component for removal at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Behaviour* component);
// Removes an object of a scene that has not woken yet (test seams that edit content);
// false for an object of a live scene, which must go through Destroy.
bool RemoveFromUnloadedScene(GameObject* object);
// Moves a root object into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
