#pragma once
// kplRuvoShutter: the floor-plan shutter ("shutter"). Its parameter holds a command
// number as one unsigned byte; the component brings one icon per command, and icon i
// stands for the number i + 1 (0 for none). A tap opens the command box, one button
// per icon: beside the icon in Classic and Hidden (no title, buttons of 0.2), in the
// middle of the screen in Modal (the component's name as title); other view modes and
// a read-only look open nothing. Choosing button i writes i + 1 through the
// changed-value setter (a number already held is not sent again, but is recorded while
// the scene records). A received number shows its icon (number v, icon v - 1) and is
// marked in the box; marking writes and records nothing, also for 0 or a number past
// the last button. Main thread only.
#include "floorplan/widgets/kplRuvoButtonsBox.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoShutter final : public kplRuvoWidgetFrame {
public:
    kplRuvoShutter();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::uint8_t value() const { return _value; }
    kplRuvoButtonsBox& commandBox() { return _controller; }

    // The side of the buttons of a box opened beside the icon.
    static constexpr float kBesideButtonSize = 0.2f;

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void on_first_frame() override;
    void refresh_gui() override;

private:
    void set_value(std::uint8_t v) { set_value_changed(_ruvoController, _value, v); }
    void kpl_OnLostFocus();

    kplRuvoParameterController _ruvoController;
    kplRuvoButtonsBox _controller;
    std::uint8_t _value = 0;
    kpl::ScopedConnection m_saved;
};
