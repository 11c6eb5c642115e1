/*
 * Works out which form a sword shows, and holds the loaded catalogue of forms. The id arithmetic
 * and the built-in tables need no loaded data, while the lookups go through Load, which publishes
 * a fully valid set or nothing. An id minus one is the index into the tables and the sorted
 * catalogue alike, so the id constants, the tables and `Count` must change together.
 */
#include "model/forms/weapon_forms.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/core/data/record.h"
#include "engine/core/log.h"
#include "engine/core/strings/utf8.h"
#include "localization/localization.h"
#include "model/rules/sword_state.h"
#include "model/run/offers.h"

namespace Quorvane::RodedWeaponForms {
namespace {

// A sword takes its next form at every second grade, and its last at the tenth such tier. Plain swords share their
// first three forms, then part into three parents, and at tier 5 into six lines.
constexpr int kGradesPerTier = 2;
constexpr int kLastTier = 10;
constexpr int kFirstParentTier = 3;
constexpr int kFirstLineTier = 5;
constexpr int kParentCount = 3;
constexpr int kLineLength = 6;

// Ids 1 to 3 are the shared forms, 4 to 9 two tiers of three parents, and 10 to 45 six lines of
// six. Then come three runs of eleven, for tiers 0 to 10, starting at 46, 57 and 68 and ending at
// 78.
constexpr int kFirstParentId = 4;
constexpr int kFirstLineId = 10;
constexpr int kFirstWorldTreeId = 46;
constexpr int kFirstSeafoodId = 57;
constexpr int kFirstFuneraryId = 68;

// Both tables run from id 1.
// clang-format off
constexpr std::array<int, Count> kLegacyIds{
    1, 38, 39,
    2, 4, 6, 3, 5, 7,
    8, 40, 9, 10, 11, 12,
    13, 41, 14, 15, 16, 17,
    18, 42, 19, 20, 21, 22,
    23, 43, 24, 25, 26, 27,
    28, 44, 29, 30, 31, 32,
    33, 45, 34, 35, 36, 37,
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
    200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210,
    3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010,
};

constexpr std::array<std::string_view, Count> kNames{
    "秘印短匕", "秘印短剑", "秘纹长剑",
    "沁流初刃", "燧火初刃", "萌芽初刃", "凝流长剑", "赤脊长剑", "新枝灵剑",
    "霜铸重刃", "寒垒双锋", "冰门守望", "玄冰堡垒", "凛冬王庭", "永冬天穹剑",
    "清泉之刃", "流波银剑", "碧潮回锋", "逐浪月刃", "深海潮冠", "沧海御潮剑",
    "熔痕锯刃", "赤岩裂齿", "熔脉斩刃", "焚山重锯", "地核裂岳", "焚界熔冠剑",
    "余烬之刃", "炽鳞之刃", "焰脊龙牙", "赤翼焚锋", "龙息裁决", "焚天龙皇剑",
    "萌木初刃", "青枝灵刃", "苍枝护心剑", "繁冠古木剑", "森王之冕", "苍木王冠剑",
    "藤芽初刃", "缠藤灵刃", "花芽御剑", "青藤花阵", "森罗花御", "藤花御剑",
    "晨辉初刃", "微光之剑", "羽光长剑", "白羽灵剑", "银羽圣剑", "环光羽剑",
    "圣环羽誓", "圣羽裁锋", "晨曦羽誓", "炽天圣冕", "天翼裁光",
    "黯鳞重剑", "黑棘阔刃", "幽鳞巨刃", "夜爪大剑", "蚀影龙脊", "冥鳞断岳",
    "玄爪裂空", "黯龙镇岳", "噬夜龙骸剑", "夜鳞龙爪拳套", "冥龙真爪",
    "伏雷太刀", "惊雷长锋", "鳞生雷刃", "角醒龙刃", "幼龙雷牙", "破鳞龙刀",
    "雷龙破霄", "展翼龙霆", "盘龙镇霆", "苍霆龙皇刃", "苍霆龙首",
};
// clang-format on

struct Catalogue {
    // Stays true after a failure, so a bad set is reported once and not at every lookup.
    bool loadAttempted = false;

