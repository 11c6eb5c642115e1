/*
 * Writes numbers by way of a string of decimal digits. `ToDecimal` takes the digits from fmt,
 * `RoundToDigits` rounds that string, and `Spell` lays out the sign, the whole part and the
 * decimals. Infinities and NaN are turned away before `ToDecimal`, which needs an exponent to
 * parse. `FormatNumber` bypasses these steps and relies on fmt's shortest form.
 */
#include "engine/core/strings/number_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace Engine {
namespace {

// As many significant digits as each type can be trusted with; the rest is the noise of binary fractions.
constexpr int kDoubleDigits = 15;
// A float arrives in `Format` widened to double, where 0.1f reads 0.100000001490116; seven digits
// bring back 0.1.
constexpr int kFloatDigits = 7;
constexpr int kGroupLength = 3;

/// The number 0.`digits` times ten to the power of `point`.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as zero, so callers need no padding before or after
    // them.
    char Digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// 1234.5 at 15 digits is spelled "1.23450000000000e+03", which gives the digits 123450000000000
// and a `point` of 4. The fixed offset of 2 skips the first digit and the decimal point, so at
// least two significant digits are needed.
Decimal ToDecimal(double value, int significantDigits) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponent = text.find('e');
    return {value < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
}

// Keeps the first `kept` digits: 2.675 to two decimals keeps 267, sees a 5 next and becomes 268.
// `kept` may be zero or negative for small values. For 0.006 to two decimals it is 0, nothing
// remains, and the carry makes 0.01.
void RoundToDigits(Decimal& number, int kept) {
    const bool up = number.Digit(kept) >= '5';
    number.digits.resize(std::clamp(kept, 0, static_cast<int>(number.digits.size())));
    if (!up) {
        return;
    }
    // Nines that carry become zeros, which `Digit` supplies, so they are simply cut. 9.996 to two
    // decimals leaves 999, then nothing, then a 1 with `point` raised to 2: 10.00.
    number.digits.erase(number.digits.find_last_not_of('9') + 1);
    if (number.digits.empty()) {
        number.digits.push_back('1');
        ++number.point;
    } else {
        ++number.digits.back();
    }
}

enum class Style { Fixed, Trimmed, Grouped };

std::string Spell(const Decimal& number, int decimals, Style style) {
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    // Starts at 1 or more, so that 0.05 still gets a zero before its decimal point.
    for (int left = std::max(number.point, 1); left > 0; --left) {
        text += number.Digit(number.point - left);
        // `left` counts the digits still to write, this one included: 1234567 gets commas at 7 and
        // 4, but none after the last digit.
        if (style == Style::Grouped && left > 1 && left % kGroupLength == 1) {
            text += ',';
        }
    }
    while (style == Style::Trimmed && decimals > 0 && number.Digit(number.point + decimals - 1) == '0') {
        --decimals;
    }
    if (decimals > 0) {
        text += '.';
    }
    for (int i = 0; i < decimals; ++i) {
        text += number.Digit(number.point + i);
    }
    return text;
}

std::string SpellNonFinite(double value) {
    return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
}

std::string Format(double value, int significantDigits, int decimals, Style style) {
    if (!std::isfinite(value)) {
        return SpellNonFinite(value);
    }
    Decimal number = ToDecimal(value, significantDigits);
    RoundToDigits(number, number.point + decimals);
    return Spell(number, decimals, style);
}

template <class Number>
std::string Shortest(Number value) {
    // Negative zero equals 0, so it is replaced and loses its sign.
    return std::isfinite(value) ? fmt::format("{}", value == 0 ? 0 : value) : SpellNonFinite(value);
}

}  // namespace

std::string FormatNumber(double value) {
    return Shortest(value);
}

std::string FormatNumber(float value) {
    return Shortest(value);
}

std::string FormatFixed(double value, int decimals) {
    return Format(value, kDoubleDigits, decimals, Style::Fixed);
}

std::string FormatFixed(float value, int decimals) {
    return Format(value, kFloatDigits, decimals, Style::Fixed);
}

std::string FormatTrimmed(double value, int decimals) {
    return Format(value, kDoubleDigits, decimals, Style::Trimmed);
}

std::string FormatTrimmed(float value, int decimals) {
    return Format(value, kFloatDigits, decimals, Style::Trimmed);
}

std::string FormatGrouped(double value) {
    return Format(value, kDoubleDigits, 0, Style::Grouped);
}

std::string FormatScientific(double value, int decimals) {
    if (!std::isfinite(value)) {
        return SpellNonFinite(value);
    }
    Decimal number = ToDecimal(value, kDoubleDigits);
    RoundToDigits(number, 1 + decimals);
    // Read after rounding, which may have carried: 9.9996 to three decimals becomes 1E+1. Setting
    // `point` to 1 then leaves `Spell` one whole digit.
    const int exponent = number.point - 1;
    number.point = 1;
    return fmt::format("{}E{:+}", Spell(number, decimals, Style::Trimmed), exponent);
}

}  // namespace Engine
