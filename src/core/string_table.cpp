#include "core/string_table.h"

#include <cctype>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/hindi_texts.h"
#include "core/item_details.h"

namespace {
// A template split at its slots: literals[0] {slot0} literals[1] {slot1} ... literals[n].
struct Pattern {
    std::vector<std::string> literals;
    std::vector<int> slots;
    std::vector<char> kinds;  // ' ' any covered text, '#' a number, '*' anything (a name, a date) kept as it is
    std::string hindi;
};

// "{0}", "{#0}" or "{*0}" at `i`: the slot's number and the length of the mark, or -1.
int slotAt(const std::string& s, std::size_t i, std::size_t& length, char& kind) {
    if (s[i] != '{') return -1;
    kind = i + 1 < s.size() && (s[i + 1] == '#' || s[i + 1] == '*') ? s[i + 1] : ' ';
    const std::size_t digit = i + (kind == ' ' ? 1 : 2);
    if (digit + 1 >= s.size() || s[digit] < '0' || s[digit] > '9' || s[digit + 1] != '}') return -1;
    length = digit + 2 - i;
    return s[digit] - '0';
}

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.') return false;
    return true;
}

struct Index {
    std::unordered_map<std::string, std::string> exact;
    std::vector<Pattern> patterns;
};

std::optional<Pattern> parsePattern(const std::string& english, const std::string& hindi) {
    Pattern p;
    p.hindi = hindi;
    std::string literal;
    for (std::size_t i = 0; i < english.size(); ++i) {
        std::size_t length = 0;
        char kind = ' ';
        if (const int slot = slotAt(english, i, length, kind); slot >= 0) {
            p.literals.push_back(literal);
            literal.clear();
            p.slots.push_back(slot);
            p.kinds.push_back(kind);
            i += length - 1;
        } else {
            literal += english[i];
        }
    }
    if (p.slots.empty()) return std::nullopt;
    p.literals.push_back(literal);
    return p;
}

const Index& index() {
    static const Index built = [] {
        Index ix;
        for (const TranslatedText& t : HindiTexts()) {
            if (auto p = parsePattern(t.english, t.hindi)) ix.patterns.push_back(std::move(*p));
            else ix.exact.emplace(t.english, t.hindi);
        }
        // The items' names come with the item table.
        for (const ItemDetailsEntry& item : ItemDetailsEntries()) ix.exact.emplace(item.name, item.hindi);
        return ix;
    }();
    return built;
}

// Literal k at `pos`, then slot k and what follows; the shortest capture that lets the rest
// match is taken.
bool matchFrom(const Pattern& p, const std::string& text, std::size_t pos, std::size_t k,
               std::vector<std::string>& captures) {
    const std::string& literal = p.literals[k];
    if (text.compare(pos, literal.size(), literal) != 0) return false;
    pos += literal.size();
    if (k == p.slots.size()) return pos == text.size();
    for (std::size_t end = pos + 1; end <= text.size(); ++end) {
        // A part never runs across lines: a text of several lines is read line by line.
        if (text[end - 1] == '\n') return false;
        captures[k] = text.substr(pos, end - pos);
        if (p.kinds[k] == '#' && !isNumber(captures[k])) return false;
        if (matchFrom(p, text, end, k + 1, captures)) return true;
    }
    return false;
}

bool hasEnglishWord(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

std::optional<std::string> translate(const std::string& text);

// A part that changes: a number or a name in another script as it is, words through the table.
std::optional<std::string> part(const std::string& text) {
    if (auto t = translate(text)) return t;
    if (!hasEnglishWord(text)) return text;
    return std::nullopt;
}

std::optional<std::string> fromPattern(const Pattern& p, const std::string& text) {
    std::vector<std::string> captures(p.slots.size());
    if (!matchFrom(p, text, 0, 0, captures)) return std::nullopt;
    std::vector<std::string> parts(captures.size());
    for (std::size_t s = 0; s < captures.size(); ++s) {
        auto t = p.kinds[s] == ' ' ? part(captures[s]) : std::optional<std::string>(captures[s]);
        if (!t) return std::nullopt;
        parts[s] = *t;
    }
    std::string out;
    for (std::size_t i = 0; i < p.hindi.size(); ++i) {
        std::size_t length = 0;
        char kind = ' ';
        if (const int slot = slotAt(p.hindi, i, length, kind); slot >= 0) {
            for (std::size_t s = 0; s < p.slots.size(); ++s)
                if (p.slots[s] == slot) out += parts[s];
            i += length - 1;
        } else {
            out += p.hindi[i];
        }
    }
    return out;
}

// The Hindi of a text, or nothing when the table has no way to it.
std::optional<std::string> translate(const std::string& text) {
    const Index& ix = index();
    if (auto it = ix.exact.find(text); it != ix.exact.end()) return it->second;
    for (const Pattern& p : ix.patterns)
        if (auto t = fromPattern(p, text)) return t;
    if (text.find('\n') != std::string::npos) {
        std::string out;
        bool any = false;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            auto t = translate(line);
            if (t) any = true;
            else if (hasEnglishWord(line)) return std::nullopt;
            out += t ? *t : line;
            if (end == std::string::npos) break;
            out += '\n';
            start = end + 1;
        }
        if (any) return out;
    }
    // A text being written out letter by letter shows as much of its Hindi, whole words at a time.
    if (text.size() >= 8)
        for (const auto& [english, hindi] : ix.exact) {
            if (english.size() <= text.size() || english.compare(0, text.size(), text) != 0) continue;
            const std::size_t want = hindi.size() * text.size() / english.size();
            const std::size_t cut = hindi.rfind(' ', want);
            return hindi.substr(0, cut == std::string::npos ? 0 : cut);
        }
    return std::nullopt;
}
}  // namespace

std::string StringTable::Translate(const std::string& english, Language language) {
    if (language == Language::English || english.empty()) return english;
    // Labels are drawn every frame: each text is looked up once.
    static std::unordered_map<std::string, std::string> known;
    if (auto it = known.find(english); it != known.end()) return it->second;
    if (known.size() > 8192) known.clear();
    std::string hindi = part(english).value_or(english);
    known.emplace(english, hindi);
    return hindi;
}

std::string StringTable::Localize(const std::string& english) {
    return Translate(english, ReadingSettings::language());
}

bool StringTable::Covers(const std::string& english) {
    return !hasEnglishWord(english) || translate(english).has_value();
}

std::span<const TranslatedText> StringTable::Entries() { return HindiTexts(); }
