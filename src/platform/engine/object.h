#pragma once
// Base of everything a Ref can point at (scene objects and components). Each object owns a
// liveness token that weak references share; the token is cleared when the object dies,
// so every Ref to it reads as absent from then on.
#include <memory>
#include <string>

namespace engine {

struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object() : token_(std::make_shared<Liveness>()) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Liveness>& liveness() const { return token_; }

private:
    std::shared_ptr<Liveness> token_;
};

}  // namespace engine
