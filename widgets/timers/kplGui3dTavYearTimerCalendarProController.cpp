/*
 * Dresses the shared year-calendar frame in the skin's look and gives it its row sizes. onAwake
 * has the base build the parts, then colours and textures them once and wires the back arrow,
 * whose click is passed on through m_onBackCallback. update_presentation measures the row height
 * anew on each call and hands the placing of parts to LayoutParts. The skin is fetched at each use
 * and may be null, in which case the skin's colours and textures are left out.
 */
#include "widgets/timers/kplGui3dTavYearTimerCalendarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

// The back arrow: the icons atlas at rest, the iconsSelected atlas while pressed.
void BackLook(kplIGui3dButtonProController* button, EGfxState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!skin || !mesh) return;
    // States other than NotSelected and Selected keep the texture set last, as does a state whose
    // atlas is null.
    if (state == EGfxState::NotSelected && skin->icons()) mesh->set_texture(skin->icons()->texture());
    if (state == EGfxState::Selected && skin->iconsSelected()) mesh->set_texture(skin->iconsSelected()->texture());
}

} // namespace

kplGui3dTavYearTimerCalendarProController::kplGui3dTavYearTimerCalendarProController() = default;
kplGui3dTavYearTimerCalendarProController::~kplGui3dTavYearTimerCalendarProController() = default;

void kplGui3dTavYearTimerCalendarProController::onAwake(engine::Component* behaviour) {
    // Must come first: m_baseItem is used right below, and on false neither the look nor the back
    // handler is set.
    if (!BuildParts(behaviour)) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        const float r = vnUtility::CalculateHeightRow(0);
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_texture(skin->tavBackgroundTexture());
        // The second component is the app height in rows: height 2 with rows of 0.25 gives 8. A
        // zero row height falls back to 1 instead of dividing by zero.
        mesh->set_textureSize({1, r > 0 ? vnScreen::AppHeight() / r : 1});
    }
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
            mesh->set_color(engine::Color::white());
            if (skin) mesh->set_texture(skin->tavBarBackground());
        }
        if (kplIGui3dButtonProController* back = bar->buttonLeft()) {
            kplGui3dTimeParts::ShowIcon(*back, "arrow_left");
            if (kplIGui3dMesh* mesh = back->item() ? back->item()->mesh() : nullptr; mesh && skin) {
                mesh->set_color(skin->tavDefaultIconColor());
                mesh->Update();
            }
            back->onGfxStateCallback().Set(&BackLook);
            RaiseOnClick(*back, m_onBackCallback);
        }
    }
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        if (kplIGui3dMesh* mesh = tab->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_texture(skin->tavBackgroundTexture());
        }
    }
}

void kplGui3dTavYearTimerCalendarProController::update_presentation() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Without a skin the carousel height falls back to 0.2, so layout still runs.
    const float t = skin ? skin->titelBarHeight() : 0.2f;
    const float r = vnUtility::CalculateHeightRow(0);
    LayoutParts(r, t);
    if (kplIGui3dMeshText* title = m_titleBar ? m_titleBar->text() : nullptr) {
        title->set_fontSize(0.3f * r);
        title->Update();
    }
}
