#pragma once
// kplGui3dRowEventListProController: the event-log row (see
// kplIGui3dRowEventListProController) on its base row. onAwake builds the base row and,
// under its item, the icon "_icon" (an image widget of vnFactory::CreateImage, no picture,
// clear, no background), the time stamp "_timestampText" ("date", middle left, 0.4 R in)
// and the user name "_userText" ("user", middle right, 0.4 R from its box's end), both in
// the skin's disabled text colour without background and free to overflow their boxes.
//
// Layout (W x H the row, R the row height): the icon R x R, vertically centred, 0.4 R
// from the right edge; the time-stamp box as wide as its text and half a row high at the
// top left; the user box as wide as the time-stamp box, right after it, so that a long
// user name runs on to the left; the label kept clear of the icon.
//
// The layout is lazy, like the engine's text layout: the texts, an icon that starts or
// stops showing a picture, a size or screen change and Update mark it due, and it runs
// once, when something reads the laid-out row through it (text, baseItemRow, Icon, the
// two top-line texts) or at the component's late step of the frame, before the row is
// drawn. Filling a row (its size, icon and three texts) thus lays it out once, not once
// for every property.
//
// Blink: the routine "coBlink" runs on the component while the row blinks and is
// enabled: at every whole second of the wall clock of the row's world it gives the icon
// the colour it had when the routine started, opaque in the odd and transparent in the
// even seconds. SetIcon reads outside input: a bad text or picture is logged on one line
// and shows the blank icon. Main thread only.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/events/kplIGui3dRowEventListProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Texture2D;
} // namespace engine

class kplGui3dRowEventListProController final : public kplIGui3dRowEventListProController {
public:
    static constexpr const char* kBlinkRoutine = "coBlink";
    // The largest icon picture taken, on either side.
    static constexpr int kMaxIconSide = 1024;

    kplGui3dRowEventListProController();
    ~kplGui3dRowEventListProController() override;
    kplGui3dRowEventListProController(const kplGui3dRowEventListProController&) = delete;
    kplGui3dRowEventListProController& operator=(const kplGui3dRowEventListProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The component was enabled: its routines stop and the blink starts again while set.
    void onEnable();
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    // The label, as the row's due layout leaves it.
    kplIGui3dMeshText* text() const override {
        lay_out_if_due();
        return m_baseItem.text();
    }
    float zHeight() const override { return m_baseItem.zHeight() + m_zHeight; }
    // The base row's Update; the row's own layout is due.
    void Update() override;

    std::string Description() const override { return m_description; }
    void set_Description(const std::string& text) override;
    std::string DateTimeLog() const override { return m_dateTimeLog.value_or(""); }
    void set_DateTimeLog(const std::string& text) override;
    std::string User() const override { return m_user.value_or(""); }
    void set_User(const std::string& text) override;
    kplGui3dTavRowProController* baseItemRow() override {
        lay_out_if_due();
        return &m_baseItem;
    }
    void SetIcon(const std::string& icon) override;
    kplIGui3dTavImageProController* Icon() const override {
        lay_out_if_due();
        return m_icon.get();
    }
    bool Blink() const override { return m_blink; }
    void set_Blink(bool value) override;

    // The parts, for tests.
    kplIGui3dTextProController* timestampText() const {
        lay_out_if_due();
        return m_timestampText.get();
    }
    kplIGui3dTextProController* userText() const {
        lay_out_if_due();
        return m_userText.get();
    }
    // Why the icon could not be made (the image slot empty); empty once it was.
    const std::string& buildError() const { return m_buildError; }
    // Lays the row out now.
    void update_presentation();
    // Lays the row out when a change since its last layout is due (the component does so
    // at every frame's late step).
    void lay_out_if_due() const {
        if (m_layoutDue) const_cast<kplGui3dRowEventListProController*>(this)->update_presentation();
    }
    // How many times the row was laid out, for tests.
    int layoutCount() const { return m_layoutCount; }

    // The picture of an icon's Base64 text (PNG or JPEG within kMaxIconSide on either
    // side, and within the engine's own limits); none, with the reason in `error`, for
    // anything else. Touches no widget.
    static std::shared_ptr<engine::Texture2D> ReadIcon(std::string_view text, std::string* error = nullptr);
    // The blank icon's picture (kBlankIcon), the same texture for every row.
    static std::shared_ptr<engine::Texture2D> BlankIcon();

    // The blink routine (see above).
    engine::Routine coBlink();

private:
    // The icon showing `texture` in opaque white.
    void show_picture(std::shared_ptr<engine::Texture2D> texture);
    void set_icon_color(const engine::Color& color);
    bool routine_host_active() const;
    void start_blink();

    kplGui3dTavRowProController m_baseItem;
    kplControllerRef<kplIGui3dTavImageProController> m_icon;
    kplControllerRef<kplIGui3dTextProController> m_timestampText;
    kplControllerRef<kplIGui3dTextProController> m_userText;
    engine::Handle<engine::Component> m_behaviour;
    bool m_blink = false;
    std::string m_description;
    std::optional<std::string> m_dateTimeLog;
    std::optional<std::string> m_user;
    float m_zHeight = 0;
    std::string m_buildError;
    bool m_layoutDue = false;
    int m_layoutCount = 0;
};
