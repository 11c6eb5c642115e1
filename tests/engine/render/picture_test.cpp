/*
 * Draws small scenes and judges them by the colours at chosen points and by the number of draws or
 * triangles they took. A draw count is compared with that of an earlier picture, because a picture
 * has draws of its own even when the scene is empty. Where work is kept or spread over several
 * frames, as with still shadows, screen-sized targets and prepared materials, the tests draw
 * repeatedly and change one thing in between. Released mesh data serves as a sign that a mesh has
 * been drawn.
 */
#include <set>

#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/render/edge_detection.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/materials/texture.h"
#include "engine/render/overlay.h"
#include "engine/render/picture_fixture.h"
#include "engine/render/pipeline/pipeline.h"
#include "engine/render/volume.h"

namespace Engine {
namespace {

using Testing::LooksLike;
using Picture = Testing::PictureTest;

// A sun that casts shadows at a slant, and a grey ground before the camera for them to fall on.
void PlaceSunAndGround() {
    Light& sun = CreateObject("Sun").AddComponent<Light>();
    sun.kind = Light::Kind::Directional;
    sun.shadows = true;
    // Light falls as far down as it goes forward, so a caster at z = 3 throws its shadow on the
    // ground at z = 5 two units lower. A cube at (-2, 2, 3) darkens (-2, 0), a point that the cube
    // itself does not cover.
    sun.GetTransform().SetRotation(Quaternion::Euler(45, 0, 0));
    MeshRenderer& ground = Engine::CreatePrimitive(Primitive::Quad);
    ground.SetMaterial(Material::Lit({0.7f, 0.7f, 0.7f}));
    ground.GetTransform().SetPosition({0, 0, 5});
    ground.GetTransform().SetLocalScale(Vector3::Uniform(8));
    ground.Owner().SetStatic(true);
}

TEST_F(Picture, ShowsFrontFacesOnlyWhereTheCameraSaysTheyAre) {
    // Zero gives the perspective view in place of the orthographic one that the fixture sets.
    camera.orthographicSize = 0;
    Place(Primitive::Quad, {2, 1, 5}, Flat(kRed));
    Place(Primitive::Quad, {-2, 1, 5}, Flat(kRed)).GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    Place(Primitive::Quad, {0, -1, 5}, Flat(kGreen)).GetTransform().SetLocalScale({-1, 1, 1});
    Draw();
    // A fixed pixel checks the picture apart from `WorldToScreen`. `At` finds its pixels through
    // that function, so an error shared with the drawing would cancel out there.
    EXPECT_THAT(picture.Pixel(108, 86), LooksLike(kRed));
    EXPECT_THAT(At(2, 1), LooksLike(kRed));
    // Turned half round, this quad shows its back, and the background is seen instead.
    EXPECT_THAT(At(-2, 1), LooksLike(kBlack));
    EXPECT_THAT(At(0, -1), LooksLike(kGreen)) << "A mirrored object keeps its front.";
}

TEST_F(Picture, ColoursComeOutAsTheyWerePicked) {
    const Color brown = Color::FromHex(0x8A5A1E);
    Place(Primitive::Quad, {-2, 0, 5}, Flat(brown));
    MeshRenderer& painted = Place(Primitive::Quad, {0, 0, 5}, Flat(kWhite));
    // The primitive's mesh is shared, so it is copied before `Edit`; otherwise the other quads
    // would take on these vertex colours as well.
    painted.mesh = std::make_shared<Mesh>(*painted.mesh);
    painted.mesh->Edit().colors.assign(4, brown);
    const auto texture = Texture::Generate(1, 2, [&](int, int row) { return row == 0 ? brown : kBlue; });
    // Keeps the two rows from blending into each other. At scale 2 each row covers one unit, row 0
    // below the middle and row 1 above it.
    texture->filter = Texture::Filter::Nearest;
    Place(Primitive::Quad, {2, 0, 5}, Flat(kWhite), 2).GetMaterial()->SetTexture("_BaseMap", texture);
    Draw();
    EXPECT_THAT(At(-2, 0), LooksLike(brown));
    EXPECT_THAT(At(0, 0), LooksLike(brown));
    EXPECT_THAT(At(2, -0.5f), LooksLike(brown));
    EXPECT_THAT(At(2, 0.5f), LooksLike(kBlue));

    // The span starts at the first byte of the texture, not at the row named. With one pixel of
    // four bytes in a row, bytes 4 to 6 are the red, green and blue of row 1, and its alpha is
    // left as it was.
    std::ranges::fill(texture->EditRows(1, 1).subspan(4, 3), 0);
    Draw();
    EXPECT_THAT(At(2, 0.5f), LooksLike(kBlack));
}

TEST_F(Picture, PropertyBlockTouchesOneRendererAndTheRestAreInstanced) {
    const auto shared = Flat(kRed);
    Place(Primitive::Cube, {-2, 0, 5}, shared);
    Draw();
    const int drawsForOne = graphics->Statistics().drawCalls;
    Place(Primitive::Cube, {0, 0, 5}, shared);
    MeshRenderer& odd = Place(Primitive::Cube, {2, 0, 5}, shared);
    odd.Properties().SetColor("_BaseColor", kGreen);
    Draw();
    EXPECT_THAT(At(-2, 0), LooksLike(kRed));
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    EXPECT_THAT(At(2, 0), LooksLike(kGreen));
    // The second plain cube costs no draw, and the one with values of its own costs one.
    EXPECT_EQ(graphics->Statistics().drawCalls, drawsForOne + 1);

    // Values set for index 0 win over those set for the renderer as a whole, which are still
    // there.
    odd.Properties(0).SetColor("_BaseColor", kBlue);
    Draw();
    EXPECT_THAT(At(2, 0), LooksLike(kBlue));
}

TEST_F(Picture, CopiesOfAMaterialAreInstancedWhateverLiesBetweenThem) {
    const auto red = Flat(kRed);
    Place(Primitive::Cube, {-3, 0, 5}, red);
    Place(Primitive::Cube, {3, 0, 5}, Flat(kGreen));
    Draw();
    const int drawsForTwo = graphics->Statistics().drawCalls;

    // Copies made apart in time, with others made between them, so that memory holds them in no particular order.
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        Place(Primitive::Cube, {x, 0, 5}, std::make_shared<Material>(*red));
        Place(Primitive::Cube, {x, 2, 5}, Flat(kGreen));
    }
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    EXPECT_THAT(At(0, 2), LooksLike(kGreen));
    // Six more cubes and no more draws: materials are matched by what they hold, not by which
    // object they are.
    EXPECT_EQ(graphics->Statistics().drawCalls, drawsForTwo);
}

TEST_F(Picture, TransparentThingsGoFromBackToFrontUnlessOrdered) {
    Place(Primitive::Quad, {0, 0, 3}, Flat(kRed)).GetMaterial()->MakeTransparent();
    MeshRenderer& far = Place(Primitive::Quad, {0, 0, 6}, Flat(kGreen));
    far.GetMaterial()->MakeTransparent();
    Draw();
    // Both quads cover the middle and have full alpha, so the one drawn last is the one seen. That
    // is the nearer one until a higher `sortingOrder` puts the farther one after it.
    EXPECT_THAT(At(0, 0), LooksLike(kRed));

    far.sortingOrder = 1;
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));

    // The alpha is 0, but `MakeTransparent` is not called, so the quad counts as opaque.
    Place(Primitive::Quad, {0, 0, 2}, Flat(kBlue.WithAlpha(0)));
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kBlue)) << "An opaque thing hides both, whatever its alpha.";
}

