#include "core/reading_settings.h"

#include <algorithm>

#include "platform/files/prefs.h"

namespace {
constexpr const char* kLanguageKey = "Language";
constexpr const char* kTextSizeKey = "TextSize";
constexpr const char* kReduceMotionKey = "ReduceMotion";

}  // namespace

// The first language the device prefers decides; Hindi only when it comes before English.
Language ReadingSettings::deviceLanguage() {
    for (const std::string& tag : ReadingSettings::deviceLanguages) {
        const std::string primary = tag.substr(0, std::min(tag.find_first_of("-_"), tag.size()));
        if (primary == "hi") return Language::Hindi;
        if (primary == "en") return Language::English;
    }
    return Language::English;
}

Language ReadingSettings::language() {
    if (!engine::PlayerPrefs::HasKey(kLanguageKey)) return deviceLanguage();
    return engine::PlayerPrefs::GetInt(kLanguageKey) == 1 ? Language::Hindi : Language::English;
}

void ReadingSettings::SetLanguage(Language language) {
    engine::PlayerPrefs::SetInt(kLanguageKey, language == Language::Hindi ? 1 : 0);
}

int ReadingSettings::textSize() {
    const int stored = engine::PlayerPrefs::GetInt(kTextSizeKey, 100);
    // A stored value that is not one of the sizes (an edited file) reads as the nearest below.
    int size = kTextSizes[0];
    for (int s : kTextSizes)
        if (s <= stored) size = s;
    return size;
}

void ReadingSettings::SetTextSize(int percent) { engine::PlayerPrefs::SetInt(kTextSizeKey, percent); }

bool ReadingSettings::reduceMotion() {
    if (!engine::PlayerPrefs::HasKey(kReduceMotionKey)) return devicePrefersLessMotion;
    return engine::PlayerPrefs::GetInt(kReduceMotionKey) != 0;
}

void ReadingSettings::SetReduceMotion(bool on) { engine::PlayerPrefs::SetInt(kReduceMotionKey, on ? 1 : 0); }
