#pragma once
// A list of listeners called in the order they were added. A listener added with an owner
// is dropped once the owner dies; any listener can be removed by the id it was given.
// Calling the event works on a copy of the list, so listeners may add or remove others.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener, const Object* owner = nullptr) {
        const ListenerId id = ++nextId_;
        entries_.push_back({id, std::move(listener), owner ? std::weak_ptr<Liveness>(owner->liveness()) : std::weak_ptr<Liveness>(), owner != nullptr});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    int listenerCount() const {
        int n = 0;
        for (const auto& e : entries_) n += e.Alive() ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ForEachListener([&](const Listener& fn) { fn(args...); });
    }
    // Hands each listener to `call`, so a caller can guard each one on its own.
    template <class F>
    void ForEachListener(F&& call) {
        std::erase_if(entries_, [](const Entry& e) { return !e.Alive(); });
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e.Alive() && Contains(e.id)) call(e.fn);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        std::weak_ptr<Liveness> owner;
        bool owned;
        bool Alive() const {
            if (!owned) return true;
            auto t = owner.lock();
            return t && t->alive;
        }
    };
    bool Contains(ListenerId id) const {
        for (const auto& e : entries_)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> entries_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
