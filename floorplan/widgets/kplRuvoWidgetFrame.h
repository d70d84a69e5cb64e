#pragma once
// kplRuvoWidgetFrame: the steps every floor-plan widget shares. A widget is an engine
// component added to the scene object of one placed component, which already carries
// the classic host button (the component factory's work); it owns its parameter links
// and its component look (kplRuvoConponentGui) from construction.
//
//   creation (OnCreate)   each link's frames reach kpl_ruvo_OnData after the link's own
//                         handler (so the waiting flag is already up to date); the host
//                         button is taken; taps reach kpl_OnClicked, or the host takes
//                         none (display widgets), or its input is left to the widget;
//                         the circle (a classic button "_background" just behind the
//                         icon, skin itemBackgroundColor and itemBackgroundTexture, no
//                         taps, inactive) follows the host's size; the look's view
//                         callback reaches kpl_OnView
//   enable (OnActivate)   refresh_status, refresh_gui or nothing, by widget
//   first frame (OnStart) refresh_gui (the look, links and icon looks are filled by then)
//   kpl_OnView            the look's two rules for the value, then refresh_status or
//                         refresh_gui, by widget
//   refresh_status        refresh_gui, then the waiting look while a link waits for the
//                         server's answer: a value received while waiting, or a rule
//                         that changed, shows dimmed rather than not at all
//   waiting_state         host mesh colour (and, by widget, text colour) at alpha 0.25;
//                         the next refresh_gui takes it back
//   refresh_gui           standard form: the icon refresh with state_index(), then the
//                         visibility refresh (see icon_refresh, visibility_refresh);
//                         every form first takes back the waiting and disabled looks
//                         (restore_look), so a component that turns interactive again
//                         gets its own colours back
//
// Two value setters, for the two families of widgets: set_value_written writes every
// set (a pulse written twice goes twice); set_value_changed writes only a changed value
// and records every call while the scene's recorder records.
//
// The engine's steps catch and log every error; data and view handlers leave theirs to
// the scene's dispatch, which logs them. Main thread only.
#include "engine/Color.h"
#include "engine/Component.h"
#include "floorplan/widgets/kplRuvoConponentGui.h"
#include "floorplan/widgets/kplRuvoParameterController.h"
#include "platform/NumberFormat.h"
#include "scene/kplIRecorder.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplSelectionManager.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class kplIGui3dButtonController;
class kplIGui3dMesh;
class kplIGui3dMeshText;
namespace kpl::Ruvo {
class IFrame;
}

class kplRuvoWidgetFrame : public engine::Component {
public:
    ::kplIRuvoConponentGui* kplIRuvoConponentGui() { return &_componentGui; }
    kplRuvoConponentGui& componentGui() { return _componentGui; }
    // The host button (none before creation, or when the object carries none).
    kplIGui3dButtonController* button() const { return _btn; }
    // The circle behind the icon (none for widgets without one).
    kplIGui3dButtonController* circle() const { return _background.get(); }
    // The scene's recorder (none: nothing is recorded).
    void set_kplIRecorder(kpl::kplIRecorder* recorder) { _recorder = recorder; }

    // The alpha of the waiting look.
    static constexpr float kWaitingAlpha = 0.25f;
    // The offset that puts a lower-anchored caption a full line (descenders included)
    // and kCaptionGap of a line below its host, whatever letters it shows, so that none
    // touches the icon: a line's drawn height taken back into the text's own units (a map
    // drawn smaller scales it).
    static engine::Vector3 full_line_below(kplIGui3dMeshText& text);
    static constexpr float kCaptionGap = 0.15f;

protected:
    enum class EHostInput { Clicks, NotInteractive, AsItIs };
    enum class ERefresh { Status, Gui, None };
    struct Steps {
        EHostInput input = EHostInput::NotInteractive;
        bool circle = true;
        ERefresh afterView = ERefresh::Status;
        ERefresh onEnable = ERefresh::Status;
        bool dimText = true; // the waiting look dims the host text too
    };

