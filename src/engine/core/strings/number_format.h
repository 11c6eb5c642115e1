#pragma once

#include <string>

// Numbers as players read them, the same in every locale. Rounding looks at the decimal number that the value stands
// for, with halves going away from zero: 2.675 to two decimals is 2.68. What rounds to zero has no sign.

namespace Engine {

/// The fewest digits that read back as the same number: "120", "1.5".
std::string FormatNumber(double value);
std::string FormatNumber(float value);

/// Exactly `decimals` decimals: "1.50".
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);

/// At most `decimals` decimals, with no zeros at the end: "1.5", "3".
std::string FormatTrimmed(double value, int decimals);
std::string FormatTrimmed(float value, int decimals);

/// A whole number with its thousands set apart: "1,234,568".
std::string FormatGrouped(double value);

/// One digit, at most `decimals` decimals and a signed exponent: "1.235E+15".
std::string FormatScientific(double value, int decimals);

}  // namespace Engine
