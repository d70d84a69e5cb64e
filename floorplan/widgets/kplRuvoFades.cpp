#include "floorplan/widgets/kplRuvoFades.h"

#include "engine/Color.h"
#include "engine/Time.h"
#include "toolkit/core/kplIGui3dMesh.h"

// clang 14 cannot emit the function-type check of -fsanitize=function for the parts a
// static coroutine is split into ("Cannot represent a difference across sections"); the
// check means nothing here (nobody calls these through a cast pointer).
#if defined(__clang__)
#define KPL_ROUTINE_NO_FUNCTION_CHECK __attribute__((no_sanitize("function")))
#else
#define KPL_ROUTINE_NO_FUNCTION_CHECK
#endif

KPL_ROUTINE_NO_FUNCTION_CHECK engine::Routine kplRuvoFades::FadeOut(MeshOf mesh) {
    kplIGui3dMesh* m = mesh();
    if (!m) co_return;
    engine::Color c = m->alphaColor();
    float alpha = 1;
    while (true) {
        alpha -= engine::Time::deltaTime() * kFadeSpeed;
        m = mesh();
        if (!m) co_return;
        c.a = alpha;
        m->set_alphaColor(c);
        co_await engine::NextFrame{};
        if (alpha <= 0) co_return;
    }
}

KPL_ROUTINE_NO_FUNCTION_CHECK engine::Routine kplRuvoFades::PulseAlpha(MeshOf mesh, float speed,
                                                                       std::function<bool()> running) {
    kplIGui3dMesh* m = mesh();
    if (!m) co_return;
    float alpha = m->color().a;
    bool falling = false;
    while (running()) {
        if (alpha >= 1) {
            alpha = 1;
            falling = true;
        } else if (alpha <= 0) {
            alpha = 0;
            falling = false;
        }
        alpha += (falling ? -speed : speed) * engine::Time::deltaTime();
        m = mesh();
        if (!m) co_return;
        // the icon's colour as it is now (a state shown since, the recording red), only
        // its alpha swinging
        engine::Color c = m->color();
        c.a = alpha;
        m->set_color(c);
        co_await engine::NextFrame{};
    }
}
