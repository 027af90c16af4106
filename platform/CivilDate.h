// Days of the proleptic Gregorian calendar, and the fixed-form date and time texts of the data
// files ("YYYY-MM-DD", "HH:MM:SS"): one conversion and one reading for every part that needs them.
#pragma once

#include <cstdint>
#include <string>

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

/// Days since 1970-01-01 of the day `d`.`m`.`y` (negative before).
std::int64_t VqDaysFromCivil(std::int64_t y, unsigned m, unsigned d);
/// The day `z` days after 1970-01-01.
void VqCivilFromDays(std::int64_t z, std::int64_t* year, int* month, int* day);
bool VqIsLeapYear(std::int64_t year);
/// Days of month `month` (1 to 12) of `year`.
int VqDaysInMonth(std::int64_t year, int month);

/// Reads `text` as three whole numbers separated by `separator` and nothing after them, each
/// as scanf's "%d" reads it (leading blanks, an optional sign, digits), so that "2020-01-01" and
/// "12:00:00" give their parts. False for anything else. This is how a file's start date and
/// time are read.
bool VqReadNumberTriple(const char* text, char separator, int numbers[3]);

/// Whether `text` has exactly the form the data files are written with: "DDDD-DD-DD" for a
/// date (`separator` '-') or "DD:DD:DD" for a time (':'), D a decimal digit. Then `numbers`
/// holds its three parts; their ranges are the caller's to judge.
bool VqReadFixedForm(const std::string& text, char separator, int numbers[3]);

#pragma GCC visibility pop
