/*
 * Turns a sword's fever into a strength from 0 to 1, and writes its age and power into one
 * material, made at the first visible fever and kept by the instance.
 */
#include "sword/looks/fever_rainbow.h"

#include "engine/core/time.h"
#include "model/rules/fever.h"

namespace Quorvane {
namespace {

constexpr float kLeastPower = 0.85f;
constexpr float kPowerRange = 0.5f;

const PropertyName kFeverTime = "_FeverTime";
const PropertyName kPower = "_Power";

}  // namespace

float FeverRainbow::Envelope(const RodedSwordEffects& effects) {
    using namespace RodedReworkRules;
    return FeverVisible(effects, Time::Now()) ? FeverEnvelope(FeverAge(effects, Time::Now())) : 0;
}

std::shared_ptr<Material> FeverRainbow::MaterialFor(const RodedSwordEffects& effects) {
    const float envelope = Envelope(effects);
    if (envelope <= 0) {
        return nullptr;
    }
    if (!loaded) {
        loaded = Material::Create("Zerur/FeverRainbow");
    }
    // A failed load leaves null inside `loaded`, so it is not tried again.
    if (Material* material = loaded->get()) {
        material->SetFloat(kFeverTime, RodedReworkRules::FeverAge(effects, Time::Now()));
        // An envelope of 0.5 gives a power of 1.1.
        material->SetFloat(kPower, kLeastPower + kPowerRange * envelope);
    }
    return *loaded;
}

}  // namespace Quorvane
