/*
 * Drives app::TextEntry against one real input field with a six-character limit and a label, with
 * no keyboard involved. A press inside the box starts an edit, and Type, Backspace and Replace
 * then change the field's text while the label follows at once. The listener sees the text only
 * when the edit ends, either by Finish or by a press outside, so the tests check that the list of
 * edits stays empty until then.
 */
#include <gtest/gtest.h>

#include "app/text_entry.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {

class TextEntryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& box = Object("NameField");
        box.AddComponent<engine::Image>().size = {600, 120};
        field = &box.AddComponent<engine::InputField>();
        label = &box.AddChild("Text").AddComponent<engine::Text>();
        field->textComponent = label;
        field->characterLimit = 6;
        field->onEndEdit.AddListener([this](const std::string& text) { edits.push_back(text); });
    }
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::string> edits;
};

TEST_F(TextEntryTest, TypingShowsAtOnceAndTheEditIsReportedOnceWhenItEnds) {
    app::TextEntry entry;
    ASSERT_TRUE(entry.Press({100, 0}));
    entry.Type("Ann");
    entry.Type("\xC3\xA9");  // é, two bytes
    EXPECT_EQ(label->text, "Ann\xC3\xA9");
    // One Backspace must take off both bytes of the é, since cutting a single byte would leave
    // broken UTF-8 in the label.
    entry.Backspace();
    EXPECT_EQ(label->text, "Ann");
    entry.Type("abcdef");  // the box's limit holds
    EXPECT_EQ(field->text(), "Annabc");
    EXPECT_TRUE(edits.empty());
    entry.Finish();
    EXPECT_EQ(edits, std::vector<std::string>{"Annabc"});
    EXPECT_FALSE(entry.editing());
}

TEST_F(TextEntryTest, APressElsewhereEndsTheEditAndALockedBoxTakesNoTyping) {
    app::TextEntry entry;
    ASSERT_TRUE(entry.Press({0, 0}));
    entry.Type("Bo");
    EXPECT_FALSE(entry.Press({0, 800}));
    EXPECT_EQ(edits, std::vector<std::string>{"Bo"});
    field->interactable = false;
    // The press lands where the first one did, so only the lock can refuse it, and the typing
    // after it has no edit to go to.
    EXPECT_FALSE(entry.Press({0, 0}));
    entry.Type("x");
    EXPECT_EQ(field->text(), "Bo");
}

TEST_F(TextEntryTest, ABoxThatEditsItselfHandsOverTheWholeTextComposedOrNotWithinTheLimit) {
    app::TextEntry entry;
    entry.Replace("lost");  // nothing is being edited
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(entry.Press({0, 0}));
    EXPECT_EQ(entry.field(), field);
    // A word composed letter by letter (Devanagari, three bytes a letter), then cut back.
    entry.Replace("\xE0\xA4\xA8");
    entry.Replace("\xE0\xA4\xA8\xE0\xA4\xBE\xE0\xA4\xAE");
    EXPECT_EQ(label->text, "\xE0\xA4\xA8\xE0\xA4\xBE\xE0\xA4\xAE");
    // Twelve characters are cut to the first six, and the trailing space counts as one of them.
    entry.Replace("Priya Sharma");  // the box's limit holds
    EXPECT_EQ(field->text(), "Priya ");
    EXPECT_TRUE(edits.empty());
    entry.Finish();
    EXPECT_EQ(edits, std::vector<std::string>{"Priya "});
    EXPECT_EQ(entry.field(), nullptr);
}

}  // namespace
