#include "platform/engine/drawn_state.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace engine {
namespace {
// A 64-bit digest mixed a word at a time: quick, and a missed change is as likely as never.
class Digest {
public:
    void Word(std::uint64_t w) { value_ = (value_ ^ w) * 0x100000001b3ull + (value_ >> 29); }
    void Add(float f) { Word(std::bit_cast<std::uint32_t>(f)); }
    void Add(const glm::vec3& v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const glm::vec2& v) { Add(v.x), Add(v.y); }
    void Add(const void* p) { Word(reinterpret_cast<std::uintptr_t>(p)); }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const std::string& s) {
        Word(s.size());
        for (std::size_t i = 0; i < s.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, s.data() + i, std::min<std::size_t>(8, s.size() - i));
            Word(w);
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

// The walk of what is drawn: every object shown (in drawing order) with its own place, and
// every live widget with what it shows. A world rectangle is made of the places along its
// chain of parents, so the places alone tell when one moved, without working any out.
struct Walk {
    Digest drawn, ambient;

    void Visit(const GameObject& o, bool inAmbient) {
        if (!o.activeSelf()) return;
        inAmbient = inAmbient || o.ambientMotion;
        drawn.Add(&o);
        Digest& place = inAmbient ? ambient : drawn;
        place.Add(o.transform.localPosition);
        place.Add(o.transform.localEulerAngles);
        place.Add(o.transform.localScale);
        for (const auto& c : o.components())
            if (const auto* w = dynamic_cast<const Widget*>(c.get()); w && w->isActiveAndEnabled()) Shown(*w);
        for (const auto& child : o.children()) Visit(*child, inAmbient);
    }

    void Shown(const engine::Widget& w) {
        drawn.Add(&w);
        drawn.Add(w.size);
        if (const auto* image = dynamic_cast<const Image*>(&w)) {
            // What the drawing leaves out can change unseen.
            if (image->color.a <= 0.0f || image->fillAmount() <= 0.0f) return;
            drawn.Add(image->color), drawn.Add(image->sprite.name), drawn.Add(image->fillAmount());
            drawn.Word(image->preserveAspect);
        } else if (const auto* text = dynamic_cast<const Text*>(&w)) {
            if (text->color.a <= 0.0f || text->text.empty()) return;
            drawn.Add(text->color), drawn.Add(text->text);
            drawn.Word(static_cast<std::uint64_t>(text->fontSize) << 8 | static_cast<std::uint64_t>(text->alignment) << 1 |
                       text->bold);
        }
    }
};
}  // namespace

DrawnState::Changes DrawnState::Look() {
    Walk walk;
    for (Scene* scene : Engine::Get().loadedScenes()) {
        walk.drawn.Add(scene->name());
        walk.drawn.Word(static_cast<std::uint64_t>(scene->buildIndex()));
        for (const auto& root : scene->roots()) walk.Visit(*root, false);
    }
    Changes changes{!looked_ || walk.drawn.value() != drawn_, !looked_ || walk.ambient.value() != ambient_};
    looked_ = true;
    drawn_ = walk.drawn.value();
    ambient_ = walk.ambient.value();
    return changes;
}

}  // namespace engine
