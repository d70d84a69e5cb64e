#pragma once
// vnColorPopUp: the colour pop-up of the colour-light and HUE controllers. A full-screen
// pop-up on the pop-up layer holding the app's colour picker, bound to one colour-light
// node (the light itself, or a HUE lamp's colour part) and to the scene's twelve shared
// colour presets:
// - releasing the picker's colour or brightness handle, or tapping a preset, writes the
//   picked colour into the light with alpha 0 (RGBA: each channel x 255 truncated; HSL:
//   the picker's HSL record), which the light's controller then sends;
// - a long press on a preset stores the picker's colour in that preset node, whose value
//   this pop-up sends;
// - while it is open, server values of the presets recolour their buttons, drawn opaque
//   whatever the value's alpha byte (the light's own values are its controller's to
//   show).
//
// Each opening holds its preset handlers as tokens and releases exactly those when it
// closes, so another controller's picker and any other subscriber of the presets keep
// theirs. The pop-up closes by its own back control (the pop-up panel's close raises
// the close handler: the pop-up layer is hidden unless the light lives in a container
// shown as a pop-up), by Reload (the panel's scene object is destroyed, which runs the
// close handler at the end of the frame) and by Close (no close handler, no back
// event). Main thread only.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HSLColor;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRGBProController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class vnColorPopUp {
public:
    // How the pop-up opens, by the controller that opens it.
    struct Setup {
        std::string title;
        std::optional<kpl::Ruvo::SceneGraph::Icon> icon;
        const kpl::Stage::ResourcesManager* resources = nullptr;
        // The light lives in a container shown as a pop-up: depth -2, the layer stays.
        bool isListViewCmp = false;
        // Colours of the light and of the presets in the HSL form (else packed RGBA).
        bool useHsl = false;
        // The brightness handle at this position (0..100); none: no handle.
        std::optional<float> brightness;
        // The picker's starting colour: HSL record, else RGBA colour, else none.
        std::shared_ptr<HSLColor> hsl;
        std::optional<engine::Color> color;
        // A stored preset keeps the stored colour after a round trip through HSB (the
        // colour light's rule); without it the stored colour is packed as it is.
        bool presetThroughHsb = false;
    };

    vnColorPopUp(kpl::Ruvo::ITavClientController* tav, std::function<void()> onClosed);
    ~vnColorPopUp();
    vnColorPopUp(const vnColorPopUp&) = delete;
    vnColorPopUp& operator=(const vnColorPopUp&) = delete;

    // Opens the pop-up for `light` (none: picks and preset taps write nothing) with the
    // presets of `scene`. False when it is already open or could not be made (logged).
    bool Open(const Setup& setup, kpl::Ruvo::SceneGraph::RGBLight* light, kpl::Ruvo::SceneGraph::Scene* scene);
    // Destroys the panel's scene object; its close handler runs when it goes.
    void Reload();
    // Closes at once without the close handler and without the back event.
    void Close();
    // Forgets the session client: nothing more is sent (the owner's Destroy).
    void set_tav(kpl::Ruvo::ITavClientController* tav) { m_tav = tav; }

    bool isOpen() const { return m_open; }
    kplIGui3dTavPopUpProController* popUp() const;
    kplIGui3dTavRGBProController* picker() const;

    // The value of a preset (or of a light) as a picker colour: byte / 255 per channel.
    static engine::Color ColorOf(std::uint32_t packed);
    // A picked colour as a light value: each channel x 255 truncated, alpha 0.
    static std::uint32_t LightValueOf(const engine::Color& color);

private:
    void on_picked(const engine::Color& color);
    void on_store(int id, const engine::Color& color);
    void on_preset_value(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void show_preset(int id, const kpl::Ruvo::SceneGraph::ColorPreset& preset);
    void on_closed();
    // Releases what one opening holds: the picker's and the presets' handlers.
    void release();

    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    std::function<void()> m_onClosed;
    Setup m_setup;
    kpl::Ruvo::SceneGraph::RGBLight* m_light = nullptr;
    std::vector<kpl::Ruvo::SceneGraph::ColorPreset*> m_presets;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavRGBProController> m_picker;
    bool m_open = false;
    std::vector<kpl::ScopedConnection> m_connections;
};