TEST_F(Picture, ShadowFollowsItsCaster) {
    PlaceSunAndGround();
    MeshRenderer& caster = Place(Primitive::Cube, {-2, 2, 3}, Material::Lit());
    caster.Owner().SetStatic(true);
    Draw();
    const Color lit = At(0, -2);
    const Color shaded = At(-2, 0);
    // The gap asked for is six times the tolerance of `LooksLike`, so a shaded point cannot pass
    // for a lit one.
    EXPECT_LT(shaded.g, lit.g - 0.15f);
    EXPECT_THAT(At(2, 0), LooksLike(lit));

    // The caster is marked static and moves all the same, so a shadow kept from the last picture
    // must be given up in both places.
    caster.GetTransform().SetPosition({2, 2, 3});
    Draw();
    EXPECT_THAT(At(-2, 0), LooksLike(lit));
    EXPECT_THAT(At(2, 0), LooksLike(shaded));

    caster.castShadows = false;
    Draw();
    EXPECT_THAT(At(2, 0), LooksLike(lit));
}

// A caster that is not static joins the layer under the moving ones once it has stood still, and leaves it again as
// soon as it moves.
TEST_F(Picture, ShadowOfWhatStoodStillFollowsWhenItMoves) {
    PlaceSunAndGround();
    MeshRenderer& resting = Place(Primitive::Cube, {-2, 2, 3}, Material::Lit());
    MeshRenderer& spinning = Place(Primitive::Cube, {2, 2, 3}, Material::Lit());
    const auto drawTurning = [&] {
        // Ten degrees a picture keep this caster from ever counting as one that stands still.
        spinning.GetTransform().SetRotation(spinning.GetTransform().Rotation() * Quaternion::Euler(0, 10, 0));
        Draw();
    };
    drawTurning();
    const Color lit = At(0, -2);
    const Color shaded = At(-2, 0);
    EXPECT_LT(shaded.g, lit.g - 0.15f);
    // Taken from the first picture, before `resting` has stood still long enough for its shadow to
    // be kept.
    const int drawsWhileAllMove = graphics->Statistics().drawCalls;
    for (int picture = 0; picture < 5; ++picture) {
        drawTurning();
    }
    EXPECT_LT(graphics->Statistics().drawCalls, drawsWhileAllMove) << "The resting caster's shadow is kept.";
    EXPECT_THAT(At(-2, 0), LooksLike(shaded));

    // The shadow moves from (-2, 0) to (0, 2). The old place must be cleared from the kept layer
    // and the new one drawn in the same picture.
    resting.GetTransform().SetPosition({0, 4, 3});
    drawTurning();
    EXPECT_THAT(At(-2, 0), LooksLike(lit));
    EXPECT_THAT(At(0, 2), LooksLike(shaded));

    spinning.GetTransform().SetPosition({2, -1, 3});
    drawTurning();
    EXPECT_THAT(At(2, 0), LooksLike(lit)) << "Where a moving caster was is mended from the still layer.";
    EXPECT_LT(At(2, -3).g, lit.g - 0.15f);
}

