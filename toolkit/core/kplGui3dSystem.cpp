/*
 * Forwards the older widget set's getters to kpl::Stage::Gui::System and stores nothing here.
 * Getters that read through the skin or the main camera fetch its pointer once per call and test
 * it before use, so a missing one yields null or zero.
 */
#include "toolkit/core/kplGui3dSystem.h"

#include "engine/render/Camera.h"
#include "toolkit/core/System.h"

using kpl::Stage::Gui::System;

kplIGui3dSkinPro* kplGui3dSystem::skin() { return System::skin(); }

// The font is a raw pointer without ownership, and kplGui3dSkinPro releases its resources on Init
// and Term, so fetch it anew after a skin change.
engine::Font* kplGui3dSystem::font()
{
    auto* s = System::skin();
    return s ? s->font() : nullptr;
}

std::shared_ptr<engine::Material> kplGui3dSystem::fontMaterial()
{
    auto* s = System::skin();
    return s ? s->fontMaterial() : nullptr;
}

std::shared_ptr<engine::Material> kplGui3dSystem::materialRgbaUV()
{
    auto* s = System::skin();
    return s ? s->rgbaUvMaterial() : nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dSystem::defaultCursorTexture()
{
    auto* s = System::skin();
    return s ? s->listCursorTexture() : nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dSystem::defaultCircleShadowTexture()
{
    auto* s = System::skin();
    return s ? s->shadowCircleTexture() : nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dSystem::colorMapTexture()
{
    auto* s = System::skin();
    return s ? s->colorMapTexture() : nullptr;
}

engine::Vector2 kplGui3dSystem::pixelTollerance() { return System::pixelTollerance(); }

engine::Vector3 kplGui3dSystem::viewDelta()
{
    auto* c = System::mainCamera();
    return c ? c->worldViewDelta() : engine::Vector3{};
}

engine::Vector3 kplGui3dSystem::viewMin()
{
    auto* c = System::mainCamera();
    return c ? c->worldViewMin() : engine::Vector3{};
}

engine::Vector3 kplGui3dSystem::viewMax()
{
    auto* c = System::mainCamera();
    return c ? c->worldViewMax() : engine::Vector3{};
}

float kplGui3dSystem::mainCameraDepth()
{
    auto* c = System::mainCamera();
    // The controller and its camera can each be missing. Zero is also an ordinary depth, so the
    // result does not tell a caller which case it got.
    engine::Camera* cam = c ? c->camera() : nullptr;
    return cam ? cam->depth() : 0.0f;
}

kplSelectionManager* kplGui3dSystem::mainSelectionManager() { return System::mainCameraSelectionManager(); }
