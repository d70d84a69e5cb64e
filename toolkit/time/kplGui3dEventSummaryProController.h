#pragma once
// kplGui3dEventSummaryProController: the event summary line over its item
// (backgroundColor, backgroundTexture). From the left: the value button "_itemValue"
// (a toggle, a fifth of the width, its face a centred square of 0.7 of its shorter
// side), the time "_lineBorder" ("07 : 30", three tenths of the width and 0.7 of the
// height, textDisabledColor while the event is disabled), the day letters "_textDays"
// (Monday first, from 52.5 % of the width; the event's days in the skin's textColor, the
// others in textDisabledColor) and the enable toggle "_itemDisable" at the right end
// (selected while the event is enabled, its face a square of 0.2 of its shorter side).
// A disabled event's value button takes no taps, so they reach the line.
//
// Built by onAwake (from its shell, kplGui3dEventSummaryPro) showing 00 : 00, no day and
// the event enabled; laid out on Update, on size and screen changes; main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dEventSummaryProController final : public kplIGui3dEventSummaryProController {
public:
    kplGui3dEventSummaryProController();
    ~kplGui3dEventSummaryProController() override;
    kplGui3dEventSummaryProController(const kplGui3dEventSummaryProController&) = delete;
    kplGui3dEventSummaryProController& operator=(const kplGui3dEventSummaryProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates "_textDays", "_textItem" and the item (the buttons and the box go with
    // the line's object).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override;

    kplIGui3dButtonProController* valueController() const override { return m_itemValue.get(); }
    int maskDays() const override { return m_maskDays; }
    void set_maskDays(int maskDays) override;
    std::uint8_t hours() const override { return m_hours; }
    void set_hours(std::uint8_t hours) override;
    std::uint8_t minutes() const override { return m_minutes; }
    void set_minutes(std::uint8_t minutes) override;
    bool disable() const override { return m_disable; }
    void set_disable(bool disable) override;
    kplGui3dEventSummaryProControllerEvent& onEditTimeCallback() override { return m_onEditTimeCallback; }
    kplGui3dEventSummaryProControllerEvent& onEditValueCallback() override { return m_onEditValueCallback; }
    kplGui3dEventSummaryProControllerEvent& onStateCallback() override { return m_onStateCallback; }

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* enableToggle() const { return m_itemDisable.get(); }
    kplIGui3dLineBorderProController* timeBox() const { return m_lineBorder.get(); }
    kplIGui3dMeshText* daysText() const;
    // The seven letters, Monday first, in the current culture.
    const std::string& daysNames() const { return m_daysNames; }

private:
    void update_presentation();
    void update_gfx_time();
    void update_gfx_days();
    void update_gfx_state();
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMeshText> m_textDays;
    kplControllerRef<kplIGui3dButtonProController> m_itemValue;
    kplControllerRef<kplIGui3dButtonProController> m_itemDisable;
    kplControllerRef<kplIGui3dLineBorderProController> m_lineBorder;
    std::string m_editRichTextColor = "#FFFFFFFF";
    std::string m_daysNames;
    int m_maskDays = 0;
    std::uint8_t m_hours = 0;
    std::uint8_t m_minutes = 0;
    bool m_disable = false;
    kplGui3dEventSummaryProControllerEvent m_onEditTimeCallback;
    kplGui3dEventSummaryProControllerEvent m_onEditValueCallback;
    kplGui3dEventSummaryProControllerEvent m_onStateCallback;
    std::vector<kpl::ScopedConnection> m_connections;
};