    explicit kplRuvoWidgetFrame(Steps steps) : m_steps(steps) {}
    // Links the frame wires and waits on (called by the widget's constructor).
    void bind_link(kplRuvoParameterController& link) { m_links.push_back(&link); }

    // ---- the steps a widget fills or changes
    virtual void on_created() {}
    virtual void kpl_ruvo_OnData(const kpl::Ruvo::IFrame&) {}
    virtual void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {}
    virtual void on_first_frame() { refresh_gui(); }
    virtual int state_index() const { return 0; }
    virtual void refresh_status();
    virtual void waiting_state();
    virtual void refresh_gui();
    void kpl_OnView(std::uint32_t prmID, const kpl::Value& value);

    // ---- building blocks of refresh_gui
    // Takes back the disabled look (the colours the host had before it) and the waiting
    // look (alpha 1 on the host mesh and text colours).
    void restore_look();
    // The disabled look: the skin's textDisabledColor on the host mesh and, with
    // `text`, on the host text (updated).
    void apply_disabled(bool text);
    // Saved graphic state k on the host mesh, when it has one (false: nothing changes):
    // the circle active exactly with enableCircle; with the circle, a coloured state is
    // drawn white on a circle of its colour (the alpha of itemBackgroundColor), any
    // other on a circle of itemBackgroundColor.
    bool icon_refresh(int k);
    // Hidden: host mesh and circle not drawn. Other modes: both drawn exactly while the
    // look is not hidden; with `applyInteractive` the host takes taps exactly while the
    // look is interactive; a look that is not interactive gives the host mesh (and with
    // `disableText` the host text) the skin's textDisabledColor.
    void visibility_refresh(bool applyInteractive = true, bool disableText = false);
    // The display widgets' form: the whole host item active exactly when the view mode
    // is not Hidden and the look is not hidden.
    void display_visibility();
    bool waiting() const;
    // A frame's value as an unsigned byte: a number cast to it (a real one truncated,
    // 0 outside the byte's range), a text read as an integer first, anything else 0.
    static std::uint8_t ValueAsByte(const kpl::Ruvo::IFrame& frame);
    // A frame's value as text: the look's text form of its value, empty for none.
    static std::string ValueAsText(const kpl::Ruvo::IFrame& frame);
    kplIGui3dMesh* host_mesh() const;
    kplIGui3dMeshText* host_text() const;
    kplERuvoConponentGuiViewMode view_mode() const { return _componentGui.viewMode(); }
    static engine::Color disabled_color();

    // ---- the value setters
    template <class T>
    void set_value_written(kplRuvoParameterController& link, T& kept, T v) {
        kept = v;
        link.SendValue(v);
        refresh_status();
    }
    template <class T>
    void set_value_changed(kplRuvoParameterController& link, T& kept, T v) {
        if (!(v == kept)) {
            kept = v;
            link.SendValue(v);
            refresh_status();
        }
        if (_recorder && _recorder->isRecording()) _recorder->Add(link.uid(), RecordText(v));
    }
    // A value as a recorded text: decimal digits, the general form of a float, a text.
    template <class T>
    static std::string RecordText(const T& v) {
        if constexpr (std::is_same_v<T, std::string>)
            return v;
        else
            return platform::FormatNumber(v, "G", platform::Culture::Invariant());
    }

    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;

    kplRuvoConponentGui _componentGui;
    kplIGui3dButtonController* _btn = nullptr;
    kplControllerRef<kplIGui3dButtonController> _background;
    kpl::kplIRecorder* _recorder = nullptr;

private:
    void make_circle();
    void run(ERefresh r);

    Steps m_steps;
    std::vector<kplRuvoParameterController*> m_links;
    std::vector<kpl::ScopedConnection> m_connections;
    bool m_dimmed = false;
    std::optional<engine::Color> m_meshBeforeDisabled, m_textBeforeDisabled;
};