// Each moving caster's shadow is mended on its own where it was, and what lies between them is left alone.
TEST_F(Picture, ShadowsOfCastersThatMoveApartAreMendedWhereEachWas) {
    PlaceSunAndGround();
    MeshRenderer& left = Place(Primitive::Cube, {-2, 2, 3}, Material::Lit());
    MeshRenderer& right = Place(Primitive::Cube, {2, 2, 3}, Material::Lit());
    const auto drawTurning = [&] {
        for (MeshRenderer* caster : {&left, &right}) {
            caster->GetTransform().SetRotation(caster->GetTransform().Rotation() * Quaternion::Euler(0, 10, 0));
        }
        Draw();
    };
    drawTurning();
    const Color lit = At(0, -2);
    EXPECT_LT(At(-2, 0).g, lit.g - 0.15f);

    // The two move in different pictures, so `left` leaves its old place while `right` still casts
    // a shadow at its own, and the other way round in the next step.
    left.GetTransform().SetPosition({-2, -1, 3});
    drawTurning();
    right.GetTransform().SetPosition({2, -1, 3});
    drawTurning();
    EXPECT_THAT(At(-2, 0), LooksLike(lit));
    EXPECT_THAT(At(2, 0), LooksLike(lit));
    EXPECT_LT(At(-2, -3).g, lit.g - 0.15f);
    EXPECT_LT(At(2, -3).g, lit.g - 0.15f);
}

// Whatever moves is moved into the world and drawn into the shadow map as one shape, however many of them there are.
TEST_F(Picture, MovingCastersOfAnyShapeShareOneShadowDraw) {
    PlaceSunAndGround();
    std::vector<MeshRenderer*> casters{&Place(Primitive::Cube, {-2, 2, 3}, Material::Lit())};
    const auto drawTurning = [&] {
        for (MeshRenderer* caster : casters) {
            caster->GetTransform().SetRotation(caster->GetTransform().Rotation() * Quaternion::Euler(0, 10, 0));
        }
        Draw();
        return graphics->Statistics().drawCalls;
    };
    // This count is dropped, and the second picture serves as the measure for one caster.
    drawTurning();
    const int withOne = drawTurning();
    const Color lit = At(0, -2);
    // Each in a colour of its own, so that each is drawn by itself in the picture.
    casters.push_back(&Place(Primitive::Sphere, {2, 2, 3}, Material::Lit(kRed)));
    casters.push_back(&Place(Primitive::Cylinder, {2, -1, 3}, Material::Lit(kBlue)));
    const int withThree = drawTurning();
    EXPECT_EQ(withThree - withOne, 2) << "The two new shapes add a draw each to the picture and none to its shadow.";
    // Each point is two units below its caster, where the slanted sun puts the shadow.
    for (const Vector2 underneath : {Vector2{-2, 0}, Vector2{2, 0}, Vector2{2, -3}}) {
        EXPECT_LT(At(underneath.x, underneath.y).g, lit.g - 0.15f) << underneath.x << ", " << underneath.y;
    }
    EXPECT_THAT(At(0, -2), LooksLike(lit));
}

TEST_F(Picture, PointLightEndsAtItsRange) {
    // Without ambient light, whatever the lamp does not reach is black.
    CreateObject("Dark").AddComponent<AmbientLight>().intensity = 0;
    Place(Primitive::Quad, {0, 0, 5}, Material::Lit(), 8);
    Light& lamp = CreateObject("Lamp").AddComponent<Light>();
    lamp.color = kRed;
    // The lamp hangs one unit before the quad, so a range of 2 reaches the square root of 3, about
    // 1.73, to each side: from x = -3.73 to -0.27. The point at x = 1 is well outside.
    lamp.range = 2;
    lamp.GetTransform().SetPosition({-2, 0, 4});
    Draw();
    EXPECT_GT(At(-2, 0).r, 0.6f);
    EXPECT_THAT(At(1, 0), LooksLike(kBlack));
}

