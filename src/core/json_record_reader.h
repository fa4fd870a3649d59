#pragma once
// Overwrites a record from a JSON object: a key present sets its field, an absent key leaves
// the field as it was (nested records too), keys that name no field are ignored, and a value
// that does not fit its field is skipped with a warning while the other keys load. A list is
// replaced whole; its entries start from their creation values, and an entry that is not an
// object is skipped alone (it keeps them) so that the entries after it keep their places.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/visitable_record.h"
#include "platform/files/json.h"

class JsonRecordReader {
public:
    // `source` names where the object came from, for the warnings (a file path).
    template <VisitableRecord Record>
    static void Overwrite(Record& record, const engine::Json& object, std::string_view source) {
        JsonRecordReader reader(object, "", source);
        Record::visit(record, reader);
    }

    template <class T>
    void operator()(std::string_view key, T& field) {
        const auto found = object_.find(key);
        if (found == object_.end()) return;
        Read(*found, field, Prefix() + std::string(key));
    }

private:
    JsonRecordReader(const engine::Json& object, std::string prefix, std::string_view source)
        : object_(object), prefix_(std::move(prefix)), base_(&prefix_), source_(source) {}
    // The reader of entry `index` of the list at `listPath`: its prefix is made only when a
    // key of the entry is present, so that a list of millions of empty entries costs no text.
    JsonRecordReader(const engine::Json& object, const std::string& listPath, std::size_t index, std::string_view source)
        : object_(object), base_(&listPath), index_(static_cast<std::ptrdiff_t>(index)), source_(source) {}
    JsonRecordReader(const JsonRecordReader&) = delete;
    JsonRecordReader& operator=(const JsonRecordReader&) = delete;

    std::string Prefix() const { return index_ < 0 ? *base_ : *base_ + "[" + std::to_string(index_) + "]."; }

    // The place as the warnings name it: "\"lehngaLookeElements.dressLocked\" in <source>".
    std::string Where(const std::string& path) const { return "\"" + path + "\" in " + std::string(source_); }

    template <class T>
    void Read(const engine::Json& value, T& field, const std::string& path) {
        engine::ReadJsonValue(value, field, Where(path));
    }

    template <class T>
    void Read(const engine::Json& value, std::shared_ptr<T>& field, const std::string& path) {
        if (!field) field = std::make_shared<T>();
        Read(value, *field, path);
    }

    template <VisitableRecord T>
    void Read(const engine::Json& value, T& record, const std::string& path) {
        if (!value.is_object()) {
            engine::WarnJsonSkipped(Where(path), "an object", value.type_name());
            return;
        }
        JsonRecordReader inner(value, path + ".", source_);
        T::visit(record, inner);
    }

    template <VisitableRecord T>
    void Read(const engine::Json& value, std::vector<T>& list, const std::string& path) {
        if (!value.is_array()) {
            engine::WarnJsonSkipped(Where(path), "a list of objects", value.type_name());
            return;
        }
        std::vector<T> entries(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_object()) {
                if (engine::JsonSkipTally::Naming())
                    engine::WarnJsonSkipped(Where(path), "an object at entry " + std::to_string(i),
                                            std::string(value[i].type_name()) + " (read as a new entry)");
                else
                    engine::JsonSkipTally::Note();
                continue;
            }
            JsonRecordReader inner(value[i], path, i, source_);
            T::visit(entries[i], inner);
        }
        list = std::move(entries);
    }

    const engine::Json& object_;
    std::string prefix_;
    const std::string* base_;
    std::ptrdiff_t index_ = -1;  // of the entry in its list, or -1 for a record
    std::string_view source_;
};
