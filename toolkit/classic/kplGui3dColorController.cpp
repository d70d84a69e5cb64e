/*
 * Turns presses on the colour map, clicks on the white and black buttons and calls from the owner
 * into one current colour, which changes only in set_color. onAwake builds the item, title, map
 * and buttons and connects their callbacks. Map events run through pick to update_hit_color, which
 * samples the map's texture at the hit. update_presentation places the parts and renews the map's
 * collider, on which those hits depend. The presets are a separate static table that picking
 * neither reads nor writes.
 */
#include "toolkit/classic/kplGui3dColorController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <array>
#include <cmath>
#include <string>

using engine::Color;
using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dColor";

// The table is filled on the first call and returned by reference, so what SetPresetColor writes
// is seen by later calls.
std::array<Color, kplGui3dColorController::kPresetCount>& Presets() {
    // every preset clear at start (a default colour is opaque black)
    static std::array<Color, kplGui3dColorController::kPresetCount> presets = [] {
        std::array<Color, kplGui3dColorController::kPresetCount> all;
        all.fill(Color(0, 0, 0, 0));
        return all;
    }();
    return presets;
}

} // namespace

kplGui3dColorController::kplGui3dColorController() = default;
kplGui3dColorController::~kplGui3dColorController() = default;

void kplGui3dColorController::SetPresetColor(int id, const Color& color) {
    // The check comes before the cast, because a negative id would turn into a huge index.
    if (id < 0 || id >= kPresetCount) return;
    Presets()[static_cast<std::size_t>(id)] = color;
    kpl::Console::WriteLine("Color " + std::to_string(id) + " = " + color.ToString());
}

// A preset that was never stored comes back as black with alpha 0, while a bad id gives black with
// alpha 1, so the alpha tells the two apart.
Color kplGui3dColorController::GetPresetColor(int id, const Color&) {
    if (id < 0 || id >= kPresetCount) return Color(0, 0, 0, 1);
    return Presets()[static_cast<std::size_t>(id)];
}

void kplGui3dColorController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // Registered before the title and parts exist; the layout and the layer callback therefore
    // test for missing ones.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        // through the buttons' items, so that their captions follow
        for (kplIGui3dButtonController* b : {m_colorBlack.get(), m_colorWhite.get(), m_colorMap.get()})
            kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(b), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };

    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color(kplGui3dSystem::backgroundColor());
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
    m_textItem->set_color(kplGui3dSystem::fontColor());
    m_textItem->Update();

    m_colorMap = kplGui3dClassicParts::CreateButton(*obj, "_colorMap", -0.01f, kOwner);
    if (kplIGui3dButtonController* map = m_colorMap.get()) {
        // Needs no null test: CreatePart returns a controller only when it has an item.
        kplIGui3dItem* item = map->item();
        m_colorMapCollider = item->gameObject()->AddComponent<engine::MeshCollider>();
        // presses reach the map through its mesh collider only
        item->set_isInteractive(false);
        // Switched on after the item stops being interactive, so that the selection callbacks
        // below keep working for the mesh collider.
        if (kplSelectable* selectable = item->selectable()) selectable->set_enabled(true);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(Color(1, 1, 1, 1));
            mesh->set_texture(kplGui3dSystem::colorMapTexture());
            mesh->Update();
        }
        if (kplIGui3dMeshText* caption = map->text()) caption->set_text("");
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
            callbacks->onClickedCallback() += [this](const kplSelectionManager::SelectionDataPtr& d) { pick(d); };
            // Picks before it notifies, so listeners receive the colour under the pointer. When
            // the pick succeeds, the change callback fires first and the down callback second.
            callbacks->onDownCallback() += [this](const kplSelectionManager::SelectionDataPtr& d) {
                pick(d);
                m_onColorChangeDownCallBack(m_color);
            };
            // The release does not pick; it reports the colour last set.
            callbacks->onUpCallback() +=
                [this](const kplSelectionManager::SelectionDataPtr&) { m_onColorChangeUpCallBack(m_color); };
            callbacks->onMoveCallback() += [this](const kplSelectionManager::SelectionDataPtr& d) { pick(d); };
        }
    }

    const struct {
        // A pointer to the member reference, so that the loop can store each new button in its own
        // field.
        kplControllerRef<kplIGui3dButtonController>* button;
        const char* name;
        Color color;
    } buttons[] = {{&m_colorWhite, "_colorWhite", Color(1, 1, 1, 1)},
                   {&m_colorBlack, "_colorBlack", Color(0, 0, 0, 1)}};
    for (const auto& b : buttons) {
        *b.button = kplGui3dClassicParts::CreateButton(*obj, b.name, -0.01f, kOwner);
        kplIGui3dButtonController* button = b.button->get();
        if (!button) continue;
        if (kplIGui3dMesh* mesh = button->item()->mesh()) {
            mesh->set_color(b.color);
            mesh->Update();
        }
        // The colour is copied into the lambda because the table it comes from is gone once
        // onAwake returns.
        button->onClickedCallback() += [this, c = b.color](kplIGui3dButtonController*) { set_color(c); };
    }

    // The first layout also gives the map's collider its mesh, so the map can be hit from here on.
    update_presentation();
}

