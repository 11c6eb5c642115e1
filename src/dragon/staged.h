#pragma once

#include <string>

#include "engine/core/event.h"
#include "quorvane.h"

namespace Quorvane {

/// Something that plays long sequences, and says by name which step it has reached.
class Staged {
public:
    static constexpr std::string_view kIdle = "Idle";

    Event<const std::string&> StageChanged;

    const std::string& Stage() const { return stage; }
    void SetStage(std::string_view name) {
        stage = name;
        StageChanged.Raise(stage);
    }

protected:
    /// Goes back to the idle step without telling anyone.
    void ForgetStage() { stage = kIdle; }

private:
    std::string stage{kIdle};
};

}  // namespace Quorvane
