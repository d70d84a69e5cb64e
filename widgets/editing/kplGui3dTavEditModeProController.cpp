/*
 * Lays a full-size backdrop with a band across its middle and a matrix of icon buttons on the
 * band, and reports the edit mode the user picks. onAwake builds the parts, setOptions fills the
 * matrix, and update_presentation sizes band and matrix from the number of buttons. Each button
 * carries its option's index as its ID; the look and click handlers turn that ID back into an
 * entry of m_icons, the one list they share. A tap beside the options reports the current mode
 * through the same callback. onAwake has to run before setOptions, which otherwise finds no matrix
 * to fill.
 */
#include "widgets/editing/kplGui3dTavEditModeProController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnBackdrop.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

using engine::Vector3;
using kpl::Stage::Gui::System;
using OptionState = kplGui3dTavButtonPresetProControllerEGfxState;

namespace {

// Local depths under the backdrop: the more negative value lies nearer the viewer, so the matrix
// at -0.01 stays in front of the band at -0.005. Keep that order when changing either.
constexpr float kBandDepth = -0.005f;
constexpr float kMatrixDepth = -0.01f;
constexpr float kOwnDepth = -0.002f;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// The option index a button's ID names; none when it is no decimal integer.
std::optional<std::size_t> IndexOf(const kplIGui3dTavButtonPresetProController* button) {
    if (!button) return std::nullopt;
    const std::string id = button->ID();
    int value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole ID has to be a number from 0 up: "2" gives 2, while "2a", "-1" and an empty ID
    // give none.
    if (ec != std::errc{} || end != id.data() + id.size() || value < 0) return std::nullopt;
    return static_cast<std::size_t>(value);
}

engine::Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

} // namespace

kplGui3dTavEditModeProController::kplGui3dTavEditModeProController() = default;
kplGui3dTavEditModeProController::~kplGui3dTavEditModeProController() = default;

void kplGui3dTavEditModeProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;

    // presses do not restyle the backdrop
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // The band and the matrix are separate items, so layer and transparency changes of the
    // backdrop are passed on to them here. The handlers look the parts up when they run and skip
    // one that is missing.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               kplGui3dPanelParts::MoveToLayer(ItemOf(m_buttonMatrix.get()), layer);
                                               kplGui3dPanelParts::MoveToLayer(ItemOf(m_buttonBackground.get()), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (kplIGui3dItem* m = ItemOf(m_buttonMatrix.get()))
                                                   m->set_transparency(t);
                                               if (kplIGui3dItem* b = ItemOf(m_buttonBackground.get()))
                                                   b->set_transparency(t);
                                           }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_text("");
        label->Update();
    }
    // Closing without a choice still calls the listener, with the mode already in force, so the
    // owner has one path for both outcomes.
    m_base.onClickedCallback() += [this](kplIGui3dButtonProController*) {
        if (!m_onCloseCallback.Empty()) m_onCloseCallback(this, vnUtility::editMode());
    };

    // the band: a picture that takes no taps, so they reach the backdrop
    m_buttonBackground = kplGui3dPanelParts::CreatePicture(*body->gameObject(), "_buttonBackground", kBandDepth);
    if (kplIGui3dButtonProController* band = m_buttonBackground.get()) {
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        if (kplIGui3dMesh* mesh = band->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->eSkin() == kplEGui3dSkinPro::Morlanda ? skin->tavBackgroundColorC()
                                                                        : skin->tavBackgroundColorA());
            mesh->Update();
        }
        if (kplIGui3dMeshText* label = band->text()) {
            label->set_text("");
            label->Update();
        }
    }

    // the option buttons
    try {
        // A matrix that cannot be created is logged and the chooser goes on without options; that
        // is why later code tests m_buttonMatrix before using it.
        m_buttonMatrix = vnFactory::CreateButtonMatrix();
    } catch (const kpl::kplException& e) {
        kpl::Console::WriteLine(e);
    }
    if (kplIGui3dItem* matrix = ItemOf(m_buttonMatrix.get())) {
        matrix->transform()->SetParent(body->transform(), false);
        matrix->set_name("_buttonMatrix");
        matrix->set_layer(body->layer());
        if (kplIGui3dMesh* mesh = matrix->mesh()) {
            mesh->set_isEmpty(true);
            mesh->Update();
        }
    }
    setBlur();
    m_zHeight = m_base.zHeight() + kOwnDepth;
}

void kplGui3dTavEditModeProController::onDestroy() {
    // With the list gone icon_of returns none, so a button event that arrives during the teardown
    // changes and reports nothing.
    m_icons.reset();
    m_base.onDestroy();
}

