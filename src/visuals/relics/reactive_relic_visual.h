#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Engine {
class WorldText;
}  // namespace Engine

namespace Quorvane {

class Workshop;
struct RodedStrikeResult;

/// Moves the parts of a relic's model: they stir when the relic takes effect, and on the desk they show what it has
/// stored up. It comes with the model.
class RodedReactiveRelicVisual final : public Component {
public:
    std::string relicId;

    /// They spin about their own z, each against the one before, as meshed wheels do.
    std::vector<Handle<Transform>> rotors;

    /// On the desk, one shows for each unit stored. Anywhere else they all show.
    std::vector<Handle<Transform>> charges;

    /// The mask that swells, or the bellows that breathe.
    Handle<Transform> moving;
    ENGINE_FIELDS(RodedReactiveRelicVisual, relicId, rotors, charges, moving)

    void OnStart() override;
    void Update() override;

private:
    void OnStrike(const RodedStrikeResult& result);
    void CreateCounter();
    int StoredValue() const;
    void ShowStored(int stored);
    void SpinRotors() const;
    void Breathe(int stored);

    Handle<Workshop> room;
    Subscription strikeResolved;
    bool onDesk = false;
    Vector3 restScale;
    float pulse = 0;
    float phase = 0;
    Handle<WorldText> counter;
    std::optional<int> shown;
};

}  // namespace Quorvane
