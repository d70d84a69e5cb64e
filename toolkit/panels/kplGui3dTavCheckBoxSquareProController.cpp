/*
 * Builds a tile out of a base button and three parts hung under its item: check mark, icon and
 * caption. The ticked state is kept in the base's selected flag alone; a tap reaches onTap through
 * the click callback, while set_value writes the flag itself, and both then change the mark's
 * picture and notify the listeners. Sizes and places come from update_presentation, which works
 * from the item's current size. onAwake has to run first; a part that could not be made stays null
 * and is passed over.
 */
#include "toolkit/panels/kplGui3dTavCheckBoxSquareProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;
using EFontSize = kplIGui3dAppUtility::EFontSize;

namespace {

// Puts a part made by the GUI system under the tile, named, on the tile's layer.
void Adopt(kplIGui3dItem* part, kplIGui3dItem& tile, const char* name) {
    // A null part is skipped here, so callers can pass a controller's item() without testing it.
    if (!part) return;
    part->set_name(name);
    part->transform()->SetParent(tile.transform(), false);
    // The layer is copied once; later changes reach the parts through the layer handler set in
    // onAwake.
    part->set_layer(tile.layer());
}

// Texture, cell size and offset go together, because the mark changes between cells of a sheet and
// whole pictures and a leftover size or offset would cut the new one wrongly. Update comes last,
// after all three are set. The tint is left alone; a caller that wants another one sets it
// beforehand.
void ShowPicture(kplIGui3dImageProController* image, const IconModel::Texture& texture, Vector3 size, Vector3 offset) {
    if (!image) return;
    image->set_image(texture);
    image->set_imageTextureSize(size);
    image->set_imageTextureOffset(offset);
    image->Update();
}

} // namespace

kplGui3dTavCheckBoxSquareProController::kplGui3dTavCheckBoxSquareProController() = default;
kplGui3dTavCheckBoxSquareProController::~kplGui3dTavCheckBoxSquareProController() = default;

void kplGui3dTavCheckBoxSquareProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* item = m_base.item();
    // Without an item nothing is built: the three parts stay null, and the later methods test for
    // that.
    if (!item) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_texture(nullptr);
    m_base.set_label("");

    // The handlers are registered before the parts exist, so each looks its part up and tests it
    // at the time of the call.
    kplGui3dPanelParts::Follow(*item, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               if (m_checkmark)
                                                   kplGui3dPanelParts::MoveToLayer(m_checkmark->item(), layer);
                                               if (m_text) kplGui3dPanelParts::MoveToLayer(m_text->item(), layer);
                                               if (m_icon) kplGui3dPanelParts::MoveToLayer(m_icon->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               // The caption has another controller type than the
                                               // two images, so the casts to the common base give
                                               // the braced list the single element type the loop
                                               // needs. A null pointer stays null through the cast
                                               // and is skipped.
                                               for (kplIGui3dBaseController* part :
                                                    {static_cast<kplIGui3dBaseController*>(m_checkmark.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_text.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_icon.get())})
                                                   if (part && part->item()) part->item()->set_transparency(t);
                                           }});

    // onTap only reads the selected flag and never flips it; the flipping is left to the base
    // button's toggle mode.
    m_base.set_toggle(true);
    m_base.onClickedCallback() += [this](kplIGui3dButtonProController*) { onTap(); };
    if (kplIGui3dMeshText* label = m_base.text()) label->set_anchor(engine::TextAnchor::MiddleLeft);

    const IconModel switchOn = IconModel::SwitchOnIcon();
    m_checkmark = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* mark = m_checkmark.get()) {
        Adopt(mark->item(), *item, "_checkmark");
        // The same picture onTap shows for an unselected tile, so the mark starts out as unticked.
        mark->set_image(switchOn.Icon());
        mark->set_imageTextureSize(switchOn.IconTextureSize());
        mark->set_imageTextureOffset(switchOn.IconTextureOffset());
        mark->set_imageColor({1, 1, 1, 1});
        if (kplIGui3dMeshText* t = mark->text()) t->set_text("");
        mark->set_letterBox(true);
        // The mark lies in front of the button, whose click callback is what drives onTap, so it
        // must not take the tap itself.
        if (mark->item()) mark->item()->set_isInteractive(false);
        mark->Update();
    }
    m_icon = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* icon = m_icon.get()) {
        Adopt(icon->item(), *item, "_icon");
        // The icon has no picture until setIcon supplies one.
        icon->set_image(nullptr);
        icon->set_imageColor({1, 1, 1, 1});
        if (kplIGui3dMeshText* t = icon->text()) t->set_text("");
        icon->set_letterBox(true);
        if (icon->item()) icon->item()->set_isInteractive(false);
        icon->Update();
    }
    m_text = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* caption = m_text.get()) {
        Adopt(caption->item(), *item, "_text");
        caption->set_textValue("test");
        caption->set_editable(false);
        if (caption->item()) caption->item()->set_isInteractive(false);
        if (kplIGui3dMeshText* t = caption->text()) {
            t->set_richText(false);
            t->set_overflow(false);
            // A long caption grows in lines rather than in width, which is why update_presentation
            // compares only the height of its bounds.
            t->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
            t->set_anchor(engine::TextAnchor::UpperCenter);
            t->set_alignment(engine::TextAlignment::Center);
        }
        caption->Update();
    }
    m_zHeight = m_base.zHeight() - 0.001f;
}

