#pragma once
// The reading settings as both settings screens show them: a row of choices each for the
// language, the text size and reduce motion. The chosen one of a row is marked by a tick
// before its caption and a full-coloured backing (the others are dimmed), so the choice
// reads by shape as well as by colour. A choice applies at once and is kept.
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class ReadingPanel : public engine::Behaviour {
public:
    struct Choice {
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Image> backing;
        std::string caption;
    };
    ReadingPanel() { NoUpdateCalls(); }

    // In the order of the settings' values: English, Hindi; 100, 125, 150 %; motion off, on.
    std::vector<Choice> languages, textSizes, motion;

    void ChooseLanguage(int index);
    void ChooseTextSize(int index);
    void ChooseMotion(int index);
    // Marks the chosen of each row as the settings hold them.
    void ShowState();

protected:
    void OnEnable() override { ShowState(); }
};
