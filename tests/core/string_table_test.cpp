/*
 * Checks the translation table and the reading settings that choose its language. The table tests
 * first hold the entries to rules about duplicates and template parts, then translate sample texts
 * with the language passed in explicitly. The settings tests use Localize, which takes no language
 * and follows the current choice. That choice starts from the device's values and is overridden by
 * what the player sets, so the fixture clears the device values after each test.
 */
#include "core/string_table.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/files/prefs.h"
#include "support/engine_fixture.h"

namespace {
// The marks a template uses ("{0}", "{#1}", "{*0}"), so that both languages can be compared.
std::multiset<std::string> marks(const std::string& s) {
    // A multiset counts repeats but ignores order, so a Hindi text may place "{1}" before "{0}"
    // yet may not drop or double a part.
    std::multiset<std::string> out;
    for (std::size_t i = s.find('{'); i != std::string::npos; i = s.find('{', i + 1)) {
        const std::size_t end = s.find('}', i);
        // "{#1}" has its closing brace 3 places on and is kept; "{#12}" has it 4 on and is
        // skipped, as is a brace that never closes.
        if (end != std::string::npos && end - i <= 3) out.insert(s.substr(i, end - i + 1));
    }
    return out;
}

// One matching byte pair anywhere is enough. The casts matter because plain char may be signed,
// and 0xE0 would then compare as a negative number. Texts shorter than two bytes give false.
bool hasDevanagari(const std::string& s) {
    // U+0900..U+097F are E0 A4 80 .. E0 A5 BF in UTF-8.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xE0 &&
            (static_cast<unsigned char>(s[i + 1]) == 0xA4 || static_cast<unsigned char>(s[i + 1]) == 0xA5))
            return true;
    return false;
}
}  // namespace

TEST(StringTableTest, EveryEntryHasBothLanguagesWithTheSameParts) {
    std::set<std::string> seen;
    for (const TranslatedText& t : StringTable::Entries()) {
        const std::string english = t.english, hindi = t.hindi;
        EXPECT_TRUE(seen.insert(english).second) << "twice in the table: " << english;
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(hindi.empty()) << english;
        EXPECT_EQ(marks(english), marks(hindi)) << english;
        // Only a language's own name and templates of bare parts read the same in both.
        const bool bareParts = english.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
                               std::string::npos;
        // A text such as "{0} / {1}" holds no Latin letter, so it counts as bare parts and needs
        // no Devanagari.
        if (english != "English" && !bareParts) {
            EXPECT_TRUE(hasDevanagari(hindi)) << english << " -> " << hindi;
        }
    }
}

