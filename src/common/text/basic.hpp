// The number and text forms of the station's BASIC heritage: every record, file and screen
// text is built with these, so that numbers print and parse the same way everywhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorv::text {

// Leading-number conversion: blanks, tabs and line feeds are skipped anywhere in the number,
// an optional sign, digits with one decimal point, an optional exponent (E or D), or "&H"/"&O"
// for hexadecimal and octal. Reading stops at the first other character; no digits gives 0.
double val(std::string_view s);

// Shortest decimal text of a single-precision real: up to seven significant digits, no
// trailing zeros, no zero before the decimal point (.5, -1.25, 8192, 1E+07, 1.234568E-02).
std::string number_text(float v);

// Print form: the shortest decimal text preceded by a blank (or the minus sign) and followed
// by one blank, as numbers are printed on screen and into map, backup and history files.
std::string print_form(float v);

// The number as STR$ gives it: a leading blank or minus sign, no trailing blank.
std::string str_form(float v);

// Rounding to an integer with halves to the even neighbour.
long round_even(double v);
// INT: the largest integer not above v.
long int_floor(double v);
// FIX: v with its fraction cut off (toward zero).
long fix(double v);

// 1-based substring that never fails: a start past the end gives empty text.
std::string mid(std::string_view s, std::size_t start, std::size_t len = std::string_view::npos);
std::string left(std::string_view s, std::size_t n);
std::string right(std::string_view s, std::size_t n);

// 1-based position of needle in hay at or after start, 0 when absent. An empty needle is
// found at start while start lies within hay (or right after it).
std::size_t instr(std::string_view hay, std::string_view needle, std::size_t start = 1);

std::string rtrim(std::string_view s);
std::string ltrim(std::string_view s);
std::string trim(std::string_view s);
std::string ucase(std::string_view s);

// s cut or padded with blanks to exactly n characters.
std::string pad(std::string_view s, std::size_t n);

}  // namespace zorv::text
