#pragma once
// kplGui3dTavRowLauncherBase: what every launcher row shares. A launcher row is a base
// row with one icon button; a tap on the button asks the row's owner to open a screen:
// outside timer mode the row raises its own pop-up event (raise_pop_up, given by each
// row), in timer mode only onClickComponentCallback. The two never stand in for each
// other: an unset callback makes the tap do nothing.
//
// The button is named after the row's field for it (Traits::buttonName). It lies 0.001 in
// front of the row. In row style it is one component wide
// (vnUtility::CalculateComponentSize: a row height, narrower on a narrow row) at the
// right end, and the label yields its room (so a tap on the label's part is a base-row
// click); in icon style, and in summary style unless the row keeps it where it was, it
// covers the tile. The picture is drawn as a centred square of 0.75 of the button.
//
// A hidden row's button is not drawn and takes no taps; a disabled row's button takes no
// taps and is drawn at transparency 1 - (1 - t) x disableFactor, t being the row item's
// transparency (so a faded-out row stays faded out). IsHide and IsDisable act only on a
// change. The button's graphic-state handler does nothing: the button keeps its picture
// and colour when pressed.
//
// What differs between the launcher rows is a Traits record given to the constructor.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <memory>
#include <optional>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplIGui3dItem;

class kplGui3dTavRowLauncherBase : public virtual kplIGui3dBaseController {
public:
    struct Traits {
        // Summary style: the button covers the tile (true) or stays where it was.
        bool coverInSummaryStyle = true;
        // The hidden and disabled looks are applied at set-up already.
        bool looksOnAwake = false;
        // The base row is laid out after the button's looks (its Update) instead of
        // before them.
        bool baseRowLast = false;
        // SetIcon: true stores every record, also none, and shows it at once; false
        // ignores none, empties the button's label and redraws it, and the button shows
        // the new picture from the next layout on.
        bool iconAtOnce = true;
        // Before any SetIcon the button shows the skin's tavRemoteTexture in white (true)
        // or the toolkit button's own face.
        bool remoteIconAtStart = true;
        // The button's depth in the layout: the row item's own local depth - 0.001 (true)
        // or -0.001.
        bool depthFromRowItem = false;
        // Summary style lays the button out as row style does (at the right end, the label
        // yielding its room); this wins over coverInSummaryStyle.
        bool componentInSummaryStyle = false;
        // The label is anchored middle left and the row's picture tiled twice upwards.
        bool labelMiddleLeft = true;
        // The button's object name (the row's field for it, "_pinPadButton" say), by which
        // a scripted user finds it; empty keeps the toolkit's name.
        const char* buttonName = "";
    };

    explicit kplGui3dTavRowLauncherBase(Traits traits);
    ~kplGui3dTavRowLauncherBase() override;
    kplGui3dTavRowLauncherBase(const kplGui3dTavRowLauncherBase&) = delete;
    kplGui3dTavRowLauncherBase& operator=(const kplGui3dTavRowLauncherBase&) = delete;

    // Called by the row's engine component.
    void onAwake(engine::Component* component);
    void onDestroy();
    void update_presentation();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavRowProController* baseItemRow() const { return m_baseItem.get(); }
    bool isFeedbackBarVisible() const;
    void set_isFeedbackBarVisible(bool value);
    bool isArrowSubMenuVisible() const;
    void set_isArrowSubMenuVisible(bool value);
    bool isTimerMode() const { return m_isTimerMode; }
    void set_isTimerMode(bool value) { m_isTimerMode = value; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() { return m_onClickComponentCallback; }

    // The launcher button (none before onAwake) and the record SetIcon stored last.
    kplIGui3dButtonProController* button() const { return m_button.get(); }
    const std::optional<IconModel>& icon() const { return m_icon; }

protected:
    bool launcher_disable() const { return m_isDisable; }
    void set_launcher_disable(bool value);
    bool launcher_hide() const { return m_isHide; }
    void set_launcher_hide(bool value);
    void set_launcher_icon(std::optional<IconModel> icon);

    // Raises the row's pop-up event with the row as sender.
    virtual void raise_pop_up() = 0;
    // Runs in every layout after the button is placed, before the looks (a row that
    // holds a panel places it here).
    virtual void place_more() {}

private:
    void on_tap();
    void show_icon(const IconModel& icon);
    void place_button();
    void apply_looks();
    float button_transparency(float t) const;

    Traits m_traits;
    std::unique_ptr<kplGui3dTavRowProController> m_baseItem;
    kplControllerRef<kplIGui3dButtonProController> m_button;
    std::optional<IconModel> m_icon;
    bool m_iconPending = false;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    bool m_isTimerMode = false;
    bool m_isDisable = false;
    bool m_isHide = false;
    float m_zHeight = 0;
};
