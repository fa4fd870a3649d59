#include "platform/files/json.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
namespace {

// A repeated key's warning names the key; past this many in one file the rest are counted
// in one line, so that a file of nothing but repeats cannot flood the log.
constexpr std::size_t kRepeatsNamed = 8;
// An object with more keys than this finds its keys through a table instead of a look
// along its entries, so that a file of one huge object reads in linear time.
constexpr std::size_t kKeysLookedAlong = 16;

// Builds the value from the parser's events, one step each, so that reading takes time in
// proportion to the text: the library's callback parser walks the parent of every value it
// finishes, which makes an array of n objects cost n squared. It refuses nesting deeper
// than kMaxJsonDepth before going down, and notes keys given twice in one object (the last
// value is taken, in the place of the first, as the library's own parser does).
class GuardedBuilder : public Json::json_sax_t {
public:
    bool null() override { return Place(Json(nullptr)); }
    bool boolean(bool value) override { return Place(Json(value)); }
    bool number_integer(number_integer_t value) override { return Place(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Place(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Place(Json(value)); }
    bool string(string_t& value) override { return Place(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        OpenValue& open = open_.back();
        // Straight onto the end: the map's own insert would look along every entry first.
        Entries& list = EntriesOf(*open.value);
        if (const std::optional<std::size_t> at = Find(open, name)) {
            ++repeats_;
            if (repeated_.size() < kRepeatsNamed) repeated_.push_back(name);
            slot_ = &list[*at].second;
            return true;
        }
        list.emplace_back(std::move(name), Json());
        if (open.keys) {
            open.keys->Add(list, list.size() - 1);
        } else if (list.size() > kKeysLookedAlong) {
            open.keys = std::make_unique<KeyTable>();
            open.keys->Rebuild(list);
        }
        slot_ = &list.back().second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        reason_ = error.what();
        return false;
    }

    Json& result() { return root_; }
    bool tooDeep() const { return tooDeep_; }
    const std::string& reason() const { return reason_; }
    const std::vector<std::string>& repeated() const { return repeated_; }
    std::size_t repeats() const { return repeats_; }

private:
    using Entries = Json::object_t::Container;
    static Entries& EntriesOf(Json& object) { return object.get_ref<Json::object_t&>(); }

    // The places of an object's entries by the hash of their keys (open addressing, at most
    // half full): it holds no copy of a key, so a huge object costs no text twice.
    class KeyTable {
    public:
        void Rebuild(const Entries& entries) {
            slots_.assign(std::bit_ceil(std::max<std::size_t>(64, entries.size() * 4)), kEmpty);
            for (std::size_t i = 0; i < entries.size(); ++i) Put(entries, i);
        }
        void Add(const Entries& entries, std::size_t index) {
            if ((index + 1) * 2 > slots_.size()) {
                Rebuild(entries);
                return;
            }
            Put(entries, index);
        }
        std::optional<std::size_t> Find(const Entries& entries, const std::string& key) const {
            for (std::size_t at = Start(key);; at = (at + 1) & (slots_.size() - 1)) {
                if (slots_[at] == kEmpty) return std::nullopt;
                if (entries[slots_[at]].first == key) return slots_[at];
            }
        }

    private:
        static constexpr std::uint32_t kEmpty = UINT32_MAX;
        std::size_t Start(const std::string& key) const { return std::hash<std::string>{}(key) & (slots_.size() - 1); }
        void Put(const Entries& entries, std::size_t index) {
            std::size_t at = Start(entries[index].first);
            while (slots_[at] != kEmpty) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = static_cast<std::uint32_t>(index);
        }
        // A power of two in size.
        std::vector<std::uint32_t> slots_;
    };

    struct OpenValue {
        Json* value;
        // The keys of an object with many.
        std::unique_ptr<KeyTable> keys;
    };

    static std::optional<std::size_t> Find(const OpenValue& open, const std::string& name) {
        const Entries& entries = EntriesOf(*open.value);
        if (open.keys) return open.keys->Find(entries, name);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == name) return i;
        return std::nullopt;
    }

    // Puts a finished value where it belongs and returns where it now lives. An open
    // container's place stays put while it is open: nothing is added to its parent meanwhile.
    Json* Put(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back().value;
        if (parent.is_array()) {
            auto& list = parent.get_ref<Json::array_t&>();
            list.push_back(std::move(value));
            return &list.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool Place(Json&& value) {
        Put(std::move(value));
        return true;
    }

    bool Open(Json&& empty) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back({Put(std::move(empty)), nullptr});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<OpenValue> open_;
    Json* slot_ = nullptr;  // the value of the key just read
    bool tooDeep_ = false;
    std::string reason_;
    std::vector<std::string> repeated_;
    std::size_t repeats_ = 0;
};

std::string Quoted(const std::string& key) { return Json(key).dump(-1, ' ', true, Json::error_handler_t::replace); }

}  // namespace

bool ParseJsonText(std::string_view text, Json& out, std::string& reason, std::string_view source) {
    GuardedBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        reason = builder.tooDeep() ? "it is nested more than " + std::to_string(kMaxJsonDepth) + " levels deep"
                                   : builder.reason();
        return false;
    }
    out = std::move(builder.result());
    for (const std::string& key : builder.repeated())
        Log::Warning("Key " + Quoted(key) + " is given twice in one object in " + std::string(source) + "; the last value is taken");
    if (builder.repeats() > builder.repeated().size())
        Log::Warning("... and " + std::to_string(builder.repeats() - builder.repeated().size()) +
                     " more keys given twice in " + std::string(source) + "; the last value of each is taken");
    JsonSkipTally::Count(builder.repeats());
    return true;
}

}  // namespace engine
