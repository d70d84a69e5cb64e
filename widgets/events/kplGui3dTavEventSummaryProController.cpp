/*
 * Shows one timer event as a line and turns taps on it into changes of its mode, its enabled state
 * and the value of the device row embedded in it. onAwake builds the parts; the setters and the
 * parts' events write the fields and redraw what depends on them; update_presentation lays the
 * parts out from the line's size. AddComponent takes a row's record from kplGui3dTavEmbeddedRows,
 * and embed puts the row in the left cell, where a tap opens m_editor on that record. A line holds
 * one row at most. onAwake must run before AddComponent, since embed needs the cell.
 */
#include "widgets/events/kplGui3dTavEventSummaryProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/StringCompare.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using EFont = kplIGui3dAppUtility::EFontSize;

namespace {

// Smaller z is nearer the viewer: the embedded row ends up at 0, the line's own parts at -0.001,
// and the cell button at -0.005, in front of them all, so that it gets the taps meant for the row.
constexpr float kPartDepth = -0.001f;
// the cell button stands this far in front of the row it holds
constexpr float kCellDepth = -0.005f;

void Log(const std::string& line) { kpl::Console::WriteLine(line); }

// A missing item or transform is passed over in silence, so layout code need not test for it.
void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

// The atlas cell `name` of the skin's icons on a button's mesh, tinted.
void AtlasIcon(kplIGui3dButtonProController* button, const char* name, const engine::Color& color) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!mesh) return;
    if (skin && skin->icons()) {
        // The atlas cell packs two pairs: x and y are the size of the icon within the texture, z
        // and w its offset. Without a skin the mesh keeps its texture and only the tint changes.
        const engine::Vector4 cell = skin->icons()->Get(name);
        mesh->set_texture(skin->icons()->texture());
        mesh->set_textureSize({cell.x, cell.y});
        mesh->set_textureOffset({cell.z, cell.w});
    }
    mesh->set_color(color);
    mesh->Update();
}

void SwitchLook(kplIGui3dButtonProController* button, EGfxState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Only the Selected state shows the switch as on; whatever other state the button reports gets
    // the white "off" icon.
    if (state == EGfxState::Selected)
        AtlasIcon(button, "switch_on", skin ? skin->tavSelectionColor() : engine::Color::white());
    else
        AtlasIcon(button, "switch_off", engine::Color::white());
}

// A button made by the GUI system under `parent`, named `name`.
kplControllerRef<kplIGui3dButtonProController> Button(engine::SceneObject& parent, const char* name, float z) {
    // The reference can come back empty or without an item, so callers test both before they use
    // the button.
    kplControllerRef<kplIGui3dButtonProController> button = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* b = button.get(); b && b->item()) {
        kplGui3dTimeParts::Adopt(*b->item(), parent, name, z);
        b->set_label("");
    }
    return button;
}

} // namespace

kplGui3dTavEventSummaryProController::kplGui3dTavEventSummaryProController() = default;
kplGui3dTavEventSummaryProController::~kplGui3dTavEventSummaryProController() = default;

