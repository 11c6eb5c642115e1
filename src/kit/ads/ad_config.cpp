/*
 * Parses, checks and completes the ad options and finds the project's one configuration asset.
 * Text becomes options through FromJson, Validate reports the first problem it meets, and Snapshot
 * makes a session copy with the reward defaults filled in. DirichletConfigSource picks the
 * project's asset from the preloaded ones and keeps it in a shared variable until Reset.
 */
#include "kit/ads/ad_config.h"

#include <charconv>

#include "engine/core/strings/utf8.h"
#include "kit/preloaded_assets.h"

namespace Tessaro::Dirichlet {
namespace {

std::shared_ptr<DirichletConfig> selected;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::string> ValidatePlacement(const RewardPlacement* placement) {
    if (!placement) {
        return "必须且只能配置一个激励广告位";
    }
    if (placement->spaceId <= 0) {
        return "请填写激励广告位的广告位 ID";
    }
    // Zero passes, since it stands for an amount left blank and Snapshot later replaces it with
    // the default.
    if (placement->rewardAmount < 0) {
        return "奖励数量填写时必须为大于 0 的整数";
    }
    return std::nullopt;
}

}  // namespace

void RewardPlacement::ApplyRewardDefaults() {
    if (Utf8::IsBlank(rewardName)) {
        rewardName = DefaultRewardName;
    }
    if (rewardAmount == 0) {
        rewardAmount = DefaultRewardAmount;
    }
}

std::optional<int> RewardPlacement::TryParseOptionalAmount(std::string_view text) {
    if (Utf8::IsBlank(text)) {
        // Blank means not set and gives 0, but a typed 0 is rejected below.
        return 0;
    }
    const std::int64_t amount = DirichletOptions::TryParseMediaId(text).value_or(0);
    // Failed parsing has become 0 and is refused here too. So is 3000000000, which fits 64 bits
    // but not an int.
    return amount > 0 && std::in_range<int>(amount) ? std::optional(static_cast<int>(amount)) : std::nullopt;
}

DirichletOptions DirichletOptions::Defaults() {
    DirichletOptions options;
    options.rewarded.emplace_back();
    return options;
}

DirichletOptions DirichletOptions::FromJson(std::string_view text) {
    // A literal null is valid JSON but holds no configuration, so it is refused along with blank
    // text.
    if (Utf8::IsBlank(text) || Utf8::Trim(text) == "null") {
        throw std::invalid_argument("广告配置内容为空。");
    }
    return Engine::FromJson<DirichletOptions>(text);
}

DirichletOptions DirichletOptions::FromLegacy(const DirichletConfig& asset) {
    // The asset is written out as JSON and read back, so it goes through the same check for empty
    // content.
    return FromJson(ToJson(asset));
}

std::optional<std::int64_t> DirichletOptions::TryParseMediaId(std::string_view text) {
    std::int64_t value = 0;
    // The digit test is needed because from_chars accepts a minus sign and stops quietly at the
    // first other character, so 12a would give 12. Empty text passes that test but fails in
    // from_chars, as does a number too large for 64 bits.
    const bool parsed = std::ranges::all_of(text, IsDigit) &&
                        std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    return parsed ? std::optional(value) : std::nullopt;
}

bool DirichletOptions::IsAsciiAlphanumeric(std::string_view text) {
    // The empty case is tested apart because all_of is true for an empty text.
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

std::optional<std::string> DirichletOptions::Validate() const {
    // No value returned means valid. The version comes first, so a configuration from another
    // schema is reported as such and not by its fields.
    if (schemaVersion != CurrentSchema) {
        return "不支持的配置版本，请使用匹配的插件版本";
    }
    if (mediaId <= 0) {
        return "媒体 ID 必须为大于 0 的纯数字整数";
    }
    if (Utf8::IsBlank(mediaName)) {
        return "请填写媒体名称";
    }
    if (!IsAsciiAlphanumeric(mediaKey)) {
        return "媒体密钥 Media Key 必填，且只能包含英文字母 A–Z、a–z 和数字 0–9";
    }
    if (initializationTimeoutSeconds < MinInitializationTimeoutSeconds ||
        initializationTimeoutSeconds > MaxInitializationTimeoutSeconds) {
        return "初始化超时必须为 5–30 秒的整数";
    }
    return ValidatePlacement(Reward());
}

DirichletOptions DirichletOptions::Snapshot() const {
    DirichletOptions snapshot = *this;
    // The mark keeps SelectProjectConfiguration from taking a session copy for the project's own
    // asset. The defaults go into the copy, so the original still shows what was left blank.
    snapshot.isSessionSnapshot = true;
    std::ranges::for_each(snapshot.rewarded, &RewardPlacement::ApplyRewardDefaults);
    return snapshot;
}

void DirichletOptions::StampCurrentVersion() {
    configurationRelease = kRelease;
    schemaVersion = CurrentSchema;
}

std::shared_ptr<DirichletConfig> DirichletConfig::Project() {
    return DirichletConfigSource::Load();
}

bool DirichletConfig::ProjectEnabled() {
    const std::shared_ptr<DirichletConfig> project = Project();
    // A project without a configuration counts as disabled.
    return project && project->serviceEnabled;
}

std::shared_ptr<DirichletConfig> DirichletConfigSource::Load() {
    // Only a found asset is remembered; after an empty search the next call looks again.
    if (!selected) {
        selected = SelectProjectConfiguration(PreloadedAssets<DirichletConfig>::Load("Tessaro/PreloadedAds"));
    }
    return selected;
}

std::shared_ptr<DirichletConfig> DirichletConfigSource::SelectProjectConfiguration(
    const std::vector<std::shared_ptr<DirichletConfig>>& loaded) {
    return SelectSingleAsset(
        loaded, [](const DirichletConfig& asset) { return asset.unifiedConfig && !asset.isSessionSnapshot; },
        "已加载多份 Dirichlet 项目配置；请只将唯一 Luconfig 登记到 Preloaded Assets，并排除资源包中的重复配置。");
}

void DirichletConfigSource::Reset() {
    // Drops only this reference. Callers that hold the asset keep it, and the next Load searches
    // afresh.
    selected.reset();
}

}  // namespace Tessaro::Dirichlet