// Either may be null when onAwake found no object to build on.
void kplGui3dColorController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dColorController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dColorController::text() const { return m_textItem.get(); }

void kplGui3dColorController::set_color(const Color& c) {
    m_color = c;
    // Without an item the tint is skipped, but the colour is still stored and reported, so a
    // colour can be set before onAwake. Only the tint has its alpha replaced: opaque red is held
    // as (1, 0, 0, 1) and shown as (1, 0, 0, 0.5).
    if (kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr) mesh->set_color(Color(c.r, c.g, c.b, 0.5f));
    m_onColorChangeCallBack(m_color);
}

void kplGui3dColorController::pick(const kplSelectionManager::SelectionDataPtr& data) {
    // An event without data or without a manager has no hit to read and leaves the colour as it
    // was.
    if (data && data->selectionManager) update_hit_color(data->selectionManager->kplHitInfo());
}

void kplGui3dColorController::update_hit_color(const engine::RaycastHit& hit) {
    kplIGui3dItem* map = kplGui3dClassicParts::ItemOf(m_colorMap.get());
    // The collider is tested before sceneObject() is asked for, so a ray that met nothing ends
    // here.
    if (!map || !hit.collider || hit.sceneObject() != map->gameObject()) return;
    const std::shared_ptr<engine::Texture2D> texture = kplGui3dSystem::colorMapTexture();
    if (!texture) return;
    set_color(texture->GetPixelBilinear(hit.textureCoord.x, hit.textureCoord.y));
}

// The caller must have checked m_baseItem, which is dereferenced here without a null test of its
// own.
float kplGui3dColorController::title_depth() const {
    if (!m_textItem || m_textItem->text().empty() || !m_baseItem->transform()) return 0;
    // the bottom of the title's letters (a world box) in the panel's own axes, and a
    // margin of r under them
    const engine::Bounds b = m_textItem->textBounds();
    const Vector3 bottom = m_baseItem->transform()->InverseTransformPoint({b.center().x, b.min().y, b.center().z});
    const float r = m_baseItem->mesh() ? m_baseItem->mesh()->cornerRadius() / 2 : 0;
    // The result is never negative. Letters ending at y = -0.12 with a corner radius of 0.04 give
    // r = 0.02 and a depth of 0.14; a bottom at or above the top edge, or one that is not finite,
    // gives 0.
    return bottom.y < 0 && std::isfinite(bottom.y) ? -bottom.y + r : 0;
}

void kplGui3dColorController::update_presentation() {
    // A change made while the panel is inactive is not laid out later by itself; it waits for the
    // next Update, size or screen change.
    if (!m_baseItem || !m_baseItem->gameObject() || !m_baseItem->gameObject()->active()) return;
    const Vector3 size = m_baseItem->size();
    float t = 0;
    kplIGui3dMesh* panelMesh = m_baseItem->mesh();
    if (m_textItem) {
        // the title r under the top edge
        m_textItem->set_containerSize(size);
        m_textItem->set_offset({0, -(panelMesh ? panelMesh->cornerRadius() / 2 : 0), 0});
        m_textItem->Update();
        // Has to follow the title's Update, since the depth is taken from the letters' current
        // bounds.
        t = title_depth();
    }
    kplIGui3dMesh* mesh = m_baseItem->mesh();
    const float r = (mesh ? mesh->cornerRadius() : 0) / 2;
    // Leaves 10 r free on each side. A width of 1 and a corner radius of 0.02 give r = 0.01, a map
    // 0.8 wide and its left edge at 0.1. The result is positive only while the corner radius is
    // under a tenth of the width.
    const float mapWidth = size.x - 20 * r;
    if (kplIGui3dItem* map = kplGui3dClassicParts::ItemOf(m_colorMap.get())) {
        map->set_size({mapWidth, 0.7f * size.y, 0});
        map->transform()->set_localPosition({10 * r, -t, -0.01f});
        if (engine::MeshCollider* collider = m_colorMapCollider.get()) {
            // Clearing first makes the next assignment a real change even when the map returns the
            // same mesh object with a new shape.
            collider->set_sharedMesh(nullptr);
            kplIGui3dMesh* mapMesh = map->mesh();
            collider->set_sharedMesh(mapMesh ? mapMesh->mesh() : nullptr);
        }
    }
    // Two buttons and the 0.02 gap together span the map exactly. For a map 0.8 wide starting at
    // 0.1, b is 0.39: white runs from 0.1 to 0.49 and black from 0.51 to 0.9, where the map ends.
    const float b = mapWidth / 2 - 0.01f;
    const float y = -t - 0.7f * size.y - 0.01f;
    const struct {
        kplIGui3dButtonController* button;
        float x;
    } row[] = {{m_colorWhite.get(), 10 * r}, {m_colorBlack.get(), 10 * r + b + 0.02f}};
    for (const auto& e : row) {
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(e.button);
        // A missing button is skipped and the other keeps its own place, as the x values are fixed
        // beforehand.
        if (!item) continue;
        item->set_size({b, 0.2f * size.y, 0});
        item->transform()->set_localPosition({e.x, y, -0.01f});
    }
}
