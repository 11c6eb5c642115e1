#pragma once

#include <string>
#include <string_view>

namespace Tessaro::Dirichlet {

enum class InitializationState { NotInitialized, Initializing, Ready, Failed };
enum class RewardedState { Idle, Loading, Showing };
enum class OperationStage { Idle, WaitingPermissions, InitializingSdk, LoadingReward, ShowingReward };

std::string_view NameOf(InitializationState state);
std::string_view NameOf(OperationStage stage);

/// What the ad service is waiting for, and since when.
struct ServiceDiagnostics {
    OperationStage stage = OperationStage::Idle;
    double stageElapsedSeconds = 0;
    double operationElapsedSeconds = 0;
    std::string placement;
    std::string adScenario;
    int initializationAttempt = 0;

    /// Only a hint: nothing is given up however long it takes.
    bool IsLongWaiting() const;
    std::string ToString() const;
};

}  // namespace Tessaro::Dirichlet
