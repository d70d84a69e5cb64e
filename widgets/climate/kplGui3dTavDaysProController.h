#pragma once
// kplGui3dTavDaysProController: the week-day selector (see kplIGui3dTavDaysProController).
// A composed panel button is its item (no texture, black, empty text); the seven day
// buttons ("mondayButton" ... "sundayButton") stand side by side in front of it, each a
// seventh of the width, one pixel apart, drawn one pixel narrower and two pixels shorter
// than its item; a lit button is tavSelectionColor, the others tavBackgroundColorA.
// Nothing restyles itself on a touch.
//
// The letters come from the culture that kplGui3dMeshText::locale names ("en-US" when it
// names none), passed explicitly: building the selector leaves the thread's culture as
// it is. Today is read from the default clock.
//
// Built by onAwake (from its shell, kplGui3dTavDaysPro); laid out on Update only;
// main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/climate/kplIGui3dTavDaysProController.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dButtonProController;

class kplGui3dTavDaysProController final : public kplIGui3dTavDaysProController {
public:
    kplGui3dTavDaysProController();
    ~kplGui3dTavDaysProController() override;
    kplGui3dTavDaysProController(const kplGui3dTavDaysProController&) = delete;
    kplGui3dTavDaysProController& operator=(const kplGui3dTavDaysProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override { update_presentation(); }

    int selectedDay() const override { return m_selectedDay; }
    void set_selectedDay(int day) override;
    kplGui3dTavDaysChangeProEvent& onDayChangeCallback() override { return m_onDayChangeCallback; }
    void set_onDayChangeCallback(const kplGui3dTavDaysChangeProEvent& handler) override {
        m_onDayChangeCallback = handler;
    }
    kplGui3dTavDaysChangeProEvent& onDaysChangeCallback() override { return m_onDaysChangeCallback; }
    void set_onDaysChangeCallback(const kplGui3dTavDaysChangeProEvent& handler) override {
        m_onDaysChangeCallback = handler;
    }
    bool editMode() const override { return m_editMode; }
    void set_editMode(bool value) override;
    const std::vector<int>& GetSelectedDayList() override;

    // The button of a day (Monday 0 ... Sunday 6; none outside), for the library's own
    // code and tests.
    kplIGui3dButtonProController* dayButton(int day) const;
    // A tap on the button of `day` (its clicked handler).
    void onDayTap(int day);

private:
    void light(int day, bool lit);
    void update_presentation();

    kplGui3dButtonProController m_base;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 7> m_dayButtons;
    int m_selectedDay = 0;
    bool m_editMode = false;
    std::vector<int> m_selectedDayList;
    kplGui3dTavDaysChangeProEvent m_onDayChangeCallback;
    kplGui3dTavDaysChangeProEvent m_onDaysChangeCallback;
    float m_zHeight = 0;
};
