#pragma once
// kplGui3dTavRGBProController: the colour picker panel (see kplIGui3dTavRGBProController)
// on its item: the hue ring "_colorMesh" (the toolkit's 512-step colour circle, built once
// at unit size, hue 1 - i / steps at step i anticlockwise from the right, its track a
// fifth of the radius wide), its handle "_colorHandler" (a quarter of the ring, painted in
// the chosen hue and saturation at full brightness, outlined in white by
// "_colorHandlerRing"), the brightness slider "_brightnessHandler" (0..1), the 6 x 2 preset
// buttons "_presetsHandler" (vnFactory::CreateButtonMatrix; ids 0..5 the top row, each
// button named by its id, "_preset0" .. "_preset11") under the separator line "_lines",
// and a text mesh "_textItem" it writes nothing into.
//
// Row style (the default), with S the ring's side and D the panel's shorter side: S is
// 0.95 D with a top margin of 0.05 D, or 0.95 x 0.55 D without a margin where that would
// be higher than 0.625 of the panel (a panel less than 1.52 times as high as wide); the
// ring is centred across the top, the slider (shown with withBrightness) W x S / 4 at
// -S, and the presets fill the rest: below the slider, or from 0.1 below the ring's side
// without it, under the separator. Icon style: ring and slider only, the slider centred
// in the space below the ring. Summary style: nothing moves.
//
// The handle's centre lies at the ring's centre plus (cos 2 pi h, -sin 2 pi h) x r x s,
// r = 3 S / 8 (half the ring less half the handle), s the saturation (1 in HSL mode): hue
// 0 to the right, 0.25 below, 0.5 to the left. Dragged beyond r it stays on that circle
// (in HSL mode always on it). The presets keep 8-bit colours in HSB mode and shared
// HSLColor records in HSL mode, and show their colour at rest and the skin's
// selectionColor while pressed; a long press stores the current opaque colour. A swatch
// close to the page (kplGui3dKeyFace::EdgeOf, on the app page tavBackgroundColorB) shows
// an edge "_presetEdge<id>" behind it, so that it is seen.
//
// The handle reads as a knob whatever its colour: its face, a dark gap
// "_colorHandlerGap" and the white outline (a white handle at the centre included).
//
// Built by onAwake (from its component, kplGui3dTavRGBPro); laid out on Update and on
// size and screen changes, never per frame. Main thread only.
#include "engine/Color32.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshChart;
class kplGui3dMeshColorCircle;
class kplGui3dMeshText;
class kplIGui3dButtonProController;
class kplIGui3dItem;
class kplIGui3dSliderProController;
class kplIGui3dTavButtonMatrixProController;
enum class kplGui3dTavButtonPresetProControllerEGfxState;

class kplGui3dTavRGBProController final : public kplIGui3dTavRGBProController {
public:
    static constexpr int kPresets = 12;
    // The name of the preset button of `id`: "_preset<id>".
    static std::string PresetName(int id) { return "_preset" + std::to_string(id); }