TEST_F(Picture, StaticSceneryIsOneDrawYetEachPieceCanHideOrMove) {
    Draw();
    const int drawsForNothing = graphics->Statistics().drawCalls;
    std::vector<MeshRenderer*> pieces;
    for (const Primitive shape : {Primitive::Cube, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder}) {
        // The size is read before the new piece is added, which gives x = -3, -1, 1 and 3.
        pieces.push_back(&Place(shape, {2.0f * static_cast<float>(pieces.size()) - 3, 0, 5}, Flat(kRed)));
        pieces.back()->Owner().SetStatic(true);
    }
    Draw();
    EXPECT_EQ(graphics->Statistics().drawCalls, drawsForNothing + 1);

    // Each change concerns a piece that was drawn together with the others, so hiding, moving and
    // repainting must all take effect without touching the first piece.
    pieces[1]->forcedOff = true;
    pieces[2]->GetTransform().SetPosition({1, 3, 5});
    pieces[3]->SetMaterial(Flat(kGreen));
    Draw();
    EXPECT_THAT(At(-3, 0), LooksLike(kRed));
    EXPECT_THAT(At(-1, 0), LooksLike(kBlack));
    EXPECT_THAT(At(1, 0), LooksLike(kBlack));
    EXPECT_THAT(At(1, 3), LooksLike(kRed));
    EXPECT_THAT(At(3, 0), LooksLike(kGreen));
}

// A software renderer moves every corner that it is given, so what the static scenery has out of view is left out
// first. Here that is most of one renderer, which stands all round the camera as the walls of a room do.
TEST_F(Picture, StaticSceneryOutOfViewIsLeftOutAndThePictureIsTheSame) {
    camera.orthographicSize = 0;
    const MeshData& sphere = PrimitiveMesh(Primitive::Sphere)->Data();
    // Eight balls stand 45 degrees apart on a circle of radius 5 round the camera. They form one
    // mesh, so leaving out whole renderers would save nothing; parts of the mesh have to go.
    MeshData ring{.submeshes = {{}}};
    for (int ball = 0; ball < 8; ++ball) {
        const float angle = 45.0f * static_cast<float>(ball) * kDegreesToRadians;
        const Vector3 center{5 * std::sin(angle), 0, 5 * std::cos(angle)};
        const auto first = static_cast<std::uint32_t>(ring.positions.size());
        for (std::size_t corner = 0; corner < sphere.positions.size(); ++corner) {
            ring.positions.push_back(center + sphere.positions[corner] * 3);
            ring.normals.push_back(sphere.normals[corner]);
            ring.uvs.push_back(sphere.uvs[corner]);
        }
        for (const std::uint32_t index : sphere.submeshes[0]) {
            // A ball's indices count from its own first corner, and must be shifted past the
            // corners of the balls before it.
            ring.submeshes[0].push_back(first + index);
        }
    }
    MeshRenderer& room = Place(Primitive::Cube, {}, Material::Lit(kRed));
    room.mesh = std::make_shared<Mesh>(std::move(ring));
    Draw();
    const Image moving = picture;
    const int movingTriangles = graphics->Statistics().triangles;

    room.Owner().SetStatic(true);
    Draw();
    // Compared byte for byte, without tolerance: what is left out must not change a single pixel.
    EXPECT_EQ(picture.bytes, moving.bytes);
    EXPECT_LT(graphics->Statistics().triangles, movingTriangles / 2);
}

// A software renderer is handed a picture's work in pieces of some thousands of triangles. What one piece drew still
// hides what a later one draws behind it.
TEST_F(Picture, WorkHandedOverInPiecesMakesOnePicture) {
    const auto crowded = [&](Vector3 at, Color color, float scale) {
        MeshRenderer& quad = Place(Primitive::Quad, at, Flat(color), scale);
        quad.mesh = std::make_shared<Mesh>(*quad.mesh);
        std::vector<std::uint32_t>& indices = quad.mesh->Edit().submeshes[0];
        // A copy, since a vector's own elements cannot be inserted into itself while it grows.
        const std::vector<std::uint32_t> once = indices;
        // The quad's two triangles are there 4001 times in the end, 8002 in all. The two quads
        // together make 16004, just over the 16000 checked below.
        for (int copy = 0; copy < 4000; ++copy) {
            indices.insert(indices.end(), once.begin(), once.end());
        }
    };
    crowded({0, 0, 5}, kRed, 2);
    // Farther off but larger, it reaches past the red quad on all sides. It must be hidden in the
    // middle and seen at (2, 2).
    crowded({0, 0, 6}, kGreen, 6);
    Draw();
    EXPECT_GT(graphics->Statistics().triangles, 16000);
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    EXPECT_THAT(At(2, 2, 6), LooksLike(kGreen));
}

