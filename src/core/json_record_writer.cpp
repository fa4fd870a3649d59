/*
 * Appends JSON text to the caller's string while a record's visit function calls the writer with
 * one field after another. Open and Close bracket the nested values and keep the depth and whether
 * the current bracket has a member yet, from which NextMember works out comma and indentation.
 * Every Open needs its Close, or both go wrong for the rest of the text. Lists of flags and text
 * copied from an earlier write go in as whole blocks instead.
 */
#include "core/json_record_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/files/json.h"

namespace {

constexpr int kIndentStep = 4;

bool IsPlainAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

void JsonRecordWriter::Value(bool value) { out_.append(value ? "true" : "false"); }

void JsonRecordWriter::Value(std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits and its
    // error code needs no check.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
}

void JsonRecordWriter::Value(const std::vector<bool>& list) {
    if (list.empty()) {
        out_.append("[]");
        return;
    }
    // The lock lists are most of a save: each entry goes in as one whole line, with its
    // separator and indentation, into room made once for the list.
    const std::size_t indent = static_cast<std::size_t>(depth_ * kIndentStep);
    const std::array<std::string, 2>& lines = EntryLines();
    const std::size_t start = out_.size();
    // Counts each entry as a "false" line, the longer of the two, so the room can only be too
    // large. At depth 2 a list of true and false reserves 1 + 2 * 19 + 1 + 8 + 1 = 49 characters
    // and fills 47; the last resize cuts off the rest.
    out_.resize(start + 1 + list.size() * lines[0].size() + 1 + indent + 1);
    char* at = out_.data() + start;
    *at++ = '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& line = lines[list[i] ? 1 : 0];
        // The first entry leaves out the leading comma but keeps its newline and indentation.
        const std::size_t skipComma = i == 0 ? 1 : 0;
        std::memcpy(at, line.data() + skipComma, line.size() - skipComma);
        at += line.size() - skipComma;
    }
    *at++ = '\n';
    at = std::fill_n(at, indent, ' ');
    *at++ = ']';
    out_.resize(static_cast<std::size_t>(at - out_.data()));
}

const std::array<std::string, 2>& JsonRecordWriter::EntryLines() {
    // Lists at the same depth share these lines, so they are rebuilt only when the depth changes;
    // the starting depth of -1 forces the first build.
    if (linesDepth_ != depth_) {
        for (int value = 0; value < 2; ++value) {
            entryLines_[value] = ",\n";
            entryLines_[value].append(static_cast<std::size_t>((depth_ + 1) * kIndentStep), ' ');
            entryLines_[value].append(value == 1 ? "true" : "false");
        }
        linesDepth_ = depth_;
    }
    return entryLines_;
}

bool JsonRecordWriter::CopiedFromShared(const void* object) {
    if (reusing_ == nullptr) return false;
    for (const SharedTexts::Piece& piece : reusing_->pieces) {
        // The depth must match as well as the address, because the noted text has the indentation
        // of its depth written into it.
        if (piece.object != object || piece.depth != depth_) continue;
        out_.append(reusing_->text, piece.begin, piece.end - piece.begin);
        return true;
    }
    return false;
}

void JsonRecordWriter::String(std::string_view text) {
    // Text with nothing to escape is appended in one piece; the slower paths below run only when
    // this scan finds a special character.
    const auto special = std::find_if(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\';
    });
    if (special == text.end()) {
        out_.push_back('"');
        out_.append(text);
        out_.push_back('"');
        return;
    }
    if (!IsPlainAscii(text)) {
        // Text beyond ASCII goes through the engine's own escaping, which also replaces
        // bytes that are not valid UTF-8 instead of failing the save.
        out_.append(engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
        return;
    }
    out_.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"': out_.append("\\\""); break;
            case '\\': out_.append("\\\\"); break;
            case '\b': out_.append("\\b"); break;
            case '\f': out_.append("\\f"); break;
            case '\n': out_.append("\\n"); break;
            case '\r': out_.append("\\r"); break;
            case '\t': out_.append("\\t"); break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hexDigits[] = "0123456789abcdef";
                    out_.append("\\u00");
                    out_.push_back(hexDigits[(c >> 4) & 0x0f]);
                    out_.push_back(hexDigits[c & 0x0f]);
                } else {
                    out_.push_back(c);
                }
        }
    }
    out_.push_back('"');
}

void JsonRecordWriter::Open(char bracket) {
    // The outer bracket's state is put aside here and restored by Close, so that members inside do
    // not affect the separators outside.
    outerEmpty_.push_back(empty_);
    empty_ = true;
    ++depth_;
    out_.push_back(bracket);
}

void JsonRecordWriter::Close(char bracket) {
    // The depth drops before the indentation is written, which lines the closing bracket up with
    // the line that opened it. With no members there is no line break, giving {} or [].
    --depth_;
    if (!empty_) {
        out_.push_back('\n');
        out_.append(static_cast<std::size_t>(depth_ * kIndentStep), ' ');
    }
    out_.push_back(bracket);
    empty_ = outerEmpty_.back();
    outerEmpty_.pop_back();
}

void JsonRecordWriter::NextMember() {
    out_.append(empty_ ? "\n" : ",\n");
    out_.append(static_cast<std::size_t>(depth_ * kIndentStep), ' ');
    empty_ = false;
}
