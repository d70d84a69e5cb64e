/*
 * Runs a countdown panel: up to three digit fields on a button used as the body, with a Start and
 * a Stop button below the middle. set_time stores a duration and shows it; Start hands that
 * duration to setTime, which starts the routine co_Tick, and each step of the routine comes back
 * through setTime to redraw the digits. m_isStarted links these paths: it blocks a second Start,
 * makes Stop act only on a running count and decides which command button changes its look.
 * onAwake has to run first, because it creates the buttons and supplies the component that hosts
 * the routine.
 */
#include "widgets/timers/kplGui3dTavCountdownProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cstdio>

using engine::Vector3;
using platform::TimeSpan;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

constexpr TimeSpan kSecond{TimeSpan::TicksPerSecond};
constexpr float kChildZ = -0.001f;

// Two places are a minimum width: 7 gives "07" and 123 stays "123". Negative values print as "00".
std::string TwoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", std::max(value, 0));
    return buf;
}

kplIGui3dItem* ItemOf(const kplControllerRef<kplIGui3dButtonProController>& b) {
    kplIGui3dButtonProController* c = b.get();
    return c ? c->item() : nullptr;
}

// A null texture leaves the mesh with its plain colour, which the selected look of the command
// buttons relies on.
void Paint(kplIGui3dItem* item, std::shared_ptr<engine::Texture2D> texture, const engine::Color& color) {
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(std::move(texture));
    mesh->set_color(color);
    mesh->Update();
}

} // namespace

kplGui3dTavCountdownProController::kplGui3dTavCountdownProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavCountdownProController::~kplGui3dTavCountdownProController() = default;

void kplGui3dTavCountdownProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_behaviour = behaviour;
    // The body item comes from the base, so the base wakes first; without a body no child is
    // built.
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // These hooks are in place before the children exist, so the layout must cope with empty
    // references.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { apply_layer(layer); },
                                       .transparency = [this](float t) { apply_transparency(t); }});
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
        Paint(body, skin->tavBackgroundTexture(), skin->tavBackgroundColorB());
    m_base->set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }
    const float depth = m_base->zHeight();

    m_hh = make_child("_hh", "00");
    m_mm = make_child("_mm", "00");
    m_ss = make_child("_ss", "00");
    for (auto* field : {m_hh.get(), m_mm.get(), m_ss.get()})
        if (field) field->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;

    m_stopButton = make_child("_stopButton", vnUtility::Translate("Stop"));
    if (kplIGui3dButtonProController* stop = m_stopButton.get()) {
        // m_isStarted is read when the event arrives, not when the handler is added, so Stop
        // changes its look only during a count. Start uses the opposite test.
        stop->onGfxStateCallback() +=
            [this](kplIGui3dButtonProController* b, EGfxState s) { command_look(b, static_cast<int>(s), m_isStarted); };
        stop->onClickedCallback() += [this](kplIGui3dButtonProController*) { Stop(); };
    }
    m_startButton = make_child("_startButton", vnUtility::Translate("Start"));
    if (kplIGui3dButtonProController* start = m_startButton.get()) {
        start->onGfxStateCallback() += [this](kplIGui3dButtonProController* b, EGfxState s) {
            command_look(b, static_cast<int>(s), !m_isStarted);
        };
        start->onClickedCallback() += [this](kplIGui3dButtonProController*) { Start(); };
    }
    m_zHeight = depth - 0.001f;
}

// The reference is returned even when the button or its item is missing, and then nothing has been
// set up on it; onAwake therefore tests each one before adding handlers.
kplControllerRef<kplIGui3dButtonProController> kplGui3dTavCountdownProController::make_child(const std::string& name,
                                                                                             const std::string& label) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* button = ref.get();
    kplIGui3dItem* body = m_base->item();
    if (!button || !button->item() || !body) return ref;
    kplIGui3dItem* item = button->item();
    item->set_name(name);
    item->transform()->SetParent(body->transform(), false);
    // The small z offset keeps the child off the body's plane, so the two surfaces do not share a
    // depth.
    item->transform()->set_localPosition({0, 0, kChildZ});
    item->set_layer(body->layer());
    if (kplIGui3dMesh* mesh = item->mesh()) {
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorA());
        }
        mesh->set_cornerMask(15);
        mesh->set_cornerRadius(0.02f);
        mesh->set_cornerResolution(20);
        mesh->Update();
    }
    button->set_label(label);
    if (kplIGui3dMeshText* text = button->text()) text->Update();
    return ref;
}

