#pragma once
// A text box the player types into. The typed text shows in `textComponent`, or in the
// placeholder label while empty; with a limit, `characterCount` (when set) shows how many
// characters the text has of the most it may have ("7 / 16"), as it is typed.
#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/widgets/graphic.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

namespace engine {

class InputField : public Widget {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Ref<Text> characterCount;
    int characterLimit = 0;  // 0: no limit
    bool interactable = true;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text as code does (no end-of-edit report).
    void SetText(std::string value);
    // The text typed by a player: limited, shown, reported as changed and then as edited.
    void Type(const std::string& typed);

    // Whether the game can draw a letter: set by whoever draws the labels. A typed letter it
    // cannot draw is left out (never shown as a box) and `refused` is called to say so.
    static inline std::function<bool(char32_t)> drawable;
    static inline std::function<void()> refused;
    // The typed text without the letters that cannot be drawn.
    static std::string KeepDrawable(const std::string& typed);

private:
    void Show();
    std::string text_;
};

}  // namespace engine
