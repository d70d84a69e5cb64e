/*
 * Puts an icon, a time stamp and a user name on a base row and keeps them placed and coloured.
 * onAwake must run first, since it builds the parts and stores the component that hosts the blink
 * routine. The text setters write to their widget at once but leave the placing to
 * update_presentation: they raise m_layoutDue, and the next lay_out_if_due does one pass for
 * however many changes came before it. Icon text goes from SetIcon through ReadIcon to
 * show_picture, which shares set_icon_color with the blink.
 */
#include "widgets/events/kplGui3dRowEventListProController.h"

#include "core/Console.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <chrono>
#include <exception>

using engine::Vector3;
using System = kpl::Stage::Gui::System;

namespace {

// Local z of the parts under the row item. Attach sets it and Place writes it again, so a layout
// pass keeps the depth.
constexpr float kPartDepth = -0.005f;

// Gives null for a null controller, so the item of a part that was never made can go straight to
// Place, which skips it.
kplIGui3dItem* ItemOf(kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// Copies the row's layer as it is now; later layer changes reach the part through the Follow
// callback in onAwake.
void Attach(kplIGui3dItem& part, kplIGui3dItem& row, const char* name) {
    part.set_name(name);
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, kPartDepth});
    part.set_layer(row.layer());
}

void Place(kplIGui3dItem* item, const Vector3& size, float x, float y) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, kPartDepth});
}

// The ref comes back early, not set up, when there is no widget or no item, so users of the result
// must test it. Overflow is on because the layout may give a box narrower than its text: the user
// box takes its width from the time stamp.
kplControllerRef<kplIGui3dTextProController> SmallText(kplIGui3dItem& row, const char* name, const char* text,
                                                       engine::TextAnchor anchor, float offsetX) {
    kplControllerRef<kplIGui3dTextProController> ref = System::CreateTextRef();
    kplIGui3dTextProController* t = ref.get();
    if (!t || !t->item()) return ref;
    Attach(*t->item(), row, name);
    t->set_textValue(text);
    t->set_backgroundColor({0, 0, 0, 0});
    kplIGui3dSkinPro* skin = System::skin();
    if (skin) t->set_textColor(skin->textDisabledColor());
    if (kplIGui3dMeshText* m = t->text()) {
        m->set_anchor(anchor);
        m->set_offset({offsetX, 0, 0});
        m->set_overflow(true);
        if (skin) m->set_color(skin->textDisabledColor());
        m->Update();
    }
    if (kplIGui3dMesh* mesh = t->item()->mesh()) {
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    t->item()->set_isInteractive(false);
    t->Update();
    return ref;
}

void ShowText(kplIGui3dTextProController* t, const std::string& text) {
    if (!t) return;
    t->set_textValue(text);
    if (kplIGui3dMeshText* m = t->text()) m->Update();
}

} // namespace

kplGui3dRowEventListProController::kplGui3dRowEventListProController() = default;
kplGui3dRowEventListProController::~kplGui3dRowEventListProController() = default;

