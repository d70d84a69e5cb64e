#pragma once
// kplGui3dTimingSchedulerProController: the timing scheduler, a full-screen panel on a
// panel button whose look is frozen (tavBackgroundColorB, tavBackgroundTexture; taps on
// the background do nothing). From the top: the title bar "_titleBar" one row high
// ("TIMING SCHEDULER", tavBarColor; the back arrow at the left, the "add" icon at the
// right, the options and command buttons hidden until they get icons), the week-days
// selector "_days" one row high showing today alone (shown or hidden, never read), and
// the list "list" of the owner's rows over the rest, the rows banded tavBackgroundColorA
// and tavBackgroundColorC while useCustomRowStyle holds.
//
// The options button cycles through the icons given to setOptionsIcon: each tap shows
// the next (0 after the last) and then raises onOptionsButtonClickedCallback. An index
// outside the icons, negative ones included, selects and stores 0. Rows handed to
// addItem become the list's; removing them, and destroying the panel, destroys them.
//
// Built by onAwake (from its shell, kplGui3dTimingSchedulerPro); laid out on Update, on
// size and screen changes and after each change of rows or icons (an added row lays out
// the list and that row alone: the bar, the days and the rows before it stay as they
// were laid out); main thread only.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dTimingSchedulerProController final : public kplIGui3dTimingSchedulerProController {
public:
    kplGui3dTimingSchedulerProController();
    ~kplGui3dTimingSchedulerProController() override;
    kplGui3dTimingSchedulerProController(const kplGui3dTimingSchedulerProController&) = delete;
    kplGui3dTimingSchedulerProController& operator=(const kplGui3dTimingSchedulerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys the rows, then lets the panel button go.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    std::string label() const override;
    void set_label(const std::string& label) override;
    void setOptionIcon(const IconModel& icon) override;
    void setOptionsIcon(const std::vector<IconModel>& icons) override;
    void setCommandIcon(const IconModel& icon) override;
    int optionsSelected() const override { return m_currentOptionsSelected; }
    void set_optionsSelected(int index) override { setCurrentOptionSelected(index); }
    bool enableDays() const override;
    void set_enableDays(bool enable) override;
    bool useCustomRowStyle() const { return m_useCustomRowStyle; }
    void set_useCustomRowStyle(bool use) { m_useCustomRowStyle = use; }
    void addItem(kplIGui3dBaseController* item) override;
    void removeItem(kplIGui3dBaseController* item) override;
    void removeItems() override;
    std::vector<kplIGui3dBaseController*> GetItems() const override;

    kplGui3dTimingSchedulerProControllerEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dTimingSchedulerProControllerEvent& onOptionBarButtonClickedCallback() override {
        return m_onOptionBarButtonClickedCallback;
    }
    kplGui3dTimingSchedulerProControllerEvent& onOptionsButtonClickedCallback() override {
        return m_onOptionsButtonClickedCallback;
    }
    kplGui3dTimingSchedulerProControllerEvent& onCommandsButtonClickedCallback() override {
        return m_onCommandsButtonClickedCallback;
    }

    // The parts, for the library's own code and tests.
    kplIGui3dTitleBarProController* titleBar() const { return m_titleBar.get(); }
    kplIGui3dDaysProController* days() const { return m_days.get(); }
    kplIGui3dListProController* list() const { return m_list.get(); }

private:
    void update_presentation();
    // The list's box under the bar (and the days while shown) for the panel's size.
    void place_list();
    // The list's `index`-th row in the list's style, `W` wide.
    void place_row(kplIGui3dBaseController& row, int index, float W);
    // The list stacked again at its rows' sizes.
    void restack_list();
    void setCurrentOptionSelected(int optionIndex);
    void move_to_layer(int layer);
    void set_transparency(float t);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    kplControllerRef<kplIGui3dDaysProController> m_days;
    std::vector<IconModel> m_optionsIcons;
    int m_currentOptionsSelected = 0;
    float m_zHeight = 0;
    kplGui3dTimingSchedulerProControllerEvent m_onBackCallback;
    kplGui3dTimingSchedulerProControllerEvent m_onOptionBarButtonClickedCallback;
    kplGui3dTimingSchedulerProControllerEvent m_onOptionsButtonClickedCallback;
    kplGui3dTimingSchedulerProControllerEvent m_onCommandsButtonClickedCallback;
    bool m_useCustomRowStyle = true;
    std::vector<kpl::ScopedConnection> m_connections;
    kpl::ScopedConnection m_optionsClick;
};
