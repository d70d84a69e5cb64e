#pragma once
// kplRuvoButtonsBox: the pop-up buttons box of the floor-plan widgets that offer one
// button per icon (switch, choice, shutter, seeker). It owns the classic buttons box,
// made under the widget's object at the pop-up position (0, 0, z of the main GUI camera
// + 1) with the widget's name as its title and the host's layer, and its buttons: one
// per icon look the scene saves, each dressed like the host at that moment (texture,
// texture offset and size, colour; the host text's colour).
//
// A button the user taps runs the widget's choice handler (after the box's own
// highlight). Mark selects a button for the widget's own reasons (a received value,
// the value shown when the box opens): the box highlights it and reports it, but the
// choice handler does not run, so nothing is written or recorded. The selected button
// shows by the box's own highlight.
//
// Opening: beside the host (centred on the host's drawn bounds, kept on the host's map
// and inside the screen) or in the middle of the screen at world scale 1,
// each over the modal region (transparent beside, opaque in the middle) whose tap calls
// the widget's close handler; then the blurred-background look. Main thread only.
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}
class kplIGui3dButtonController;
class kplIGui3dButtonsBoxController;
class kplIGui3dItem;
class kplIGui3dMesh;
class kplIGui3dMeshText;

class kplRuvoButtonsBox {
public:
    using Choice = std::function<void(kplIGui3dButtonController* button, int index)>;
    using Closed = std::function<void()>;

    // Makes the box (false, with a line in the log, when there is no buttons box).
    bool Create(engine::Transform& owner, const std::string& title, int layer, Choice onChoice);
    kplIGui3dButtonsBoxController* box() const { return m_box.get(); }
    kplIGui3dItem* item() const;
    bool isOpen() const;

    // A new last button dressed like the host mesh and text now.
    void AddButtonLike(const kplIGui3dMesh* mesh, const kplIGui3dMeshText* text);
    // The first-frame step: the best-fit size, closed.
    void FitAndClose();
    // Selects button `index` (kept within the buttons; nothing without buttons) without
    // running the choice handler.
    void Mark(int index);

    // How an opening box lays out: a button side (0: the box's own) and, with more
    // buttons than `maxPerRow` (0: no limit), rows of at most that many. On a view too
    // narrow for the row the buttons are made smaller, so the box fits.
    struct Layout {
        float buttonSize = 0;
        int maxPerRow = 0;
    };
    // Opens beside `host`: open, the title `title`, the layout, the best-fit size,
    // placed, inside the screen, over a transparent modal region.
    void OpenBeside(const kplIGui3dItem& host, const std::string& title, Layout layout, Closed onClosed);
    // OpenBeside with the host's picture `icon` hidden while the box is open.
    void OpenBesideIcon(const kplIGui3dItem& host, kplIGui3dMesh* icon, Layout layout, Closed onClosed);
    // Opens in the middle of the screen at world scale 1 and z 0 over an opaque region.
    void OpenCentred(const std::string& title, Layout layout, Closed onClosed);
    // The box's blurred-background look (also given to a box that stays closed).
    void Blur();
    void Close();

    // Centres the box on the host's drawn bounds (z 0).
    static void PlaceBeside(kplIGui3dItem& box, const kplIGui3dItem& host);

private:
    // `room`: the width the box may take (its buttons get smaller to fit it);
    // `worldScaleOne`: drawn at world scale 1 whatever the map's scale.
    void open(const std::string& title, Layout layout, float room, bool worldScaleOne);
    void show_modal(bool transparent, Closed onClosed);

    kplControllerRef<kplIGui3dButtonsBoxController> m_box;
    Choice m_onChoice;
    kpl::ScopedConnection m_select;
    bool m_marking = false;
    float m_ownButtonSize = 0.4f;
};