    // In the order of the ids; empty unless a valid set has been loaded.
    std::vector<RodedWeaponFormDefinition> byId;
    std::vector<RodedCodexEntry> codex;
};

Catalogue catalogue;

bool IsFormId(int id) {
    return id >= 1 && id <= Count;
}

std::size_t IndexOf(int id) {
    return static_cast<std::size_t>(id - 1);
}

bool IsComplete(const RodedWeaponFormDefinition& form) {
    return form.legacyId == LegacyIdFor(form.id) && !Utf8::IsBlank(form.name) && form.HasModel() &&
           form.HasPortrait() && form.contact.IsFinite();
}

void Publish(const RodedWeaponFormSet& set) {
    catalogue.byId = set.forms;
    // A valid set holds each id from 1 to `Count` once, so sorting puts id n at index n - 1, where
    // Find expects it.
    std::ranges::sort(catalogue.byId, {}, &RodedWeaponFormDefinition::id);
    for (const RodedWeaponFormDefinition& form : catalogue.byId) {
        catalogue.codex.push_back(
            {form.id, form.grade, form.family, form.name, fmt::format("WeaponForms/{}", form.id)});
    }
}

}  // namespace

int ResolveId(int highestGrade, int parent, int branch, bool worldTree, bool seafood, bool funerary) {
    // Grades 0 and 1 are tier 0, grade 7 is tier 3, and from grade 20 on the tier stays at 10.
    const int tier = Clamp(highestGrade / kGradesPerTier, 0, kLastTier);
    // The order settles which flag wins if several are set. Parent and branch play no part in
    // these three lineages.
    if (funerary) {
        return kFirstFuneraryId + tier;
    }
    if (seafood) {
        return kFirstSeafoodId + tier;
    }
    if (worldTree) {
        return kFirstWorldTreeId + tier;
    }
    if (tier < kFirstParentTier) {
        return 1 + tier;
    }
    parent = Clamp(parent, 0, kParentCount - 1);
    if (tier < kFirstLineTier) {
        // These ids run tier by tier: grade 8 is tier 4, and with parent 2 gives 4 + 3 * 1 + 2 =
        // 9.
        return kFirstParentId + kParentCount * (tier - kFirstParentTier) + parent;
    }
    const int line = 2 * parent + (branch > 0 ? 1 : 0);
    return kFirstLineId + kLineLength * line + tier - kFirstLineTier;
}

int Id(const SwordState& sword) {
    // The higher of the two counts, so a sword whose grade has fallen below its highest visual
    // grade keeps its form.
    return ResolveId(std::max(sword.grade, sword.highestVisualGrade), sword.visualParent, sword.visualBranch,
                     sword.worldTree, sword.seafood, sword.funerary);
}

int IdForOffer(const RodedMerchantOffer& offer) {
    const SwordLineage line = offer.Lineage();
    // Plain offers use parent 0 and branch 0, so one of grade 10 shows form 10.
    return offer.IsSword() ? ResolveId(offer.grade, 0, 0, line.worldTree, line.seafood, line.funerary) : 0;
}

int LegacyIdFor(int id) {
    return IsFormId(id) ? kLegacyIds[IndexOf(id)] : 0;
}

std::optional<int> TryFromLegacy(int oldId) {
    const auto found = std::ranges::find(kLegacyIds, oldId);
    // The position plus one is the id: old id 38 stands second and becomes 2.
    return found == kLegacyIds.end() ? std::nullopt : std::optional(static_cast<int>(found - kLegacyIds.begin()) + 1);
}

std::string FallbackNameForId(int id) {
    return IsFormId(id) ? std::string(kNames[IndexOf(id)]) : fmt::format("Unknown weapon form {}", id);
}

std::string NameForId(int id) {
    const RodedWeaponFormDefinition* form = Find(id);
    // The loaded name is the fallback for the string tables, and the built-in name takes over when
    // the catalogue has no such form.
    return RodedLocalization::T(fmt::format("sword.{}.name", id), form ? form->name : FallbackNameForId(id));
}

bool Load() {
    if (!std::exchange(catalogue.loadAttempted, true)) {
        const auto set = Resources::Load<RodedWeaponFormSet>(ResourcePath);
        if (const std::optional<std::string> error = Validate(set.get())) {
            Log::Error("Weapon forms were not published: {}", *error);
        } else {
            Publish(*set);
        }
    }
    return !catalogue.byId.empty();
}

const RodedWeaponFormDefinition* Find(int id) {
    return IsReady() && IsFormId(id) ? &catalogue.byId[IndexOf(id)] : nullptr;
}

const RodedWeaponFormDefinition* ForOffer(const RodedMerchantOffer& offer) {
    return Find(IdForOffer(offer));
}

std::span<const RodedCodexEntry> CodexEntries() {
    // The result can be ignored, as a failed load leaves the codex empty.
    Load();
    return catalogue.codex;
}

std::optional<std::string> Validate(const RodedWeaponFormSet* candidate) {
    if (!candidate || candidate->formIdSchemaVersion != SchemaVersion || std::ssize(candidate->forms) != Count) {
        return "Expected a schema 2 set with exactly 78 forms.";
    }
    // With exactly `Count` forms, none out of range and none repeated, no id can be missing, so
    // that needs no check of its own.
    std::bitset<Count> seen;
    for (const RodedWeaponFormDefinition& form : candidate->forms) {
        if (!IsFormId(form.id) || seen[IndexOf(form.id)]) {
            return "Missing, duplicate or out-of-range weapon form ID.";
        }
        seen.set(IndexOf(form.id));
        if (!IsComplete(form)) {
            return fmt::format("Invalid mapping, name, model, portrait or contact for weapon form {}.", form.id);
        }
    }
    return std::nullopt;
}

void Reset() {
    // This clears the load attempt too, so the next lookup reads the resource again.
    catalogue = {};
}

}  // namespace Quorvane::RodedWeaponForms
