#include "core/json_record_writer.h"

#include <charconv>

#include "platform/json.h"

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
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
}

void JsonRecordWriter::Value(const std::vector<bool>& list) {
    if (list.empty()) {
        out_.append("[]");
        return;
    }
    std::string separator = ",\n";
    separator.append(static_cast<std::size_t>((depth_ + 1) * kIndentStep), ' ');
    const std::string_view between(separator);
    const std::string_view first = between.substr(1);
    out_.reserve(out_.size() + list.size() * (between.size() + 5) + between.size());
    out_.push_back('[');
    for (std::size_t i = 0; i < list.size(); ++i) {
        out_.append(i == 0 ? first : between);
        out_.append(list[i] ? "true" : "false");
    }
    out_.push_back('\n');
    out_.append(static_cast<std::size_t>(depth_ * kIndentStep), ' ');
    out_.push_back(']');
}

void JsonRecordWriter::String(std::string_view text) {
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
    outerEmpty_.push_back(empty_);
    empty_ = true;
    ++depth_;
    out_.push_back(bracket);
}

void JsonRecordWriter::Close(char bracket) {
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
