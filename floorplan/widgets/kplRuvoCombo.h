#pragma once
// kplRuvoCombo: the floor-plan choice list ("combo"). Its parameter holds the index of
// one entry of a fixed list as one unsigned byte; entry i has icon i and, when the
// component gives one, a description (the host text's saved look i). The icon shows
// the selected entry; ClassicWithText adds its description at the middle-left, one host
// width to the right of the icon; TextOnly shows only the description (no icon, no
// taps) and hides it under the hide rule. A tap opens the list, one button per entry,
// in rows of at most six: beside the icon in Classic, Hidden and ClassicWithText (no
// title, buttons of 0.2), in the middle of the screen in Modal (the component's name as
// title). A pick writes its index when it differs from the one held, or always when the
// link is withoutCache, and is recorded while the scene records. A received index is
// kept as it comes (past the last entry too: the icon stays, the last button is
// marked); marking writes nothing. Main thread only.
#include "floorplan/widgets/kplRuvoButtonsBox.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoCombo final : public kplRuvoWidgetFrame {
public:
    kplRuvoCombo();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::uint8_t value() const { return _value; }
    kplRuvoButtonsBox& choiceList() { return _controller; }

    static constexpr float kBesideButtonSize = 0.2f;
    static constexpr int kMaxPerRow = 6;

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void on_first_frame() override;
    void refresh_gui() override;
    int state_index() const override { return _value; }

private:
    void set_value(std::uint8_t v);
    void kpl_OnLostFocus();

    kplRuvoParameterController _ruvoController;
    kplRuvoButtonsBox _controller;
    std::uint8_t _value = 0;
    kpl::ScopedConnection m_saved;
};
