// The user row on a started GUI system with the real skin and the app's sizes: its two
// events, the edit button lit while the row is pressed, a press before any icon (the
// button draws nothing until it has a picture), the
// hidden and disabled looks and DisableAllInteraction across layouts.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavRowUserPro.h"

#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Plays scripted clicks and presses on a user row and checks which event comes, which picture the
// edit button shows and whether the button takes taps at all. NewRow makes a laid-out row without
// an icon, and a test that needs pictures adds EditIcon itself. At gives frame numbers relative to
// the current frame, while Px and Label give the points to hit, so the tests put together whole
// scripts from them and then run enough frames to pass the last entry.
class UserRowTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
    }
    kplGui3dTavRowUserProController& NewRow() {
        auto& row = Make<kplGui3dTavRowUserPro>("user");
        row.item()->set_eVisualStyle(EStyle::RowStyle);
        Place(*row.item(), -0.5f, 0.5f, 1.0f, RowH());
        row.baseItemRow()->set_label("Anna");
        row.Update();
        return row;
    }
    IconModel EditIcon() const {
        IconModel icon;
        icon.set_Icon(m_offTexture);
        icon.set_IconTextureColor({255, 255, 255, 255});
        // The selected picture is a different texture from the normal one, so a test can tell from
        // the pointer alone whether the button is lit.
        icon.set_IconSelected(m_onTexture);
        icon.set_IconSelectedTextureColor({255, 0, 0, 255});
        return icon;
    }
    static kplIGui3dItem& Button(kplGui3dTavRowUserProController& row) { return *row.commandRow().buttonItem(); }
    // The count is read when the script text is put together, so frames run between At and Script
    // would shift the entry against the world.
    std::string At(int k) const { return std::to_string(static_cast<long>(world->time().frameCount) + k); }
    // The point a tenth of the row's width in from its left edge (the label area).
    std::string Label(kplGui3dTavRowUserProController& row) const {
        // For bounds from x = -0.5 to 0.5 the point is at x = -0.4, halfway up the row and well
        // away from the edit button.
        const engine::Bounds b = row.item()->bounds();
        return Px(engine::Vector3{b.min().x + 0.1f * b.size().x, b.center().y, 0});
    }

    // Two pictures told apart by identity.
    std::shared_ptr<engine::Texture2D> m_offTexture = std::make_shared<engine::Texture2D>(4, 4);
    std::shared_ptr<engine::Texture2D> m_onTexture = std::make_shared<engine::Texture2D>(4, 4);
};

} // namespace

TEST_F(UserRowTest, TheEditButtonAndTheLabelRaiseTheirOwnEvents) {
    auto& row = NewRow();
    int edits = 0, clicks = 0, components = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowUserProController* sender) {
        EXPECT_EQ(&row, sender);
        ++edits;
    };
    row.onClickedCallback() += [&](kplIGui3dTavRowUserProController* sender) {
        EXPECT_EQ(&row, sender);
        ++clicks;
    };
    row.onClickComponentCallback() += [&] { ++components; };
    Frames(1);
    // The two clicks lie three frames apart, so the first is over before the second begins, and
    // the seven frames below run past both.
    Script(At(1) + " click " + Px(Button(row)) + "\n" + At(4) + " click " + Label(row) + "\n");
    Frames(7);
    EXPECT_EQ(1, edits);
    EXPECT_EQ(1, clicks);
    // Neither click reaches the component event; each one raises just the event of the part it
    // hit.
    EXPECT_EQ(0, components);
}

TEST_F(UserRowTest, PressingTheRowLightsTheEditButtonUntilTheRelease) {
    auto& row = NewRow();
    row.SetIcon(EditIcon());
    kplIGui3dMesh& mesh = *Button(row).mesh();
    EXPECT_EQ(m_offTexture, mesh.texture());
    Frames(1);
    // The press is on the label, not on the button, and still lights the button. It goes down one
    // frame ahead and up four frames ahead: the two frames below stop in between, and four more
    // end after the release.
    Script(At(1) + " mouse down 0 " + Label(row) + "\n" + At(4) + " mouse up 0 " + Label(row) + "\n");
    Frames(2);
    EXPECT_EQ(m_onTexture, mesh.texture());
    Frames(4);
    EXPECT_EQ(m_offTexture, mesh.texture());
}

TEST_F(UserRowTest, WithoutADrawableIconAPressKeepsTheButtonsLook) {
    for (bool emptyRecord : {false, true}) {
        SCOPED_TRACE(emptyRecord ? "an empty record" : "no record");
        auto& row = NewRow();
        kplIGui3dMesh& mesh = *Button(row).mesh();
        // until a picture is given the button draws nothing (no plain disc at the row's end)
        EXPECT_EQ(nullptr, mesh.texture());
        EXPECT_EQ(0, mesh.color().a);
        if (emptyRecord) row.SetIcon(IconModel{});
        // The look is recorded after SetIcon, so the comparison below covers only what the two
        // clicks change.
        const auto texture = mesh.texture();
        const engine::Color color = mesh.color();
        Frames(1);
        Script(At(1) + " click " + Px(Button(row)) + "\n" + At(4) + " click " + Label(row) + "\n");
        Frames(7);
        EXPECT_EQ(texture, mesh.texture());
        EXPECT_EQ(color, mesh.color());
        // An empty record still counts as an icon that was given: GetIcon has a value although
        // there is no picture to draw.
        EXPECT_EQ(emptyRecord, row.GetIcon().has_value());
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(UserRowTest, DisabledAndHiddenRowsTakeNoTapsOnTheirEditButton) {
    auto& row = NewRow();
    int edits = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowUserProController*) { ++edits; };
    const float factor = Skin().disableFactor();
    row.set_IsDisable(true);
    EXPECT_FLOAT_EQ(1 - factor, Button(row).transparency());
    EXPECT_FALSE(Button(row).isInteractive());
    row.item()->set_transparency(0.4f);
    // The row's own transparency of 0.4 leaves 0.6 of its opacity, which the factor then scales.
    // With a factor of 0.5 the button would be at 0.7.
    EXPECT_FLOAT_EQ(1 - 0.6f * factor, Button(row).transparency());
    row.set_IsDisable(false);
    // Enabling brings the button back to the row's present 0.4, not to the 0 it had before the row
    // was disabled.
    EXPECT_FLOAT_EQ(0.4f, Button(row).transparency());
    row.item()->set_transparency(0);
    row.set_IsHide(true);
    EXPECT_TRUE(Button(row).mesh()->isTrasparent());
    Frames(1);
    // The row is enabled and opaque again by now, so hiding alone has to stop this click.
    Script(At(1) + " click " + Px(Button(row)) + "\n");
    Frames(3);
    EXPECT_EQ(0, edits);
}

TEST_F(UserRowTest, DisableAllInteractionSurvivesAScreenChange) {
    auto& row = NewRow();
    row.DisableAllInteraction(true);
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    // The resize with its two frames and this explicit Update each give the layout a chance to
    // switch interaction back on; the block has to hold through both, for the button and for the
    // row.
    row.Update();
    EXPECT_FALSE(Button(row).isInteractive());
    EXPECT_FALSE(row.item()->isInteractive());
    row.DisableAllInteraction(false);
    EXPECT_TRUE(Button(row).isInteractive());
    EXPECT_TRUE(row.item()->isInteractive());
}
