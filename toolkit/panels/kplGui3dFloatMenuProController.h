#pragma once
// kplGui3dFloatMenuProController: a direction selector on a panel button (composed, its
// look frozen, its label anchored middle-left). In its centre a draggable pad "_bar" one
// row high lies in front of a 2 x 2 button matrix "_test" two rows high. It is round:
// the background and the pad are discs and the matrix's buttons the four quarters of a
// disc, shaped by their meshes' corners.
// Each pointer move over the pad takes the direction of the pointer's last movement:
// its angle in degrees in [0, 360) (0 for no movement) picks one of four sectors of 90
// degrees, whose matrix button (in the matrix's order) is lit white and the others
// black, its caption in the skin's dark text colour so it stays readable on the white.
// The angle goes to the console log. The layout brings a dragged pad back to the
// centre and keeps each sector's caption (its owner's label) whole inside its quarter,
// above or below the pad and within the disc, all four in a smaller font when a word
// is too wide for its sector. It raises no event of its own.
//
// Built by onAwake (from its shell, kplGui3dFloatMenuPro); main thread only.
#include "engine/Vector2.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dFloatMenuProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

namespace engine {
class Component;
} // namespace engine

class kplIGui3dMesh;

class kplGui3dFloatMenuProController final : public kplIGui3dFloatMenuProController {
public:
    kplGui3dFloatMenuProController();
    ~kplGui3dFloatMenuProController() override;
    kplGui3dFloatMenuProController(const kplGui3dFloatMenuProController&) = delete;
    kplGui3dFloatMenuProController& operator=(const kplGui3dFloatMenuProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Drops the pad's move handler; the base button's onDestroy.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    // The angle in degrees, in [0, 360), of a movement (0 for none).
    static float Angle(engine::Vector2 delta);

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* pad() const { return m_pad.get(); }
    kplIGui3dButtonMatrixProController* matrix() const { return m_test.get(); }

    // Number of sectors the full turn is divided into.
    int nOfItems = 4;

private:
    void update_presentation();
    void onMove();
    // Lights the sector of the angle; an angle outside [0, 360] changes nothing.
    void itemSelected(float angle);
    // Rounds the `corners` of `mesh` (the mesh's corner mask) with `radius`.
    static void Round(kplIGui3dMesh* mesh, float radius, int corners);
    // Places the caption of the sector `index` (reading order) of side `r` inside it, at
    // its own font size; the share of that size at which it fits the sector (1 at most).
    float place_caption(kplIGui3dButtonProController& cell, int index, float r);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dButtonProController> m_pad;
    kplControllerRef<kplIGui3dButtonMatrixProController> m_test;
    float m_zHeight = 0;
    // The font size of each sector's caption before it was fitted (0: not seen yet).
    float m_captionFont[4] = {0, 0, 0, 0};
    kpl::ScopedConnection m_moveConnection;
};
