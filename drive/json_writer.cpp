/*
 * Writes JSON straight into one string, with a stack of the open containers to decide what stands
 * before the next value. Each value, container or key first asks before_value for its comma and
 * spacing, then appends its own text. Calls must nest properly, since closing a container pops the
 * stack unchecked.
 */
#include "drive/json_writer.h"

#include <cmath>
#include <cstdio>

#include "drive/number_text.h"
#include "drive/printable_text.h"

namespace blindspot {

void JsonWriter::before_value(bool is_object_value) {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (open_.empty()) return;
    Open& container = open_.back();
    // Depth two means an array held by the outermost container. Its objects break the line even
    // when first, so {"a": 1, "b": [{}, {}]} comes out with "b" on a new line after one space and
    // each {} on its own after two.
    const bool listed_object = open_.size() == 2 && !container.is_object && is_object_value;
    if (!container.empty) out_ += ',';
    if (listed_object) {
        out_ += "\n  ";
    } else if (!container.empty) {
        out_ += open_.size() == 1 ? "\n " : " ";
    }
    container.empty = false;
}

JsonWriter& JsonWriter::begin_object() {
    before_value(true);
    out_ += '{';
    open_.push_back({true});
    return *this;
}

JsonWriter& JsonWriter::end_object() {
    out_ += '}';
    open_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::begin_array() {
    before_value(false);
    out_ += '[';
    open_.push_back({false});
    return *this;
}

JsonWriter& JsonWriter::end_array() {
    out_ += ']';
    open_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // The name is written as an ordinary string, which brings its comma and escapes; the flag set
    // afterwards keeps the value that follows from getting a separator of its own.
    value(name);
    out_ += ": ";
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(bool v) {
    before_value(false);
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t v) {
    before_value(false);
    out_ += std::to_string(v);
    return *this;
}

JsonWriter& JsonWriter::value(double v) {
    // Must leave before before_value, as null() calls it too and a second call would add another
    // comma.
    if (!std::isfinite(v)) return null();
    before_value(false);
    out_ += shortest_text(v);
    return *this;
}

JsonWriter& JsonWriter::value(float v) {
    if (!std::isfinite(v)) return null();
    before_value(false);
    out_ += shortest_text(v);
    return *this;
}

JsonWriter& JsonWriter::value(engine::Vec2 v) {
    begin_array();
    value(v.x);
    value(v.y);
    return end_array();
}

JsonWriter& JsonWriter::value(std::string_view v) {
    before_value(false);
    out_ += '"';
    for (std::size_t at = 0; at < v.size();) {
        const char c = v[at];
        // JSON is UTF-8: a byte that is not (a folder name in another encoding) becomes
        // U+FFFD, the replacement character, rather than make the whole text invalid.
        const std::size_t length = utf8_sequence_length(v, at);
        if (length == 0) {
            out_ += "\\ufffd";
        } else if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out_ += escaped;
        } else {
            out_.append(v.substr(at, length));
        }
        // After a bad byte only that byte is skipped, so a valid character right behind it is
        // still kept.
        at += length == 0 ? 1 : length;
    }
    out_ += '"';
    return *this;
}

JsonWriter& JsonWriter::null() {
    before_value(false);
    out_ += "null";
    return *this;
}

}  // namespace blindspot
