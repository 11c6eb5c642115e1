#pragma once

#include "engine/core/math/shapes.h"
#include "engine/physics/queries.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// Keeps the player and the swords inside the workshop and within reach, whatever physics or a saved run does to them.
/// In a scene without a "Foundation" it does nothing.
class SpatialSafety {
public:
    /// How far beyond the walls, and how far below the floor, still counts as inside. Negative values keep a distance.
    struct Tolerance {
        float margin;
        float low;
    };

    explicit SpatialSafety(OrnakRodedRoom& room) : room(room) {}

    void Initialize();

    /// Puts back whoever or whatever has escaped. After a restore it also moves swords out from under the furniture.
    void RecoverSpatialState(bool restoring);

    /// Lets a sword fall from a pose where it touches nothing: where it is, if it was `carried`, or else near by.
    /// When there is none it is let go of where it was, and the result is false.
    bool TrySafeSwordRelease(OrnakSword& sword, bool carried);

    /// The day's swords land on a grid about the middle of the room, and lie there unmoved until they are picked up.
    int FreeLandingSlot(const OrnakSword& sword) const;
    Pose SupplyLandingPose(int slot) const;
    void ParkSupplySword(OrnakSword& sword) const;

private:
    float FloorTop() const { return roomFloor ? roomFloor->Max().y : 0; }

    bool OutsideRoom(Vector3 point, Tolerance tolerance) const;

    bool PlayerMayBeMoved() const;
    void RecoverPlayer();
    bool SupportedPlayerPosition(Vector3 position);

    void RecoverSword(OrnakSword& sword, bool restoring);
    bool FloorSwordUnderFurniture(const OrnakSword& sword);
    std::vector<Pose> ReleasePoses(const Pose& present, bool carried) const;
    bool ClearSwordPose(OrnakSword& sword);
    bool ColliderIsClear(const Collider& collider, const OrnakSword& sword);

    OrnakRodedRoom& room;
    std::optional<Bounds> roomFloor;
    Vector3 safePlayerPosition;
    float nextGroundCheck = 0;
    std::vector<Collider*> spatialHits;
    std::vector<RayHit> groundHits;
};

}  // namespace Quorvane
