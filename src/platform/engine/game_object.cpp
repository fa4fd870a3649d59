/*
 * Keeps the tree of scene objects, in which each object is owned by exactly one list: its parent's
 * children_ or its scene's roots_. Moving an object passes its unique_ptr between or within these
 * lists, so its address stays the same. siblings() picks the list from parent_, which is why
 * reparenting calls it both before and after changing that field. Changes of activity, parent or
 * components end with a call to Engine, which wakes, enables or disables what is affected. Destroy
 * only marks, leaving removal to the engine's end-of-frame flush.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/files/log.h"
#include "platform/engine/scene.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene& owner) : name(std::move(objectName)), scene_(&owner) {}

GameObject::~GameObject() {
    // Components go before children, as a parent's components may still look at them.
    components_.clear();
    children_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// The flag changes before the refresh, which reads it. Under a hidden parent the object stays
// hidden, so switching it on enables nothing until the parent is shown.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Get().RefreshActivation(*this);
}

// In a live scene with the object active, Awake and OnEnable run inside this call. The owner and
// the list entry are therefore set first, so that those callbacks can reach the object and find
// the component.
void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    component->owner_ = this;
    Behaviour& c = *component;
    components_.push_back(std::move(component));
    Engine::Get().RefreshComponent(c);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk begins at newParent itself, so making an object its own parent is refused as well.
    // Without this check the tree would own itself in a cycle.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot make " + path() + " a child of its own descendant");
            return;
        }
    // Read before parent_ changes, as the world position depends on the parents. Only the position
    // is restored later, not rotation or scale.
    const glm::vec3 world = transform.position();
    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    if (newParent && newParent->scene_ != scene_) {
        Scene* to = newParent->scene_;
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->scene_ = to;
            for (auto& ch : o->children_) stack.push_back(ch.get());
        }
    }
    siblings().push_back(std::move(owned));
    if (worldPositionStays) transform.SetPosition(world);
    // The new ancestors may be hidden where the old ones were not, or the reverse.
    Engine::Get().RefreshActivation(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Takes one name per round: "Panel/Title" looks for a child "Panel", then for "Title" among its
// children. The first match by sibling order is followed without trying others, hidden objects
// count, and an empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : current->children_)
            if (ch->name == head) {
                next = ch.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject& GameObject::AddChild(std::string childName) {
    children_.push_back(std::make_unique<GameObject>(std::move(childName), *scene_));
    children_.back()->parent_ = this;
    return *children_.back();
}

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final place: moving the first of A, B, C, D to 2 leaves B, C, D after the erase
// and B, C, A, D after the insert. With four siblings, -1 becomes 3, and -9 becomes -5 and is
// clamped to 0.
void GameObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    const int n = static_cast<int>(list.size());
    if (index < 0) index += n;
    index = std::clamp(index, 0, n - 1);
    const int from = GetSiblingIndex();
    if (from == index) return;
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

void Destroy(GameObject* object) {
    if (object) Engine::Get().MarkDestroyed(*object);
}

void Destroy(Behaviour* component) {
    if (component) Engine::Get().MarkDestroyed(*component);
}

// Erases at once, without OnDisable or OnDestroy from the engine's flush. The object and its
// children are freed, so the caller's pointer is dead after true.
bool RemoveFromUnloadedScene(GameObject* object) {
    if (!object || object->scene().isLoaded()) return false;
    auto& list = object->siblings();
    std::erase_if(list, [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
    return true;
}

void DontDestroyOnLoad(GameObject& object) { Engine::Get().MoveToSurvivors(object); }

}  // namespace engine