void kplGui3dRowEventListProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    // The base row comes first because item() is taken from it. Without a row item no part is
    // built.
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* row = item();
    if (!row) return;
    // The callbacks look the parts up when they run, so they can be registered before the parts
    // exist. A size or screen change only marks the layout due, which lets several changes share
    // one pass.
    kplGui3dPanelParts::Follow(
        *row, {.layout = [this] { m_layoutDue = true; },
               .layer =
                   [this](int layer) {
                       kplGui3dPanelParts::MoveToLayer(ItemOf(m_icon.get()), layer);
                       kplGui3dPanelParts::MoveToLayer(ItemOf(m_timestampText.get()), layer);
                       kplGui3dPanelParts::MoveToLayer(ItemOf(m_userText.get()), layer);
                   },
               .transparency =
                   [this](float t) {
                       for (kplIGui3dItem* part :
                            {ItemOf(m_icon.get()), ItemOf(m_timestampText.get()), ItemOf(m_userText.get())})
                           if (part) part->set_transparency(t);
                   }});
    const float depth = m_baseItem.zHeight();
    const float R = vnUtility::CalculateHeightRow(0);

    // A failed icon does not stop the build: m_icon stays empty, the reason is kept in
    // m_buildError, and the two texts are still made.
    try {
        m_icon = vnFactory::CreateImageRef();
    } catch (const std::exception& e) {
        m_buildError = std::string("the icon cannot be made: ") + e.what();
    }
    if (kplIGui3dTavImageProController* icon = m_icon.get(); icon && icon->item()) {
        Attach(*icon->item(), *row, "_icon");
        icon->set_image(nullptr);
        icon->set_imageColor(engine::Color::clear());
        icon->set_backgroundColor(engine::Color::clear());
        if (kplIGui3dMesh* mesh = icon->item()->mesh()) {
            mesh->set_isEmpty(true);
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = icon->text()) {
            t->set_text("");
            t->Update();
        }
        icon->item()->set_isInteractive(false);
        icon->Update();
    } else if (m_buildError.empty()) {
        m_buildError = "the icon cannot be made: the image widget has no item";
    }

    // The words given here live on the widgets only: DateTimeLog() and User() return an empty
    // string until their setters have run.
    m_timestampText = SmallText(*row, "_timestampText", "date", engine::TextAnchor::MiddleLeft, 0.4f * R);
    m_userText = SmallText(*row, "_userText", "user", engine::TextAnchor::MiddleRight, -0.4f * R);
    m_zHeight = depth - 0.001f;
}

void kplGui3dRowEventListProController::onEnable() {
    engine::Component* c = m_behaviour.get();
    if (!c) return;
    // Stopping first keeps a second blink from running beside one that is still alive. It ends
    // every routine on the component, not just the blink.
    c->StopAllRoutines();
    if (m_blink) start_blink();
}

void kplGui3dRowEventListProController::onDestroy() {
    // Clearing the flag keeps a later getter from laying out a row that has ended. The routines
    // stop before the base row ends, because the blink uses this controller and its icon.
    m_layoutDue = false;
    if (engine::Component* c = m_behaviour.get()) c->StopAllRoutines();
    m_baseItem.onDestroy();
}

void kplGui3dRowEventListProController::Update() {
    m_baseItem.Update();
    m_layoutDue = true;
}

// ---- texts

void kplGui3dRowEventListProController::set_Description(const std::string& text) {
    m_description = text;
    // Takes the label from the base row, not from text(), which would run a due layout at once and
    // defeat the single pass.
    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        label->set_text(text);
        label->Update();
    }
    m_layoutDue = true;
}

void kplGui3dRowEventListProController::set_DateTimeLog(const std::string& text) {
    m_dateTimeLog = text;
    ShowText(m_timestampText.get(), text);
    m_layoutDue = true;
}

void kplGui3dRowEventListProController::set_User(const std::string& text) {
    m_user = text;
    ShowText(m_userText.get(), text);
    m_layoutDue = true;
}

// ---- icon

void kplGui3dRowEventListProController::set_icon_color(const engine::Color& color) {
    kplIGui3dTavImageProController* icon = m_icon.get();
    if (!icon) return;
    icon->set_imageColor(color);
    icon->Update();
}

void kplGui3dRowEventListProController::show_picture(std::shared_ptr<engine::Texture2D> texture) {
    kplIGui3dTavImageProController* icon = m_icon.get();
    if (!icon) return;
    icon->set_image(std::move(texture));
    // The icon is built with a clear colour, so a picture would stay invisible without this change
    // to opaque white.
    set_icon_color(engine::Color::white());
}

