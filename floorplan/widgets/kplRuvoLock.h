#pragma once
// kplRuvoLock: the lock of the floor-plan map ("lock"): an icon whose byte parameter is
// written only after the user typed the component's code. A click in Classic, Modal or
// Hidden view mode hides the icon and opens the code field ("Password ?", drawn as
// password characters) over a transparent modal region, and starts editing it with a
// synthetic tap of the main selection manager (the on-screen keyboard opens; on the
// desktop the field takes typed characters). The keyboard's Done checks the code:
//   - right: the region goes, the icon comes back; Classic and Hidden toggle the value
//     (1 from 0, 0 from anything else), Modal opens the choice box (one button per icon
//     state) with the current value selected, where a choice sets its index;
//   - wrong: nothing is sent and the field is emptied; the keyboard opens again, but
//     only after a delay of 1 s that doubles with each wrong code in a row up to 30 s
//     (the field takes no taps meanwhile); a right code resets it.
// The transparent region stays just behind the field when editing brings the field
// forward, so that a tap on the field edits again (after a cancel or a wrong code).
// Cancel empties the field and keeps it; a tap outside closes field and box and gives
// the icon back. A value set sends only when it changed, and is recorded (also when
// unchanged) while the scene's recorder records. A read-only lock, or one in another
// view mode, ignores clicks.
//
// The code comes from the project: it is compared with the typed text as a whole
// (letter case and blanks count) in constant time, and neither is ever logged, shown or
// stored. This check on the client only keeps honest users out; the server is what can
// really protect the parameter.
#include "floorplan/widgets/kplRuvoButtonsBox.h"
#include "floorplan/widgets/kplRuvoFades.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplIGui3dTextController;

class kplRuvoLock final : public kplRuvoWidgetFrame {
public:
    kplRuvoLock();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::string kplPassword() const { return _password; }
    void set_kplPassword(std::string code) { _password = std::move(code); }
    std::uint8_t value() const { return _value; }
    kplIGui3dButtonsBoxController* choiceBox() const { return _btnBox.box(); }
    kplIGui3dTextController* codeField() const { return _textBox.get(); }
    // The wait before the keyboard opens again after `wrongCodes` wrong codes in a row.
    static float RetryDelay(int wrongCodes);
    // Whether the field waits for the retry delay to end.
    bool retryPending() const { return IsRoutineRunning(kRetry); }

    static constexpr const char* kRetry = "co_retry";
    static constexpr float kMaxRetryDelay = 30.0f;
    // The alpha of the code field's placeholder over the text colour.
    static constexpr float kPlaceholderAlpha = 0.7f;
    // the code field's height
    static constexpr float kFieldHeight = 0.2f;

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void on_first_frame() override;
    int state_index() const override { return _value; }

private:
    void kpl_OnEditBegin();
    void kpl_OnEditEnd();
    void kpl_OnEditCancel();
    void kpl_OnLostFocus();
    void kpl_OnBox_Select(kplIGui3dButtonController* button, int id);
    void set_value(std::uint8_t v) { set_value_changed(_ruvoController, _value, v); }
    void start_editing();
    void show_region_under_field();
    engine::Routine co_retry(float seconds);

    kplRuvoParameterController _ruvoController;
    kplControllerRef<kplIGui3dTextController> _textBox;
    kplRuvoButtonsBox _btnBox;
    std::string _password;
    std::uint8_t _value = 0;
    int m_wrongCodes = 0;
    std::vector<kpl::ScopedConnection> m_handlers;
};
