/*
 * Holds the text JsonRecordWriter makes from the game's records to the byte-exact form of the
 * engine's own JSON printer. It also checks input that printer form alone does not settle: bytes
 * that are not UTF-8, lists that are null, and a buffer that already holds text.
 */
#include "core/json_record_writer.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/game_manager.h"
#include "core/save_data.h"
#include "platform/files/json.h"

using engine::Json;

// The text must be the engine's own pretty print: parsing it and printing it again with the
// engine's four-space style gives the same bytes.
TEST(JsonRecordWriterTest, WritesTheEnginesPrettyPrint) {
    struct Case {
        const char* name;
        std::function<void(SaveData&)> fill;
    };
    // The escaped text is built with its length of 14 and mixes named escapes, other control
    // characters, and "/" and 0x7f.
    const Case cases[] = {
        {"creation values", [](SaveData&) {}},
        {"full record",
         [](SaveData& d) {
             // Written as a subtraction because 2147483648 does not fit an int, so negating it
             // would not be an int expression.
             d.Coins = -2147483647 - 1;
             d.LevelsUnlocked = 2147483647;
             d.ProfileName = "Asha";
             d.hashOfSaveData = std::string(64, 'f');
             d.Players->push_back({"One", 1, 2, 3, false});
             d.Players->push_back({});
             d.ModeProps->resize(3);
             d.Locks("lehngaLookeElements").List("bindiLocked") = {true, false, true};
             d.Locks("casualElements").List("BGLocked") = {false};
         }},
        {"escaped text", [](SaveData& d) { d.ProfileName = std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f", 14); }},
        {"text beyond ASCII", [](SaveData& d) { d.ProfileName = "\xe0\xa4\x86\xe0\xa4\xb6\xe0\xa4\xbe \xf0\x9f\x91\x97"; }},
    };
    for (const Case& c : cases) {
        SaveData data;
        c.fill(data);
        const std::string text = JsonRecordWriter::ToText(data);
        // A parse failure throws and fails the case, so this checks valid JSON as well as layout.
        EXPECT_EQ(text, Json::parse(text).dump(4)) << c.name;
    }
    const std::string runState = JsonRecordWriter::ToText(GameManager());
    EXPECT_EQ(runState, Json::parse(runState).dump(4));
}

TEST(JsonRecordWriterTest, BytesThatAreNotUtf8AreReplacedInsteadOfFailing) {
    SaveData data;
    data.ProfileName = std::string("A\xff\xfe", 3);
    const Json parsed = Json::parse(JsonRecordWriter::ToText(data));
    // Each bad byte becomes its own U+FFFD, three bytes in UTF-8, so two bad bytes give two of
    // them.
    EXPECT_EQ(parsed["ProfileName"], "A\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(JsonRecordWriterTest, MissingListWritesAsAFreshOne) {
    SaveData data;
    // Only one look loses its record; the text must still show that look with its empty lists, as
    // a new SaveData does.
    for (LookLocks& entry : data.lookLocks)
        if (entry.look->saveRecord == "casualElements") entry.record = nullptr;
    data.Players = nullptr;
    EXPECT_EQ(JsonRecordWriter::ToText(data), JsonRecordWriter::ToText(SaveData()));
}

TEST(JsonRecordWriterTest, ReusedBufferHoldsOnlyTheLastRecord) {
    // Write must clear the buffer before filling it, or this text would stand in front of the
    // record.
    std::string buffer = "left over from before";
    JsonRecordWriter::Write(Modesprops{true}, buffer);
    EXPECT_EQ(buffer, "{\n    \"isLocked\": true\n}");
}
