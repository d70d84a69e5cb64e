/*
 * Gives the shared year timer calendar its skin background, black bars and title-bar buttons, and
 * sets its bar heights. onAwake has the base build the parts before styling them;
 * update_presentation serves each later layout.
 */
#include "toolkit/time/kplGui3dYearTimerCalendarProController.h"

#include "toolkit/core/kplIGui3dSkinPro.h"

kplGui3dYearTimerCalendarProController::kplGui3dYearTimerCalendarProController() = default;
kplGui3dYearTimerCalendarProController::~kplGui3dYearTimerCalendarProController() = default;

void kplGui3dYearTimerCalendarProController::onAwake(engine::Component* behaviour) {
    // Without a scene object no item was made, so m_baseItem must not be touched.
    if (!BuildParts(behaviour)) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
            mesh->set_color(engine::Color::black());
            mesh->set_texture(nullptr);
        }
        struct Side {
            kplIGui3dButtonProController* button;
            const char* icon;
            Event* event;
        };
        // Pairs each button with its icon and with the event a tap raises: left for back, right
        // for options. A missing button is skipped.
        for (const Side& side : {Side{bar->buttonLeft(), "arrow_left", &m_onBackCallback},
                                 Side{bar->buttonRight(), "more", &m_onOptionsCallback}}) {
            if (!side.button) continue;
            kplGui3dTimeParts::ShowIcon(*side.button, side.icon);
            // The look is set before Draw below, so the first drawing already uses it.
            side.button->onGfxStateCallback().Set(&kplGui3dTimeParts::TitleBarLook);
            RaiseOnClick(*side.button, *side.event);
            side.button->Draw();
        }
    }
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        if (kplIGui3dMesh* mesh = tab->item()->mesh()) {
            mesh->set_color(engine::Color::black());
            mesh->set_texture(nullptr);
        }
    }
}

void kplGui3dYearTimerCalendarProController::update_presentation() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float T = skin ? skin->titelBarHeight() : 0.2f;
    // Title bar and carousel share one height, which leaves the grid the item's height less 2T.
    LayoutParts(T, T);
}
