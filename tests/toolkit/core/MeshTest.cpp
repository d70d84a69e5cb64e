/*
 * Drives the meshes of GUI items through their life on a scene object and reads the resulting
 * geometry back. Most cases take the same path: Init ties a mesh to an object, setters store
 * values, Update turns them into vertices, and mesh() or the object's MeshFilter and MeshRenderer
 * show the outcome. Which setters rebuild at once and which wait for Update differs between the
 * mesh kinds, so several cases count vertices before Update as well as after it. Plain quads of
 * one shape share a geometry until one of them is written to, and the shared table behind such
 * reuse has a test of its own.
 */
#include "tests/toolkit/ToolkitTestSupport.h"

#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshBorder.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"
#include "toolkit/core/kplGui3dMeshCircle.h"
#include "toolkit/core/kplGui3dMeshColorCircle.h"
#include "toolkit/core/kplGui3dMeshOctahedron.h"
#include "toolkit/core/kplSharedGeometry.h"

#include <cmath>
#include <functional>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

class MeshTest : public toolkit_test::ToolkitTest {
protected:
    engine::SceneObject* Obj(const char* name = "mesh") { return engine::SceneObject::Create(name); }
};

// UVs are compared with 1e-5 of slack per axis, since values such as 1 - 0.1 or a turned corner
// need not land on the exact float.
bool Near(const Vector2& a, const Vector2& b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }

} // namespace

TEST_F(MeshTest, MaterialCopyByStencilAndNoneWithoutSkin) {
    auto* skin = kpl::Stage::Gui::System::skin();
    struct Case {
        // The stencil number picks the skin material to copy: 0 and 1 have their own, -1 takes the
        // mask material, and a number without one, here 7, falls back to the material of 0.
        int stencil;
        std::shared_ptr<engine::Material> source;
    } cases[] = {{0, skin->rgbaUvMaterial()},
                 {1, skin->rgbaUvStencil1Material()},
                 {-1, skin->maskStencil1Material()},
                 {7, skin->rgbaUvMaterial()}};
    for (const auto& c : cases) {
        ASSERT_NE(c.source, nullptr) << "built-in material missing";
        kplGui3dMesh mesh(c.stencil);
        auto* o = Obj();
        mesh.Init(o);
        auto m = o->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        ASSERT_NE(m, nullptr);
        // The renderer must hold a copy. A different pointer with the same shader proves that, and
        // it is what keeps a colour set on one mesh out of the skin.
        EXPECT_NE(m, c.source);
        EXPECT_EQ(m->shader(), c.source->shader()) << c.stencil;
        EXPECT_EQ(mesh.mesh()->vertexCount(), 0); // Init builds no geometry
    }
    // colours set on one mesh reach no other
    kplGui3dMesh a, b;
    a.Init(Obj("a"));
    b.Init(Obj("b"));
    a.set_color(Color::red());
    a.set_transparency(0.4f);
    EXPECT_EQ(b.color(), Color::white());
    EXPECT_EQ(b.transparency(), 0.0f);
    EXPECT_EQ(skin->rgbaUvMaterial()->color(), Color::white());

    // From here on no skin exists, so the raw skin pointer taken at the top must not be used
    // again. Geometry does not depend on the skin: the bare mesh still builds its four corners,
    // while the colour has no material to go to.
    kpl::Stage::Gui::System::fields().m_skin.reset();
    kplGui3dMesh bare;
    bare.Init(Obj("bare"));
    bare.set_size({1, 1, 0});
    bare.Update();
    bare.set_color(Color::red()); // dropped, no crash
    EXPECT_EQ(bare.mesh()->vertexCount(), 4);
}