void kplGui3dTavEventSummaryProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    // Without a scene object no part is created, which is one reason why the other methods test
    // each part before they touch it.
    if (!obj) return;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    // The layout callback can come while parts are still missing: update_presentation returns
    // until m_baseItem is assigned and skips the parts that do not exist yet. The label is given
    // by address because m_textItem is filled only further down.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});
    // A tap that none of the parts takes lands on the base item and asks the owner to edit the
    // time; the line itself changes nothing.
    m_connections.push_back(m_baseItem->selectionCallbacks()->onClickedCallback().Connect(
        [this](const kplSelectionManager::SelectionDataPtr&) { raise(m_onEditTimeCallback); }));
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->tavBackgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", kPartDepth);

    m_lineBorder = kpl::Stage::Gui::System::CreateLineBorderRef();
    if (kplIGui3dLineBorderProController* border = m_lineBorder.get(); border && border->item()) {
        kplGui3dTimeParts::Adopt(*border->item(), *obj, "_lineBorder", kPartDepth);
        // the time box shows the time; a tap on it is the line's own
        border->item()->set_isInteractive(false);
        if (kplIGui3dMeshText* t = border->text()) {
            t->set_fontSize(t->fontSize() * 1.5f);
            t->set_lineSpacing(0.8f);
            t->set_text("");
            t->set_richText(true);
            t->Update();
        }
        border->set_lineColor(m_lineColor);
        border->set_steps(10);
    }

    // Monday first; the toolkit lists Sunday first
    const std::array<std::string, 7> shortDays = kpl::Stage::Gui::System::GetShortDays();
    m_daysNames.clear();
    // i % 7 runs from 1 to 6 and then to 0, so Sunday is appended last and the position of a
    // letter equals its bit number in m_maskDays.
    for (int i = 1; i <= 7; ++i) m_daysNames += platform::ToUpperInvariant(shortDays[static_cast<std::size_t>(i % 7)]);
    m_textDays = kplGui3dPanelParts::CreateLabel(*obj, "", kPartDepth);
    if (engine::SceneObject* days = m_textDays->gameObject()) days->set_name("_textDays");
    m_textDays->set_anchor(engine::TextAnchor::MiddleLeft);
    m_textDays->set_color(skin ? skin->textDisabledColor() : engine::Color::white());
    m_textDays->set_lineSpacing(0.8f);
    m_textDays->set_richText(true);

    m_component = Button(*obj, "_component", kCellDepth);
    if (kplIGui3dButtonProController* cell = m_component.get(); cell && cell->item()) {
        cell->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = cell->item()->mesh()) {
            // The cell lies over the embedded row, so it has zero alpha and no texture: it is
            // there to catch taps and must not hide what the row shows.
            mesh->set_color({0, 0, 0, 0});
            mesh->set_texture(nullptr);
            mesh->Update();
        }
    }

    m_itemDisable = Button(*obj, "_itemDisable", kPartDepth);
    if (kplIGui3dButtonProController* sw = m_itemDisable.get(); sw && sw->item()) {
        // The switch stays in the state a tap puts it in. Selected means that the event is
        // enabled, the reverse of m_disable.
        sw->set_toggle(true);
        sw->onGfxStateCallback() += &SwitchLook;
        AtlasIcon(sw, "switch_off", engine::Color::white());
        m_connections.push_back(
            sw->onSelectCallback().Connect([this](kplIGui3dButtonProController*) { on_disable_selection(); }));
    }

    m_modeSelector = kpl::Stage::Gui::System::CreateDropDownRef();
    if (kplIGui3dDropDownProController* modes = m_modeSelector.get(); modes && modes->item()) {
        kplGui3dTimeParts::Adopt(*modes->item(), *obj, "_modeSelector", kPartDepth);
        // The order of this list defines the mode numbers: 0 is the clock time, 1 and 2 are
        // sunrise plus and minus, 3 and 4 sunset plus and minus. Reordering it would change the
        // meaning of stored modes.
        for (const IconModel& icon : {IconModel::TimerIcon(), IconModel::SunrisePlus(), IconModel::SunriseMinus(),
                                      IconModel::SunsetPlus(), IconModel::SunsetMinus()}) {
            const Vector3 size = icon.IconTextureSize(), offset = icon.IconTextureOffset();
            modes->AddItem("", icon.Icon(), {size.x, size.y, offset.x, offset.y});
        }
        // Chosen before the handler is connected below; otherwise this first choice could run
        // on_mode_change, overwrite the time and raise the mode event during construction.
        modes->set_selectedItem(0);
        if (kplIGui3dButtonProController* arrow = modes->Arrow(); arrow && arrow->item())
            arrow->item()->set_isActive(false);
        if (kplIGui3dMesh* mesh = modes->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
        }
        modes->Update();
        m_connections.push_back(
            modes->onSelectionChangedCallback().Connect([this](kplIGui3dDropDownProController*) { on_mode_change(); }));
        modes->item()->set_isActive(m_isModeEnable);
    }

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        t.set_localPosition({0, 0, kPartDepth});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color::white());

    // Has to be ready before update_gfx_days below, which writes this colour into the markup of
    // the chosen days.
    if (skin) m_editRichTextColor = "#" + kplMathUtility::ColorToHex(engine::Color32(skin->textColor()));
    update_gfx_time();
    update_gfx_days();
    update_gfx_state();
}

