#pragma once
// kplRuvoPulse: the push button of the floor-plan map ("pulse"). While the finger is on
// the icon its byte parameter is 1, and 0 once it comes up (the reverse when reversed):
// in Classic, TextOnly and Hidden view mode a press writes the pressed value and a
// release the released one, each only when it differs from the value shown, which also
// follows the server's frames (so a press while the server reports the pressed value
// writes nothing). In Modal view mode press and release write nothing; a click opens the
// choice box (one button per icon state) with the current value's button selected, and
// a choice writes its index. A received value selects its box button and shows its icon
// state. TextOnly draws only the label, in the colour of the value's icon state and
// sized to the text (its tappable area); the other modes show no label. A read-only
// pulse ignores everything. It records nothing.
#include "floorplan/widgets/kplRuvoButtonsBox.h"
#include "floorplan/widgets/kplRuvoFades.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoPulse final : public kplRuvoWidgetFrame {
public:
    kplRuvoPulse();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    bool kplReversed() const { return _bReversed; }
    void set_kplReversed(bool reversed) { _bReversed = reversed; }
    std::uint8_t value() const { return _value; }
    kplIGui3dButtonsBoxController* choiceBox() const { return _btnBox.box(); }

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void on_first_frame() override;
    int state_index() const override { return _value; }
    void refresh_gui() override;

private:
    void kpl_OnDown();
    void kpl_OnUp();
    void kpl_OnBox_Select(kplIGui3dButtonController* button, int id);
    void kpl_OnLostFocus();
    void set_value(std::uint8_t v) { set_value_changed(_ruvoController, _value, v); }
    bool takes_press() const;

    kplRuvoParameterController _ruvoController;
    kplRuvoButtonsBox _btnBox;
    std::uint8_t _value = 0;
    bool _bReversed = false;
    std::vector<kpl::ScopedConnection> m_handlers;
};
