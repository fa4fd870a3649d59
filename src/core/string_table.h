#pragma once
// The texts a player reads, in English and Hindi. A label keeps its English text (scripts,
// dumps, logs and analytics read the same in both languages); the table is applied where the
// label is drawn. An entry is a text as the game shows it or a template for texts made with
// numbers or names: "{0}" stands for a part looked up in turn (a category's name inside a
// sentence), "{#0}" for a number and "{*0}" for a part kept as it is (a player's name, a date).
// A text of several lines is read line by line when the whole has no entry; the start of a
// text being written out shows the start of its Hindi.
#include <span>
#include <string>

#include "core/reading_settings.h"

struct TranslatedText {
    const char* english;
    const char* hindi;
};

class StringTable {
public:
    // The text in the language of the reading settings.
    static std::string Localize(const std::string& english);
    static std::string Translate(const std::string& english, Language language);
    // Whether a player reading Hindi would read this text in Hindi: it has an entry, is made
    // from a template, or has no English word in it (a number, a count, a typed name in
    // another script).
    static bool Covers(const std::string& english);
    static std::span<const TranslatedText> Entries();
};
