#pragma once
// vnFactoryFrame: the steps every creator of the app's widget factory shares. A widget
// is a new object under the GUI host with a 1 x 1 x 0 collider and the widget's engine
// component; the creator then sizes it by its size class (from the row height R and the
// app area W x H current at the call), puts it on the main layer, aligns it, gives it
// its text metrics, refreshes it and names it.
//
// A creator throws kpl::kplException (InvalidPointer) before it touches a missing
// object: before the GUI system is started (nothing is created then), when the
// component yields no controller, or when the controller has no item, or no text where
// the creator sets one up (the new object is destroyed then).
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <string>

class vnFactoryFrame {
public:
    vnFactoryFrame() = delete;

    // ---- the inputs of a creation
    // R: the app's row height.
    static float RowHeight();
    static float AppWidth();
    static float AppHeight();
    static kplAlignUtility::EMode AppAlignment();

    // ---- the size classes
    // (W - R + 0.25 R, R, 0), computed in that order.
    static engine::Vector3 Row();
    // (W - R + 0.25 R, 2 R, 0).
    static engine::Vector3 DoubleRow();
    // (W, R, 0).
    static engine::Vector3 FullWidthRow();
    // (W, H, 0).
    static engine::Vector3 AppArea();
    // (R, R, 0).
    static engine::Vector3 RowSquare();

    // ---- steps
    // The GUI host's transform; throws while the GUI system is not started.
    static engine::Transform* Host();
    // Font size 0.3 R and text offset (0.25 R, 0, 0); throws for a widget without text.
    static void RowText(kplIGui3dBaseController& widget);
    // Font size 0.3 R only.
    static void FontSize(kplIGui3dBaseController& widget);
    // Keeps the local x and y the alignment gave and sets local z to -0.001.
    static void InFrontByPosition(kplIGui3dItem& item);
    [[noreturn]] static void Fail(const std::string& what);

    // A new object under the host with the component Shell; the controller as the
    // widget's interface, owned by the component. Throws as said above.
    template <class Shell>
    static auto New(const char* creator) {
        engine::Transform* host = Host();
        engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(host, kpl::Stage::Gui::System::mainLayerID());
        Shell* shell = obj ? obj->AddComponent<Shell>() : nullptr;
        auto* controller = shell ? shell->kplController() : nullptr;
        if (!controller || !static_cast<kplIGui3dBaseController*>(controller)->item()) {
            if (obj) obj->Destroy();
            Fail(std::string(creator) + ": the widget has no controller or no item");
        }
        return kplControllerRef<std::remove_pointer_t<decltype(controller)>>(controller, shell);
    }

    // The common sequence: size, main layer, alignment (none for Unaligned), row text
    // when asked, refresh and name (an empty name keeps the object's own).
    static constexpr int kUnaligned = -1;
    static void Finish(kplIGui3dBaseController& widget, const engine::Vector3& size, int alignment, bool rowText,
                       const std::string& name, bool refresh = true);
};
