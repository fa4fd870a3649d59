/*
 * Turns a tap on a choice into a stored reading setting, then redraws the marks. Each Choose
 * method writes through ReadingSettings and calls ShowState, which reads the settings back, so the
 * rows show what is stored and not what was tapped.
 */
#include "core/reading_panel.h"

#include "core/reading_settings.h"

namespace {
constexpr engine::Color kChosen{1, 1, 1, 1};
constexpr engine::Color kOther{0.62f, 0.62f, 0.66f, 1};

void mark(std::vector<ReadingPanel::Choice>& row, int chosen) {
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        ReadingPanel::Choice& c = row[static_cast<std::size_t>(i)];
        // Built from the plain caption each time, so ticks never pile up on repeated calls.
        if (c.label) c.label->text = (i == chosen ? "\xE2\x9C\x93 " : "") + c.caption;
        if (c.backing) c.backing->color = i == chosen ? kChosen : kOther;
    }
}
}  // namespace

void ReadingPanel::ChooseLanguage(int index) {
    ReadingSettings::SetLanguage(index == 1 ? Language::Hindi : Language::English);
    ShowState();
}

void ReadingPanel::ChooseTextSize(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(ReadingSettings::kTextSizes))) return;
    ReadingSettings::SetTextSize(ReadingSettings::kTextSizes[index]);
    ShowState();
}

void ReadingPanel::ChooseMotion(int index) {
    ReadingSettings::SetReduceMotion(index == 1);
    ShowState();
}

void ReadingPanel::ShowState() {
    mark(languages, ReadingSettings::language() == Language::Hindi ? 1 : 0);
    // textSize() returns only values from kTextSizes, so the loop finds a match: 125 marks entry
    // 1.
    int size = 0;
    for (int i = 0; i < static_cast<int>(std::size(ReadingSettings::kTextSizes)); ++i)
        if (ReadingSettings::kTextSizes[i] == ReadingSettings::textSize()) size = i;
    mark(textSizes, size);
    mark(motion, ReadingSettings::reduceMotion() ? 1 : 0);
}
