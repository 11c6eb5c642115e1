/*
 * Changes a sword's grade or effects and logs each change as a line in its `effects.procs`. A
 * change takes the value first, alters the sword, then lets `Proc` take the value again, so that
 * order gives the line its before and after. `Value` is worked out afresh on each call, and every
 * line ends up in `Add`.
 */
#include "model/rules/blow/receipt.h"

#include "engine/core/strings/number_format.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/sword_state.h"
#include "model/rules/sword_value.h"

namespace Quorvane {

void Receipt::AddGrade(std::string_view id, int count) {
    const int grade = std::min(RodedEconomy::GradeCap(balance), RodedEconomy::Increment(sword.grade, count));
    // A negative grade counts as 0 here, as it does in `Increment`. With a cap of 99, grade 97
    // plus 5 gives 99, and the line says "+2".
    const int gained = grade - std::max(0, sword.grade);
    const double before = Value();
    sword.grade = grade;
    if (gained > 0) {
        Proc(id, "+" + std::to_string(gained), before);
    }
}

void Receipt::Flat(std::string_view id, double amount) {
    RodedSwordEffects& effects = sword.effects;
    const double before = Value();
    // The flat part is multiplied later, so it is stored divided: with factors of 2 in all, 100
    // gold is kept as 50. Factors of 0 give no finite sum, and `flat` then stays as it was.
    const double factors = effects.multiplier * effects.greatMultiplier * effects.valueScale;
    SetIfFinite(effects.flat, effects.flat + amount / factors);
    Proc(id, GoldText(amount), before);
}

void Receipt::Multiply(std::string_view id, double scale) {
    const double before = Value();
    SetIfFinite(sword.effects.multiplier, sword.effects.multiplier * scale);
    Proc(id, "×" + FormatTrimmed(scale, 3), before);
}

void Receipt::BaseGrowth(std::string_view id, double amount) {
    const double before = Value();
    sword.effects.growthBase += amount;
    Proc(id, GoldText(amount), before);
}

void Receipt::Proc(std::string_view id, std::string text, double before) {
    Add(id, std::move(text), before, Value());
}

void Receipt::StateProc(std::string_view id, std::string text) {
    Note(id, std::move(text), Value());
}

void Receipt::Add(std::string_view id, std::string text, double before, double after) {
    sword.effects.procs.push_back({std::string(id), std::move(text), {}, before, after});
}

std::string Receipt::GoldText(double amount) {
    return "+" + RodedEnhancementBalance::Money(amount) + " G";
}

double Receipt::Value() const {
    return RodedEconomy::Value(sword, balance);
}

void SetIfFinite(double& factor, double value) {
    if (std::isfinite(value)) {
        factor = value;
    }
}

}  // namespace Quorvane
