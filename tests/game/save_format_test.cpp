/*
 * Checks the save files' text format through its three parts: FormatNumber's short form of a
 * double, SaveWriter joining items with commas into CRLF-ended lines, and SaveReader taking items
 * back by kind. ReadAs drives one reader through a string of kind letters and records each item or
 * the first failure, so each case states a whole read in one line. The last test checks the range
 * check on counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/save_format.h"

namespace qv::test {
namespace {

// At most 15 significant digits are kept, so 0.1 + 0.2 prints as 0.3 and 1/3 as fifteen threes.
// Negative zero prints as 0, and a small value such as 2.5e-7 prints with an exponent: 2.5E-07.
TEST(SaveFormat, NumbersAreWrittenShortAndExact) {
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {50000, "50000"},       {-7, "-7"},          {0, "0"},
        {-0.0, "0"},            {0.1 + 0.2, "0.3"},  {-0.5, "-0.5"},
        {1.0 / 3, "0.333333333333333"},              {123456.789, "123456.789"},
        {0.000125, "0.000125"}, {2.5e-7, "2.5E-07"},    {0.1 / 60, "0.00166666666666667"},
        // Whole values, however large, are integers; so is what 15 digits
        // make of a larger value that is not whole. No plus sign anywhere.
        {999999999999999, "999999999999999"},         {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},              {-1234567890123456.5, "-1234567890123460"},
        {0.9999999999999999, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.v), c.text) << c.v;
}

TEST(SaveFormat, LinesHoldTheirItemsSeparatedByCommas) {
    SaveWriter w;
    int16_t x = 512, y = 640, px = 100, py = 200;
    bool off = false, on = true;
    // The comma operator chains the calls: seven items, then EndLine closes the first line with
    // CRLF. Ints are written as plain decimals and flags as #TRUE# or #FALSE#.
    w.Int(x), w.Int(y), w.Flag(off), w.Int(px), w.Int(py), w.Flag(on), w.Flag(off), w.EndLine();
    // A default VarNum holds no value and is written as nothing, so this line starts with its
    // comma: ",0".
    VarNum none;
    int16_t zero = 0;
    w.Num(none), w.Int(zero), w.EndLine();
    std::string empty, name = "ALPHA";
    // Text quotes even an empty string, giving "". TextOrNothing writes an empty string as
    // nothing, giving a blank line, and quotes any other string.
    w.Text(empty), w.EndLine();
    w.TextOrNothing(empty), w.EndLine();
    w.TextOrNothing(name), w.EndLine();
    EXPECT_EQ(w.Bytes(), "512,640,#FALSE#,100,200,#TRUE#,#FALSE#\r\n,0\r\n\"\"\r\n\r\n\"ALPHA\"\r\n");
}

// What one item reads as, in each kind of field.
struct ReadCase {
    const char* file;
    const char* expect;  // the items read, each as "kind:value", or "fail" at the first failure
};

// Letters are i (16-bit int), l (32-bit), f (flag), n (optional number) and t (text). Fresh locals
// for each item keep an earlier value from showing through a failed read.
std::string ReadAs(std::string_view file, std::string_view kinds) {
    SaveReader r(file);
    std::string got;
    for (char k : kinds) {
        std::string item;
        int16_t i = 0;
        int32_t l = 0;
        bool f = false;
        VarNum n;
        std::string t;
        switch (k) {
            case 'i': r.Int(i), item = std::to_string(i); break;
            case 'l': r.Long(l), item = std::to_string(l); break;
            case 'f': r.Flag(f), item = f ? "T" : "F"; break;
            case 'n': r.Num(n), item = n ? FormatNumber(*n) : "none"; break;
            case 't': r.Text(t), item = "[" + t + "]"; break;
        }
        // Ok is checked after every item, so the result stops at the first failure and ends in
        // "fail".
        if (!r.Ok()) return got + "fail";
        got += item + " ";
    }
    return got;
}

// Commas and any line break separate items alike, and spaces around an item are dropped. An empty
// item reads as no number, 0 or false. A flag read into an int gives -1 or 0. Ints round halves to
// even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
TEST(SaveFormat, TheReaderTakesItemsWhateverTheLinesAndBlanks) {
    const struct {
        const char* file;
        const char* kinds;
        const char* expect;
    } cases[] = {
        {"1,2\r\n3\r\n", "iii", "1 2 3 "},
        {"1\r\n2\r\n3\r\n", "iii", "1 2 3 "},
        {"1,2,3", "iii", "1 2 3 "},
        {"1\n2\r3\r\n", "iii", "1 2 3 "},
        {"  7 , -3 \r\n", "ii", "7 -3 "},
        {"\"A, B\",\"\"\r\n", "tt", "[A, B] [] "},
        {" \"X\" ,Y Z\r\n", "tt", "[X] [Y Z] "},
        {".5,1E3,-2.5e-1,0.1\r\n", "nnnn", "0.5 1000 -0.25 0.1 "},
        {",\r\n\r\n", "nnn", "none none none "},
        {"1,\r\n", "ni", "1 0 "},
        {"#TRUE#,#FALSE#,,-1,0\r\n", "fffff", "T F F T F "},
        {"#TRUE#,#FALSE#\r\n", "in", "-1 0 "},
        {"2.5,3.5,-2.5\r\n", "iii", "2 4 -2 "},
        {"2147483647,-2147483648\r\n", "ll", "2147483647 -2147483648 "},
        {"1,2,3,4,5\r\n", "ii", "1 2 "},  // what follows the last item is not read
        {"1\r\n", "ii", "1 fail"},         // the file ends early
        {"", "i", "fail"},
        {"40000\r\n", "i", "fail"},        // too large for the field
        {"2147483648\r\n", "l", "fail"},
        {"ABC\r\n", "i", "fail"},
        {"1E999\r\n", "n", "fail"},
        {"1.2.3\r\n", "n", "fail"},
        {"E5\r\n", "n", "fail"},
        {"\"ABC\r\n", "t", "fail"},        // a text that never ends
        {"#MAYBE#\r\n", "f", "fail"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAs(c.file, c.kinds), c.expect) << "file: " << c.file;
}

// The bounds are inclusive: 500 reads, while 501 and -1 fail.
TEST(SaveFormat, ACountOutsideItsTableIsRefused) {
    for (const char* file : {"501\r\n", "-1\r\n"}) {
        SaveReader r(file);
        int16_t count = 0;
        r.Count(count, 0, 500);
        EXPECT_FALSE(r.Ok()) << file;
    }
    SaveReader r("500\r\n");
    int16_t count = 0;
    r.Count(count, 0, 500);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(count, 500);
}

}  // namespace
}  // namespace qv::test
