#pragma once
// kplRuvoChoiceBox: the choice box of a floor-plan widget in Modal view mode (a classic
// buttons box), as the widgets with one share it: made under the widget at world
// (0, 0, z of the main GUI camera + 1), titled with the widget's name, on the icon's
// layer, its choices reaching the widget's handler; a copy of the icon's look as one
// more button each time the icon saves a look (so button i shows icon state i); fitted
// and hidden before the first frame; opened centred on the screen at world z 0, drawn at
// scale 1, in front of the main dock and the tab strip (their layer), over the opaque
// modal region whose tap closes it, its buttons in as many rows as the screen's width
// needs; the fade of a chosen
// button's highlight.
//
// The widget's own selections (SelectButton from code, to show the current value) reach
// its handler too; `selecting()` tells them from the user's choices. Main thread only.
#include "engine/Routine.h"
#include "platform/Delegate.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <string>

namespace engine {
class Component;
}
class kplIGui3dButtonController;
class kplIGui3dButtonsBoxController;
class kplIGui3dMesh;

class kplRuvoChoiceBox {
public:
    using SelectHandler = std::function<void(kplIGui3dButtonController* button, int id)>;

    // Makes the box under `widget`; `icon` is the widget's host button.
    void Create(engine::Component& widget, kplIGui3dButtonController& icon, SelectHandler onSelect);
    kplIGui3dButtonsBoxController* get() const { return m_box.get(); }
    // One more button with the icon's current look (texture, its rectangle, colours).
    void CopyLook(kplIGui3dButtonController& icon);
    // Before the first frame: the best-fit size, then inactive.
    void FitAndHide();
    // Opens it as described above; `onLostFocus` runs when the modal region is tapped.
    void Open(const std::string& title, kplModalRegionFocusCallback onLostFocus);
    // The blurred background behind the box.
    void Blur();
    void Hide();
    bool isOpen() const;
    void DeselectAll();
    // Selects button `id` from code (its select handlers run, see selecting()).
    void Select(int id);
    bool selecting() const { return m_selecting; }
    // A box button held so that it reads as none once the box is gone.
    kplControllerRef<kplIGui3dButtonController> Ref(kplIGui3dButtonController* button) const;

    // The speed of the fade of a chosen button (alpha per second): about 1/3 s.
    static constexpr float kFadeSpeed = 3.0f;
    // Fades the highlight (alpha colour) of `button` from 1 to 0 at kFadeSpeed, one step
    // a frame, the first at once; the last alpha written can be slightly below 0.
    static engine::Routine FadeOut(kplControllerRef<kplIGui3dButtonController> button);
    // The pulse of a scenario icon: its alpha swings between 1 and 0 at `speed` per
    // second (falling first), one step a frame (the first at once), on the colour the
    // icon has at that step, until `running()` turns false (or the mesh is gone).
    static engine::Routine PulseAlpha(std::function<kplIGui3dMesh*()> mesh, float speed, std::function<bool()> running);

private:
    kplControllerRef<kplIGui3dButtonsBoxController> m_box;
    engine::Component* m_boxComponent = nullptr;
    kpl::ScopedConnection m_select;
    bool m_selecting = false;
};
