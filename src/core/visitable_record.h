#pragma once
// A record that lists its fields once, in declaration order, through a static
// `visit(self, visitor)` calling `visitor(key, field)` for each; the same list drives the
// JSON writer and the overwrite load, so a key is never written twice.
#include <string_view>
#include <utility>

struct AnyFieldVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
concept VisitableRecord = requires(T& record, AnyFieldVisitor& visitor) { T::visit(record, visitor); };
