// A part lifted out of the area that clips it: Unclip turns off the area's stencil test
// under the part and leaves a mask of the part's own (and what it clips) as it is;
// Reclip gives back exactly what Unclip turned off.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using namespace toolkit_test;
using kpl::Stage::Gui::System;
using Compare = engine::RenderState::Compare;
using Op = engine::RenderState::StencilOp;

namespace {

class PanelPartsClipTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    static engine::MeshRenderer& RendererOf(kplIGui3dImageProController& part) {
        return *part.item()->gameObject()->GetComponent<engine::MeshRenderer>();
    }
    static engine::RenderState StateOf(kplIGui3dImageProController& part) {
        return RendererOf(part).sharedMaterial()->passState(0);
    }
};

} // namespace

TEST_F(PanelPartsClipTest, UnclipLiftsTheAreasClipKeepsTheMasksOfThePartAndReclipGivesItBack) {
    // a tile clipped by its area, holding a list with a mask of its own and a row it clips
    auto tile = System::CreateImageRef();
    auto mask = System::CreateImageRef();
    auto row = System::CreateImageRef();
    ASSERT_TRUE(tile.get() && mask.get() && row.get());
    mask->item()->transform()->SetParent(tile->item()->transform(), false);
    row->item()->transform()->SetParent(mask->item()->transform(), false);
    RendererOf(*tile.get()).material()->OverrideState("stencil ref 2 comp equal pass keep");
    RendererOf(*mask.get()).material()->OverrideState("stencil ref 1 comp always pass replace");
    RendererOf(*row.get()).material()->OverrideState("stencil ref 1 comp equal pass keep");

    const auto expectClipped = [&](bool areaClip) {
        EXPECT_EQ(areaClip, StateOf(*tile.get()).stencil);
        const engine::RenderState m = StateOf(*mask.get()), r = StateOf(*row.get());
        EXPECT_TRUE(m.stencil && m.stencilRef == 1 && m.stencilPass == Op::Replace) << "the list's mask is written";
        EXPECT_TRUE(r.stencil && r.stencilRef == 1 && r.stencilCompare == Compare::Equal) << "the row stays clipped";
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        kplGui3dPanelParts::Unclip(*tile->item());
        kplGui3dPanelParts::Unclip(*tile->item()); // twice: as once
        expectClipped(false);
        kplGui3dPanelParts::Reclip(*tile->item());
        expectClipped(true);
        EXPECT_EQ(StateOf(*tile.get()).stencilRef, 2);
        kplGui3dPanelParts::Reclip(*tile->item()); // twice: nothing more
        expectClipped(true);
    }
}
