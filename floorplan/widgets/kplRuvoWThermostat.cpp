#include "floorplan/widgets/kplRuvoWThermostat.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "platform/Utf8.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dClimaController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kDegree = "\xC2\xB0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole-number part of a leading number (sign, digits, optional fraction), or
// none when the text does not begin with one.
std::optional<std::string> LeadingWholeNumber(const std::string& s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    std::string whole = s.substr(start, i - start);
    bool fraction = false;
    if (i + 1 < s.size() && (s[i] == '.' || s[i] == ',') && IsDigit(s[i + 1])) fraction = true;
    if (whole.empty() && !fraction) return std::nullopt;
    const std::size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
    return (negative && whole != "0" ? "-" : "") + whole;
}

} // namespace

kplRuvoWThermostat::kplRuvoWThermostat()
    : kplRuvoWidgetFrame(Steps{EHostInput::AsItIs, true, ERefresh::Status, ERefresh::None, false}) {
    bind_link(_ruvoTemperature);
}

std::string kplRuvoWThermostat::TemperatureText(const std::string& s) {
    if (s.empty()) return {};
    if (s == "n.d.") return s;
    double v = 0;
    if (platform::TryParseDouble(s, v, platform::Culture::Invariant()) && std::isfinite(v)) {
        char buf[400]; // the longest double has 309 digits
        const double whole = std::trunc(v);
        std::snprintf(buf, sizeof buf, "%.0f", whole == 0 ? 0.0 : whole);
        return std::string(buf) + kDegree;
    }
    // a leading number longer than any double (beyond 309 digits) is no temperature: it shows
    // as other texts do, not as hundreds of digits
    if (std::optional<std::string> n = LeadingWholeNumber(s); n && n->size() <= 310) return *n + kDegree;
    return std::string(platform::CutCodePoints(s, 2)) + kDegree;
}

void kplRuvoWThermostat::on_created() {
    // the other links are never bound; their frames would change nothing
    for (kplRuvoParameterController* link : {&_ruvoSetPoint, &_ruvoTimedThermostat, &_ruvoSeason, &_ruvoFanSpeed,
                                             &_ruvoMode, &_ruvoWorkStatus, &_ruvoSpeed, &_ruvoHumidity})
        m_own.push_back(link->onDataCallback().Connect([](const kpl::Ruvo::IFrame&) {}));
    if (kplIGui3dMeshText* text = host_text()) {
        text->set_fontSize(1.5f * kplGui3dSystem::fontSize());
        text->set_offset({0, 0, 0});
        text->set_anchor(engine::TextAnchor::MiddleCenter);
        text->Update();
    }
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dClima();
    auto* clima = dynamic_cast<::kplIGui3dClimaController*>(made.controller);
    if (!clima || !clima->item()) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": no classic climate panel");
        return;
    }
    _widget = kplControllerRef<::kplIGui3dClimaController>(clima, made.component);
    kplIGui3dItem* item = clima->item();
    item->transform()->SetParent(&transform(), true);
    item->transform()->set_position({0, 0, kplGui3dSystem::mainCameraDepth() + 1});
    clima->Update();
    item->set_isActive(false);
}

void kplRuvoWThermostat::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    if (kplIGui3dMeshText* text = host_text()) {
        text->set_anchor(engine::TextAnchor::MiddleCenter);
        text->set_text(TemperatureText(frame.GetAsString()));
        text->Update();
    }
    refresh_status();
}

kplRuvoParameterController* kplRuvoWThermostat::waiting_link() {
    for (kplRuvoParameterController* link : {&_ruvoTemperature, &_ruvoSetPoint, &_ruvoTimedThermostat, &_ruvoSeason,
                                             &_ruvoFanSpeed, &_ruvoMode, &_ruvoWorkStatus, &_ruvoSpeed, &_ruvoHumidity})
        if (link->uid() != 0 && link->waitingResponse()) return link;
    return nullptr;
}

void kplRuvoWThermostat::refresh_gui() {
    kplRuvoWidgetFrame::refresh_gui();
    // the text sits on the icon: it takes the colour the icon is drawn in (white on a
    // coloured circle, the disabled colour while disabled), never the circle's own
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dMeshText* text = host_text();
    if (!mesh || !text) return;
    const engine::Color c = mesh->color();
    text->set_color({c.r, c.g, c.b, text->color().a});
    text->Update();
}

void kplRuvoWThermostat::refresh_status() {
    refresh_gui();
    if (waiting_link()) waiting_state();
}

void kplRuvoWThermostat::waiting_state() {
    // a component that takes no input shows the disabled colour, not a faded one
    if (view_mode() != kplERuvoConponentGuiViewMode::Hidden && !_componentGui.isInteractive()) return;
    kplRuvoWidgetFrame::waiting_state();
}
