#pragma once
// Writes a record straight to pretty-printed JSON text, in the engine's style (four spaces a
// level, `"key": value`, `{}` and `[]` when empty, no newline at the end), without building a
// JSON tree first: a save writes the record twice and must stay cheap.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/visitable_record.h"

class JsonRecordWriter {
public:
    // A text together with where each list or record held through a shared pointer went in
    // it, so that a later write of a record sharing them copies them instead.
    struct SharedTexts {
        struct Piece {
            const void* object;
            int depth;
            std::size_t begin, end;
        };
        std::string text;
        std::vector<Piece> pieces;
    };

    // Replaces the content of `out`; its capacity is kept, so a reused buffer stops growing.
    template <VisitableRecord Record>
    static void Write(const Record& record, std::string& out) {
        out.clear();
        JsonRecordWriter writer(out);
        writer.Value(record);
    }

    // As Write, into `shared.text`, noting where each shared list and record went.
    template <VisitableRecord Record>
    static void WriteNotingShared(const Record& record, SharedTexts& shared) {
        shared.pieces.clear();
        shared.text.clear();
        JsonRecordWriter writer(shared.text);
        writer.noting_ = &shared;
        writer.Value(record);
    }

    // As Write, copying from `shared` the lists and records it already holds at the same
    // depth. Valid while none of them has changed since `shared` was written.
    template <VisitableRecord Record>
    static void WriteReusing(const Record& record, const SharedTexts& shared, std::string& out) {
        out.clear();
        JsonRecordWriter writer(out);
        writer.reusing_ = &shared;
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
        const T& value = shared ? *shared : empty;
        if (CopiedFromShared(&value)) return;
        const std::size_t begin = out_.size();
        Value(value);
        if (noting_ != nullptr) noting_->pieces.push_back({&value, depth_, begin, out_.size()});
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

    bool CopiedFromShared(const void* object);
    void String(std::string_view text);
    void Open(char bracket);
    void Close(char bracket);
    // The separator and indentation before a member or an entry.
    void NextMember();
    // A list entry false and true as whole lines (separator, indentation, value) at this depth.
    const std::array<std::string, 2>& EntryLines();

    std::string& out_;
    int depth_ = 0;
    bool empty_ = true;
    std::vector<bool> outerEmpty_;
    std::array<std::string, 2> entryLines_;
    SharedTexts* noting_ = nullptr;
    const SharedTexts* reusing_ = nullptr;
    int linesDepth_ = -1;
};
