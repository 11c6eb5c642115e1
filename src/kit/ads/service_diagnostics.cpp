/*
 * Turns the ad service's states and stages into names for code and a line of text for people. The
 * enum values serve directly as array indexes, so the order of the tables and the enums must
 * agree.
 */
#include "kit/ads/service_diagnostics.h"

#include <array>

#include <fmt/core.h>

namespace Tessaro::Dirichlet {
namespace {

constexpr double kLongWaitSeconds = 30;
constexpr double kLongShowSeconds = 120;

// A new enumerator needs an entry at the same position here.
constexpr std::array kStateNames{"NotInitialized", "Initializing", "Ready", "Failed"};
constexpr std::array kStageNames{"Idle", "WaitingPermissions", "InitializingSdk", "LoadingReward", "ShowingReward"};
constexpr std::array kStageLabels{"空闲", "等待权限结果", "等待 SDK 初始化", "等待广告加载/展示",
                                  "广告展示中，等待关闭"};

}  // namespace

std::string_view NameOf(InitializationState state) {
    return kStateNames[static_cast<std::size_t>(state)];
}

std::string_view NameOf(OperationStage stage) {
    return kStageNames[static_cast<std::size_t>(stage)];
}

bool ServiceDiagnostics::IsLongWaiting() const {
    // Idle is never a long wait. At 30 seconds LoadingReward counts as one, while ShowingReward
    // does so from 120, as the player is watching.
    return stage != OperationStage::Idle &&
           stageElapsedSeconds >= (stage == OperationStage::ShowingReward ? kLongShowSeconds : kLongWaitSeconds);
}

std::string ServiceDiagnostics::ToString() const {
    std::string text = fmt::format("{} · 阶段 {:.0f}s / 总计 {:.0f}s", kStageLabels[static_cast<std::size_t>(stage)],
                                   stageElapsedSeconds, operationElapsedSeconds);
    // An empty part is left out together with its separator.
    for (const std::string& detail : {placement, adScenario}) {
        text += detail.empty() ? "" : " / " + detail;
    }
    return IsLongWaiting() ? text + " · 等待较久，请检查设备日志（未自动解锁）" : text;
}

}  // namespace Tessaro::Dirichlet
