/*
 * Builds and inverts matrices, leaving projections, inverses and transposes to glm.
 */
#include "engine/core/math/matrix.h"

#include <bit>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// Both types hold four columns of four floats, so the bits carry over without transposing.
glm::mat4 ToGlm(const Matrix4& m) {
    return std::bit_cast<glm::mat4>(m);
}

Matrix4 FromGlm(const glm::mat4& m) {
    return std::bit_cast<Matrix4>(m);
}

Vector4 Column(Vector3 v, float w) {
    return {v.x, v.y, v.z, w};
}

}  // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is where a scaled unit axis ends up. A w of 0 keeps translation out of
    // directions, and the 1 marks the position.
    return {{Column(rotation * kRight * scale.x, 0), Column(rotation * kUp * scale.y, 0),
             Column(rotation * kForward * scale.z, 0), Column(position, 1)}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegreesToRadians, aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 m = ToGlm(*this);
    // A determinant that is zero, subnormal, infinite or NaN gives the zero matrix, so dividing by
    // it never spreads infinities.
    return FromGlm(std::isnormal(glm::determinant(m)) ? glm::inverse(m) : glm::mat4(0));
}

Matrix4 Matrix4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

}  // namespace Engine
