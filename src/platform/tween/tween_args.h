#pragma once
// The argument table of a tween: an ordered list of key/value pairs, keys matched without
// regard to letter case. Values are a float, a bool, a text or a curve value; whole and
// double numbers are kept as floats.
//
//   Tween::MoveTo(obj, TweenArgs::Hash("x", 2.0f, "time", 0.5f, "easetype", "easeOutBack"));
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tween/tween_curve.h"

namespace engine {

class TweenValue {
public:
    using Storage = std::variant<float, bool, std::string, TweenCurve>;

    TweenValue(float v) : value_(v) {}
    TweenValue(double v) : value_(static_cast<float>(v)) {}
    TweenValue(int v) : value_(static_cast<float>(v)) {}
    TweenValue(bool v) : value_(v) {}
    TweenValue(const char* v) : value_(std::string(v)) {}
    TweenValue(std::string v) : value_(std::move(v)) {}
    TweenValue(std::string_view v) : value_(std::string(v)) {}
    TweenValue(TweenCurve v) : value_(v) {}

    const float* AsFloat() const { return std::get_if<float>(&value_); }
    const bool* AsBool() const { return std::get_if<bool>(&value_); }
    const std::string* AsText() const { return std::get_if<std::string>(&value_); }
    const TweenCurve* AsCurve() const { return std::get_if<TweenCurve>(&value_); }
    // "float", "bool", "text" or "curve", for messages.
    std::string_view KindName() const;

    bool operator==(const TweenValue&) const = default;

private:
    Storage value_;
};

class TweenArgs {
public:
    using Entry = std::pair<std::string, TweenValue>;

    TweenArgs() = default;

    // A table from alternating keys and values.
    template <class... Rest>
    static TweenArgs Hash(Rest&&... rest) {
        static_assert(sizeof...(Rest) % 2 == 0, "a tween table takes keys and values in pairs");
        TweenArgs args;
        args.AddPairs(std::forward<Rest>(rest)...);
        return args;
    }

    TweenArgs& Add(std::string key, TweenValue value);

    // The value of `key`, letter case ignored; when a key is given twice the later one counts.
    const TweenValue* Find(std::string_view key) const;

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    void AddPairs() {}
    template <class K, class V, class... Rest>
    void AddPairs(K&& key, V&& value, Rest&&... rest) {
        Add(std::string(std::forward<K>(key)), TweenValue(std::forward<V>(value)));
        AddPairs(std::forward<Rest>(rest)...);
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