// An inactive button keeps whatever was painted last. For an active one, each state other than
// Selected paints the normal background.
void kplGui3dTavCountdownProController::command_look(kplIGui3dButtonProController* button, int state, bool active) {
    if (!active || !button) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!skin) return;
    if (static_cast<EGfxState>(state) == EGfxState::Selected)
        Paint(button->item(), nullptr, skin->tavSelectionColor());
    else
        Paint(button->item(), skin->tavBackgroundTexture(), skin->tavBackgroundColorA());
}

// m_behaviour doubles as the alive flag: a second call, or one before onAwake, returns at once.
// The routine is stopped while the pointer is still set, so no later step runs on a panel whose
// base is gone.
void kplGui3dTavCountdownProController::onDestroy() {
    if (!m_behaviour) return;
    m_behaviour->StopRoutine(kTick);
    m_behaviour = nullptr;
    m_isStarted = false;
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavCountdownProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavCountdownProController::text() const { return m_base->text(); }
float kplGui3dTavCountdownProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavCountdownProController::Update() {
    m_base->Update();
    update_presentation();
}

// Shows a time and, with start set, begins counting down from it. Without start, a time of zero or
// less clears m_isStarted, which is how the last step of co_Tick marks the count as over.
void kplGui3dTavCountdownProController::setTime(TimeSpan time, bool start) {
    // a negative time shows zero, like the end of a count
    const TimeSpan shown = std::max(time, TimeSpan{});
    const int parts[] = {shown.Hours(), shown.Minutes(), shown.Seconds()};
    kplIGui3dButtonProController* fields[] = {m_hh.get(), m_mm.get(), m_ss.get()};
    for (int i = 0; i < 3; ++i) {
        kplIGui3dButtonProController* field = fields[i];
        // Fields hidden by set_viewMode are skipped, so one that is shown again keeps its old
        // digits until the next call.
        if (!field || !field->item() || !field->item()->isActive()) continue;
        field->set_label(TwoDigits(parts[i]));
        if (kplIGui3dMeshText* text = field->text()) text->Update();
    }
    if (start && m_behaviour) {
        // one count at a time: a second routine would count twice as fast and end twice
        m_behaviour->StopRoutine(kTick);
        // running until the fields show zero, which may be the routine's first step
        m_isStarted = time > TimeSpan{};
        // Must come after the assignment: from one second or less, the first step already shows
        // zero and clears m_isStarted, and assigning afterwards could set it back to true.
        m_behaviour->StartRoutine(kTick, co_Tick(time));
    } else if (time <= TimeSpan{}) {
        m_isStarted = false;
    }
}

// Each step takes off a second, shows the result and then waits. From 3 s the steps show 2, 1 and
// 0, and the end is raised a second after the zero. A part of a second costs a whole step: 2.5 s
// goes to 1.5, 0.5 and, clamped, 0.
engine::Routine kplGui3dTavCountdownProController::co_Tick(TimeSpan time) {
    TimeSpan remaining = time;
    while (remaining > TimeSpan{}) {
        remaining = std::max(TimeSpan{remaining.Ticks() - kSecond.Ticks()}, TimeSpan{});
        setTime(remaining, false);
        co_await engine::WaitSeconds{1.0f};
    }
    // Reached only when the count runs out; Stop ends the routine before this point.
    if (m_onEndTime) m_onEndTime(this);
}

// Changes visibility only; widths and positions come from update_presentation. A value that
// matches no case is still stored, but the fields keep their visibility and the layout then places
// none of them.
void kplGui3dTavCountdownProController::set_viewMode(ECountdownType mode) {
    m_viewMode = mode;
    bool show[3];
    switch (mode) {
    case ECountdownType::hh_mm_ss: show[0] = show[1] = show[2] = true; break;
    case ECountdownType::mm_ss: show[0] = false, show[1] = show[2] = true; break;
    case ECountdownType::ss: show[0] = show[1] = false, show[2] = true; break;
    default: return;
    }
    kplIGui3dItem* items[] = {ItemOf(m_hh), ItemOf(m_mm), ItemOf(m_ss)};
    for (int i = 0; i < 3; ++i)
        if (items[i]) items[i]->set_isActive(show[i]);
}

// A running count keeps its own remainder, so its next step overwrites what is shown here; the
// stored time is used at the next Start.
void kplGui3dTavCountdownProController::set_time(TimeSpan time) {
    m_time = time;
    setTime(time, false);
}

void kplGui3dTavCountdownProController::Start() {
    if (m_isStarted) return;
    m_isStarted = true;
    if (m_behaviour) m_behaviour->StopRoutine(kTick);
    // setTime decides the flag anew: with m_time at zero it clears it, and the routine goes
    // straight to m_onEndTime.
    setTime(m_time, true);
}

// Ends the count without raising m_onEndTime and shows zero. m_time is untouched, so the next
// Start counts the full time again instead of resuming.
void kplGui3dTavCountdownProController::Stop() {
    if (!m_isStarted) return;
    m_isStarted = false;
    if (m_behaviour) m_behaviour->StopRoutine(kTick);
    setTime(TimeSpan{}, false);
}

void kplGui3dTavCountdownProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const Vector3 size = body->size();
    const float w = size.x, h = size.y;
    const float r = vnUtility::CalculateHeightRow(0);
    // The texture size follows the height in rows: h = 0.3 with r = 0.1 gives 3, and a field of
    // half that height gets 1.5. A row height of zero would divide by zero, hence the test.
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && r > 0) {
        mesh->set_textureSize({1, h / r});
        mesh->Update();
    }

    // the fields across the upper half, each a share of the width
    auto field = [&](const kplControllerRef<kplIGui3dButtonProController>& ref, float width, float x) {
        kplIGui3dButtonProController* b = ref.get();
        kplIGui3dItem* item = b ? b->item() : nullptr;
        if (!item) return 0.0f;
        item->set_size({width, h / 2, 0});
        item->transform()->set_localPosition({x, 0, kChildZ});
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(item->size(), 0.75f));
            if (r > 0) mesh->set_textureSize({1, item->size().y / r});
            mesh->Update();
        }
        if (kplIGui3dMeshText* text = b->text()) {
            text->set_fontSize(
                vnUtility::CalculateFontSize({item->size().x, item->size().y}, vnUtility::EFontSize::medium, 1));
            text->Update();
        }
        b->Update();
        // The right edge is returned so that the next field can start there.
        return x + width;
    };
    switch (m_viewMode) {
    case ECountdownType::hh_mm_ss: {
        const float x = field(m_hh, w / 3, 0);
        // The inner call runs first and yields the left edge of the seconds: with w = 0.9 the
        // fields start at 0, 0.3 and 0.6.
        field(m_ss, w / 3, field(m_mm, w / 3, x));
        break;
    }
    case ECountdownType::mm_ss: field(m_ss, w / 2, field(m_mm, w / 2, 0)); break;
    case ECountdownType::ss: field(m_ss, w, 0); break;
    default: break;
    }

    // Start in the left half, Stop in the right half, a button height under the middle
    const float bw = w / 2.3f, bh = h * 0.125f;
    // Centres a button in its half: w = 2.3 gives bw = 1 and startX = 0.075, and Stop starts at
    // 1.225, leaving the same 0.075 at the right edge.
    float startX = (w * 0.5f - bw) * 0.5f;
    auto command = [&](const kplControllerRef<kplIGui3dButtonProController>& ref, float x) {
        kplIGui3dButtonProController* b = ref.get();
        kplIGui3dItem* item = b ? b->item() : nullptr;
        if (!item) return;
        item->set_size({bw, bh, 0});
        item->transform()->set_localPosition({x, -h * 0.5f - bh, kChildZ});
        if (kplIGui3dMeshText* text = b->text()) {
            text->set_anchor(engine::TextAnchor::MiddleCenter);
            text->set_fontSize(vnUtility::CalculateFontSize({bw, bh}, vnUtility::EFontSize::large, 1));
            text->Update();
        }
        b->Update();
    };
    command(m_startButton, startX);
    command(m_stopButton, startX + w * 0.5f);
}

// Hidden fields are moved too, so one that set_viewMode shows later is already on the body's
// layer.
void kplGui3dTavCountdownProController::apply_layer(int layer) {
    for (auto* ref : {&m_stopButton, &m_startButton, &m_ss, &m_mm, &m_hh})
        kplGui3dPanelParts::MoveToLayer(ItemOf(*ref), layer);
}

void kplGui3dTavCountdownProController::apply_transparency(float t) {
    for (auto* ref : {&m_stopButton, &m_startButton, &m_ss, &m_mm, &m_hh})
        if (kplIGui3dItem* item = ItemOf(*ref)) item->set_transparency(t);
}
