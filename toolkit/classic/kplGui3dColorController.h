#pragma once
// kplGui3dColorController: the classic colour picker. A rounded panel in the classic
// background colour with a title (upper centre, empty until the owner writes it), the
// colour map "_colorMap" (a classic button showing the skin's colour map) and, under
// it, the buttons "_colorWhite" and "_colorBlack" captioned "White" and "Black".
//
// Presses reach the map through a mesh collider shaped like its mesh only, so a hit
// carries the texture coordinate under the pointer; the colour there is the colour map
// sampled bilinearly. A press on the map picks and fires onChangeDownCallback (also when
// the pick missed, with the colour unchanged), every move of it picks again, the release
// fires onChangeUpCallback, and a click picks once more at the last hit. A hit on
// anything else picks nothing, so moving off the map keeps the last colour. The white
// and black buttons set opaque white and opaque black.
//
// Setting the colour (SetColor, a pick, the buttons) stores it, tints the panel with it
// at half opacity whatever its alpha, and fires onChangeCallback, also when the colour
// is the one held.
//
// Layout (Update, size and screen changes), only while the panel's object is active
// itself; with the panel W x H, r half the panel's corner radius and t the depth of
// the title's letters below the top edge plus r (so the map never covers them; the
// title hangs r below the edge): the map
// (W - 20 r) x 0.7 H at (10 r, -t), its collider rebuilt from its mesh; the buttons
// ((W - 20 r) / 2 - 0.01) x 0.2 H, 0.01 under the map, 0.02 apart. A new layer reaches
// the parts through their items, so the buttons' captions follow.
//
// The preset table of twelve colours is shared by every picker and lives as long as
// the program. Built by onAwake (from its shell, kplGui3dColor); main thread only.
//
// process-wide: the colour presets, because every colour picker shares them.
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/physics/MeshCollider.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dColorController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplSelectionManager.h"

#include <memory>

namespace engine {
class Component;
struct RaycastHit;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dColorController final : public kplIGui3dColorController {
public:
    static constexpr int kPresetCount = 12;

    kplGui3dColorController();
    ~kplGui3dColorController() override;
    kplGui3dColorController(const kplGui3dColorController&) = delete;
    kplGui3dColorController& operator=(const kplGui3dColorController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the title and the item; the parts go with the picker's object.
    void onDestroy();

    // Stores `color` at `id` and logs it; an id outside 0..11 does nothing.
    static void SetPresetColor(int id, const engine::Color& color);
    // The colour stored at `id`, opaque black for an id outside 0..11 (`color` plays no
    // part).
    static engine::Color GetPresetColor(int id, const engine::Color& color);

    kplColorOnChangeCallback& onChangeUpCallback() override { return m_onColorChangeUpCallBack; }
    kplColorOnChangeCallback& onChangeDownCallback() override { return m_onColorChangeDownCallBack; }
    kplColorOnChangeCallback& onChangeCallback() override { return m_onColorChangeCallBack; }
    kplIGui3dButtonController* white() const override { return m_colorWhite.get(); }
    kplIGui3dButtonController* black() const override { return m_colorBlack.get(); }
    engine::Color GetColor() const override { return m_color; }
    void SetColor(const engine::Color& color) override { set_color(color); }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    // The colour map's button and its collider (tests, screenshots).
    kplIGui3dButtonController* colorMap() const { return m_colorMap.get(); }
    engine::MeshCollider* colorMapCollider() const { return m_colorMapCollider.get(); }

private:
    void set_color(const engine::Color& c);
    void pick(const kplSelectionManager::SelectionDataPtr& data);
    void update_hit_color(const engine::RaycastHit& hit);
    // How far below the panel's top edge the title's letters end, plus a margin (0
    // without a title).
    float title_depth() const;
    void update_presentation();

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonController> m_colorMap;
    kplControllerRef<kplIGui3dButtonController> m_colorWhite;
    kplControllerRef<kplIGui3dButtonController> m_colorBlack;
    engine::Handle<engine::MeshCollider> m_colorMapCollider;
    engine::Color m_color{0, 0, 0, 1};
    kplColorOnChangeCallback m_onColorChangeUpCallBack;
    kplColorOnChangeCallback m_onColorChangeDownCallBack;
    kplColorOnChangeCallback m_onColorChangeCallBack;
};
