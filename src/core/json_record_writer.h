#pragma once
// Writes a record straight to pretty-printed JSON text, in the engine's style (four spaces a
// level, `"key": value`, `{}` and `[]` when empty, no newline at the end), without building a
// JSON tree first: a save writes the record twice and must stay cheap.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/visitable_record.h"

class JsonRecordWriter {
public:
    // Replaces the content of `out`; its capacity is kept, so a reused buffer stops growing.
    template <VisitableRecord Record>
    static void Write(const Record& record, std::string& out) {
        out.clear();
        JsonRecordWriter writer(out);
        writer.Value(record);
    }

    template <VisitableRecord Record>
    static std::string ToText(const Record& record) {
        std::string out;
        Write(record, out);
        return out;
    }

    template <class T>
    void operator()(std::string_view key, const T& field) {
        NextMember();
        String(key);
        out_.append(": ");
        Value(field);
    }

private:
    explicit JsonRecordWriter(std::string& out) : out_(out) {}

    void Value(bool value);
    void Value(std::int32_t value);
    void Value(const std::string& value) { String(value); }
    void Value(const std::optional<std::string>& value) { String(value ? std::string_view(*value) : std::string_view()); }
    void Value(const std::vector<bool>& list);

    template <class T>
    void Value(const std::shared_ptr<T>& shared) {
        // A field set to no object writes as a fresh one, so a save never fails on it.
        static const T empty{};
        Value(shared ? *shared : empty);
    }

    template <VisitableRecord T>
    void Value(const std::vector<T>& list) {
        Open('[');
        for (const T& entry : list) {
            NextMember();
            Value(entry);
        }
        Close(']');
    }

    template <VisitableRecord T>
    void Value(const T& record) {
        Open('{');
        T::visit(record, *this);
        Close('}');
    }

    void String(std::string_view text);
    void Open(char bracket);
    void Close(char bracket);
    // The separator and indentation before a member or an entry.
    void NextMember();

    std::string& out_;
    int depth_ = 0;
    bool empty_ = true;
    std::vector<bool> outerEmpty_;
};