// Things that move but look alike are one draw, mirrored ones too; values of a renderer's own set one apart.
TEST_F(Picture, SmallThingsThatLookAlikeAreOneDrawWhereverTheyAre) {
    // A new material at every call, so the shapes share a look but neither a material nor a mesh.
    const auto paint = [] { return Material::Lit({0.2f, 0.6f, 0.3f}); };
    Place(Primitive::Cube, {-2, 0, 5}, paint());
    Draw();
    const int drawsForOne = graphics->Statistics().drawCalls;
    const Color seen = At(-2, 0);
    Place(Primitive::Sphere, {0, 0, 5}, paint());
    Place(Primitive::Quad, {2, 0, 5}, paint()).GetTransform().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_EQ(graphics->Statistics().drawCalls, drawsForOne);
    EXPECT_THAT(At(-2, 0), LooksLike(seen));
    EXPECT_THAT(At(0, 0), LooksLike(seen));
    EXPECT_THAT(At(2, 0), LooksLike(seen)) << "The mirrored sheet shows its front.";

    MeshRenderer& tinted = Place(Primitive::Cube, {0, 2, 5}, paint());
    tinted.Properties().SetColor("_BaseColor", kRed);
    Draw();
    EXPECT_EQ(graphics->Statistics().drawCalls, drawsForOne + 1);
    EXPECT_GT(At(0, 2).r, seen.r + 0.2f);
}

TEST_F(Picture, BlendShapesMoveTheMeshAndItsBounds) {
    MeshRenderer& quad = Place(Primitive::Quad, {0, 0, 5}, Flat(kRed));
    quad.mesh = std::make_shared<Mesh>(*quad.mesh);
    // One shift for each of the quad's four corners. Weights are in hundredths: 200 moves it 2 to
    // the right and -100 moves it 1 down, which gives the centre (2, -1, 5).
    quad.mesh->Edit().blendShapes = {{"Right", std::vector(4, kRight)}, {"Up", std::vector(4, kUp)}};
    quad.blendWeights = {200, -100};
    EXPECT_EQ(quad.WorldBounds().center, (Vector3{2, -1, 5}));
    Draw();
    EXPECT_THAT(At(2, -1), LooksLike(kRed));
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));
}

TEST_F(Picture, QueuedDrawsAndTheOverlayLastOneFrame) {
    Graphics::DrawMesh({PrimitiveMesh(Primitive::Cube), 0, Matrix4::Compose({0, 0, 5}), Flat(kRed)});
    constexpr std::array<std::uint8_t, 4> kHalfWhite{255, 255, 255, 128};
    // Overlay corners are in pixels from the top left. The point (-3.5, 3.5) lies 8 pixels in from
    // the left and from the top, inside this square, and an alpha of 128 over black gives about
    // half white.
    const std::array<OverlayVertex, 4> corner{
        {{{0, 0}, {}, kHalfWhite}, {{20, 0}, {}, kHalfWhite}, {{20, 20}, {}, kHalfWhite}, {{0, 20}, {}, kHalfWhite}}};
    Overlay::Current().Add(nullptr, corner);
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    EXPECT_THAT(At(-3.5f, 3.5f), LooksLike(Color{0.5f, 0.5f, 0.5f}));

    // The step ends the frame that the queued mesh and the overlay belonged to, and neither is
    // queued again.
    harness.Step();
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));
    EXPECT_THAT(At(-3.5f, 3.5f), LooksLike(kBlack));
}

TEST_F(Picture, BloomSpreadsOnlyWhatIsBrighterThanWhite) {
    CreateObject("Volume").AddComponent<Volume>().OwnProfile().bloom = {.intensity = 1, .maxIterations = 2};
    Place(Primitive::Quad, {-2.5f, 0, 5}, Flat({8, 0, 0}));
    Place(Primitive::Quad, {2.5f, 0, 5}, Flat({0, 0.7f, 0}));
    Draw();
    // The quad ends at y = 0.5, so red at 0.8 can only be glow. The green one stays below white
    // and must leave the same spot beside it black.
    EXPECT_GT(At(-2.5f, 0.8f).r, 0.3f);
    EXPECT_THAT(At(2.5f, 0.8f), LooksLike(kBlack));
}

TEST_F(Picture, EdgeDetectionLinesOutlinesButNotFlatFaces) {
    CreateObject("Edges").AddComponent<EdgeDetection>().color = kGreen;
    Place(Primitive::Quad, {0, 0, 5}, Flat(kRed), 4);
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    // The quad's edge is at x = 2, where column 96 begins. The point 1.97 falls on column 95, the
    // last one that the quad covers.
    EXPECT_GT(At(1.97f, 0).g, 0.5f);
}

