#pragma once
// kplGui3dTavTimeLineProController: the time line on a panel button. The strip (the whole
// day) is drawn in the skin's background colour C, so that it stands out from the pop-ups
// and rows of colours A and B it stands on and from the bar of colour A. Over the strip the
// bar "_timeLineContainer" runs from the middle of the start handle "_minResizer" (its
// left corners rounded) to the middle of the end handle "_maxResizer" (its right corners
// rounded) and reads "from: " start " to: " end, each time h:mm over the 24 hours of the
// strip. Handles and bar drag along x only. A dragged handle snaps to the nearest step
// (30 minutes unless set) of 0 .. 1440 and is held inside the strip; the dragged bar
// carries both handles along without snapping. The handles may pass each other: the bar
// then has no width. Every layout puts the handles back at the two ends.
//
// A tap on a handle opens the numeric pad "_numPad" over the app area, in front of the
// strip, showing 0 (nothing while one is open); its close and its save close it, leaving
// the range as it is. The pad is an object of its own: the time line destroys an open
// one when it goes, its handlers cleared first.
//
// Built by onAwake from its shell (kplGui3dTavTimeLinePro); laid out on Update, on size
// and screen changes and when the pad opens. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/timers/kplIGui3dTavTimeLineProController.h"

#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dButtonProController;
class kplIGui3dTavNumericPadProController;

class kplGui3dTavTimeLineProController final : public kplIGui3dTavTimeLineProController {
public:
    kplGui3dTavTimeLineProController();
    ~kplGui3dTavTimeLineProController() override;
    kplGui3dTavTimeLineProController(const kplGui3dTavTimeLineProController&) = delete;
    kplGui3dTavTimeLineProController& operator=(const kplGui3dTavTimeLineProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys an open numeric pad (its handlers cleared first), then ends the strip.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    float zHeigthNumericPad() const override { return m_zHeigthNumericPad; }
    void set_zHeigthNumericPad(float z) override { m_zHeigthNumericPad = z; }
    float step() const override { return m_step; }
    void set_step(float step) override { m_step = step; }

    // The time of a position: `fraction` (held to 0 .. 1) of 24 hours as "h:mm", the hours
    // cut toward zero and the minutes 59 times the rest of the hour, cut toward zero (half
    // past twelve reads 12:29).
    static std::string TimeText(double fraction);
    // The value of the handle snapped last.
    float value() const { return m_value; }

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* bar() const { return m_timeLineContainer.get(); }
    kplIGui3dButtonProController* minResizer() const { return m_minResizer.get(); }
    kplIGui3dButtonProController* maxResizer() const { return m_maxResizer.get(); }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_numericPad.get(); }
    // The bar's text.
    std::string rangeText() const;
    void update_presentation();
    // What a drag move of the bar or of a handle does, once the toolkit has moved it.
    void onTimeLineContainerDrag();
    void onMinResizerDrag() { on_handle_drag(m_minResizer.get()); }
    void onMaxResizerDrag() { on_handle_drag(m_maxResizer.get()); }

private:
    void update_time_line();
    void update_text();
    void update_pos_with_step(kplIGui3dItem& handle);
    void on_handle_drag(kplIGui3dButtonProController* handle);
    void open_numeric_pad();
    void close_numeric_pad();
    std::vector<kplIGui3dBaseController*> parts() const;

    engine::Handle<engine::Component> m_behaviour;
    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dButtonProController> m_timeLineContainer;
    kplControllerRef<kplIGui3dButtonProController> m_minResizer;
    kplControllerRef<kplIGui3dButtonProController> m_maxResizer;
    kplControllerRef<kplIGui3dTavNumericPadProController> m_numericPad;
    float m_step = 30;
    float m_value = 0;
    float m_min = 0;
    float m_max = 1440;
    float m_zHeight = 0;
    float m_labelFont = 0; // the bar's own text size, before any fitting between the handles
    float m_zHeigthNumericPad = -0.2f;
    std::vector<kpl::ScopedConnection> m_connections;
};
