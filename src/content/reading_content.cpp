/*
 * Builds the opener first, then a panel whose three rows come from one table, and returns the
 * panel hidden. Each choice button passes its own index to a ReadingPanel method and is also
 * listed in that panel's matching row.
 */
#include "content/reading_content.h"

#include <memory>
#include <string>

#include "content/content_builder.h"

namespace content {
namespace {
// The member pointers let one loop fill three different lists and call three different methods.
struct ChoiceRow {
    const char* caption;
    std::vector<const char*> choices;
    std::vector<ReadingPanel::Choice> ReadingPanel::*row;
    void (ReadingPanel::*choose)(int);
    const char* operation;
};
}  // namespace

ReadingPanel& BuildReadingPanel(engine::GameObject& parent, engine::GameObject& controls, glm::vec2 opener,
                                glm::vec2 openerSize, const BackupsPanelArt& art) {
    // Named in both languages, so that a player who reads only one of them finds it; made
    // before the panel, which then lies over it.
    auto shown = std::make_shared<engine::Ref<engine::GameObject>>();
    engine::Button& open = PressButton(controls, "ShowReading", opener, openerSize, art.button,
                [shown] {
                    // The panel does not exist yet when this action is made; both share one
                    // reference, which is empty until the panel is stored in it below.
                    if (*shown) (*shown)->SetActive(true);
                },
                nullptr, "Language / \xE0\xA4\xAD\xE0\xA4\xBE\xE0\xA4\xB7\xE0\xA4\xBE");
    CaptionOffEnds(open);
    engine::GameObject& panel = Screen(parent, "readingPanel", art.dim).gameObject();
    auto& reading = panel.AddComponent<ReadingPanel>();
    *shown = &panel;
    Picture(panel, "ReadingWindow", {0.0f, 0.0f}, {960.0f, 1180.0f}, art.window);
    const ChoiceRow rows[] = {
        {"Language", {"English", "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80"},
         &ReadingPanel::languages, &ReadingPanel::ChooseLanguage, "ChooseLanguage"},
        {"Text size", {"100%", "125%", "150%"}, &ReadingPanel::textSizes, &ReadingPanel::ChooseTextSize, "ChooseTextSize"},
        {"Reduce motion", {"Off", "On"}, &ReadingPanel::motion, &ReadingPanel::ChooseMotion, "ChooseMotion"},
    };
    // Captions fall at y 380, 80 and -220, with each row's buttons 120 lower.
    for (int r = 0; r < 3; ++r) {
        const ChoiceRow& row = rows[r];
        const float y = 380.0f - 300.0f * static_cast<float>(r);
        Label(panel, std::string(row.operation) + "Caption", {0.0f, y}, {860.0f, 80.0f}, row.caption, 48).bold = true;
        const int n = static_cast<int>(row.choices.size());
        // Two choices sit at x -196 and 196 (pitch 392); three sit at -292, 0 and 292, 864 wide in
        // all, inside the 960 window.
        const float width = n == 2 ? 380.0f : 280.0f, pitch = width + 12.0f;
        for (int i = 0; i < n; ++i) {
            const auto choose = row.choose;
            // The method pointer and index are captured by value because the rows table and the
            // loop variable are gone by the time the button is pressed. Buttons are added in index
            // order, so a button's place in its list equals the number it passes.
            engine::Button& b = CaptionOffEnds(PressButton(panel, std::string(row.operation) + "(" + std::to_string(i) + ")",
                                            {(static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * pitch, y - 120.0f},
                                            {width, 110.0f}, art.button, [&reading, choose, i] { (reading.*choose)(i); },
                                            &reading, row.choices[static_cast<std::size_t>(i)]));
            (reading.*row.row)
                .push_back({b.gameObject().GetComponent<engine::Text>(), b.gameObject().GetComponent<engine::Image>(),
                            row.choices[static_cast<std::size_t>(i)]});
        }
    }
    CaptionOffEnds(PressButton(panel, "HideReading", {0.0f, -480.0f}, {320.0f, 110.0f}, art.close,
                               [self = engine::Ref<engine::GameObject>(&panel)] { self->SetActive(false); }, &reading,
                               "Close"));
    // Hidden only after everything is built, so the panel starts closed until its opener shows it.
    panel.SetActive(false);
    return reading;
}

}  // namespace content