TEST_F(Picture, WhatReadsTheOpaqueSceneSeesItWhereItWasDrawn) {
    // The shader below reads the scene's colours, which the camera must be asked to provide.
    camera.requestsColorTexture = true;
    Place(Primitive::Quad, {-2, 0, 6}, Flat(kRed), 4);
    Place(Primitive::Quad, {2, 0, 6}, Flat(kGreen), 4);
    const auto turnsColours = Shader::Decode({"Test/TurnsColours", ".shader", R"(
#include "Engine/Include/Mesh.glsl"
#include "Engine/Include/Scene.glsl"
#queue 3000
#blend alpha
#fragment
void main() { Output(SceneColor(ScreenUv()).gbr, 1.0); }
)"});
    // The sheet covers the whole view in front of both quads. Reading `gbr` turns red into blue
    // and green into red, so a scene sampled from the wrong side would show the two colours
    // exchanged.
    Place(Primitive::Quad, {0, 0, 5}, std::make_shared<Material>(turnsColours), 8);
    Draw();
    EXPECT_THAT(At(-2, 1), LooksLike(kBlue));
    EXPECT_THAT(At(2, 1), LooksLike(kRed));
}

TEST_F(Picture, CamerasKeepToTheirViewportsAndLayers) {
    camera.viewport = {0, 0.5f, 1, 0.5f};
    camera.background = kBlue;
    // All layers but 5, the one that the cube is put on, so the background shows where the cube
    // stands.
    camera.cullingMask = ~(1U << 5);
    Place(Primitive::Cube, {0, 0, 5}, Flat(kRed)).Owner().SetLayer(5);
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));
    // Row 20 is in the lower half, outside the viewport, and so does not get the camera's blue.
    EXPECT_THAT(picture.Pixel(64, 20), LooksLike(kBlack));
}

TEST_F(Picture, PhotographKeepsTheAlphaOfItsBackground) {
    camera.background = kClear;
    Place(Primitive::Cube, {0, 0, 5}, Flat(kRed), 2);
    const Image photograph = graphics->Photograph(camera, 64, 32);
    EXPECT_THAT(photograph.Pixel(32, 16), LooksLike(kRed));
    EXPECT_EQ(photograph.Pixel(32, 16).a, 1);
    // A corner that the cube does not reach keeps the background's alpha of 0, while the cube
    // itself is fully opaque.
    EXPECT_EQ(photograph.Pixel(2, 2).a, 0);
}

TEST_F(Picture, SurvivesAnyScreenSizeQualityAndANewContext) {
    CreateObject("Volume").AddComponent<Volume>().OwnProfile().bloom.intensity = 1;
    Place(Primitive::Cube, {0, 0, 5}, Flat(kRed), 2);
    // Goes through an empty screen, a single pixel and a narrow strip, and ends with the fixture's
    // own size, which the colour checks below need.
    for (const Resolution size : {Resolution{0, 0}, {1, 1}, {3, 200}, {kSide, kSide}}) {
        harness.Resize(size);
        Draw();
    }
    for (const QualityLevel& level : Graphics::QualityLevels()) {
        // Destroys the old context and makes a new one, so the cube and the bloom must be drawn
        // with nothing left over on the graphics side.
        graphics.emplace();
        ASSERT_TRUE(Graphics::SetQuality(level.name));
        Draw();
        EXPECT_THAT(At(0, 0), LooksLike(kRed)) << level.name;
    }
}

// The driver keeps some of the memory of a screen-sized target that it deletes, so a scene that starts again behind a
// loading screen must find the targets of the last one still there, not make them anew at every reload.
TEST_F(Picture, TargetsOutlastTheFramesThatCoverTheScene) {
    CreateObject("Volume").AddComponent<Volume>().OwnProfile().bloom.intensity = 1;
    Place(Primitive::Cube, {0, 0, 5}, Flat(kRed), 2);
    Draw();
    const int textures = GlObject::Made(GlObject::Kind::Texture);
    for (int frame = 0; frame < 3; ++frame) {
        // Asked for again before each of the three pictures, as the cover belongs to one frame.
        Graphics::CoverScene();
        Draw();
    }
    EXPECT_THAT(picture.Pixel(kSide / 2, kSide / 2), LooksLike(kBlack));
    harness.Step();
    Draw();
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    // Had the covered frames dropped the targets, the picture after them would have had to make
    // new textures and the count would differ.
    EXPECT_EQ(GlObject::Made(GlObject::Kind::Texture), textures);
}

