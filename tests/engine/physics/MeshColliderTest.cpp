// Ray casts against mesh colliders: the nearest triangle of a mesh is hit (on either
// face, through the object's transform), the hit carries the texture coordinate
// interpolated from the triangle's UVs, a ray through the mesh's bounds but past its
// triangles misses, and the collider keeps the geometry it was given. The texture
// coordinate sampled bilinearly from a 2 x 2 picture gives the blended colour.
#include "engine/physics/MeshCollider.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// A unit square in the object's x-y plane from (0, 0) to (1, 1), UVs equal to the
// positions, as two triangles.
std::shared_ptr<Mesh> Square() {
    auto m = Mesh::Create();
    m->set_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    m->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->set_triangles({0, 1, 2, 0, 2, 3});
    return m;
}

struct Scene {
    platform::FakeClock clock;
    World world{&clock};

    MeshCollider* Mesh(const char* name, std::shared_ptr<engine::Mesh> mesh, Vector3 pos, Vector3 scale) {
        SceneObject* o = world.CreateObject(name);
        o->transform().set_position(pos);
        o->transform().set_localScale(scale);
        auto* c = o->AddComponent<MeshCollider>();
        c->set_sharedMesh(std::move(mesh));
        return c;
    }
};

// A ray along +z through the world point (x, y).
Ray Through(float x, float y) { return Ray({x, y, -10}, {0, 0, 1}); }

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }

} // namespace

TEST(MeshCollider, AHitCarriesTheTextureCoordinateUnderIt) {
    Scene s;
    // the square stretched to 4 x 2 with its corner at (-1, -1), 3 units along the ray
    MeshCollider* c = s.Mesh("map", Square(), {-1, -1, 3}, {4, 2, 1});
    ASSERT_EQ(2u, c->triangleCount());
    struct Case {
        float x, y;
        Vector2 uv;
    } cases[] = {
        {1, 0, {0.5f, 0.5f}},       // the shared edge
        {2, -0.5f, {0.75f, 0.25f}}, // first triangle
        {0, 0.5f, {0.25f, 0.75f}},  // second triangle
        {-1, -1, {0, 0}},           // a corner
        {3, 1, {1, 1}},
    };
    for (const Case& k : cases) {
        RaycastHit h;
        ASSERT_TRUE(Physics::Raycast(Through(k.x, k.y), h)) << k.x << "," << k.y;
        EXPECT_EQ(c, h.collider);
        EXPECT_EQ("map", h.sceneObject()->name());
        EXPECT_TRUE(Near(k.uv, h.textureCoord))
            << k.x << "," << k.y << ": " << h.textureCoord.x << "," << h.textureCoord.y;
        EXPECT_FLOAT_EQ(13, h.distance);
        EXPECT_FLOAT_EQ(3, h.point.z);
        EXPECT_FLOAT_EQ(-1, h.normal.z); // the face turned towards the ray
    }
    // from behind the other face is hit, its normal towards that ray
    RaycastHit back;
    ASSERT_TRUE(Physics::Raycast(Ray({1, 0, 10}, {0, 0, -1}), back));
    EXPECT_FLOAT_EQ(1, back.normal.z);
    EXPECT_FLOAT_EQ(7, back.distance);
    // outside the square, short of it, or with the collider off: nothing
    RaycastHit h;
    EXPECT_FALSE(Physics::Raycast(Through(3.01f, 0), h));
    EXPECT_FALSE(Physics::Raycast(Through(1, 0), h, 12.9f));
    c->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast(Through(1, 0), h));
}

TEST(MeshCollider, ARayPastTheTrianglesButInsideTheirBoundsMisses) {
    Scene s;
    auto triangle = Mesh::Create();
    triangle->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    triangle->set_uv({{0, 0}, {1, 0}, {0, 1}});
    triangle->set_triangles({0, 1, 2});
    MeshCollider* c = s.Mesh("corner", triangle, {0, 0, 0}, {1, 1, 1});
    RaycastHit h;
    EXPECT_TRUE(Physics::Raycast(Through(0.2f, 0.2f), h));
    EXPECT_FALSE(Physics::Raycast(Through(0.8f, 0.8f), h)); // inside the bounds, past the hypotenuse
    EXPECT_EQ(Vector3(0.5f, 0.5f, 0), c->bounds().center());
    // a box behind the mesh comes second; one in front of it wins
    SceneObject* box = s.world.CreateObject("box");
    box->transform().set_position({0.2f, 0.2f, 1});
    box->AddComponent<BoxCollider>()->set_size({1, 1, 0});
    ASSERT_TRUE(Physics::Raycast(Through(0.2f, 0.2f), h));
    EXPECT_EQ("corner", h.sceneObject()->name());
    EXPECT_EQ(Vector2(0, 0), Physics::RaycastAll(Through(0.2f, 0.2f))[1].textureCoord); // a box has none
    box->transform().set_position({0.2f, 0.2f, -1});
    ASSERT_TRUE(Physics::Raycast(Through(0.2f, 0.2f), h));
    EXPECT_EQ("box", h.sceneObject()->name());
}

