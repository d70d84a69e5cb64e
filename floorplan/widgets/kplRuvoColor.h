#pragma once
// kplRuvoColor: the floor-plan widget of a coloured light ("rgb-light"): an unsigned
// 32-bit parameter holding the colour packed red in bits 0-7, green 8-15, blue 16-23
// and alpha 24-31. A tap opens the classic colour picker on the icon (Classic, Hidden)
// or in the middle of the screen (Modal), drawn at world scale 1 either way; the other
// view modes open nothing. A pick (map, black, white) writes the colour when it differs
// from the one last set or received and records every pick while the scene records;
// the picker stays open until the modal region is tapped.
//
// Writes are throttled on the engine's real time (seconds since start, which no time
// scale stops): a colour the picker reports is written only 1.5 s or more after the
// last interaction (a press, a release, black, white, a write, a received value), so a
// drag writes at most once every 1.5 s, a press just after a received value writes
// nothing, and a release always offers the final colour. A received colour shows on
// the picker at alpha 1 and is never written back. The icon shows saved state 1 for a
// colour whose red, green or blue is not 0 and state 0 for black (alpha ignored).
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/classic/kplIGui3dColorController.h"

#include <memory>

namespace engine {
class Texture2D;
}

class kplRuvoColor final : public kplRuvoWidgetFrame {
public:
    // A saved look (no step makes or reads one: the icon's looks are the host mesh's
    // saved states).
    struct State {
        bool isColored = false;
        std::shared_ptr<engine::Texture2D> texture;
        engine::Vector2 textureOffset{0, 0};
        engine::Vector2 textureSize{0, 0};
        engine::Color color{1, 1, 1, 1};
        engine::Color textColor{1, 1, 1, 1};
    };

    static constexpr float kWriteInterval = 1.5f;
    static constexpr std::uint32_t kBlack = 0xFF000000u;
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

    kplRuvoColor();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    ::kplIGui3dColorController* kplIGui3dColorController() const { return _controller.get(); }
    std::uint32_t value() const { return _value; }

    // The packed form of a colour (each channel clamped, times 255, rounded to even).
    static std::uint32_t Pack(const engine::Color& c);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    int state_index() const override { return (_value & 0xFFFFFFu) != 0 ? 1 : 0; }

private:
    void kpl_OnColorChange(const engine::Color& c);
    void kpl_OnColorChangeDown(const engine::Color& c);
    void kpl_OnColorChangeUp(const engine::Color& c);
    void kpl_OnChangeToBlack();
    void kpl_OnChangeToWhite();
    void kpl_OnLostFocus();
    void set_value(std::uint32_t v) { set_value_changed(_ruvoController, _value, v); }
    static float now();

    kplRuvoParameterController _ruvoController;
    kplControllerRef<::kplIGui3dColorController> _controller;
    std::uint32_t _value = 0;
    float _interactTime = 0;
    std::vector<kpl::ScopedConnection> m_connections;
};
