#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace blindspot {

// A small JSON writer for the program's reports. Members of the outermost object stand one
// per line, and so do objects listed in an array member; everything else runs on a line
// with ", " between elements. Numbers are written in their shortest exact form.
class JsonWriter {
public:
    JsonWriter& begin_object();
    JsonWriter& end_object();
    JsonWriter& begin_array();
    JsonWriter& end_array();
    // Names the next value of the open object.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(bool v);
    JsonWriter& value(int v) { return value(static_cast<std::int64_t>(v)); }
    JsonWriter& value(std::int64_t v);
    JsonWriter& value(double v);  // null when not finite
    JsonWriter& value(float v);
    JsonWriter& value(engine::Vec2 v);  // [x, y]
    JsonWriter& value(std::string_view v);
    JsonWriter& value(const char* v) { return value(std::string_view(v)); }
    JsonWriter& null();

    template <class T>
    JsonWriter& member(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }
    template <class List>
    JsonWriter& array(const List& values) {
        begin_array();
        for (const auto& v : values) value(v);
        return end_array();
    }

    const std::string& text() const { return out_; }

private:
    struct Open {
        bool is_object;
        bool empty = true;
    };
    // The comma and line break before a value, or nothing after a key.
    void before_value(bool is_object_value);

    std::string out_;
    std::vector<Open> open_;
    bool after_key_ = false;
};

}  // namespace blindspot
