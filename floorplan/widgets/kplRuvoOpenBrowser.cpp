/*
 * Connects three button events: the click hands the stored address to the system browser, while
 * down and up only change the icon's alpha.
 */
#include "floorplan/widgets/kplRuvoOpenBrowser.h"

#include "core/Console.h"
#include "platform/SystemBrowser.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

namespace {

// Only the alpha is replaced, so the colour of the mesh survives a press. A button without an item
// or mesh is left alone.
void SetMeshAlpha(kplIGui3dButtonController* button, float alpha) {
    if (!button || !button->item() || !button->item()->mesh()) return;
    kplIGui3dMesh* mesh = button->item()->mesh();
    engine::Color c = mesh->color();
    c.a = alpha;
    mesh->set_color(c);
}

} // namespace

kplRuvoOpenBrowser::kplRuvoOpenBrowser()
    : kplRuvoWidgetFrame(Steps{EHostInput::AsItIs, /*circle=*/true, ERefresh::Gui, ERefresh::Gui, false}) {}

void kplRuvoOpenBrowser::on_created() {
    m_buttonHandlers.push_back(_btn->onClickedCallback().Connect([this](kplIGui3dButtonController*) {
        // The rule and the address are both read at the click, so changes made after on_created
        // count.
        if (_componentGui.readOnly()) return;
        try {
            platform::SystemBrowser::Open(m_url);
        } catch (const std::exception& e) {
            kpl::Console::WriteLine("[floor-plan] browser: " + std::string(e.what()));
        }
    }));
    m_buttonHandlers.push_back(
        _btn->onDownCallback().Connect([](kplIGui3dButtonController* b) { SetMeshAlpha(b, kPressedAlpha); }));
    m_buttonHandlers.push_back(_btn->onUpCallback().Connect([](kplIGui3dButtonController* b) { SetMeshAlpha(b, 1); }));
}
