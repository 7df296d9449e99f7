#pragma once
// The saved game's text format: lines of comma-separated items ending in
// CR LF; integers in decimal, numbers with a period and at most 15
// significant digits (whole values without a point), flags as #TRUE# and
// #FALSE#, texts in double quotes, and an empty item for a number or text
// that holds no value.
//
// SaveIo is the one interface through which the list of saved items is
// walked: the writer turns each field into text, the reader fills each field
// from the file, so the list of fields exists once (game/save_files.cpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/text.h"
#include "state/numeric.h"

namespace qv {

class SaveIo {
public:
    virtual ~SaveIo() = default;
    virtual void Int(int16_t& field) = 0;
    virtual void Long(int32_t& field) = 0;
    virtual void Flag(bool& field) = 0;
    virtual void Text(std::string& field) = 0;
    virtual void Num(VarNum& field) = 0;
    // A text that may hold no value: the empty text is written as nothing.
    virtual void TextOrNothing(std::string& field) = 0;
    virtual void EndLine() = 0;
    // A count that the following items loop over: the reader refuses a
    // value outside lo..hi, since the loop would run past its table.
    virtual void Count(int16_t& field, int lo, int hi) = 0;
    // False once reading has failed; the rest of the walk does nothing.
    virtual bool Ok() const { return true; }
};

class SaveWriter final : public SaveIo {
public:
    void Int(int16_t& field) override;
    void Long(int32_t& field) override;
    void Flag(bool& field) override;
    void Text(std::string& field) override;
    void Num(VarNum& field) override;
    void TextOrNothing(std::string& field) override;
    void EndLine() override;
    void Count(int16_t& field, int, int) override { Int(field); }

    const std::string& Bytes() const { return out_; }

private:
    void Item(std::string_view text);
    std::string out_;
    bool lineStarted_ = false;
};

class SaveReader final : public SaveIo {
public:
    explicit SaveReader(std::string_view bytes) : in_(bytes) {}

    void Int(int16_t& field) override;
    void Long(int32_t& field) override;
    void Flag(bool& field) override;
    void Text(std::string& field) override;
    void Num(VarNum& field) override;
    void TextOrNothing(std::string& field) override { Text(field); }
    void EndLine() override {}  // the reader does not look at line ends
    void Count(int16_t& field, int lo, int hi) override;
    bool Ok() const override { return ok_; }

private:
    struct Token {
        std::string_view text;
        bool quoted = false;
    };
    // Takes the next item; false at the end of the file.
    bool Next(Token& t);
    // Reads the next item as a number: empty items give no value.
    bool NextNumber(VarNum& v);
    template <class I>
    void Whole(I& field);
    void Fail() { ok_ = false; }

    std::string_view in_;
    size_t pos_ = 0;
    bool afterComma_ = false;  // an item must follow, even at the end of the file
    bool ok_ = true;
};

}  // namespace qv