void kplGui3dTavEventSummaryProController::onDestroy() {
    // the overlay and the pop-up are objects of their own: they go with the line
    m_editor.Close();
    // The handlers on the embedded row capture this line, so they are dropped before any part is
    // ended; the same goes for m_connections below.
    m_embeddedConnections.clear();
    m_connections.clear();
    if (m_lines) m_lines->Term();
    if (m_textDays) m_textDays->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavEventSummaryProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavEventSummaryProController::text() const { return m_textItem.get(); }
kplIGui3dMeshText* kplGui3dTavEventSummaryProController::daysText() const { return m_textDays.get(); }

// The texts and states come before the layout, because update_presentation hands the current day
// text to the font sizing.
void kplGui3dTavEventSummaryProController::Update() {
    update_gfx_time();
    update_gfx_days();
    update_gfx_state();
    update_presentation();
}

void kplGui3dTavEventSummaryProController::raise(kplGui3dTavEventSummaryProControllerEvent& callback) {
    if (!callback.Empty()) callback(this);
}

// ---- values

void kplGui3dTavEventSummaryProController::set_maskDays(std::uint8_t mask) {
    // Bit 0 is Monday and bit 6 Sunday: 0x1F marks Monday to Friday, 0x60 the weekend.
    if (mask == m_maskDays) return;
    m_maskDays = mask;
    update_gfx_days();
}

void kplGui3dTavEventSummaryProController::set_hours(int hours) {
    if (hours == m_hours) return;
    // Out-of-range input is held to the nearest valid hour, not wrapped: 24 becomes 23 and -1
    // becomes 0.
    m_hours = static_cast<std::uint8_t>(std::clamp(hours, 0, 23));
    update_gfx_time();
}

void kplGui3dTavEventSummaryProController::set_minutes(int minutes) {
    if (minutes == m_minutes) return;
    // Held to 0 to 59 without a carry into the hours: 75 becomes 59 and m_hours stays as it was.
    m_minutes = static_cast<std::uint8_t>(std::clamp(minutes, 0, 59));
    update_gfx_time();
}

void kplGui3dTavEventSummaryProController::set_disable(bool disable) {
    if (disable == m_disable) return;
    // The field is written before update_gfx_state, because setting the switch there can lead back
    // into this method; the call then finds the same value and returns above, so the state event
    // is raised once per change.
    m_disable = disable;
    update_gfx_state();
    if (m_embedded && m_embedded->followDisable) m_embedded->followDisable(m_disable);
    raise(m_onStateCallback);
}

void kplGui3dTavEventSummaryProController::set_mode(std::uint8_t mode) {
    // Set the mode before the hours and minutes: a changed selection runs on_mode_change, which
    // overwrites both.
    m_mode = mode;
    if (kplIGui3dDropDownProController* modes = m_modeSelector.get()) {
        // a change of the selection runs the mode change as a user's choice does
        modes->set_selectedItem(mode);
        // What the list really holds afterwards is what counts; a negative index, meaning no
        // selection, is stored as mode 0.
        m_mode = static_cast<std::uint8_t>(std::max(0, modes->selectedItem()));
        modes->Update();
    }
}

void kplGui3dTavEventSummaryProController::set_isModeEnable(bool enable) {
    // The whole line is laid out again, because showing the selector also halves the width of the
    // enable switch.
    m_isModeEnable = enable;
    update_presentation();
}

void kplGui3dTavEventSummaryProController::set_lineColor(const engine::Color32& color) {
    m_lineColor = color;
    if (kplIGui3dLineBorderProController* border = m_lineBorder.get()) border->set_lineColor(color);
}

void kplGui3dTavEventSummaryProController::on_mode_change() {
    const kplIGui3dDropDownProController* modes = m_modeSelector.get();
    m_mode = static_cast<std::uint8_t>(std::max(0, modes ? modes->selectedItem() : 0));
    // In the sunrise and sunset modes hours and minutes are an offset, so they start at zero. Mode
    // 0 needs a clock time and starts two minutes from now. The fields are written directly, so
    // the time is redrawn once, and the owner hears of it through the mode event alone.
    if (m_mode != 0) {
        m_hours = 0;
        m_minutes = 0;
    } else {
        // The calculation is made on a full date, so midnight comes out right: 23:59 gives 00:01,
        // with the change of day dropped.
        const platform::DateTime at = kplGui3dTimeParts::Now().AddMinutes(2);
        m_hours = static_cast<std::uint8_t>(at.Hour());
        m_minutes = static_cast<std::uint8_t>(at.Minute());
    }
    update_gfx_time();
    raise(m_onModeCallback);
}

void kplGui3dTavEventSummaryProController::on_disable_selection() {
    const kplIGui3dButtonProController* sw = m_itemDisable.get();
    // The switch shows enabled, hence the negation. When update_gfx_state moved the switch, the
    // result equals m_disable and set_disable does nothing.
    if (sw) set_disable(!sw->selected());
}

// ---- drawing

void kplGui3dTavEventSummaryProController::update_gfx_time() {
    kplIGui3dLineBorderProController* border = m_lineBorder.get();
    kplIGui3dMeshText* t = border ? border->text() : nullptr;
    if (!t) return;
    t->set_text(kplGui3dTimeParts::PlainTime(m_hours, m_minutes));
    t->Update();
}

void kplGui3dTavEventSummaryProController::update_gfx_days() {
    if (!m_textDays) return;
    // the letters are whole UTF-8 characters; find each one's extent
    std::vector<std::string> letters;
    // The first byte of a character gives its length in UTF-8: 0x4D ("M") is one byte, while a
    // Cyrillic letter starting with 0xD0 takes two. Cutting by single bytes would split such
    // letters and break the markup.
    for (std::size_t i = 0; i < m_daysNames.size();) {
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(m_daysNames[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        letters.push_back(m_daysNames.substr(i, n));
        i += n;
    }
    // Missing letters become empty strings and surplus ones are cut, so the loop below can index
    // all seven. It takes the n-th character as the n-th day, which holds as long as each short
    // day name is one character.
    letters.resize(7);
    std::string text;
    for (int i = 0; i < 7; ++i) {
        const std::string& letter = letters[static_cast<std::size_t>(i)];
        // Chosen days are wrapped in a colour tag, the others keep the label's disabled colour.
        // With mask 0x05 Monday and Wednesday stand out.
        if (m_maskDays & (1u << i))
            text += "<color=" + m_editRichTextColor + ">" + letter + "</color> ";
        else
            text += letter + " ";
    }
    m_textDays->set_text(text);
    m_textDays->Update();
}

void kplGui3dTavEventSummaryProController::update_gfx_state() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dLineBorderProController* border = m_lineBorder.get();
    if (kplIGui3dMeshText* t = border ? border->text() : nullptr) {
        if (skin) t->set_color(m_disable ? skin->textDisabledColor() : skin->textColor());
        t->Update();
    }
    // the switch's select event comes back to on_disable_selection, which finds nothing
    // changed
    if (kplIGui3dButtonProController* sw = m_itemDisable.get()) {
        // This only repeats m_disable on the switch; m_disable must already hold the new value, or
        // the select event would set it back.
        sw->set_selected(!m_disable);
        sw->Draw();
    }
}

void kplGui3dTavEventSummaryProController::update_presentation() {
    // Positions are measured from the line's top left corner with y running downwards as negative
    // values. For W = 1000 the cell takes 0 to 300, the time box 300 to 500, and the day letters
    // start at 525.
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    float borderW = 0;
    if (kplIGui3dLineBorderProController* border = m_lineBorder.get(); border && border->item()) {
        kplIGui3dItem* b = border->item();
        b->set_size({0.2f * W, 0.7f * H, 0});
        // The depth given when the border was created is read back and kept; only x and y follow
        // the size.
        const float z = b->transform()->localPosition().z;
        SetLocal(b, {0.3f * W, -0.15f * H, z});
        if (kplIGui3dMeshText* t = border->text())
            t->set_fontSize(vnUtility::CalculateFontSize({0.2f * W, 0.7f * H}, EFont::medium, 2));
        border->Update();
        borderW = 0.2f * W;
    }
    if (m_textDays) {
        m_textDays->set_containerSize(size);
        m_textDays->set_offset({0.525f * W, 0, 0});
    }
    float switchW = 0;
    if (kplIGui3dButtonProController* sw = m_itemDisable.get(); sw && sw->item()) {
        kplIGui3dItem* s = sw->item();
        // With the mode selector shown, the switch gives up half its width to make room: at W =
        // 1000 it is 150 wide instead of 300.
        switchW = (m_isModeEnable ? 0.15f : 0.3f) * W;
        s->set_size({switchW, H, 0});
        if (kplIGui3dMesh* mesh = s->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(s->size(), 0.75f));
            mesh->Update();
        }
        SetLocal(s, {W - switchW, 0, kPartDepth});
        sw->Draw();
    }
    if (kplIGui3dDropDownProController* modes = m_modeSelector.get(); modes && modes->item()) {
        kplIGui3dItem* m = modes->item();
        if (m_isModeEnable) {
            // a 0.075 W square; on a wide screen that is more than the line is high, and the
            // squares of lines one under the other would overlap and take each other's
            // taps: it is held to the line's height
            const float side = std::min(0.075f * W, H);
            m->set_size({side, side, 0});
            // Placed directly left of the switch and centred in the height. For W = 1000 and H =
            // 100 the side is 75, x is 1000 - 75 - 150 = 775 and y is -12.5; for H = 60 the side
            // is held to 60, which gives x = 790 and y = 0.
            SetLocal(m, {W - side - switchW, -(H - side) / 2, kPartDepth});
            m->set_isActive(true);
            modes->Update();
        } else {
            m->set_isActive(false);
        }
    }
    float modesW = 0;
    // Read back after the layout above, and left at 0 while the selector is hidden, so that the
    // day letters may use its place.
    if (kplIGui3dDropDownProController* modes = m_modeSelector.get(); modes && modes->item() && m_isModeEnable)
        modesW = modes->item()->size().x;
    float cellW = 0;
    if (kplIGui3dButtonProController* cell = m_component.get(); cell && cell->item()) {
        kplIGui3dItem* c = cell->item();
        cellW = 0.3f * W;
        c->set_size({cellW, H, 0});
        SetLocal(c, {0, -(H - H) / 2, kCellDepth});
        if (kplIGui3dBaseController* row = embedded(); row && row->item()) {
            row->item()->set_size(c->size());
            // The row is a child of the cell, so the positive depth undoes the cell's own -0.005
            // and puts the row behind the button that takes its taps.
            SetLocal(row->item(), {0, 0, -kCellDepth});
            row->Update();
        }
    }
    // An open editor covers the app area and not the line, so it has to be placed anew whenever
    // the line's layout changes.
    m_editor.Place(m_baseItem.get());
    if (m_lines) {
        // The separator runs along the bottom edge. It has two points and therefore two colours.
        m_linesPoints = {Vector3{0, -H, 0}, Vector3{W, -H, 0}};
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        const engine::Color color = skin ? skin->tavLineColor() : engine::Color::white();
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(2, color));
        m_lines->Update();
    }
    if (m_textDays) {
        // The two widths serve different limits: `room` is what the other parts leave over in
        // total, `right` what is really free from the start of the letters. At W = 1000 and H = 60
        // with the selector shown, room is 1000 - 300 - 200 - 150 = 350 and right is 1000 - 525 -
        // 150 - 60 = 265.
        const float room = std::max(0.0f, W - cellW - borderW - switchW);
        // on a small screen the letters keep a readable size, on one line between the
        // time and whatever stands at the line's right end
        const float right = std::max(0.0f, W - 0.525f * W - switchW - modesW);
        vnUtility::RaiseToReadable(*m_textDays, m_textDays->text(),
                                   vnUtility::CalculateFontSize({room, H}, EFont::medium, 1), {right, H});
        m_textDays->Update();
    }
}

