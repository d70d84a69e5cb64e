#pragma once
// kplRuvoSeeker: the floor-plan scene seeker ("seeker"), which steps the server to the
// previous or the next scene through two parameters. A tap opens the command box (as
// the shutter's, always without a highlight): button 0 writes 1 to the previous-scene
// parameter, button 1 writes 1 to the next-scene parameter, every time; further
// buttons only change the icon, which shows the button last chosen. The chosen button's
// highlight fades out in about a third of a second (co_fade_out, alpha 1 down to 0 at 3
// a second); a new choice stops a running fade and fades its own button from full
// alpha. The waiting look (host mesh only) stays while either link waits. No recorder.
// Main thread only.
#include "engine/Color.h"
#include "engine/Routine.h"
#include "floorplan/widgets/kplRuvoButtonsBox.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoSeeker final : public kplRuvoWidgetFrame {
public:
    kplRuvoSeeker();

    ::kplIRuvoParameterController* kplIRuvoParameterControllerPrev() { return &_ruvoPrevScene; }
    ::kplIRuvoParameterController* kplIRuvoParameterControllerNext() { return &_ruvoNextScene; }
    std::uint8_t value() const { return _value; }
    kplRuvoButtonsBox& commandBox() { return _btnBox; }

    // The fade's speed, in alpha a second.
    static constexpr float kFadeSpeed = 3.0f;

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame&) override { refresh_status(); }
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void on_first_frame() override { _btnBox.FitAndClose(); }
    void waiting_state() override;
    void refresh_gui() override;
    int state_index() const override { return _value; }

private:
    void set_value(std::uint8_t v);
    void kpl_onSelected(kplIGui3dButtonController* button, int index);
    void kpl_OnLostFocus();
    engine::Routine co_fade_out(kplIGui3dButtonController* button);

    kplRuvoParameterController _ruvoPrevScene;
    kplRuvoParameterController _ruvoNextScene;
    kplRuvoButtonsBox _btnBox;
    std::uint8_t _value = 0;
    kpl::ScopedConnection m_saved;
};
