/*
 * Keeps a bar graph's label and bar mesh in step with the item that hosts them. Follow hooks the
 * item's screen and layer events, Layout sizes and places both parts, and Position turns a value
 * into a place on the bars. Nothing is stored here: the parts are passed in or asked for through
 * getters at each event.
 */
#include "toolkit/charts/kplGui3dBarGraphLayout.h"

#include "core/MathRules.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <cmath>
#include <utility>

using engine::Vector3;

namespace kplGui3dBarGraphLayout {

void Follow(kplIGui3dItem& item, std::function<kplGui3dMeshText*()> label,
            std::function<kplGui3dMeshBarGraph*()> bars) {
    // The item is captured by reference, so it must outlive this callback. The label getter is
    // copied here because the next callback moves it away.
    item.onScreenChangedCallback() += [&item, label](float, float) {
        kplGui3dMeshText* text = label();
        if (!text) return;
        text->set_containerSize(item.size());
        text->Update();
    };
    item.onLayerChangedCallback() += [label = std::move(label), bars = std::move(bars)](engine::SceneObject* o, int) {
        if (!o) return;
        if (kplGui3dMeshBarGraph* b = bars())
            if (engine::SceneObject* obj = b->gameObject()) obj->set_layer(o->layer());
        if (kplGui3dMeshText* text = label())
            if (engine::SceneObject* obj = text->gameObject()) obj->set_layer(o->layer());
    };
}

void Layout(kplGui3dMeshText& label, kplGui3dMeshBarGraph& bars, const Vector3& size, engine::TextAnchor circleAnchor,
            bool centreBars) {
    label.set_containerSize(size);
    bars.set_size(size);
    // The bars are updated before their mesh bounds are read for centring below.
    bars.Update();
    if (bars.eMode() == EBarGraphVisual::Circle) {
        label.set_anchor(circleAnchor);
        label.set_fontSize(kplGui3dSystem::fontSize() * 2 * size.x);
    } else {
        label.set_anchor(engine::TextAnchor::MiddleLeft);
    }
    label.Update();
    if (!centreBars) return;
    const auto mesh = bars.mesh();
    const Vector3 centre = mesh ? mesh->bounds().center() : Vector3{0, 0, 0};
    // An item's centre lies at (w / 2, -h / 2). For a 4 by 2 item and a mesh centred on (1, -1)
    // the bars move to (1, 0).
    if (engine::Transform* t = bars.transform())
        t->set_localPosition({size.x * 0.5f - centre.x, -size.y * 0.5f - centre.y, t->localPosition().z});
}

float Position(float value, float min, float max) {
    if (min == max) return 0;
    const float p = kpl::MathRules::NormalizedValueInRange(value, min, max);
    if (std::isnan(p)) return 0;
    // Only infinite places are forced to an end; a finite one outside 0 to 1 is returned
    // unclamped.
    if (std::isinf(p)) return p > 0 ? 1.0f : 0.0f;
    return p;
}

} // namespace kplGui3dBarGraphLayout