void kplGui3dTavEventSummaryProController::move_to_layer(int layer) {
    // The embedded row is named here along with the line's own parts; a part added to the line
    // later has to be added to this list and to set_transparency as well.
    if (kplIGui3dBaseController* row = embedded()) kplGui3dPanelParts::MoveToLayer(row->item(), layer);
    if (m_textDays) kplGui3dPanelParts::MoveToLayer(m_textDays->gameObject(), layer);
    if (m_lineBorder) kplGui3dPanelParts::MoveToLayer(m_lineBorder->item(), layer);
    if (m_modeSelector) kplGui3dPanelParts::MoveToLayer(m_modeSelector->item(), layer);
    if (m_itemDisable) kplGui3dPanelParts::MoveToLayer(m_itemDisable->item(), layer);
    if (m_component) kplGui3dPanelParts::MoveToLayer(m_component->item(), layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
}

void kplGui3dTavEventSummaryProController::set_transparency(float t) {
    if (m_textDays) m_textDays->set_transparency(t);
    if (m_lines) m_lines->set_transparency(t);
    for (kplIGui3dBaseController* part : {embedded(), static_cast<kplIGui3dBaseController*>(m_lineBorder.get()),
                                          static_cast<kplIGui3dBaseController*>(m_modeSelector.get()),
                                          static_cast<kplIGui3dBaseController*>(m_itemDisable.get()),
                                          static_cast<kplIGui3dBaseController*>(m_component.get())})
        if (part && part->item()) part->item()->set_transparency(t);
}

// ---- embedding

void kplGui3dTavEventSummaryProController::embed(kplGui3dTavEmbeddedKind kind) {
    kplIGui3dBaseController* row = kind.row;
    kplIGui3dButtonProController* cell = m_component.get();
    // Stops before any function of the record is run, since those use the row without testing it.
    // It also makes an AddComponent before onAwake do nothing.
    if (!row || !row->item() || !cell || !cell->item()) return;
    // The first row stays. An open editor works on the record in m_embedded by reference, so that
    // record must not be replaced under it.
    if (m_embedded) {
        Log("event line: a second device row is not embedded");
        return;
    }
    // Must come before the value is read and before the row can be edited: the drop-down rebuilds
    // its items here and keeps the names for its editor.
    if (kind.prepare) kind.prepare();
    if (!kind.fixedValue) m_actualValue = kind.valueText();

    kplIGui3dItem* rowItem = row->item();
    kplIGui3dItem* cellItem = cell->item();
    if (engine::Transform* t = rowItem->transform()) t->SetParent(cellItem->transform(), false);
    // Size, layer and transparency are taken over now, because changes made to the line before
    // this moment never reached the row.
    rowItem->set_size(cellItem->size());
    SetLocal(rowItem, {0, 0, 0});
    rowItem->set_layer(cellItem->layer());
    rowItem->set_transparency(cellItem->transparency());

    if (kind.live) {
        // the tuner keeps its own controls: the cell in front of it takes no taps
        cellItem->set_isInteractive(false);
        // valueText is copied into the handler because the record is moved away below. The new
        // text is stored before the event is raised, so a listener that asks for the value gets
        // the current one.
        m_embeddedConnections.push_back(kind.followLive([this, valueText = kind.valueText] {
            m_actualValue = valueText();
            raise(m_onEditValueCallback);
        }));
    } else {
        // The row only displays; its taps belong to the cell in front of it, which opens the
        // editor.
        kind.disableAllInteraction(true);
        // after the row's own screen handler, which may give its controls the taps back
        m_embeddedConnections.push_back(rowItem->onScreenChangedCallback().Connect(
            [off = kind.disableAllInteraction](float, float) { off(true); }));
    }
    if (kind.fixedValue) m_actualValue = kind.valueText();
    // Brings the row in step with the present state, because set_disable passes on later changes
    // only. It follows the switching off above, since the drop-down's look may hand its field the
    // taps back and its followDisable turns them off again.
    if (kind.followDisable) kind.followDisable(m_disable);
    // Worked out before the move below, after which `kind` must no longer be asked.
    const bool hasEditor = static_cast<bool>(kind.makeEditor) || kind.colourRow;
    m_embedded = std::move(kind);
    if (hasEditor)
        m_connections.push_back(
            cell->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { open_editor(); }));
    // Gives the row its final size and its depth behind the cell; the position set above is only a
    // start.
    update_presentation();
}

