/*
 * Turns game fields into the save text and back. SaveWriter appends each item to one growing
 * string and keeps only whether the current line already has an item. SaveReader walks its input
 * by position: Next cuts one item, NextNumber makes it an optional number, and each field method
 * calls Fail on any error. Once ok_ is false, every later Next returns false, so the rest of the
 * walk changes nothing.
 */
#include "game/save_format.h"

#include <charconv>
#include <cmath>

namespace qv {

namespace {

// NextNumber reads these back as -1 and 0.
constexpr std::string_view TrueItem = "#TRUE#";
constexpr std::string_view FalseItem = "#FALSE#";
constexpr std::string_view LineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A decimal number: sign, digits with an optional period (a digit on at
// least one side), optional exponent. Nothing else is a number.
bool ParseDecimal(std::string_view s, double& out) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // The count covers digits on both sides of the period, so "5." and "-.5" pass while "." and
    // "-" fail.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;

    std::string_view body = s;
    // std::from_chars takes no leading plus sign, so "+2" is parsed as "2".
    if (body.front() == '+') body.remove_prefix(1);
    const auto res = std::from_chars(body.data(), body.data() + body.size(), out);
    // Out of range (1E999) is refused: no field can hold it.
    return res.ec == std::errc() && res.ptr == body.data() + body.size() && std::isfinite(out);
}

}  // namespace

// --- Writer ------------------------------------------------------------------

void SaveWriter::Item(std::string_view text) {
    // Each item after the first on a line gets a comma before it, so a line reads "1,#TRUE#"
    // before EndLine.
    if (lineStarted_) out_ += ',';
    out_ += text;
    lineStarted_ = true;
}

void SaveWriter::Int(int16_t& field) { Item(std::to_string(field)); }
void SaveWriter::Long(int32_t& field) { Item(std::to_string(field)); }
void SaveWriter::Flag(bool& field) { Item(field ? TrueItem : FalseItem); }

void SaveWriter::Text(std::string& field) {
    // A saved text never holds a double quote: it would end the item early.
    std::string quoted = "\"";
    // The text `say "hi"` is saved as "say hi".
    for (char c : field)
        if (c != '"') quoted += c;
    quoted += '"';
    Item(quoted);
}

// A number with no value becomes an empty item, which NextNumber reads back as no value.
void SaveWriter::Num(VarNum& field) { Item(field ? FormatNumber(*field) : std::string()); }

void SaveWriter::TextOrNothing(std::string& field) {
    // An empty text is written with no quotes at all; the reader's Text gives the empty string
    // either way.
    if (field.empty())
        Item("");
    else
        Text(field);
}

void SaveWriter::EndLine() {
    out_ += LineEnd;
    lineStarted_ = false;
}

// --- Reader ------------------------------------------------------------------

bool SaveReader::Next(Token& t) {
    if (!ok_) return false;
    // The file ends where no item begins, except right after a comma.
    if (pos_ >= in_.size()) {
        // For input "1," the first call returns 1 with afterComma_ set, the next returns one empty
        // item, and the one after that returns false.
        if (!afterComma_) return false;
        afterComma_ = false;
        t = Token{};
        return true;
    }
    while (pos_ < in_.size() && IsBlank(in_[pos_])) ++pos_;

    t = Token{};
    if (pos_ < in_.size() && in_[pos_] == '"') {
        const size_t close = in_.find('"', pos_ + 1);
        // Callers turn this false into Fail.
        if (close == std::string_view::npos) return false;  // the text never ends
        t.text = in_.substr(pos_ + 1, close - pos_ - 1);
        t.quoted = true;
        pos_ = close + 1;
        // Whatever stands between the closing quote and the separator is not part of it.
        while (pos_ < in_.size() && in_[pos_] != ',' && !IsLineEnd(in_[pos_])) ++pos_;
    } else {
        const size_t start = pos_;
        while (pos_ < in_.size() && in_[pos_] != ',' && !IsLineEnd(in_[pos_])) ++pos_;
        // Unquoted items lose the blanks around them; quoted ones keep theirs.
        t.text = Trim(in_.substr(start, pos_ - start));
    }

    afterComma_ = false;
    if (pos_ < in_.size()) {
        if (in_[pos_] == ',') {
            afterComma_ = true;
            ++pos_;
        } else if (in_[pos_] == '\r') {
            ++pos_;
            if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
        } else {
            ++pos_;  // LF alone
        }
    }
    return true;
}

bool SaveReader::NextNumber(VarNum& v) {
    Token t;
    if (!Next(t)) return false;
    const std::string_view s = Trim(t.text);
    if (s.empty()) {
        v.reset();
        return true;
    }
    if (s == TrueItem) {
        v = -1.0;
        return true;
    }
    if (s == FalseItem) {
        v = 0.0;
        return true;
    }
    double d = 0;
    if (!ParseDecimal(s, d)) return false;
    v = d;
    return true;
}

template <class I>
void SaveReader::Whole(I& field) {
    VarNum v;
    if (!NextNumber(v)) return Fail();
    I value = 0;
    // An empty item stores 0. A value that Store refuses fails the reader and leaves the field
    // untouched.
    if (v && !Store(value, *v)) return Fail();  // too large for the field
    field = value;
}

void SaveReader::Int(int16_t& field) { Whole(field); }
void SaveReader::Long(int32_t& field) { Whole(field); }

void SaveReader::Flag(bool& field) {
    VarNum v;
    if (!NextNumber(v)) return Fail();
    // Any nonzero number counts as true, so "#TRUE#", "-1" and "2" all do. An empty item is false.
    field = v.value_or(0) != 0;
}

void SaveReader::Num(VarNum& field) {
    VarNum v;
    if (!NextNumber(v)) return Fail();
    field = v;
}

void SaveReader::Text(std::string& field) {
    Token t;
    if (!Next(t)) return Fail();
    field.assign(t.text);
}

void SaveReader::Count(int16_t& field, int lo, int hi) {
    Int(field);
    // Int has already stored the value, so a count outside lo..hi stays in the field even though
    // the reader fails.
    if (ok_ && (field < lo || field > hi)) Fail();
}

}  // namespace qv