// Each failing step leaves its reason in `why` and falls through to the common exit; success
// returns before it, leaving `error` untouched. `error` may be null.
std::shared_ptr<engine::Texture2D> kplGui3dRowEventListProController::ReadIcon(std::string_view text,
                                                                               std::string* error) {
    std::string why;
    const std::optional<platform::Bytes> bytes = platform::Base64Decode(text);
    engine::ImageCodec::Image picture;
    if (!bytes) {
        why = "the icon is not Base64 text";
    } else if (!engine::ImageCodec::Decode(bytes->data(), bytes->size(), {kMaxIconSide, kMaxIconSide}, picture, &why)) {
        why = "the icon is no readable picture: " + why;
    } else {
        auto texture = engine::Texture2D::Create(1, 1);
        if (texture->LoadImage(picture, &why)) return texture;
        why = "the icon cannot be loaded: " + why;
    }
    if (error) *error = why;
    return nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dRowEventListProController::BlankIcon() {
    // decoded once and shared by every row; a failure (which the fixed text never gives)
    // falls back to one clear pixel made in place
    static const std::shared_ptr<engine::Texture2D> blank = [] {
        // Rows hold this same texture, so changing its pixels through one row would change the
        // others.
        if (std::shared_ptr<engine::Texture2D> decoded = ReadIcon(kBlankIcon)) return decoded;
        auto texture = engine::Texture2D::Create(1, 1);
        texture->SetPixel(0, 0, engine::Color::clear());
        texture->Apply();
        return texture;
    }();
    return blank;
}

void kplGui3dRowEventListProController::SetIcon(const std::string& icon) {
    if (!m_icon.get()) return;
    // The known blank text goes to the shared texture directly, without being decoded again for
    // each row.
    if (icon == kBlankIcon) {
        show_picture(BlankIcon());
        return;
    }
    // the text comes from the server's event list: a bad entry shows the placeholder
    // instead of stopping the list from filling
    std::string error;
    if (std::shared_ptr<engine::Texture2D> texture = ReadIcon(icon, &error)) {
        show_picture(std::move(texture));
        return;
    }
    kpl::Console::WriteLine("event-log row: " + error + "; the blank icon is shown");
    show_picture(BlankIcon());
}

// ---- blink

bool kplGui3dRowEventListProController::routine_host_active() const {
    kplIGui3dItem* row = item();
    return m_behaviour.get() && row && row->isActiveInHierarchy();
}

void kplGui3dRowEventListProController::start_blink() {
    // Does nothing while the row is inactive; m_blink is already stored by then, and onEnable
    // starts the routine later.
    if (routine_host_active()) m_behaviour.get()->StartRoutine(kBlinkRoutine, coBlink());
}

void kplGui3dRowEventListProController::set_Blink(bool value) {
    m_blink = value;
    engine::Component* c = m_behaviour.get();
    if (value) {
        if (c) c->StopAllRoutines();
        start_blink();
        return;
    }
    kplIGui3dTavImageProController* icon = m_icon.get();
    // The colour is read before the reset so that its red, green and blue survive, while alpha
    // goes back to 1: a blink stopped in a transparent second must not leave the icon hidden.
    const engine::Color color = icon ? icon->imageColor() : engine::Color::white();
    if (c) c->StopAllRoutines();
    set_icon_color({color.r, color.g, color.b, 1});
}

engine::Routine kplGui3dRowEventListProController::coBlink() {
    using namespace std::chrono;
    kplIGui3dTavImageProController* first = m_icon.get();
    // Only red, green and blue of this colour count, as the loop overwrites alpha. A restart
    // during a transparent second therefore does no harm.
    const engine::Color32 captured(first ? first->imageColor() : engine::Color::white());
    auto clock = [this]() -> const platform::IClock& {
        engine::Component* c = m_behaviour.get();
        return c && c->sceneObject() ? c->sceneObject()->world().clock() : platform::DefaultClock();
    };
    for (;;) {
        // The parity tested is that of the coming second. At 10.3 s `next` is 11, odd, so the icon
        // is transparent until 11; then `next` is 12, even, and it is opaque until 12. Computing
        // `next` afresh from the clock on each pass keeps changes on whole seconds, with no drift
        // and no catching up after a long frame.
        const auto next = floor<seconds>(clock().WallNow()) + seconds(1);
        const bool even = floor<seconds>(next.time_since_epoch()).count() % 2 == 0;
        engine::Color32 c = captured;
        c.a = even ? 255 : 0;
        set_icon_color(engine::Color(c));
        // The loop has no exit of its own; it ends when the component's routines are stopped.
        co_await engine::WaitUntil{[clock, next] { return clock().WallNow() >= next; }};
    }
}

// ---- layout

void kplGui3dRowEventListProController::update_presentation() {
    // Cleared before the work, so a change reported during the pass marks the layout due again
    // instead of being lost.
    m_layoutDue = false;
    kplIGui3dItem* row = item();
    if (!row) return;
    ++m_layoutCount;
    const float R = vnUtility::CalculateHeightRow(0);
    const Vector3 size = row->size();
    const float W = size.x, H = size.y;

    float iconWidth = 0;
    if (kplIGui3dItem* icon = ItemOf(m_icon.get())) {
        // With W = 10, H = 1.5 and R = 1, x is 8.6, so the icon ends at 9.6, and y is -0.25, which
        // leaves 0.25 above and below it.
        Place(icon, {R, R, 0}, W - R - 0.4f * R, -(H - R) * 0.5f);
        iconWidth = R;
        m_icon->Update();
    }

    // the time-stamp box is as wide as its text at the size a box wider than half a row
    // takes (on a small screen raised to a readable size, as far as the two boxes stay
    // left of the icon); the user box as wide, right after it
    float stampWidth = 0;
    const float smallFont = vnUtility::CalculateFontSize({R, 0.5f * R}, vnUtility::EFontSize::small, 3);
    float stampFont = smallFont;
    // the boxes' font follows their size; a raised time stamp keeps the size its box was
    // measured at
    auto boxFont = [&](float width) {
        // If the small size is 3 and the stamp was raised to 5, a box that would take 4 gets 5;
        // without a raise it takes 4.
        const float font = vnUtility::CalculateFontSize({width, 0.5f * R}, vnUtility::EFontSize::small, 3);
        return stampFont > smallFont ? std::max(font, stampFont) : font;
    };
    if (kplIGui3dTextProController* stamp = m_timestampText.get(); stamp && stamp->text()) {
        kplIGui3dMeshText* t = stamp->text();
        const std::string shown = stamp->textValue();
        // With W = 10, R = 1 and an icon, each box may be (10 - 1 - 1) / 2 = 4 wide, so the pair
        // ends at 8, before the icon at 8.6. The limit is held at 0 for a very narrow row.
        if (!shown.empty())
            stampFont =
                vnUtility::RaiseToReadable(*t, shown, smallFont, {std::max(0.0f, (W - iconWidth - R) / 2), 0.5f * R});
        // measured in that size, whatever size the last layout left the text in
        t->set_fontSize(stampFont);
        t->Update();
        // The width must be measured before the box is placed, since it also sets the user box's
        // width and start. An empty stamp makes both boxes zero wide.
        stampWidth = shown.empty() ? 0 : t->MeasureText(shown).x;
        Place(stamp->item(), {stampWidth, 0.5f * R, 0}, 0, -0.01f);
        t->set_containerSize(stamp->item()->size());
        t->set_fontSize(boxFont(stampWidth));
        t->Update();
    }
    if (kplIGui3dTextProController* user = m_userText.get(); user && user->text()) {
        Place(user->item(), {stampWidth, 0.5f * R, 0}, stampWidth, -0.01f);
        kplIGui3dMeshText* t = user->text();
        t->set_containerSize(user->item()->size());
        t->set_fontSize(boxFont(stampWidth));
        t->Update();
    }
    // Without an icon iconWidth is still 0, so no width is set aside for it beside the label.
    m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({iconWidth, 0.8f * R}, W));
}