TEST(StringTableTest, TextsReadInHindiWithTheirNumbersNamesAndParts) {
    struct Case {
        const char* english;
        const char* hindi;
    };
    const Case cases[] = {
        {"PLAY", "खेलें"},
        {"score 24", "अंक 24"},
        {"\xE2\x97\x8B dress or top or shorts", "\xE2\x97\x8B ड्रेस या टॉप या शॉर्ट्स"},
        {"Saved 'My Party'", "'My Party' सेव हो गया"},
        {"Her hair is judged in DressUp, yours in MakeUp", "बाल: उसके अंक पोशाक राउंड में, आपके मेकअप राउंड में"},
        {"Settings\nSound", "सेटिंग्स\nआवाज़"},
        // Each line of a text of several lines through its own entry, a template's parts never
        // taken across a line.
        {"Her hair is judged in DressUp, yours in MakeUp\nScore 5 of 30",
         "बाल: उसके अंक पोशाक राउंड में, आपके मेकअप राउंड में\n30 में से 5 अंक"},
        {"Opening the privacy policy\xE2\x80\xA6", "निजता नीति खुल रहा है\xE2\x80\xA6"},
        // Not in the table: shown as it is.
        {"Something new", "Something new"},
        {"12 / 16", "12 / 16"},
        // A name typed by a player in the name slot of a template is kept as typed.
        {"Renamed 'score 3'", "नया नाम: 'score 3'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringTable::Translate(c.english, Language::Hindi), c.hindi) << c.english;
        // Asking for English must give the input back unchanged, whether or not the table knows
        // it.
        EXPECT_EQ(StringTable::Translate(c.english, Language::English), c.english);
    }
}

TEST(StringTableTest, ATextBeingWrittenOutShowsTheStartOfItsHindi) {
    // The shorter text stops inside the word "before", so the cut falls within a word. Its Hindi
    // must be a non-empty, strictly shorter run of bytes that begins the whole translation.
    const std::string whole = StringTable::Translate("Tap all five targets before the clock runs out!", Language::Hindi);
    const std::string start = StringTable::Translate("Tap all five targets befo", Language::Hindi);
    EXPECT_FALSE(start.empty());
    EXPECT_LT(start.size(), whole.size());
    EXPECT_EQ(whole.compare(0, start.size(), start), 0);
}

TEST(StringTableTest, CoversWhatHasAnEntryOrNoEnglishWord) {
    EXPECT_TRUE(StringTable::Covers("Why?"));
    EXPECT_TRUE(StringTable::Covers("1500"));
    EXPECT_TRUE(StringTable::Covers("\xE0\xA4\xA8\xE0\xA4\xBE\xE0\xA4\xAE"));  // a name typed in Devanagari
    EXPECT_TRUE(StringTable::Covers("\xE2\x9C\x93 necklace"));
    EXPECT_FALSE(StringTable::Covers("Something new"));
    // The same leading mark passes with "necklace" above, so it is the unknown words that decide
    // here.
    EXPECT_FALSE(StringTable::Covers("\xE2\x9C\x93 something new"));
}

class ReadingSettingsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // These are static members that outlive the test object; left set, they would steer later
        // tests.
        ReadingSettings::deviceLanguages.clear();
        ReadingSettings::devicePrefersLessMotion = false;
        EngineTest::TearDown();
    }
};

TEST_F(ReadingSettingsTest, TheFirstStartFollowsTheDevicesLanguage) {
    struct Case {
        std::vector<std::string> device;
        Language language;
    };
    // The first listed language that is English or Hindi wins: "fr-FR" is passed over for "hi_IN",
    // while "en-GB" beats a later "hi-IN". With no match, or an empty list, the answer is English.
    // Both "-" and "_" are accepted before the region.
    const Case cases[] = {
        {{}, Language::English},
        {{"hi-IN"}, Language::Hindi},
        {{"hi"}, Language::Hindi},
        {{"en-GB", "hi-IN"}, Language::English},
        {{"fr-FR", "hi_IN"}, Language::Hindi},
        {{"ta-IN"}, Language::English},
    };
    // Nothing in the loop calls SetLanguage, since a stored choice would outweigh the device list
    // in the rows after it.
    for (const Case& c : cases) {
        ReadingSettings::deviceLanguages = c.device;
        EXPECT_EQ(ReadingSettings::language(), c.language) << (c.device.empty() ? "none" : c.device[0]);
    }
}

TEST_F(ReadingSettingsTest, AChoiceIsKeptAndOutweighsTheDevice) {
    ReadingSettings::deviceLanguages = {"hi-IN"};
    ReadingSettings::SetLanguage(Language::English);
    // Reloading the preferences makes the next read depend on what was stored, not on a value
    // still in memory.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(ReadingSettings::language(), Language::English);
    EXPECT_EQ(StringTable::Localize("PLAY"), "PLAY");
    ReadingSettings::SetLanguage(Language::Hindi);
    EXPECT_EQ(StringTable::Localize("PLAY"), "खेलें");
}

TEST_F(ReadingSettingsTest, TextSizeAndMotionAreKept) {
    EXPECT_EQ(ReadingSettings::textSize(), 100);
    ReadingSettings::SetTextSize(150);
    engine::PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(ReadingSettings::textScale(), 1.5f);
    // An edited file's odd size reads as the size below it.
    ReadingSettings::SetTextSize(140);
    // 140 is nearer to 150 than to 125, so this shows rounding down and not to the nearest size.
    EXPECT_EQ(ReadingSettings::textSize(), 125);

    ReadingSettings::devicePrefersLessMotion = true;
    EXPECT_TRUE(ReadingSettings::reduceMotion());
    // The device still asks for less motion here, so a false result can only come from the
    // player's own choice.
    ReadingSettings::SetReduceMotion(false);
    EXPECT_FALSE(ReadingSettings::reduceMotion());
}
