#pragma once
// kplGui3dColorProController: the colour picker of the panels, in hue, saturation and
// brightness. From the top of its item (backgroundColor): the brightness slider
// ("_brightnessHandler", 0..1, continuous, 0.15 of the height, only its track and handle
// drawn), the hue ring ("_colorMesh", 0.65 of the item's shorter side less the slider's
// height, centred under the slider) with its handle ("_colorHandler", a quarter of the
// ring, painted in the current colour) and a grid of 6 x 2 preset swatches
// ("_presetsHandler") filling the rest.
//
// The handle's angle is the hue, running clockwise on the screen from just below the
// ring's right-hand point (0) through the bottom (0.25), the left (0.5) and the top
// (0.75), as the ring draws it; its distance from the centre, up to the travel radius
// R (half the ring's width less the handle's), is the saturation. Dragging it further
// keeps it on that circle. A tap on the handle gives white.
//
// Every colour the picker computes has alpha 1; SetColor keeps the given alpha until
// the brightness moves. The colour event is raised for each change of the current
// colour, by the user (drag, handle tap, slider, swatch tap) and by SetColor and
// SetHSB; the preset event for each change of a preset, by a long press on a swatch
// (which stores the current colour) and by SetPresetColor. Presets hold 8 bits per
// channel; a swatch shows its preset at rest and the skin's selectionColor while pressed.
// Two colours are equal when their squared component differences sum to less than 1e-10.
//
// Built by onAwake (from its shell, kplGui3dColorPro); laid out on Update, on size and
// on screen changes; main thread only.
#include "engine/Color32.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dColorProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshColorCircle;
class kplGui3dMeshText;

class kplGui3dColorProController final : public kplIGui3dColorProController {
public:
    static constexpr int kPresets = 12;

    kplGui3dColorProController();
    ~kplGui3dColorProController() override;
    kplGui3dColorProController(const kplGui3dColorProController&) = delete;
    kplGui3dColorProController& operator=(const kplGui3dColorProController&) = delete;

    // Builds the item, the label, the slider, the ring, its handle and the swatches.
    void onAwake(engine::Component* behaviour);
    // Drops the handlers on its parts; terminates the ring, the label and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    engine::Color color() const override { return m_color; }
    float hue() const override { return m_hue; }
    float saturation() const override { return m_saturation; }
    float brightness() const override { return m_brightness; }
    void SetColor(const engine::Color& color) override;
    void SetHSB(float h, float s, float b) override;
    void SetPresetColor(int id, const engine::Color& color) override;
    kplGui3dColorProEvent& onColorChangeCallback() override { return m_onColorChangeCallback; }
    kplGui3dColorProPresetEvent& onColorPresetChangeCallback() override { return m_onColorPresetChangeCallback; }

    // The parts and the presets, for the library's own code and tests.
    kplIGui3dSliderProController* brightnessHandler() const { return m_brightnessHandler.get(); }
    kplGui3dMeshColorCircle* colorMesh() const { return m_colorMesh.get(); }
    kplIGui3dButtonProController* colorHandler() const { return m_colorHandler.get(); }
    kplIGui3dButtonMatrixProController* presetsHandler() const { return m_presetsHandler.get(); }
    engine::Color32 preset(int id) const;
    // The handle's local position at saturation 0 and its travel radius.
    engine::Vector3 colorHandlerOffset() const { return m_colorHandlerOffset; }
    float handleRadius() const;

    static bool Equal(const engine::Color& a, const engine::Color& b);

private:
    void update_presentation();
    // Puts the handle where hue and saturation say, paints it and moves the slider to
    // the brightness (whose handler may then announce a colour).
    void place_handles();
    void onDrag();
    void onHandleClicked();
    void onBrightness();
    void onPresetSave(kplIGui3dButtonProController* swatch);
    void onPresetApply(kplIGui3dButtonProController* swatch);
    void onSwatchState(kplIGui3dButtonProController* swatch, kplGui3dButtonProControllerEGfxState state);
    // Stores preset `id` and announces it when it changed.
    void store_preset(int id, const engine::Color& color);
    void paint_handle(const engine::Color& color);
    kplIGui3dItem* handle_item() const;
    kplIGui3dButtonProController* swatch(int id) const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dSliderProController> m_brightnessHandler;
    std::unique_ptr<kplGui3dMeshColorCircle> m_colorMesh;
    kplControllerRef<kplIGui3dButtonProController> m_colorHandler;
    engine::Vector3 m_colorHandlerOffset{0, 0, 0};
    float m_colorHandlerZPosition = 0;
    kplControllerRef<kplIGui3dButtonMatrixProController> m_presetsHandler;
    std::array<engine::Color32, kPresets> m_presets{};
    engine::Color m_color = engine::Color::white();
    float m_brightness = 1;
    float m_saturation = 0;
    float m_hue = 0;
    float m_zHeight = 0;
    kplGui3dColorProEvent m_onColorChangeCallback;
    kplGui3dColorProPresetEvent m_onColorPresetChangeCallback;
    std::vector<kpl::ScopedConnection> m_connections;
};
