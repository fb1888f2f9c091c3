/*
 * Pins down BASIC's number printing, number reading, rounding and string functions, and the
 * 80-column record built for the same one-based positions. The tests are tables or direct calls on
 * values, with no shared state, and concentrate on the edges: rounding, missing text and positions
 * out of range.
 */
#include "common/text/basic.hpp"

#include <gtest/gtest.h>

#include "common/text/record.hpp"

namespace zorv::text {
namespace {

// Plain notation holds up to seven digits: 1234567 stays whole, while 12345678 is rounded to
// 1.234568E+07. The same goes for decimals, so 1e-7 prints as .0000001 and 1e-8 needs an exponent.
// The print form adds a trailing space, and a leading one unless the number is negative.
TEST(NumberText, PrintsLikeBasic) {
  struct Case {
    float v;
    const char* shortest;
    const char* print;
  } cases[] = {
      {38.95f, "38.95", " 38.95 "},
      {0.5f, ".5", " .5 "},
      {-1.25f, "-1.25", "-1.25 "},
      {8192, "8192", " 8192 "},
      {0, "0", " 0 "},
      {-0.0f, "0", " 0 "},
      {1e7f, "1E+07", " 1E+07 "},
      {12345678, "1.234568E+07", " 1.234568E+07 "},
      {1234567, "1234567", " 1234567 "},
      {9999999.0f, "9999999", " 9999999 "},
      {0.1f, ".1", " .1 "},
      {0.03125f, ".03125", " .03125 "},
      {-0.5f, "-.5", "-.5 "},
      {0.01234567f, "1.234567E-02", " 1.234567E-02 "},
      {1e-7f, ".0000001", " .0000001 "},
      {1e-8f, "1E-08", " 1E-08 "},
      {0.001f, ".001", " .001 "},
      {76.492f, "76.492", " 76.492 "},
      {38.978123f, "38.97812", " 38.97812 "},
      {-76.4f, "-76.4", "-76.4 "},
      {1.37143f, "1.37143", " 1.37143 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(number_text(c.v), c.shortest) << c.v;
    EXPECT_EQ(print_form(c.v), c.print) << c.v;
  }
  EXPECT_EQ(str_form(5), " 5");
  EXPECT_EQ(str_form(-5), "-5");
}

// Blanks inside a number are skipped, so "4 2" is 42. Reading stops at the first character that
// does not fit, as at the second point of "1.2.3". Hex values are signed 16-bit, which makes
// &HFFFF -1.
TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {
      {"", 0},          {"abc", 0},      {"  42", 42},     {"4 2", 42},
      {"-1.5xyz", -1.5}, {"+7", 7},       {".5", .5},       {"1E3", 1000},
      {"2.5D-1", .25},  {"12e", 12},     {"&H1F", 31},     {"&HFFFF", -1},
      {"&O17", 15},     {"3812.34N", 3812.34}, {"-", 0},   {"1.2.3", 1.2},
      {"\t 9,10", 9},   {"0300", 300},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.v) << '"' << c.text << '"';
}

TEST(Rounding, HalvesGoToEvenAndIntFloors) {
  EXPECT_EQ(round_even(2.5), 2);
  EXPECT_EQ(round_even(3.5), 4);
  EXPECT_EQ(round_even(-2.5), -2);
  EXPECT_EQ(round_even(2.51), 3);
  // int_floor goes down and fix goes towards zero, so they differ only for negative fractions: -2
  // against -1 here.
  EXPECT_EQ(int_floor(-1.5), -2);
  EXPECT_EQ(int_floor(1.9), 1);
  EXPECT_EQ(fix(-1.5), -1);
  EXPECT_EQ(fix(1.9), 1);
}

TEST(Strings, SubstringsNeverFail) {
  EXPECT_EQ(mid("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(mid("ABCDEF", 5), "EF");
  EXPECT_EQ(mid("ABCDEF", 7, 2), "");
  EXPECT_EQ(mid("ABCDEF", 0, 2), "");
  EXPECT_EQ(left("AB", 5), "AB");
  EXPECT_EQ(right("ABCDEF", 2), "EF");
  EXPECT_EQ(right("AB", 5), "AB");
  EXPECT_EQ(instr("N0CALL>APZ:x", ">"), 7u);
  EXPECT_EQ(instr("ABCABC", "BC", 3), 5u);
  EXPECT_EQ(instr("ABC", "X"), 0u);
  // An empty pattern is found at the start position itself; 0 means not found.
  EXPECT_EQ(instr("ABC", "", 2), 2u);
  EXPECT_EQ(instr("ABC", "C", 9), 0u);
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(rtrim("ab  "), "ab");
  EXPECT_EQ(ltrim("  ab"), "ab");
  EXPECT_EQ(ucase("wb4apr-9 ok"), "WB4APR-9 OK");
  EXPECT_EQ(pad("AB", 4), "AB  ");
  EXPECT_EQ(pad("ABCDE", 3), "ABC");
}

TEST(Record, ColumnsAreOneBasedAndBoundsSafe) {
  Rec80 r("N3XYZ-9  *");
  EXPECT_EQ(r.col(1, 9), "N3XYZ-9  ");
  EXPECT_EQ(r.at(10), '*');
  EXPECT_EQ(r.at(80), ' ');
  EXPECT_EQ(r.at(81), '\0');
  EXPECT_EQ(r.at(0), '\0');
  EXPECT_EQ(r.col(79, 5), "  ");
  EXPECT_EQ(r.col(81, 5), "");
  // The 19 characters fill columns 26 to 44, so the slash lands in 34 and the symbol in 44.
  r.set(26, "3859.00N/07629.00W>");
  EXPECT_EQ(r.col(26, 8), "3859.00N");
  EXPECT_EQ(r.at(34), '/');
  EXPECT_EQ(r.at(44), '>');
  // Only columns 78 to 80 remain, so DEF is dropped and the record does not grow.
  r.set(78, "ABCDEF");
  EXPECT_EQ(r.col(78, 3), "ABC");
  // The third argument limits the write to one column, leaving 19 and 20 blank.
  r.set(18, "XYZ", 1);
  EXPECT_EQ(r.col(18, 3), "X  ");
  EXPECT_EQ(r.str().size(), 80u);
  EXPECT_EQ(r.trimmed(), "N3XYZ-9  *       X       3859.00N/07629.00W>" + std::string(33, ' ') + "ABC");
  Rec80 longer(std::string(100, 'x'));
  EXPECT_EQ(longer.trimmed().size(), 80u);
}

}  // namespace
}  // namespace zorv::text