// The overloads differ only in the kind of row: Of picks the matching record by the argument's
// type and embed does the rest.
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowSwitchProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowChronothermostatProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowRemoteScenarioProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowRGBProController* c,
                                                        const std::vector<engine::Color32>&, const std::string& title) {
    Log("Create RGB Timer row");
    // The pop-up is created only when the cell is tapped, so its title is kept here until
    // open_editor hands it over.
    m_popUpTitle = title;
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowLockProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowPulseProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowDropDownProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowScenarioProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowSeekerProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowShutterProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowSliderProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavEventSummaryProController::AddComponent(kplIGui3dTavRowTunerProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}

// ---- the editor

void kplGui3dTavEventSummaryProController::open_editor() {
    // The record is passed by reference and has to outlive the open editor; that holds because
    // embed fills m_embedded once and onDestroy closes the editor first. The title matters to the
    // colour pop-up alone, and for the other kinds it is passed along unused.
    if (m_embedded)
        m_editor.Open(*m_embedded, m_baseItem.get(), m_component ? m_component->item() : nullptr, m_popUpTitle);
}

// Closes the veil with the editing copy only; onDestroy uses Close, which takes an open colour
// pop-up down as well.
void kplGui3dTavEventSummaryProController::CloseEditMode() { m_editor.CloseVeil(); }