TEST(MeshCollider, KeepsTheGeometryItWasGivenAndSkipsBrokenTriangles) {
    Scene s;
    auto mesh = Square();
    MeshCollider* c = s.Mesh("map", mesh, {0, 0, 0}, {1, 1, 1});
    RaycastHit h;
    // the mesh grows; the collider still has the old square until it is given it again
    mesh->set_vertices({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    EXPECT_FALSE(Physics::Raycast(Through(1.5f, 1.5f), h));
    c->set_sharedMesh(mesh);
    ASSERT_TRUE(Physics::Raycast(Through(1.5f, 1.5f), h));
    EXPECT_TRUE(Near({0.75f, 0.75f}, h.textureCoord));

    // indices past the vertices or negative, and a trailing partial triangle, are skipped;
    // UVs that do not cover every vertex give a coordinate of zero
    auto broken = Mesh::Create();
    broken->set_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    broken->set_uv({{0, 0}, {1, 0}});
    broken->set_triangles({0, 1, 9, 0, 2, 3, -1, 1, 2, 0, 1});
    c->set_sharedMesh(broken);
    EXPECT_EQ(1u, c->triangleCount());
    ASSERT_TRUE(Physics::Raycast(Through(0.25f, 0.75f), h));
    EXPECT_EQ(Vector2(0, 0), h.textureCoord);
    EXPECT_FALSE(Physics::Raycast(Through(0.75f, 0.25f), h));

    c->set_sharedMesh(nullptr);
    EXPECT_EQ(0u, c->triangleCount());
    EXPECT_FALSE(Physics::Raycast(Through(0.25f, 0.75f), h));
    // a scale of 0 leaves nothing to hit
    c->set_sharedMesh(mesh);
    c->sceneObject()->transform().set_localScale({0, 0, 0});
    EXPECT_FALSE(Physics::Raycast(Through(0, 0), h));
}

TEST(MeshCollider, TheHitsCoordinateSampledFromATwoByTwoPictureGivesTheBlendedColour) {
    Scene s;
    s.Mesh("map", Square(), {0, 0, 0}, {1, 1, 1});
    Texture2D map(2, 2);
    // bottom row red, green; top row blue, white
    map.SetPixel(0, 0, Color(1, 0, 0, 1));
    map.SetPixel(1, 0, Color(0, 1, 0, 1));
    map.SetPixel(0, 1, Color(0, 0, 1, 1));
    map.SetPixel(1, 1, Color(1, 1, 1, 1));
    struct Case {
        float x, y;
        Color expect;
    } cases[] = {
        {0.5f, 0.5f, Color(0.5f, 0.5f, 0.5f, 1)},   // all four at a quarter each
        {0.25f, 0.25f, Color(1, 0, 0, 1)},          // a pixel centre
        {0.5f, 0.25f, Color(0.5f, 0.5f, 0, 1)},     // between the bottom two
        {0.25f, 0.625f, Color(0.25f, 0, 0.75f, 1)}, // three quarters of the way up the left column
        {0.05f, 0.95f, Color(0, 0, 1, 1)},          // past the last centre: the edge pixel
    };
    for (const Case& k : cases) {
        RaycastHit h;
        ASSERT_TRUE(Physics::Raycast(Through(k.x, k.y), h));
        const Color c = map.GetPixelBilinear(h.textureCoord.x, h.textureCoord.y);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(k.expect[i], c[i], 1.0f / 255) << k.x << "," << k.y << " " << i;
    }
    // outside 0..1 the edge continues; no number or an empty picture gives clear
    EXPECT_EQ(map.GetPixelBilinear(0, 1), map.GetPixelBilinear(-3, 7));
    EXPECT_EQ(Color::clear(), map.GetPixelBilinear(std::numeric_limits<float>::quiet_NaN(), 0.5f));
    EXPECT_EQ(Color::clear(), Texture2D(0, 0).GetPixelBilinear(0.5f, 0.5f));
}
