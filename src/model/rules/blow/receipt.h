#pragma once

#include <string>
#include <string_view>

#include "quorvane.h"

namespace Quorvane {

struct RodedEnhancementBalance;
struct SwordState;

/// The ways in which a relic changes a sword. Each also adds its line to the sword's `effects.procs`, under `id`.
class Receipt {
public:
    Receipt(SwordState& sword, const RodedEnhancementBalance& balance) : sword(sword), balance(balance) {}

    /// At the grade cap nothing happens, and there is no line.
    void AddGrade(std::string_view id, int count);

    /// The value rises by exactly `amount`, whatever its multipliers.
    void Flat(std::string_view id, double amount);
    void Multiply(std::string_view id, double scale);

    /// The base value rises by `amount`, which every grade then multiplies.
    void BaseGrowth(std::string_view id, double amount);

    /// A line from `before` to the present value.
    void Proc(std::string_view id, std::string text, double before);

    /// A line with no change of value: at the present value, or at a given one.
    void StateProc(std::string_view id, std::string text);
    void Note(std::string_view id, std::string text, double value) { Add(id, std::move(text), value, value); }

    void Add(std::string_view id, std::string text, double before, double after);

    /// "+1,200 G".
    static std::string GoldText(double amount);

private:
    double Value() const;

    SwordState& sword;
    const RodedEnhancementBalance& balance;
};

/// A factor of a sword keeps its value rather than become one that could not be saved. Only a save with a multiplier
/// of 0, or the like, brings that about.
void SetIfFinite(double& factor, double value);

}  // namespace Quorvane
