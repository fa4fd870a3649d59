#pragma once
// How the player reads the game: the language of its texts, the text size and whether the
// decorative motion is kept still. Kept in the stored preferences; until the player chooses,
// the language follows the device's (Hindi where it reads Hindi first) and the motion setting
// follows what the browser asks for. A change shows at once: the labels read these settings
// each time they are drawn.
#include <string>
#include <vector>

enum class Language { English, Hindi };

class ReadingSettings {
public:
    static constexpr int kTextSizes[] = {100, 125, 150};

    static Language language();
    static void SetLanguage(Language language);
    // 100, 125 or 150 (per cent of each label's own size).
    static int textSize();
    static void SetTextSize(int percent);
    static float textScale() { return static_cast<float>(textSize()) / 100.0f; }
    static bool reduceMotion();
    static void SetReduceMotion(bool on);

    // What the device says, set by the app before the first scene: its preferred languages
    // (tags such as "hi-IN", most wanted first) and whether it asks for less motion.
    static inline std::vector<std::string> deviceLanguages;
    // The language the device reads first, whatever the player chose: for what is said
    // before the stored preferences may be read.
    static Language deviceLanguage();
    static inline bool devicePrefersLessMotion = false;
};
