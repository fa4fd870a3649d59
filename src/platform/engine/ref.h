#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as absent once its target
// is destroyed (`if (ref)` is the presence test); dereferencing an absent Ref throws
// MissingReference, which the frame loop catches and logs.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/object.h"

namespace engine {

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

std::string ReadableTypeName(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : token_(other.token()), ptr_(other.ptr_unchecked()) {}

    void Reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? static_cast<const Object*>(target)->liveness() : nullptr;
    }

    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }
    T& Require() const {
        T* p = get();
        if (!p) throw MissingReference("missing reference to " + ReadableTypeName(typeid(T)));
        return *p;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const std::shared_ptr<Liveness>& token() const { return token_; }
    T* ptr_unchecked() const { return ptr_; }

private:
    std::shared_ptr<Liveness> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
