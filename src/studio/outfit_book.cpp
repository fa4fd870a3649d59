/*
 * Moves the saved outfits between memory and JSON. Shared() loads the file on first use and passes
 * its object to Take, which reads each slot with takeSlot. Edits made through the book stay in
 * memory until SaveShared turns it into text with ToJson and hands that to OutfitFile.
 */
#include "studio/outfit_book.h"

#include <filesystem>

#include "core/item_details.h"
#include "studio/outfit_file.h"

namespace {
// Inclusive limit, small enough that the later conversion to int cannot overflow.
constexpr int kMostItemPosition = 9999;

// Passes on the JSON type's name and not the value, so a position of 10000 is reported as a
// number.
void skipped(const std::string& where, const std::string& expected, const engine::Json& found) {
    OutfitFile::WarnSkipped(where, expected, found.type_name());
}

// Null means an empty slot and gives no warning. A slot that is no object, or has no items object,
// is dropped whole; a bad name, position or colour costs just that value.
std::optional<SavedOutfit> takeSlot(const engine::Json& slot, const std::string& where) {
    if (slot.is_null()) return std::nullopt;
    if (!slot.is_object()) {
        skipped(where, "an outfit or null", slot);
        return std::nullopt;
    }
    SavedOutfit outfit;
    if (const auto name = slot.find("name"); name != slot.end()) {
        if (name->is_string() && name->get_ref<const std::string&>().size() <= OutfitBook::kMaxNameBytes)
            outfit.name = name->get<std::string>();
        else
            skipped(where + ".name", "a name of at most 64 bytes", *name);
    }
    const auto items = slot.find("items");
    if (items == slot.end() || !items->is_object()) {
        skipped(where + ".items", "an object of item positions", items == slot.end() ? engine::Json() : *items);
        return std::nullopt;
    }
    // The range is tested as long long before narrowing to int, so 3000000000 is rejected and not
    // wrapped into range.
    for (const auto& [key, position] : items->items()) {
        if (position.is_number_integer() && position.get<long long>() >= 0 && position.get<long long>() <= kMostItemPosition)
            outfit.items.emplace_back(key, position.get<int>());
        else
            skipped(where + ".items." + key, "an item position from 0 to 9999", position);
    }
    // Colours came later: an outfit saved before them has none.
    if (const auto colours = slot.find("colours"); colours != slot.end()) {
        if (!colours->is_object()) skipped(where + ".colours", "an object of colours", *colours);
        else
            for (const auto& [key, colour] : colours->items()) {
                // The added "~" gives the text the form Split parses, so Split decides what a
                // colour is; an empty result rejects it.
                if (colour.is_string() && !ItemDetails::Split("~" + colour.get<std::string>()).colour.empty())
                    outfit.colours[key] = colour.get<std::string>();
                else
                    skipped(where + ".colours." + key, "a colour rrggbb", colour);
            }
    }
    return outfit;
}
}  // namespace

std::string OutfitBook::FitName(std::string name) {
    if (name.size() <= kMaxNameBytes) return name;
    // name[end] is the first byte to be cut off. With 63 ASCII bytes and then a two-byte
    // character, name[64] is a continuation byte, so end drops to 63 and the whole character goes.
    std::size_t end = kMaxNameBytes;
    // Back to the first byte of a character (continuation bytes are 10xxxxxx).
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
    return name;
}

// Unlike Of, this adds no entry for an unknown look; it returns null.
const OutfitBook::Slots* OutfitBook::Find(const std::string& look) const {
    const auto it = looks_.find(look);
    return it == looks_.end() ? nullptr : &it->second;
}

engine::Json OutfitBook::ToJson() const {
    return engine::JsonObjectOf(looks_, [](const Slots& slots) {
        engine::Json list = engine::Json::array();
        for (const auto& slot : slots) {
            if (!slot) {
                // The null holds the place, so later outfits keep their slot numbers.
                list.push_back(nullptr);
                continue;
            }
            engine::Json entry = {{"name", slot->name}, {"items", engine::JsonObjectOf(slot->items)}, {"thumbnail", slot->thumbnail}};
            if (!slot->colours.empty()) entry["colours"] = engine::JsonObjectOf(slot->colours);
            list.push_back(std::move(entry));
        }
        return list;
    });
}

// A list of seven is skipped whole, not shortened. A shorter list leaves the remaining slots as
// they were.
void OutfitBook::Take(const engine::Json& object, const std::string& source) {
    for (const auto& [look, list] : object.items()) {
        const std::string where = "\"" + look + "\" in " + source;
        if (!list.is_array() || list.size() > kSlots) {
            skipped(where, "a list of at most 6 outfits", list);
            continue;
        }
        Slots& slots = looks_[look];
        for (std::size_t i = 0; i < list.size(); ++i) {
            slots[i] = takeSlot(list[i], where + " slot " + std::to_string(i + 1));
            // The thumbnail's name is the store's own, never a path taken from the file.
            if (slots[i]) slots[i]->thumbnail = OutfitFile::ThumbnailName(look, static_cast<int>(i));
        }
    }
}

namespace {
std::optional<OutfitBook>& shared() {
    static std::optional<OutfitBook> book;
    return book;
}
}  // namespace

std::string OutfitBook::FilePath() { return OutfitFile::Path(); }

OutfitBook& OutfitBook::Shared() {
    if (!shared()) {
        // The book must exist before Load runs, as the callback writes into it; with no file it
        // simply stays empty.
        shared().emplace();
        OutfitFile::Load([](const engine::Json& object, const std::string& source) { shared()->Take(object, source); });
    }
    return *shared();
}

bool OutfitBook::SaveShared() {
    // A typed name is the player's text: bytes that are not UTF-8 are written as U+FFFD.
    return OutfitFile::Save(Shared().ToJson().dump(2, ' ', false, engine::Json::error_handler_t::replace));
}

// Destroys the book, so references from Shared() must not be kept across this call. The store goes
// too, since it was built with the old path.
void OutfitBook::ResetShared() {
    shared().reset();
    OutfitFile::Reset();
}