void kplGui3dTavCheckBoxSquareProController::Update() {
    m_base.Update();
    update_presentation();
}

// The flag is written first, so a listener that reads value() in the callback gets the new state.
// There is no test for an unchanged value: writing true twice notifies twice, and a listener must
// not write value unconditionally from its callback. Without a skin the mark keeps its previous
// picture, but the event is still raised.
void kplGui3dTavCheckBoxSquareProController::set_value(bool value) {
    m_base.set_selected(value);
    if (kplIGui3dImageProController* mark = m_checkmark.get()) {
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            // the skin's check marks are whole pictures, not cells of the icon sheet
            ShowPicture(mark, value ? skin->tavCheckmarkOnTexture() : skin->tavCheckmarkOffTexture(), {1, 1, 0},
                        {0, 0, 0});
        }
    }
    m_onFlagValueChange(this);
}

void kplGui3dTavCheckBoxSquareProController::setText(const std::string& text) {
    if (kplIGui3dTextProController* caption = m_text.get()) {
        caption->set_textValue(text);
        // Needed although the layout follows: with enableText false the layout leaves the caption
        // alone, and this Update is then the only one after the new text.
        caption->Update();
    }
    update_presentation();
}

void kplGui3dTavCheckBoxSquareProController::setIcon(const IconModel* icon) {
    kplIGui3dImageProController* image = m_icon.get();
    // A null icon does not clear the picture; the previous one stays.
    if (!icon || !image) return;
    // The tint goes before ShowPicture, whose closing Update then comes after it.
    image->set_imageColor(icon->IconTextureColor());
    ShowPicture(image, icon->Icon(), icon->IconTextureSize(), icon->IconTextureOffset());
}

void kplGui3dTavCheckBoxSquareProController::onTap() {
    const IconModel switchOn = IconModel::SwitchOnIcon();
    if (m_base.selected())
        ShowPicture(m_checkmark.get(), switchOn.IconSelected(), switchOn.IconSelectedTextureSize(),
                    switchOn.IconSelectedTextureOffset());
    else
        ShowPicture(m_checkmark.get(), switchOn.Icon(), switchOn.IconTextureSize(), switchOn.IconTextureOffset());
    m_onFlagValueChange(this);
}

// Positions run from the tile's upper left corner, with y negative downwards and a smaller z
// further in front. With W = H = 90 and r = 30 the caption is 90 by 30 at y -60, the mark is 20
// square at (70, -40) and so ends on the caption's upper edge, and the icon gets the height 60.
// With enableText false the mark goes to (70, -70) and the icon takes all 90. A change of
// enableText shows only at the next pass.
void kplGui3dTavCheckBoxSquareProController::update_presentation() {
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    const Vector3 size = item->size();
    const float W = size.x, H = size.y;
    const float r = kplGui3dPanelParts::RowHeight();

    kplIGui3dTextProController* caption = m_text.get();
    kplIGui3dItem* captionItem = caption ? caption->item() : nullptr;
    if (m_enableText && captionItem) {
        captionItem->set_size({W, H / 3, 0});
        captionItem->transform()->set_localPosition({0, -2 * H / 3, -0.001f});
        if (kplIGui3dMeshText* t = caption->text()) {
            const engine::Vector2 s{W, H / 3};
            // Each pass starts again from medium, so a caption once made small can grow back when
            // the tile does. The Update after setting the size must come before textBounds is
            // read, as the bounds are to be those of the new size. The small size is not measured
            // again.
            t->set_fontSize(kplGui3dPanelParts::FontSize(s, EFontSize::medium, 1));
            caption->Update();
            if (t->textBounds().size().y > H / 3) {
                t->set_fontSize(kplGui3dPanelParts::FontSize(s, EFontSize::small, 1));
                caption->Update();
            }
        }
    }
    // Without a caption item this is 0, so the icon takes the full height even while enableText is
    // true.
    const float captionHeight = captionItem ? captionItem->size().y : 0;

    if (kplIGui3dItem* mark = m_checkmark ? m_checkmark->item() : nullptr) {
        const float side = r / 1.5f;
        mark->set_size({side, side, 0});
        // The mark's y is derived from the caption's position, so the caption has to be placed
        // first.
        if (m_enableText && captionItem)
            mark->transform()->set_localPosition(
                {W - side, captionItem->transform()->localPosition().y + side, -0.005f});
        else
            mark->transform()->set_localPosition({W - side, -(H - side), -0.005f});
        m_checkmark->Update();
    }
    if (kplIGui3dItem* icon = m_icon ? m_icon->item() : nullptr) {
        icon->set_size({W, m_enableText ? H - captionHeight : H, 0});
        icon->transform()->set_localPosition({0, 0, -0.001f});
        m_icon->Update();
    }
}