TEST_F(MeshTest, RebuildWithScaleCornersAndEmpty) {
    kplGui3dMesh mesh;
    mesh.Init(Obj());
    mesh.set_size({2, 1, 0});
    mesh.Update();
    // Vertex 0 is the top-left corner at the origin and y runs downwards, so the bottom-right
    // corner of a 2 x 1 quad is (2, -1).
    EXPECT_EQ(mesh.mesh()->vertices()[3], Vector3(2, -1, 0));

    mesh.set_scale({0.5f, 0.5f, 1});
    mesh.Update();
    // Scaling shrinks the quad about the centre of its box. Half of 2 x 1 is 1 x 0.5, which leaves
    // margins of (2 - 1) / 2 = 0.5 and (1 - 0.5) / 2 = 0.25, so the corners run from (0.5, -0.25)
    // to (1.5, -0.75).
    EXPECT_EQ(mesh.mesh()->vertices()[0], Vector3(0.5f, -0.25f, 0));
    EXPECT_EQ(mesh.mesh()->vertices()[3], Vector3(1.5f, -0.75f, 0));

    mesh.set_scale({1, 1, 1});
    mesh.set_cornerRadius(0.1f);
    mesh.set_cornerResolution(4);
    // Mask 3 sets two corner bits. Each rounded corner gets 4 points and the other two corners
    // keep one, which makes 2 * 4 + 2 = 10 vertices.
    mesh.set_cornerMask(3);
    EXPECT_EQ(mesh.mesh()->vertexCount(), 4); // stored only
    mesh.Update();
    EXPECT_EQ(mesh.mesh()->vertexCount(), 10);

    mesh.set_isEmpty(true); // rebuilds at once
    EXPECT_EQ(mesh.mesh()->vertexCount(), 0);
    mesh.RotateUV(90); // ignored while empty
    mesh.set_isEmpty(false);
    EXPECT_EQ(mesh.mesh()->vertexCount(), 10);
    // The first vertex now lies on the left edge where the top-left arc begins, 0.1 below the top
    // of a quad of height 1, hence v = 0.9. Had the turn made while empty been remembered, u and v
    // would differ here.
    EXPECT_TRUE(Near(mesh.mesh()->uv()[0], {0, 0.9f})); // not rotated
}

TEST_F(MeshTest, UvRotationIsKeptAcrossRebuilds) {
    kplGui3dMesh mesh;
    mesh.Init(Obj());
    mesh.set_size({2, 1, 0});
    mesh.Update();
    // vertex 2 is the top-right corner with UV (1, 1)
    mesh.RotateUV(90);
    // The turn is counter-clockwise about the UV centre (0.5, 0.5): the offset (0.5, 0.5) becomes
    // (-0.5, 0.5), which is the point (0, 1).
    EXPECT_TRUE(Near(mesh.uv()[2], {0, 1}));
    mesh.set_size({4, 1, 0});
    mesh.Update();
    EXPECT_TRUE(Near(mesh.uv()[2], {0, 1}));
    // Turns add up instead of replacing each other, so -90 after 90 gives back the unturned UVs
    // even though a rebuild lies between them.
    mesh.RotateUV(-90);
    EXPECT_TRUE(Near(mesh.uv()[2], {1, 1}));
}

