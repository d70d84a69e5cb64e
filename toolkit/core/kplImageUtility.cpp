/*
 * Resamples colours or textures into new textures and takes pictures of a box of the world.
 * ResizeTexture walks the target pixels and gathers the source for each by the chosen filter.
 * ScreenShotArea builds a temporary camera, lets MatchCameraViewportToObjectBounds narrow its
 * viewport to the box, renders into a screen-sized target and reads that part back. The narrowing
 * works from the camera's current view, so the camera must be set up before it.
 */
#include "toolkit/core/kplImageUtility.h"

#include "engine/Log.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/System.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool Inside01(float v) { return v >= 0.0f && v <= 1.0f; }

} // namespace

std::string ToString(kplImageUtility::ImageFilterMode mode) {
    switch (mode) {
    case kplImageUtility::ImageFilterMode::Nearest: return "Nearest";
    case kplImageUtility::ImageFilterMode::Biliner: return "Biliner";
    case kplImageUtility::ImageFilterMode::Average: return "Average";
    }
    return std::to_string(static_cast<int>(mode));
}

std::shared_ptr<engine::Texture2D> kplImageUtility::ResizeTexture(std::span<const engine::Color> aSourceColor,
                                                                  int sourceWidth, int sourceHeight, float pScale,
                                                                  ImageFilterMode pFilterMode) {
    // The product is taken in size_t, so two large sides do not overflow int. Surplus colours are
    // accepted and ignored.
    if (sourceWidth <= 0 || sourceHeight <= 0 ||
        aSourceColor.size() < static_cast<std::size_t>(sourceWidth) * static_cast<std::size_t>(sourceHeight)) {
        engine::Log::Error("ResizeTexture: the pixels do not fill a " + std::to_string(sourceWidth) + " x " +
                           std::to_string(sourceHeight) + " image");
        return nullptr;
    }
    const double fw = std::nearbyint(static_cast<double>(sourceWidth) * pScale);
    const double fh = std::nearbyint(static_cast<double>(sourceHeight) * pScale);
    // Tested while still double, because casting an out-of-range value to int is undefined. The
    // negated form also refuses a NaN, for which these comparisons are false. Halves round to even
    // by default: 5 * 0.5 gives 2, 7 * 0.5 gives 4.
    if (!(fw >= 1 && fh >= 1 && fw <= engine::Texture2D::kMaxSide && fh <= engine::Texture2D::kMaxSide)) {
        engine::Log::Error("ResizeTexture: a scale of " + std::to_string(pScale) + " gives no picture");
        return nullptr;
    }
    const int w = static_cast<int>(fw), h = static_cast<int>(fh);
    auto texture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color> colors(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                      engine::Color::clear());
    // Source pixels per target pixel, taken from the rounded size and not from pScale: 5 pixels at
    // 0.5 become 2, so the ratio is 2.5.
    const float rx = static_cast<float>(sourceWidth) / static_cast<float>(w);
    const float ry = static_cast<float>(sourceHeight) / static_cast<float>(h);
    // Clamps both indices, so a filter that reaches past the last row or column repeats the edge
    // pixel instead of reading outside the span.
    auto px = [&](int col, int row) -> const engine::Color& {
        return aSourceColor[static_cast<std::size_t>(Clamp(row, 0, sourceHeight - 1)) * sourceWidth +
                            static_cast<std::size_t>(Clamp(col, 0, sourceWidth - 1))];
    };
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const int col = static_cast<int>(i % static_cast<std::size_t>(w));
        const int row = static_cast<int>(i / static_cast<std::size_t>(w));
        // Maps the pixel's low edge, not its centre: from 4 to 8 columns, column 7 lands at 7 / 8
        // * 4 = 3.5. Nearest rounds that to 4, which px brings back to 3.
        const float x = static_cast<float>(col) / static_cast<float>(w) * static_cast<float>(sourceWidth);
        const float y = static_cast<float>(row) / static_cast<float>(h) * static_cast<float>(sourceHeight);
        switch (pFilterMode) {
        case ImageFilterMode::Nearest:
            colors[i] = px(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
            break;
        case ImageFilterMode::Biliner: {
            // At x 1.5, columns 1 and 2 mix half and half; at a whole x both indices agree and fx
            // is 0, so that column is taken unmixed.
            const int x0 = static_cast<int>(std::floor(x)), x1 = static_cast<int>(std::ceil(x));
            const int y0 = static_cast<int>(std::floor(y)), y1 = static_cast<int>(std::ceil(y));
            const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
            const engine::Color bottom = engine::Color::LerpUnclamped(px(x0, y0), px(x1, y0), fx);
            const engine::Color top = engine::Color::LerpUnclamped(px(x0, y1), px(x1, y1), fx);
            colors[i] = engine::Color::LerpUnclamped(bottom, top, fy);
            break;
        }
        case ImageFilterMode::Average: {
            // A box as wide as one target pixel, cut at the image's edges, its end excluded. From
            // 4 to 2 columns rx is 2: column 1 sits at 2 and averages source columns 1 and 2,
            // while column 0 gets only source column 0. The number of pixels varies, hence the
            // division by the count.
            const int c0 = std::max(static_cast<int>(std::floor(x - rx * 0.5f)), 0);
            const int c1 = std::min(static_cast<int>(std::ceil(x + rx * 0.5f)), sourceWidth);
            const int r0 = std::max(static_cast<int>(std::floor(y - ry * 0.5f)), 0);
            const int r1 = std::min(static_cast<int>(std::ceil(y + ry * 0.5f)), sourceHeight);
            engine::Color sum(0, 0, 0, 0);
            int count = 0;
            for (int r = r0; r < r1; ++r)
                for (int c = c0; c < c1; ++c) {
                    const engine::Color& s = px(c, r);
                    sum.r += s.r;
                    sum.g += s.g;
                    sum.b += s.b;
                    sum.a += s.a;
                    ++count;
                }
            if (count > 0) colors[i] = {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
            break;
        }
        }
    }
    texture->SetPixels(colors);
    texture->Apply(false);
    return texture;
}

std::shared_ptr<engine::Texture2D> kplImageUtility::ResizeTexture(const engine::Texture2D& pSource,
                                                                  ImageFilterMode pFilterMode, float pScale) {
    const std::vector<engine::Color> pixels = pSource.GetPixels();
    return ResizeTexture(pixels, pSource.width(), pSource.height(), pScale, pFilterMode);
}

void kplImageUtility::MatchCameraViewportToObjectBounds(engine::Camera& oCamera, const engine::Bounds& bounds) {
    engine::Rect rect = oCamera.rect();
    // The box's corners in the camera's present view, which runs from 0 to 1. Each axis is then
    // settled alone: a span from 0.2 to 1.3 is cut at the edge and gives start 0.2 and size 0.8.
    const engine::Vector3 mn = oCamera.WorldToViewportPoint(bounds.min());
    const engine::Vector3 mx = oCamera.WorldToViewportPoint(bounds.max());
    if (Inside01(mn.y) && Inside01(mx.y)) {
        rect.y = mn.y;
        rect.height = mx.y - mn.y;
    } else if (Inside01(mx.y)) {
        rect.y = 0;
        rect.height = mx.y;
    } else if (Inside01(mn.y)) {
        rect.y = mn.y;
        rect.height = 1 - mn.y;
    } else {
        rect.y = 0;
        rect.height = 1;
    }
    if (Inside01(mn.x) && Inside01(mx.x)) {
        rect.x = mn.x;
        rect.width = mx.x - mn.x;
    } else if (Inside01(mx.x)) {
        rect.x = 0;
        rect.width = mx.x;
    } else if (Inside01(mn.x)) {
        rect.x = mn.x;
        rect.width = 1 - mn.x;
    } else {
        rect.x = 0;
        rect.width = 1;
    }
    engine::Vector3 position;
    if (!Inside01(mn.x) && !Inside01(mn.y) && !Inside01(mx.x) && !Inside01(mx.y)) {
        rect = engine::Rect(0, 0, 0, 0);
    } else {
        // Where the main GUI camera shows the centre of the rectangle (the camera itself
        // stands in while no main camera is published).
        auto* main = kpl::Stage::Gui::System::mainCamera();
        const engine::Camera* view = main && main->camera() ? main->camera() : &oCamera;
        position = view->ViewportToWorldPoint({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0});
        position.z = bounds.max().z - 1;
    }
    // Written last, since the conversions above read the camera's old rectangle and pose, and
    // `view` may be this very camera.
    oCamera.set_rect(rect);
    oCamera.transform().set_position(position);
    // Half the viewport height gets half the size, which keeps the world scale of a full view of
    // size 1, the one ScreenShotArea starts from.
    oCamera.set_orthographicSize(rect.height);
}

std::shared_ptr<engine::Texture2D> kplImageUtility::ScreenShotArea(const engine::Vector3& min,
                                                                   const engine::Vector3& max) {
    const int sw = engine::Screen::width(), sh = engine::Screen::height();
    if (sw <= 0 || sh <= 0) return nullptr;
    auto target = engine::RenderTexture::Create(sw, sh, 24);

    auto* object = engine::SceneObject::Create("_screenShotCamera");
    object->transform().set_position({0, 0, -100});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(1);
    camera->set_depth(1);
    // This full view of size 1 spans world y from -1 to 1, so a box from -0.5 to 0.5 becomes
    // viewport 0.25 to 0.75, half the screen's height.
    camera->set_rect(engine::Rect(0, 0, 1, 1));
    if (auto* main = kpl::Stage::Gui::System::mainCamera(); main && main->camera())
        camera->set_cullingMask(main->camera()->cullingMask());

    engine::Bounds bounds;
    bounds.SetMinMax(min, max);
    MatchCameraViewportToObjectBounds(*camera, bounds);

    std::shared_ptr<engine::Texture2D> picture;
    const auto previous = engine::RenderTexture::active();
    // Set before pixelRect is read, so that the area is measured in this target's pixels.
    camera->set_targetTexture(target);
    const engine::Rect area = camera->pixelRect();
    // Fractions of a pixel are cut off, so an area under one pixel wide or high gives no picture.
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    if (w > 0 && h > 0) {
        // Draw the area first, then read where the camera drew it.
        camera->Render();
        engine::RenderTexture::set_active(target);
        picture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGB24, false);
        if (!picture->ReadPixels(area, 0, 0))
            picture.reset();
        else
            picture->Apply(false);
    }
    // Runs with or without a picture: the earlier active target comes back for later drawing and
    // reading, and the camera lets go of its target before the release.
    engine::RenderTexture::set_active(previous);
    camera->set_targetTexture(nullptr);
    target->Release();
    engine::Destroy(object);
    return picture;
}
