/*
 * Walks the current world's text meshes and reports the ones a viewer could see, with the font
 * size in pixels at which each is drawn. ForEach does the filtering and measuring and hands each
 * label to a callback. WriteBeside uses it to fill a tab-separated file, passing names and texts
 * through Escaped so that one label stays on one line. No state is kept between calls, so each
 * result reflects the world at that moment.
 */
#include "engine/render/ShownLabels.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace engine::ShownLabels {

void ForEach(const std::function<void(const TextMesh& text, const Camera& camera, float em)>& shown) {
    if (!World::hasCurrent()) return;
    for (TextMesh* text : World::current().FindComponents<TextMesh>()) {
        SceneObject* obj = text->sceneObject();
        if (!obj || !obj->activeInHierarchy() || !text->enabled()) continue;
        if (text->text().find_first_not_of(" \n\t") == std::string::npos || text->color().a <= 0.01f) continue;
        const auto* renderer = obj->GetComponent<MeshRenderer>();
        const Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
        if (!renderer || !renderer->enabled() || !material || material->GetFloat("_transparency") >= 0.99f) continue;
        const Bounds b = text->bounds();
        if (b.size().x <= 0 || b.size().y <= 0) continue;
        // The first camera that passes reports the label and the break ends the search, so a label
        // seen by two cameras is reported once.
        for (const Camera* camera : Camera::allCameras()) {
            if (!camera->isActiveAndEnabled() || !camera->orthographic() || camera->targetTexture() ||
                !camera->DrawsLayer(obj->layer()) || camera->orthographicSize() <= 0)
                continue;
            // The corners can swap sides in the viewport, for example under a rotated camera, so
            // the tests below take the min and max of both.
            const Vector3 lo = camera->WorldToViewportPoint(b.min()), hi = camera->WorldToViewportPoint(b.max());
            if (std::max(lo.x, hi.x) <= 0 || std::min(lo.x, hi.x) >= 1 || std::max(lo.y, hi.y) <= 0 ||
                std::min(lo.y, hi.y) >= 1)
                continue; // off this camera's view
            // orthographicSize is half the view's height in world units: 1080 pixels at size 5
            // give 1080 / 10 = 108 pixels per unit.
            const float perUnit = static_cast<float>(camera->pixelHeight()) / (2 * camera->orthographicSize());
            // Font size 40 with character size 1 is 4 units; at scale 0.5 and 108 pixels per unit,
            // em is 216. A mirrored label has a negative scale, hence fabs.
            const float em = static_cast<float>(text->fontSize()) * text->characterSize() / 10 *
                             std::fabs(obj->transform().lossyScale().y) * perUnit;
            shown(*text, *camera, em);
            break;
        }
    }
}

namespace {
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}
} // namespace

bool WriteBeside(const std::string& png) {
    const char* wanted = std::getenv("TAV_SHOWN_LABELS");
    if (!wanted || !*wanted) return true;
    // Opened before the walk, so a frame without labels still leaves an empty file and old
    // contents are dropped.
    std::ofstream out(png + ".labels", std::ios::trunc);
    ForEach([&](const TextMesh& text, const Camera&, float em) {
        out << em << '\t' << Escaped(text.sceneObject()->name()) << '\t' << Escaped(text.text()) << '\n';
    });
    return static_cast<bool>(out);
}

} // namespace engine::ShownLabels