TEST_F(MeshTest, MeshesOfOneShapeDrawOneGeometryThatAWriteToOneLeavesAlone) {
    // Reads the geometry through the MeshFilter on purpose. Calling mesh() hands the geometry out
    // and thereby gives the mesh one of its own, as the end of this test shows, so using it here
    // would break the sharing being checked.
    const auto drawn = [](kplGui3dMesh& m) { return m.gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh(); };
    const auto shaped = [&](kplGui3dMesh& m, const Vector3& size) {
        m.Init(Obj());
        m.set_size(size);
        m.Update();
    };
    {
        kplGui3dMesh a, b, c;
        shaped(a, {2, 1, 0});
        shaped(b, {2, 1, 0});
        shaped(c, {3, 1, 0});
        // These compare pointers, not contents: a and b must draw the very same object, while
        // another size needs another one.
        EXPECT_EQ(drawn(a), drawn(b));
        EXPECT_NE(drawn(a), drawn(c));
        EXPECT_EQ(drawn(c)->vertices()[3], Vector3(3, -1, 0));
    }
    // each write to one of two meshes of one shape: the other keeps the geometry as made
    struct Case {
        const char* what;
        std::function<void(kplGui3dMesh&)> write;
        // -1 means that the written mesh is not looked at afterwards, which is the case after
        // Term.
        int vertices; // of the written one afterwards
    } cases[] = {
        {"turned UVs", [](kplGui3dMesh& m) { m.RotateUV(90); }, 4},
        {"UVs set",
         [](kplGui3dMesh& m) {
             m.set_uv({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
         },
         4},
        {"emptied", [](kplGui3dMesh& m) { m.set_isEmpty(true); }, 0},
        {"terminated", [](kplGui3dMesh& m) { m.Term(); }, -1},
    };
    for (const auto& c : cases) {
        kplGui3dMesh a, b;
        shaped(a, {2, 1, 0});
        shaped(b, {2, 1, 0});
        // auto without a reference takes a copy, so this snapshot keeps the old UVs even if the
        // write were to reach the shared geometry.
        const auto uv = drawn(b)->uv();
        c.write(a);
        EXPECT_EQ(drawn(b)->vertexCount(), 4) << c.what;
        EXPECT_EQ(drawn(b)->vertices()[3], Vector3(2, -1, 0)) << c.what;
        EXPECT_EQ(drawn(b)->uv(), uv) << c.what;
        if (c.vertices >= 0) {
            EXPECT_NE(drawn(a), drawn(b)) << c.what;
            EXPECT_EQ(drawn(a)->vertexCount(), c.vertices) << c.what;
        }
        // Only the two UV writes leave four vertices, so only they can be compared by UVs. Turning
        // by 90 degrees moves each corner's UV, and setting them all to zero changes three of the
        // four.
        if (c.vertices == 4) {
            EXPECT_NE(drawn(a)->uv(), uv) << c.what;
        }
    }
    // a geometry handed out stays the mesh's own and follows its shape
    kplGui3dMesh own, other;
    shaped(own, {2, 1, 0});
    shaped(other, {2, 1, 0});
    // Asking for the geometry ends the sharing even without a write. From then on Update writes
    // into that same object, so the caller's pointer sees the new size while the other mesh keeps
    // the old one.
    const auto geometry = own.mesh();
    EXPECT_NE(geometry, drawn(other));
    own.set_size({3, 1, 0});
    own.Update();
    EXPECT_EQ(drawn(own), geometry);
    EXPECT_EQ(geometry->vertices()[3], Vector3(3, -1, 0));
    EXPECT_EQ(drawn(other)->vertices()[3], Vector3(2, -1, 0));
}

// A shape's geometry is built once while anything holds it; once the last holder lets go,
// the geometry goes and the table holds nothing more of it, and a geometry held past its
// table stays whole.
TEST(SharedGeometryTest, AGeometryIsBuiltOnceWhileHeldAndLeavesTheTableWithItsLastHolder) {
    int built = 0;
    const auto build = [&](const std::shared_ptr<engine::Mesh>& mesh) {
        // Counts the calls, which tells a reused geometry from one built again with equal
        // contents.
        ++built;
        mesh->set_vertices({{1, 2, 3}});
    };
    kplSharedGeometry<int> table;
    // A weak pointer can watch the geometry without being a holder. A shared one would keep it in
    // the table and defeat the check after the block.
    std::weak_ptr<engine::Mesh> seen;
    {
        auto a = table.Get(1, build);
        auto b = table.Get(1, build);
        auto c = table.Get(2, build);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, c);
        EXPECT_EQ(built, 2);
        EXPECT_EQ(table.size(), 2u);
        seen = a;
        a.reset();
        EXPECT_EQ(table.Get(1, build), b); // b still holds it
        EXPECT_EQ(built, 2);
    }
    EXPECT_TRUE(seen.expired());
    EXPECT_EQ(table.size(), 0u);
    auto again = table.Get(1, build);
    // The key was used before, but its geometry has gone, so it is built anew: two builds inside
    // the block and this third one.
    EXPECT_EQ(built, 3);
    EXPECT_EQ(table.size(), 1u);

    std::shared_ptr<engine::Mesh> kept;
    {
        kplSharedGeometry<int> gone;
        // The table ends before its geometry does, so the last release of kept happens when there
        // is no table left to take an entry out of.
        kept = gone.Get(5, build);
    }
    ASSERT_EQ(kept->vertexCount(), 1);
    EXPECT_EQ(kept->vertices()[0], Vector3(1, 2, 3));
}

TEST_F(MeshTest, GraphicStatesSaveAndRestoreTheLookButNotTransparency) {
    kplGui3dMesh mesh;
    mesh.Init(Obj());
    mesh.set_size({1, 1, 0});
    mesh.Update();
    int saved = 0;
    mesh.onGraphicStateSaved() += [&](kplIGui3dMesh* sender, int id) {
        EXPECT_EQ(sender, &mesh);
        // Summing the ids checks both how often the event fires and with what: 1 + 2 + 2 = 5, so
        // replacing a saved look raises it as well.
        saved += id;
    };
    auto tex = engine::Texture2D::Create(2, 2);
    mesh.set_color(Color::red());
    mesh.set_texture(tex);
    mesh.set_textureSize({0.5f, 0.5f});
    mesh.set_isColored(true);
    mesh.SaveCurrentGraphicStateAs(1);
    mesh.set_color(Color::green());
    mesh.set_texture(nullptr);
    mesh.SaveCurrentGraphicStateAs(2);
    mesh.set_color(Color::blue());
    mesh.SaveCurrentGraphicStateAs(2); // replaces the first look saved as 2
    EXPECT_EQ(saved, 5);
    EXPECT_EQ(mesh.GetGraphicState(2)->color, Color::blue());
    EXPECT_EQ(mesh.GetGraphicState(9), nullptr);

    // an id never saved changes nothing and does not rebuild
    const auto version = mesh.mesh()->version();
    mesh.SetGraphicState(9);
    EXPECT_EQ(mesh.color(), Color::blue());
    EXPECT_EQ(mesh.mesh()->version(), version);

    // Set after both saves, so a restore that carried transparency along would bring back the
    // earlier value instead of 0.6.
    mesh.set_transparency(0.6f);
    mesh.SetGraphicState(1);
    EXPECT_EQ(mesh.color(), Color::red());
    EXPECT_EQ(mesh.texture(), tex);
    EXPECT_EQ(mesh.textureSize(), Vector2(0.5f, 0.5f));
    EXPECT_TRUE(mesh.isColored());
    EXPECT_EQ(mesh.transparency(), 0.6f);
    EXPECT_NE(mesh.mesh()->version(), version); // rebuilt
    mesh.SetGraphicState(2);                    // saved without a texture: clears it
    EXPECT_EQ(mesh.texture(), nullptr);
}

TEST_F(MeshTest, TexturesReadOnlyAsTheirKind) {
    kplGui3dMesh mesh;
    mesh.Init(Obj());
    auto rt = engine::RenderTexture::Create(8, 8);
    mesh.set_textureRender(rt);
    EXPECT_EQ(mesh.textureRender(), rt);
    // A texture of one kind reads as null through the getters of the other kinds, so a caller need
    // not check the type itself.
    EXPECT_EQ(mesh.texture(), nullptr);
    EXPECT_EQ(mesh.textureWebCam(), nullptr);
    mesh.set_isTrasparent(true);
    EXPECT_TRUE(mesh.isTrasparent());
    // Hiding works by switching the renderer off, so the geometry and the texture need not be
    // touched.
    EXPECT_FALSE(mesh.gameObject()->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(MeshTest, TermLeavesTheObjectWithoutGeometryOrMaterial) {
    kplGui3dMesh mesh;
    auto* o = Obj();
    mesh.Init(o);
    mesh.set_size({1, 1, 0});
    mesh.Update();
    // mesh() made this geometry the mesh's own, so Term empties it in place and the pointer held
    // here sees zero vertices. A geometry shared with other meshes is left whole, as the sharing
    // test checks.
    auto geometry = mesh.mesh();
    mesh.SaveCurrentGraphicStateAs(1);
    mesh.Term();
    EXPECT_EQ(geometry->vertexCount(), 0);
    EXPECT_EQ(mesh.GetGraphicState(1), nullptr);
    EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
    // Term takes the contents away but leaves the components on the object.
    EXPECT_NE(o->GetComponent<engine::MeshFilter>(), nullptr);
    mesh.Update(); // nothing to rebuild into; no crash
    mesh.set_color(Color::red());
}

TEST_F(MeshTest, BorderIsMovedNotScaledAndEmptyRebuildsAtOnce) {
    kplGui3dMeshBorder border;
    border.Init(Obj("_border"));
    border.set_size({2, 1, 0});
    border.set_cornerMask(0);
    border.set_thickness(0.01f);
    border.Update();
    // Four sharp corners on two outlines, the rim and the one inside it, give 8 vertices.
    EXPECT_EQ(border.mesh()->vertexCount(), 8);
    border.set_scale({0.5f, 0.5f, 1});
    border.Update();
    EXPECT_EQ(border.mesh()->vertices()[0], Vector3(0.5f, -0.25f, 0));
    // The scale only adds the centring margins (0.5, -0.25). The far corner goes from (2, -1) to
    // (2.5, -1.25), where a scaled outline would end at (1.5, -0.75).
    EXPECT_EQ(border.mesh()->vertices()[2], Vector3(2.5f, -1.25f, 0));
    border.set_isEmpty(true);
    EXPECT_EQ(border.mesh()->vertexCount(), 0);
    border.set_isEmpty(false);
    EXPECT_EQ(border.mesh()->vertexCount(), 8);
    // resolution 1 with every corner rounded: sharp corners, finite coordinates
    border.set_scale({1, 1, 1});
    border.set_cornerMask(15);
    border.set_cornerRadius(0.1f);
    border.set_cornerResolution(1);
    border.Update();
    // One point per corner on both outlines: 4 * 1 * 2 = 8, the same count as with no corner
    // rounded.
    EXPECT_EQ(border.mesh()->vertexCount(), 8);
    for (const auto& v : border.mesh()->vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(MeshTest, ColourCircleRingColumnsAndColours) {
    kplGui3dMeshColorCircle ring;
    ring.Init();
    EXPECT_EQ(ring.gameObject()->name(), "kpl.Stage.Mesh");
    auto m = ring.mesh();
    // Init already builds the ring, unlike the plain quad. Each column has an inner vertex at 2i
    // and an outer one at 2i + 1, and 40 steps need 41 columns because the first is repeated to
    // close the ring: 41 * 2 = 82.
    ASSERT_EQ(m->vertexCount(), 82); // 40 steps
    ring.set_size({2, 2, 0});
    ring.Update();
    const auto& v = m->vertices();
    const auto& c = m->colors();
    // column 0 and column 40 coincide and are both red
    EXPECT_EQ(v[0], v[80]);
    EXPECT_EQ(v[1], v[81]);
    EXPECT_EQ(c[0], Color::red());
    EXPECT_EQ(c[81], Color::red());
    // column 0 points right from the centre (1, -1): outer at radius 1, inner at 0.9
    EXPECT_EQ(v[1], Vector3(2, -1, 0));
    EXPECT_EQ(v[0], Vector3(1.9f, -1, 0));
    // column 10, a quarter turn on, points straight up with hue 0.75; column 20 is cyan
    EXPECT_EQ(v[21], Vector3(1, 0, 0));
    // A step turns 360 / 40 = 9 degrees and the hue runs backwards as 1 - i / 40. Column 10 starts
    // at vertex 20 and has hue 0.75, and column 20 starts at vertex 40 and has hue 0.5.
    EXPECT_EQ(c[20], Color(0.5f, 0, 1, 1));
    EXPECT_EQ(c[40], Color(0, 1, 1, 1));
    EXPECT_EQ(m->uv()[40], Vector2(0.5f, 1));
    EXPECT_EQ(m->uv()[41], Vector2(0.5f, 0));

    // thickness and size need only Update; the colours stay
    ring.set_thickness(0.5f);
    ring.set_size({4, 2, 0});
    ring.Update();
    EXPECT_EQ(m->vertices()[1], Vector3(4, -1, 0));
    // Thickness is a share of the radius, not a length. The box 4 x 2 has its centre at (2, -1)
    // and a half width of 2, so 0.5 puts the inner rim at 2 + 2 * (1 - 0.5) = 3.
    EXPECT_EQ(m->vertices()[0], Vector3(3, -1, 0));
    EXPECT_EQ(m->vertices()[21], Vector3(2, 0, 0)); // elliptic in a 4 x 2 box
    EXPECT_EQ(m->colors()[0], Color::red());
}

TEST_F(MeshTest, ColourCircleStepsChangedWithoutRebuildStayInsideTheRing) {
    kplGui3dMeshColorCircle ring;
    ring.Init();
    ring.set_size({1, 1, 0});
    ring.set_steps(512); // more than the ring has
    ring.Update();
    // Update only moves the columns that exist. The new step count takes effect in Rebuild, so
    // until then neither 512 nor 3 may change the buffers or leave the ring open.
    EXPECT_EQ(ring.mesh()->vertexCount(), 82);
    ring.set_steps(3); // fewer
    ring.Update();
    EXPECT_EQ(ring.mesh()->vertexCount(), 82);
    EXPECT_EQ(ring.mesh()->vertices()[0], ring.mesh()->vertices()[80]);
    ring.Rebuild();
    ring.Update();
    // Three steps make four columns, so 4 * 2 = 8 vertices, and the colours must be resized along
    // with them.
    EXPECT_EQ(ring.mesh()->vertexCount(), 8);
    EXPECT_EQ(ring.mesh()->colors().size(), 8u);
    ring.set_steps(0); // no segment: built as one
    ring.Rebuild();
    ring.Update();
    EXPECT_EQ(ring.mesh()->vertexCount(), 4);
}

TEST_F(MeshTest, FreeFormMeshesRebuildOnlyOnUpdate) {
    kplGui3dMeshCircle circle;
    circle.Init(Obj("circle"));
    circle.set_size({2, 1, 0});
    EXPECT_EQ(circle.mesh()->vertexCount(), 0);
    circle.Update();
    // The corners here run bottom-left, bottom-right, top-left, top-right, which is not the order
    // of the plain quad, so vertex 0 below is the bottom-left one.
    EXPECT_EQ(circle.mesh()->vertices(), (std::vector<Vector3>{{0, -1, 0}, {2, -1, 0}, {0, 0, 0}, {2, 0, 0}}));
    circle.set_isEmpty(true);
    EXPECT_EQ(circle.mesh()->vertexCount(), 4); // only after the next Update
    circle.Update();
    EXPECT_EQ(circle.mesh()->vertexCount(), 0);
    circle.set_isEmpty(false);
    circle.set_scale({0.5f, 0.5f, 1});
    circle.Update();
    // the quad keeps its full size and is moved to the centre of the box
    EXPECT_EQ(circle.mesh()->vertices()[0], Vector3(0.5f, -1.25f, 0));

    kplGui3dMeshOctahedron sphere;
    sphere.Init();
    sphere.Update();
    // With n segments along an edge the count is 4(n + 1)² - 3(2n - 1). For n = 16 that is 1156 -
    // 93 = 1063, and for n = 2, used with one subdivision below, it is 36 - 9 = 27.
    EXPECT_EQ(sphere.mesh()->vertexCount(), 4 * 17 * 17 - 3 * 31);
    sphere.set_subdivisions(1);
    sphere.set_radius(3);
    sphere.Update();
    EXPECT_EQ(sphere.mesh()->vertexCount(), 4 * 9 - 9);
    EXPECT_NEAR(sphere.mesh()->vertices()[5].magnitude(), 3.0f, 1e-5f);

    auto* o = sphere.gameObject();
    sphere.Term();
    EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
    EXPECT_EQ(sphere.gameObject(), o);
}

TEST_F(MeshTest, CanvasHostStretchesOverItsParentFromTheTopLeft) {
    kplGui3dMeshCanvas canvas;
    auto* o = Obj("canvas");
    canvas.Init(o);
    EXPECT_EQ(canvas.gameObject(), o);
    ASSERT_NE(canvas.canvas(), nullptr);
    EXPECT_EQ(o->GetComponent<engine::CanvasScaler>(), canvas.canvasScaler());
    // The canvas parts must sit on the very object passed to Init, not on a child of it.
    EXPECT_EQ(o->GetComponent<engine::GraphicRaycaster>(), canvas.graphicRaycaster());
    EXPECT_NE(canvas.canvasScaler(), nullptr);
    EXPECT_NE(canvas.graphicRaycaster(), nullptr);
    auto* rect = canvas.rectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect, canvas.canvas()->rectTransform());
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->pivot(), Vector2(0, 1));
    EXPECT_EQ(rect->sizeDelta(), Vector2(1, 1));
    // on an item's object (no rectangle above) it spans its size delta down and right
    // from the object's origin
    EXPECT_EQ(rect->rect(), engine::Rect(0, -1, 1, 1));
}