    kplGui3dTavRGBProController();
    ~kplGui3dTavRGBProController() override;
    kplGui3dTavRGBProController(const kplGui3dTavRGBProController&) = delete;
    kplGui3dTavRGBProController& operator=(const kplGui3dTavRGBProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Drops its handlers on its parts; ends the ring, the text mesh, the separator and the
    // item (the handle, the slider and the presets go with the component's object).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    engine::Color color() const override { return m_color; }
    std::shared_ptr<HSLColor> hslColor() const override { return m_hslColor; }
    float hue() const override { return m_hue; }
    float saturation() const override { return m_saturation; }
    float brightness() const override { return m_brightness; }
    void SetColor(const engine::Color& color) override;
    void SetColor(std::shared_ptr<HSLColor> color) override;
    void SetHSB(float h, float s, float b) override;
    void SetPresetColor(int id, const engine::Color& color) override;
    void SetPresetColor(int id, std::shared_ptr<HSLColor> color) override;
    kplGui3dTavColorProEvent& onColorChangeCallback() override { return m_onColorChangeCallback; }
    kplGui3dTavColorProPresetEvent& onColorPresetChangeCallback() override { return m_onColorPresetChangeCallback; }
    kplGui3dTavColorProPresetEvent& onColorPresetClickCallback() override { return m_onColorPresetClickCallback; }
    kplGui3dTavColorUpEvent& onMouseUpCallback() override { return m_onMouseUpCallback; }
    kplIGui3dTavButtonPresetProController* GetPresetButton(int id) const override;
    void SetBrightness(float value) override;
    bool withBrightness() const override { return m_withBrightness; }
    void set_withBrightness(bool value) override { m_withBrightness = value; }
    bool useHsl() const override { return m_useHsl; }
    void set_useHsl(bool value) override { m_useHsl = value; }

    // ---- the parts and the presets, for tests
    kplGui3dMeshColorCircle* colorMesh() const { return m_colorMesh.get(); }
    kplIGui3dButtonProController* colorHandler() const { return m_colorHandler.get(); }
    kplIGui3dSliderProController* brightnessHandler() const { return m_brightnessHandler.get(); }
    kplIGui3dTavButtonMatrixProController* presetsHandler() const { return m_presetsHandler.get(); }
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    // The separator's end points.
    const std::array<engine::Vector3, 2>& linesPoints() const { return m_linesPoints; }
    // The handle's local position when it is centred on the ring (its top-left corner).
    engine::Vector3 colorHandlerOffset() const { return m_colorHandlerOffset; }
    // The radius of the handle's path.
    float handleRadius() const;
    engine::Color32 preset(int id) const;
    std::shared_ptr<HSLColor> presetHsl(int id) const;
    // The edge behind swatch `id` (active only while the swatch needs one), and the handle's
    // dark gap inside its outline.
    kplIGui3dItem* presetEdge(int id) const;
    kplIGui3dItem* handleGap() const;

    // Equal when the squared component differences sum to less than 1e-5 squared (in
    // single precision).
    static bool Equal(const engine::Color& a, const engine::Color& b);

    // The handlers of the parts (the toolkit calls them; tests may too).
    void onHandlerColorDrag();
    void onHandlerColorMouseUp();
    void onHandlerColorClicked();
    void onBrightnessMouseUp();
    void onPresetClicked(kplIGui3dTavButtonPresetProController* button);
    void onPresetSave(kplIGui3dTavButtonPresetProController* button);
    void onGfxPreset(kplIGui3dTavButtonPresetProController* button,
                     kplGui3dTavButtonPresetProControllerEGfxState state);

private:
    void update_presentation();
    // Puts the handle where hue and saturation say and paints it.
    void update_handlers();
    // Lays out the ring and the handle (steps shared by the row and the icon style); gives
    // the ring's side and the top margin.
    void layout_ring(float W, float H, float& S, float& m);
    // The brightness slider W wide in the band of height `h` at y.
    void place_slider(float W, float y, float h);
    // The preset grid W wide and `height` high at y, the separator along its top edge.
    void place_presets(float W, float y, float height);
    void set_use_shade();
    bool slider_shown() const;
    // The slider at `value` (0..1) when it is shown.
    void slider_takes(float value);
    float slider_value() const;
    int preset_id(const kplIGui3dTavButtonPresetProController* button) const;
    void paint_preset(int id, const engine::Color& color);
    // Shows an edge behind each swatch that is close to the page, hides the others.
    void edge_presets();
    // Cell `id`'s centre in the picker and its face's size; false when it is not shown.
    bool swatch_place(int id, engine::Vector3& centre, engine::Vector3& face) const;
    // The width of the edge around a face of `face` in cell `id`.
    float edge_width(int id, const engine::Vector3& face) const;
    void move_parts_to_layer(int layer);
    void set_parts_transparency(float t);
    kplIGui3dItem* handle_item() const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMeshColorCircle> m_colorMesh;
    kplControllerRef<kplIGui3dSliderProController> m_brightnessHandler;
    kplControllerRef<kplIGui3dButtonProController> m_colorHandler;
    kplControllerRef<kplIGui3dButtonProController> m_colorHandlerRing;
    kplControllerRef<kplIGui3dButtonProController> m_colorHandlerGap;
    engine::Vector3 m_colorHandlerOffset{0, 0, 0};
    float m_colorHandlerZPosition = 0;
    kplControllerRef<kplIGui3dTavButtonMatrixProController> m_presetsHandler;
    std::array<engine::Color32, kPresets> m_presets{};
    std::array<std::shared_ptr<HSLColor>, kPresets> m_presetsHsl{};
    // the edges behind the swatches close to the page
    std::array<kplControllerRef<kplIGui3dButtonProController>, kPresets> m_presetEdges;
    engine::Color m_color{0, 0, 0, 1};
    std::shared_ptr<HSLColor> m_hslColor = std::make_shared<HSLColor>(1, 1, 1);
    float m_brightness = 1;
    float m_saturation = 0;
    float m_hue = 0;
    float m_zHeight = 0;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    kplGui3dTavColorProEvent m_onColorChangeCallback;
    kplGui3dTavColorProPresetEvent m_onColorPresetChangeCallback;
    kplGui3dTavColorUpEvent m_onMouseUpCallback;
    kplGui3dTavColorProPresetEvent m_onColorPresetClickCallback;
    bool m_withBrightness = false;
    bool m_useHsl = false;
    std::vector<kpl::ScopedConnection> m_connections;
};