TEST_F(Picture, ReleasedMeshIsStillDrawn) {
    MeshRenderer& cube = Place(Primitive::Cube, {0, 0, 5}, Flat(kRed));
    cube.mesh = std::make_shared<Mesh>(*cube.mesh);
    cube.mesh->ReleaseData();
    Draw();
    // The first picture still had the mesh data to work from; this one has to do without.
    Draw();
    EXPECT_TRUE(cube.mesh->Data().positions.empty());
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

// Drawing a mesh whose data is released is what lets go of its data, which shows whether it was drawn.
TEST_F(Picture, WhatIsPreparedIsDrawnOnceWhereverItIsAndWhetherShownOrNotButNeverSeen) {
    const auto released = [](MeshRenderer& renderer) {
        renderer.mesh = std::make_shared<Mesh>(*renderer.mesh);
        renderer.mesh->ReleaseData();
        return renderer.mesh;
    };
    Place(Primitive::Cube, {0, 0, 5}, Flat(kRed));
    // The three cubes under this root are unseen for three different reasons: one is behind the
    // camera, one is inactive and one is forced off.
    SceneObject& root = CreateObject("Prepared");
    MeshRenderer& behind = Place(Primitive::Cube, {0, 0, -5}, Flat(kGreen));
    MeshRenderer& hidden = Place(Primitive::Cube, {2.5f, 0, 5}, Flat(kBlue));
    MeshRenderer& off = Place(Primitive::Cube, {-2.5f, 0, 5}, Flat(kGreen));
    const std::vector meshes{released(behind), released(hidden), released(off)};
    for (MeshRenderer* renderer : {&behind, &hidden, &off}) {
        renderer->GetTransform().SetParent(&root.GetTransform());
    }
    hidden.Owner().SetActive(false);
    off.forcedOff = true;

    Draw();
    for (const std::shared_ptr<Mesh>& mesh : meshes) {
        // The data is still there, so an ordinary picture drew none of the three.
        EXPECT_FALSE(mesh->Data().positions.empty()) << mesh->name;
    }
    const int ownDraws = graphics->Statistics().drawCalls;
    Graphics::Prepare(&root);
    Draw();
    for (const std::shared_ptr<Mesh>& mesh : meshes) {
        EXPECT_TRUE(mesh->Data().positions.empty()) << mesh->name;
    }
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    EXPECT_THAT(At(2.5f, 0), LooksLike(kBlack));
    EXPECT_THAT(At(-2.5f, 0), LooksLike(kBlack));
    // The draws of the preparation are not counted among those of the picture, and the picture
    // itself shows none of the prepared cubes.
    EXPECT_EQ(graphics->Statistics().drawCalls, ownDraws);
}

// Each material is a piece of its own, and a picture that takes longer than a frame may give leaves the rest for the
// next frames, so that the window goes on answering while the driver compiles.
TEST_F(Picture, WhatIsPreparedIsSpreadOverFramesAndSaysHowFarItHasCome) {
    SceneObject& root = CreateObject("Prepared");
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (const Color color : {kRed, kGreen, kBlue}) {
        MeshRenderer& renderer = Place(Primitive::Cube, {0, 0, -5}, Flat(color));
        renderer.GetTransform().SetParent(&root.GetTransform());
        renderer.mesh = std::make_shared<Mesh>(*renderer.mesh);
        meshes.push_back(renderer.mesh);
    }
    double wall = 0;
    // The clock moves on a whole second whenever it is read, so any piece of work seems to outlast
    // its share of a frame. That makes the spreading the same on a fast machine and a slow one.
    const auto realClock = Time::SetWallClock([&] { return wall += 1; });
    // Declared after `wall`, so the real clock is back before the variable that the false one
    // counts in goes away.
    const ScopeExit restore([&] { Time::SetWallClock(realClock); });

    Graphics::Prepare(&root);
    EXPECT_TRUE(Graphics::Preparing());
    EXPECT_EQ(Graphics::PreparedShare(), 0);
    for (const std::shared_ptr<Mesh>& mesh : meshes) {
        mesh->ReleaseData();
    }
    std::vector<long> drawn;
    std::vector<float> shares;
    // The limit of 30 ends the loop with a failed check, not a hang, if the preparation never
    // finishes.
    while (Graphics::Preparing() && shares.size() < 30) {
        Draw();
        drawn.push_back(std::ranges::count_if(meshes, [](const auto& mesh) { return mesh->Data().positions.empty(); }));
        shares.push_back(Graphics::PreparedShare());
    }
    EXPECT_EQ(drawn.back(), 3);
    for (std::size_t frame = 1; frame < drawn.size(); ++frame) {
        EXPECT_LE(drawn[frame] - drawn[frame - 1], 1) << "One piece a frame";
    }
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    // Three materials make three pieces, so the share goes up by thirds. The 0 is a share read
    // after a picture, which means that the first one finished no piece.
    EXPECT_THAT(std::set(shares.begin(), shares.end()),
                testing::ElementsAre(0, testing::FloatEq(1 / 3.0f), testing::FloatEq(2 / 3.0f), 1));
}

// The driver compiles inside the draws, so the window reads its events between those of the preparation, but not in
// the middle of an ordinary frame.
TEST_F(Picture, TheWindowAnswersBetweenTheDrawsOfThePreparationAlone) {
    int answers = 0;
    // A pipeline of the test's own, so that the calls between draws can be counted.
    Pipeline pipeline([&] { ++answers; });
    Place(Primitive::Cube, {0, 0, 5}, Flat(kRed));
    pipeline.DrawOffscreen();
    EXPECT_EQ(answers, 0);

    SceneObject& root = CreateObject("Prepared");
    for (const Color color : {kGreen, kBlue}) {
        Place(Primitive::Cube, {0, 0, -5}, Flat(color)).GetTransform().SetParent(&root.GetTransform());
    }
    double wall = 0;
    const auto realClock = Time::SetWallClock([&] { return wall += 1; });
    const ScopeExit restore([&] { Time::SetWallClock(realClock); });
    Graphics::Prepare(&root);
    int frames = 0;
    for (; Graphics::Preparing() && frames < 30; ++frames) {
        pipeline.DrawOffscreen();
    }
    EXPECT_FALSE(Graphics::Preparing());
    // More calls than pictures means that some picture let the window answer more than once.
    EXPECT_GT(answers, frames) << "More than once a frame";

    answers = 0;
    pipeline.DrawOffscreen();
    EXPECT_EQ(answers, 0);
}

// A host that steps frames without drawing them would keep a loading screen up for as long as the player waits. The
// first frame that it steps past an undrawn one says so, once in each wait.
TEST_F(Picture, AFrameSteppedPastAnUndrawnOneWhilePicturesWaitSaysSoOnce) {
    SceneObject& root = CreateObject("Prepared");
    Place(Primitive::Cube, {0, 0, -5}, Flat(kGreen)).GetTransform().SetParent(&root.GetTransform());
    const auto prepareDrawingEachFrame = [&] {
        Graphics::Prepare(&root);
        for (int frame = 0; Graphics::Preparing() && frame < 30; ++frame) {
            // Steps and draws in turn, as a host should, so the wait comes to its end without a
            // complaint.
            harness.Step();
            Draw();
        }
    };
    prepareDrawingEachFrame();
    ASSERT_FALSE(Graphics::Preparing());
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());

    // A new colour gives the second wait a material that has not been drawn yet.
    Place(Primitive::Cube, {0, 0, -5}, Flat(kBlue)).GetTransform().SetParent(&root.GetTransform());
    Graphics::Prepare(&root);
    // One undrawn frame is no stall yet: the picture is merely awaited. The next step, finding it
    // still undrawn, is what raises the problem, and the two after that add no more.
    harness.Step();
    EXPECT_TRUE(Graphics::AwaitsDraw());
    EXPECT_FALSE(Graphics::PreparationStalled());
    harness.Step(3);
    EXPECT_TRUE(Graphics::PreparationStalled());
    expectedProblems = 1;
    EXPECT_THAT(harness.Problems(), testing::ElementsAre(testing::HasSubstr("the last frame was not drawn")));

    prepareDrawingEachFrame();
    // Drawing again clears both states, and the log keeps its single entry.
    EXPECT_FALSE(Graphics::AwaitsDraw());
    EXPECT_FALSE(Graphics::PreparationStalled());
    harness.Step();
    EXPECT_THAT(harness.Problems(), testing::SizeIs(1));
}

