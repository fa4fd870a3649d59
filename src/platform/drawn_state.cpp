#include "platform/drawn_state.h"

#include <cstring>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/text.h"

namespace engine {
namespace {
// FNV-1a over the bytes of each value: quick, and a 64-bit digest makes a missed change as
// likely as never.
class Digest {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Add(const std::string& s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    void Add(const CanvasRect& r) {
        Add(r.centre.x), Add(r.centre.y), Add(r.half.x), Add(r.half.y), Add(r.rotation);
    }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

bool ambient(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->ambientMotion) return true;
    return false;
}
}  // namespace

DrawnState::Changes DrawnState::Look() {
    Digest drawn, moving;
    for (Scene* scene : Engine::Get().loadedScenes()) drawn.Add(scene->name()), drawn.Add(scene->buildIndex());
    VisitDrawOrder([&](Widget& w, const std::optional<CanvasRect>& clip) {
        const auto* image = dynamic_cast<const Image*>(&w);
        const auto* text = image ? nullptr : dynamic_cast<const Text*>(&w);
        if (!image && !text) return;
        // What the drawing leaves out can change unseen.
        if ((image ? image->color.a : text->color.a) <= 0.0f) return;
        if (image ? image->fillAmount() <= 0.0f : text->text.empty()) return;
        // An ambient widget's motion is watched apart; that it shows, and how, is not.
        Digest& place = ambient(w.gameObject()) ? moving : drawn;
        Digest& d = drawn;
        // The widget's place in the order, so that a reordering or a swap counts too.
        d.Add(&w);
        place.Add(&w);
        place.Add(RectOf(w));
        const glm::vec3 scale = w.transform().lossyScale();
        place.Add(scale.x < 0.0f), place.Add(scale.y < 0.0f);
        d.Add(w.size.x), d.Add(w.size.y);
        d.Add(clip.has_value());
        if (clip) d.Add(*clip);
        if (image) {
            d.Add(image->color), d.Add(image->sprite.name), d.Add(image->fillAmount()), d.Add(image->preserveAspect);
        } else {
            d.Add(text->color), d.Add(text->text), d.Add(text->fontSize), d.Add(text->bold), d.Add(text->alignment);
        }
    });
    Changes changes{!looked_ || drawn.value() != drawn_, !looked_ || moving.value() != ambient_};
    looked_ = true;
    drawn_ = drawn.value();
    ambient_ = moving.value();
    return changes;
}

}  // namespace engine