void kplGui3dTavEditModeProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dTavEditModeProController::setOptions(const std::vector<IconModel>& icons) {
    // The list is copied and stored before the buttons are made, because the handlers set below
    // read it at the time of the event and hold no icon of their own.
    m_icons = std::make_shared<const std::vector<IconModel>>(icons);
    kplIGui3dTavButtonMatrixProController* matrix = m_buttonMatrix.get();
    if (!matrix) return;
    // CreateMatrix takes the count as one byte. 300 icons are cut to 255; a bare cast would wrap
    // to 44. The loop below stops at the shorter of the two lists, so surplus icons get no button.
    matrix->CreateMatrix(static_cast<std::uint8_t>(std::min<std::size_t>(icons.size(), 255)), 1);
    const std::vector<kplIGui3dTavButtonPresetProController*> buttons = matrix->buttons();
    for (std::size_t i = 0; i < buttons.size() && i < icons.size(); ++i) {
        kplIGui3dTavButtonPresetProController* button = buttons[i];
        if (!button) continue;
        const IconModel& icon = icons[i];
        // The handler captures only this and finds its icon through the sender's ID, so it holds
        // no pointer into a list that a later setOptions replaces.
        button->onGfxStateCallback().Set([this](kplIGui3dTavButtonPresetProController* sender, OptionState state) {
            on_option_look(sender, state == OptionState::Selected);
        });
        // This ID is the link back to the icon: the third button gets "2", which icon_of reads as
        // index 2. Changing the format breaks both handlers.
        button->set_ID(std::to_string(i));
        // named after its mode, so a scripted run finds the option whatever the others are
        if (kplIGui3dItem* buttonItem = ItemOf(button)) buttonItem->set_name("_option" + ToString(icon.editMode()));
        // The icon is drawn on the second image; the button's own mesh loses its texture and turns
        // fully transparent below, so the band shows around the icon.
        if (kplGui3dMesh* shade = button->secondImage()) {
            shade->set_texture(icon.Icon());
            shade->set_color(engine::Color(icon.IconTextureColor()));
            shade->set_textureSize(XY(icon.IconTextureSize()));
            shade->set_textureOffset(XY(icon.IconTextureOffset()));
            shade->Update();
        }
        if (kplIGui3dMeshText* label = button->text()) {
            label->set_text("");
            label->Update();
        }
        if (kplIGui3dMesh* mesh = ItemOf(button)->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        button->onClickedCallback().Set(
            [this](kplIGui3dTavButtonPresetProController* sender) { on_option_chosen(sender); });
    }
    // This lays out the matrix at its present size only. Band and matrix get their size for a new
    // option count in update_presentation, so call Update after changing the number of options.
    matrix->Update();
    engine::Redraw::MarkSceneChanged();
}

// The result points into m_icons and is valid until the next setOptions or onDestroy. An ID beyond
// the present list, such as "5" with four icons, gives none.
const IconModel* kplGui3dTavEditModeProController::icon_of(const kplIGui3dTavButtonPresetProController* sender) const {
    const std::optional<std::size_t> index = IndexOf(sender);
    if (!index || !m_icons || *index >= m_icons->size()) return nullptr;
    return &(*m_icons)[*index];
}

void kplGui3dTavEditModeProController::on_option_look(kplIGui3dTavButtonPresetProController* sender, bool selected) {
    const IconModel* icon = icon_of(sender);
    // A found icon implies a sender, since icon_of returns none for a null button; the sender
    // needs no test of its own.
    kplGui3dMesh* shade = icon ? sender->secondImage() : nullptr;
    if (!shade) return;
    shade->set_color(engine::Color(selected ? icon->IconSelectedTextureColor() : icon->IconTextureColor()));
    shade->Update();
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavEditModeProController::on_option_chosen(kplIGui3dTavButtonPresetProController* sender) {
    if (m_onCloseCallback.Empty()) return;
    const IconModel* icon = icon_of(sender);
    if (!icon) return;
    // The list may be replaced by a listener; the mode is read first.
    const EEditMode mode = icon->editMode();
    // Nothing of the chooser is used after this call, so a listener may close it from here.
    m_onCloseCallback(this, mode);
}

void kplGui3dTavEditModeProController::setBlur() { vnBackdrop::Apply(this, m_base.item(), m_base.text()); }

// Works from the top-left corner of the backdrop, with y negative downwards. The band's height
// comes first, since the matrix takes its height and its width from it.
void kplGui3dTavEditModeProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const Vector3 size = body->size();
    const float W = size.x;
    const float H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);
    kplIGui3dTavButtonMatrixProController* matrix = m_buttonMatrix.get();
    const int n = matrix ? matrix->count() : 0;
    // Integer division drops the remainder: 6 options give 1 row, 8 give 2 and 11 still give 2.
    // Zero to four options keep one row, so the band never collapses.
    const std::uint8_t rows = n <= 4 ? 1 : static_cast<std::uint8_t>(n / 4);
    float a = static_cast<float>(rows) * R;
    if (a > vnScreen::AppHeight()) a = H;
    setBlur();
    if (kplIGui3dItem* band = ItemOf(m_buttonBackground.get())) {
        band->set_size({W, a, 0});
        // Centres the band vertically: with H = 800 and a = 100 its top lies at -350, and it
        // covers 350 to 450 around the middle at 400.
        band->transform()->set_localPosition({0, (H - a) * -0.5f, kBandDepth});
        if (kplIGui3dMesh* mesh = band->mesh()) {
            // The vertical texture size is the band's height in rows, 2 for two rows, so the
            // picture keeps its scale. The test avoids dividing by a row height of zero.
            mesh->set_textureSize({1, R > 0 ? a / R : 1});
            mesh->Update();
        }
    }
    if (kplIGui3dItem* m = ItemOf(matrix)) {
        const int columns = n <= 4 ? n : 4;
        // Never wider than the chooser: on a narrow screen the options share its width.
        m->set_size({std::min(1.5f * a * static_cast<float>(columns), W), a, 0});
        // The width is read back from the item, so the centring uses the size it really holds: W =
        // 600 and mw = 450 put the left edge at 75.
        const float mw = m->size().x;
        m->transform()->set_localPosition({(W - mw) * 0.5f, (H - a) * -0.5f, kMatrixDepth});
        if (kplIGui3dMesh* mesh = m->mesh()) mesh->Update();
        matrix->Update();
    }
    engine::Redraw::MarkSceneChanged();
}
