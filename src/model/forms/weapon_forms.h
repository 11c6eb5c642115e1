#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/vector.h"
#include "quorvane.h"

namespace Quorvane {

struct RodedMerchantOffer;
struct SwordState;

/// One of the shapes that a sword can take. Its model and its portrait are resources, loaded by whoever shows them.
struct RodedWeaponFormDefinition {
    int id = 0;

    /// Its id in the numbering that old saves use.
    int legacyId = 0;

    /// The grade at which a sword takes this form.
    int grade = 0;
    int family = 0;

    /// Stands in when the string tables lack the form.
    std::string name;
    std::string modelReferencePath;
    std::string portraitReferencePath;

    /// Where the hammer lands, in model space, when the model does not say.
    Vector3 contact;
    ENGINE_FIELDS(RodedWeaponFormDefinition, id, legacyId, grade, family, name, modelReferencePath,
                  portraitReferencePath, contact)

    bool HasModel() const { return !modelReferencePath.empty(); }
    bool HasPortrait() const { return !portraitReferencePath.empty(); }
};

struct RodedWeaponFormSet {
    int formIdSchemaVersion = 2;
    std::vector<RodedWeaponFormDefinition> forms;
    ENGINE_FIELDS(RodedWeaponFormSet, formIdSchemaVersion, forms)
};

/// A form as the codex lists it.
struct RodedCodexEntry {
    int id = 0;
    int grade = 0;
    int family = 0;
    std::string name;
    std::string image;
};

/// The catalogue of weapon forms, with ids from 1 to `Count`. It loads on first use. If the set is missing or invalid
/// there are no definitions, but ids and built-in names still work. Main thread only.
namespace RodedWeaponForms {

inline constexpr int SchemaVersion = 2;
inline constexpr int Count = 78;
inline constexpr std::string_view ResourcePath = "roded/WeaponForms";

/// The form of a sword that has reached this grade. `parent` is held to 0..2 and `branch` to 0..1.
int ResolveId(int highestGrade, int parent, int branch, bool worldTree, bool seafood, bool funerary);
int Id(const SwordState& sword);

/// 0 for an offer that is not a sword.
int IdForOffer(const RodedMerchantOffer& offer);

/// 0 for an id out of range.
int LegacyIdFor(int id);
std::optional<int> TryFromLegacy(int oldId);

std::string FallbackNameForId(int id);
std::string NameForId(int id);

/// Tries once, and says whether the catalogue is there.
bool Load();
inline bool IsReady() {
    return Load();
}

/// Null for what the catalogue lacks. What these three give lasts until `Reset`.
const RodedWeaponFormDefinition* Find(int id);
const RodedWeaponFormDefinition* ForOffer(const RodedMerchantOffer& offer);
std::span<const RodedCodexEntry> CodexEntries();

/// What is wrong with a set, if anything.
std::optional<std::string> Validate(const RodedWeaponFormSet* candidate);

void Reset();

}  // namespace RodedWeaponForms

}  // namespace Quorvane
