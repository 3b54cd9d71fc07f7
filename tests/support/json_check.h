/*
 * Reads the text once, left to right, through one shared position, and builds no values. value()
 * picks the kind by the first character and calls itself through list() for what is nested. Once
 * value() gives false the whole check is over, so the position it leaves is not used again.
 */
#pragma once

#include <cctype>
#include <string_view>

namespace blindspot::testing {

// Whether `text` is one JSON value and nothing more but white space.
class JsonCheck {
public:
    static bool valid(std::string_view text) {
        JsonCheck check(text);
        // White space is skipped before the comparison, so "1 " passes, while "1 2" stops at the
        // 2, short of the end.
        return check.value() && (check.skip_space(), check.at_ == text.size());
    }

private:
    explicit JsonCheck(std::string_view text) : text_(text) {}

    void skip_space() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool take(char c) {
        skip_space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    // An escape moves on by two, so an escaped quote does not end the string. Without a closing
    // quote the position reaches the end or passes it, and the result is false.
    bool string() {
        if (!take('"')) return false;
        while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
        return at_++ < text_.size();
    }
    bool number() {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' ||
                                      text_[at_] == 'e' || text_[at_] == 'E' || text_[at_] == '+' || text_[at_] == '-')) {
            ++at_;
        }
        return at_ > start && std::isdigit(static_cast<unsigned char>(text_[at_ - 1]));
    }
    template <class Element>
    bool list(char close, Element element) {
        // An empty list closes here; after a comma an element must follow, so "[1,]" fails.
        if (take(close)) return true;
        do {
            if (!element()) return false;
        } while (take(','));
        return take(close);
    }
    bool value() {
        skip_space();
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{': ++at_; return list('}', [this] { return string() && take(':') && value(); });
            case '[': ++at_; return list(']', [this] { return value(); });
            case '"': return string();
            case 't': return word("true");
            case 'f': return word("false");
            case 'n': return word("null");
            default: return number();
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace blindspot::testing
