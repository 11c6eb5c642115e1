#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math/shapes.h"

// Bullet's formulas hold in a left-handed space as they do in a right-handed one, so values cross unchanged. It works
// in double precision, which thin blades need.

namespace Engine::Detail {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline Pose FromBullet(const btTransform& pose) {
    const btQuaternion q = pose.getRotation();
    const Vector3 axis = FromBullet(btVector3(q.x(), q.y(), q.z()));
    return {FromBullet(pose.getOrigin()), {axis.x, axis.y, axis.z, static_cast<float>(q.w())}};
}

}  // namespace Engine::Detail
