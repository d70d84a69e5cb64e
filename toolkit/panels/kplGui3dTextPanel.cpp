#include "toolkit/panels/kplGui3dTextPanel.h"

#include "engine/Color.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <string>

void kplGui3dTextPanel::Face(kplIGui3dButtonProController& panel) {
    kplIGui3dItem* item = panel.item();
    kplIGui3dMeshText* text = panel.text();
    if (!item || !text) return;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        mesh->set_isTrasparent(false);
        mesh->set_texture(nullptr);
        mesh->set_color(skin ? skin->tavNotificationBackgroundColor() : engine::Color(0.19f, 0.19f, 0.19f, 1));
        mesh->Update();
    }
    // The text is laid out centred on every one of its lines, the empty ones at its end too,
    // which a measure of the text leaves out: the card's height counts them.
    const std::string& shown = text->text();
    const engine::Vector3 measured = text->MeasureText(shown);
    const float one = text->MeasureText("Ag").y;
    const float line = text->MeasureText("Ag\nAg").y - one;
    const auto breaks = static_cast<float>(std::count(shown.begin(), shown.end(), '\n'));
    const float height = std::max(measured.y, one + breaks * line);
    const float margin = kplGui3dPanelParts::RowHeight() * 0.25f;
    item->set_size({measured.x + 2 * margin, height + 2 * margin, item->size().z});
    panel.Update();
}