// The harness draws only with a device of its own, so a wait on this one's pictures gives up at once.
TEST_F(Picture, AHarnessWithoutADeviceOfItsOwnWaitsNoLongerForADrawThatItCannotMake) {
    SceneObject& root = CreateObject("Prepared");
    Place(Primitive::Cube, {0, 0, -5}, Flat(kGreen)).GetTransform().SetParent(&root.GetTransform());
    Graphics::Prepare(&root);
    const int framesBefore = harness.FramesRun();
    EXPECT_FALSE(harness.RunUntil([] { return !Graphics::Preparing(); }, 30));
    EXPECT_EQ(harness.FramesRun() - framesBefore, 2) << "One frame to leave undrawn, and one to find it so";
    // The frame found undrawn is logged, and the fixture counts it when the test ends.
    expectedProblems = 1;
}

TEST_F(Picture, NothingIsPreparedWithoutAGraphicsContext) {
    SceneObject& root = CreateObject("Prepared");
    graphics.reset();
    Graphics::Prepare(&root);
    EXPECT_FALSE(Graphics::Preparing());
    // The share reads as complete, so whoever waits for it is not held up by work that cannot be
    // done.
    EXPECT_EQ(Graphics::PreparedShare(), 1);
}

TEST_F(Picture, BrokenShaderOrMeshIsLoggedOnceAndLeftOut) {
    const auto broken = Shader::Decode({"Test/Broken", ".shader", "void main() { nonsense; }"});
    Place(Primitive::Cube, {-2, 0, 5}, std::make_shared<Material>(broken));
    Place(Primitive::Cube, {0, 0, 5}, Flat(kRed)).mesh =
        std::make_shared<Mesh>(MeshData{.positions = {kUp}, .submeshes = {{0, 1, 900}}});
    Place(Primitive::Cube, {2, 0, 5}, Flat(kGreen));
    Draw();
    Draw();
    EXPECT_THAT(At(2, 0), LooksLike(kGreen));
    EXPECT_THAT(harness.Problems(), testing::Contains(testing::HasSubstr("Test/Broken.shader")));
    // One for the shader and one for the mesh, although both were met in two pictures.
    expectedProblems = 2;
}

}  // namespace
}  // namespace Engine
