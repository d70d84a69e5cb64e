#include "floorplan/client/kplRuvoClient.h"

#include "core/Console.h"
#include "core/storage/Setting.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "platform/LogText.h"
#include "protocol/TcpClientTavConnector.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSystem.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>

namespace {

using kpl::Ruvo::DriverTav;
using platform::BoundLogText;

constexpr const char* kStart = "co_start";
constexpr const char* kFrame = "co_frame";
constexpr const char* kResolve = "co_resolve_public_ip";

std::mutex g_factoryMutex;
kplRuvoClient::SessionFactory g_factory;

engine::Color WithAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

float EaseOut(float position) { return 1.0f - std::pow(2.0f, -10.0f * position); }

// The percentage of a download as the label shows it: cut to a whole number.
int WholePercent(float fraction) {
    float n = fraction * 100.0f;
    if (!std::isfinite(n) || n < 0.0f) n = 0.0f;
    if (n > 100.0f) n = 100.0f;
    return static_cast<int>(n);
}

// The label's font: 0.7 of the classic widgets' size; under an em of kLegibleEmPixels
// on the screen (a short screen), where letters no longer tell apart, raised to it.
float LabelFontSize() {
    float size = 0.7f * kplGui3dSystem::fontSize();
    const int height = kpl::Stage::kplSystem::height();
    if (height > 0) size = std::max(size, kplRuvoClient::kLegibleEmPixels * 2.0f / static_cast<float>(height));
    return size;
}

bool IsHostLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    return std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

} // namespace

void kplRuvoClient::set_sessionFactory(SessionFactory factory) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

kplRuvoClient::kplRuvoClient() : m_controller(std::make_unique<kplRuvoClientController>()) {}

kplRuvoClient::~kplRuvoClient() = default;

bool kplRuvoClient::IsValidRemoteAddress(const std::string& text) {
    if (text.empty() || text.size() > 253) return false;
    // the address readers below stop at a zero byte: one inside would hide what follows it
    if (text.find('\0') != std::string::npos) return false;
    unsigned char buf[16];
    if (::inet_pton(AF_INET, text.c_str(), buf) == 1) return true;
    if (text.find(':') != std::string::npos) return ::inet_pton(AF_INET6, text.c_str(), buf) == 1;
    std::string_view rest(text);
    if (rest.back() == '.') rest.remove_suffix(1);
    std::string_view last;
    while (true) {
        const auto dot = rest.find('.');
        const std::string_view label = rest.substr(0, dot);
        if (!IsHostLabel(label)) return false;
        last = label;
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    // an all-digit last label would be a mistyped IPv4 address, not a name
    return !std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); });
}

kpl::JsonObjectPtr kplRuvoClient::ReadResolveAnswer(const std::string& answer) {
    std::string text = answer;
    std::replace(text.begin(), text.end(), '\'', '"');
    std::string error;
    const auto root = kpl::kplJson::ParseValue(text, &error);
    return root ? root->asObject() : nullptr;
}

void kplRuvoClient::OnCreate() {
    SessionFactory factory;
    {
        std::lock_guard lock(g_factoryMutex);
        factory = g_factory;
    }
    m_controller->Init(&transform(), factory ? factory() : nullptr);
    m_controller->onResolveIP() += kpl::Bind(this, &kplRuvoClient::onResolveIP);
    DriverTav& d = m_controller->driver();
    d.onStartCallback() += kpl::Bind(this, &kplRuvoClient::onStart);
    d.onReconnectCallback() += kpl::Bind(this, &kplRuvoClient::onReconnect);
    d.onStopCallback() += kpl::Bind(this, &kplRuvoClient::onStop);
    d.onConnectedCallback() += kpl::Bind(this, &kplRuvoClient::onConnected);
    d.onDonwloadingDbCallback() += kpl::Bind(this, &kplRuvoClient::onDownloadingDb);
    d.onDbReadyCallback() += kpl::Bind(this, &kplRuvoClient::onDbReady);
    d.onRefreshCallback() += kpl::Bind(this, &kplRuvoClient::onRefresh);
    d.onErrorCallback() += kpl::Bind(this, &kplRuvoClient::onError);
    d.onFrameCallback() += kpl::Bind(this, &kplRuvoClient::onFrame);
    m_subscribed = true;
}

void kplRuvoClient::OnDestroy() {
    if (!m_subscribed) return;
    m_subscribed = false;
    m_controller->onResolveIP() -= kpl::Bind(this, &kplRuvoClient::onResolveIP);
    DriverTav& d = m_controller->driver();
    d.onStartCallback() -= kpl::Bind(this, &kplRuvoClient::onStart);
    d.onReconnectCallback() -= kpl::Bind(this, &kplRuvoClient::onReconnect);
    d.onStopCallback() -= kpl::Bind(this, &kplRuvoClient::onStop);
    d.onConnectedCallback() -= kpl::Bind(this, &kplRuvoClient::onConnected);
    d.onDonwloadingDbCallback() -= kpl::Bind(this, &kplRuvoClient::onDownloadingDb);
    d.onDbReadyCallback() -= kpl::Bind(this, &kplRuvoClient::onDbReady);
    d.onRefreshCallback() -= kpl::Bind(this, &kplRuvoClient::onRefresh);
    d.onErrorCallback() -= kpl::Bind(this, &kplRuvoClient::onError);
    d.onFrameCallback() -= kpl::Bind(this, &kplRuvoClient::onFrame);
}

void kplRuvoClient::OnActivate() { m_controller->driver().Resume(); }
void kplRuvoClient::OnDeactivate() { m_controller->driver().Pause(); }
void kplRuvoClient::OnUpdate() { m_controller->driver().UpdateQueueEvents(); }

void kplRuvoClient::OnPauseChanged(bool paused) {
    if (paused)
        m_controller->driver().Pause();
    else
        m_controller->driver().Resume();
}

void kplRuvoClient::OnQuit() {
    try {
        m_controller->driver().Stop();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoClient::set_label_color(const engine::Color& c) {
    kplIGui3dButtonController* v = m_controller->view();
    if (v && v->item() && v->item()->mesh()) v->item()->mesh()->set_color(c);
}

void kplRuvoClient::print_client(const std::string& text, const engine::Color& color) {
    kplIGui3dButtonController* v = m_controller->view();
    if (!v || !v->item()) return;
    kplIGui3dItem& item = *v->item();
    if (kplIGui3dMeshText* t = v->text()) {
        const float font = LabelFontSize();
        t->set_fontSize(font);
        // light on every state's colour, whatever the skin's text colour
        t->set_color(kplRuvoClientController::kTextColor);
        const std::string shown = m_controller->logPrefix() + " " + text;
        t->set_text(shown);
        t->Update();
        const engine::Vector3 s = m_controller->size();
        item.set_size({t->textBounds().size().x + 0.1f, s.y, s.z});
    }
    set_label_color(color);
    m_controller->PlaceView();
}

void kplRuvoClient::onStart(DriverTav&) {
    print_client("", m_controller->colorInit());
    StopRoutine(kStart);
    StartRoutine(kStart, co_start());
    resolve_start();
}

void kplRuvoClient::onStop(DriverTav&) {
    print_client("", m_controller->colorInit());
    StopRoutine(kStart);
}

void kplRuvoClient::onConnected(DriverTav&, DriverTav::EState eState, const DriverTav::Info& info) {
    const std::string text = kpl::Ruvo::tcp_client::InfoText(info);
    kpl::Console::WriteLine(kpl::Ruvo::tcp_client::ToString(eState) + " " + BoundLogText(text));
    StopRoutine(kStart);
    if (eState == DriverTav::EState::Opened)
        print_client("", m_controller->colorOk());
    else
        print_client(text, m_controller->colorError());
}

void kplRuvoClient::onError(DriverTav&, DriverTav::EType, DriverTav::EState, const DriverTav::Info& info) {
    print_client(kpl::Ruvo::tcp_client::InfoText(info), m_controller->colorError());
}

void kplRuvoClient::onReconnect(DriverTav& sender) {
    print_client("Reconnect with " + sender.connectionAddress(), m_controller->colorDownload());
    resolve_start();
}

void kplRuvoClient::onDownloadingDb(DriverTav&, const DriverTav::IDownloadConfiguration& iDonwload) {
    if (!iDonwload.isEnd()) {
        const engine::Color c = m_controller->colorDownload();
        float p = iDonwload.percentage();
        if (!std::isfinite(p)) p = 0;
        p = std::clamp(p, 0.0f, 1.0f);
        print_client(std::to_string(WholePercent(iDonwload.percentage())) + " %",
                     WithAlpha(c, 0.3f + (c.a - 0.3f) * p));
    } else if (iDonwload.error() != kpl::EError::NoError) {
        print_client(iDonwload.errorInfo(), m_controller->colorError());
    } else {
        print_client("", m_controller->colorOk());
    }
}

void kplRuvoClient::onDbReady(DriverTav&, const std::string&, const std::string&) {
    print_client("", m_controller->colorOk());
}

void kplRuvoClient::onRefresh(DriverTav&) { print_client("", m_controller->colorOk()); }

void kplRuvoClient::onFrame(DriverTav&, const kpl::Ruvo::IFrame&) {
    print_client("", m_controller->colorOk());
    StopRoutine(kFrame);
    StartRoutine(kFrame, co_frame());
}

bool kplRuvoClient::isLookingUp() const { return IsRoutineRunning(kResolve); }

void kplRuvoClient::resolve_start() {
    try {
        const std::string name = m_controller->driver().connectionName();
        if (name.empty()) return;
        const auto row = kpl::Storage::Data::Setting::LoadLoginResolve(name);
        if (!row) return;
        const auto data = kpl::kplJson::Parse(row->DATA());
        if (!data) return;
        const kpl::JsonValue* serial = data->find("serial");
        const auto text = serial ? serial->TextForm() : std::nullopt;
        if (!text || text->empty()) return;
        StopRoutine(kResolve);
        StartRoutine(kResolve, co_resolve_public_ip(*text));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoClient::onResolveIP(kplIRuvoClientController& oObj, const std::string& address) {
    try {
        DriverTav& d = oObj.driver();
        if (d.isConnected()) return;
        // read before the stop: what the command connection was started with
        const std::string tried = d.connectionAddress();
        const std::string user = d.user();
        const std::string password = d.password();
        d.Stop();
        const std::string ip = address == tried ? oObj.beginAddress() : address;
        d.Start(ip, kplRuvoClientController::kPort, user, password);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

engine::Routine kplRuvoClient::co_start() {
    constexpr float duration = 1.0f;
    float position = 0;
    float direction = 1;
    while (true) {
        const engine::Color c = m_controller->colorInit();
        set_label_color(WithAlpha(c, c.a * EaseOut(position)));
        co_await engine::NextFrame{};
        position += direction * engine::Time::deltaTime() / duration;
        if (position >= 1) {
            position = 1;
            direction = -1;
        } else if (position <= 0) {
            position = 0;
            direction = 1;
        }
    }
}

engine::Routine kplRuvoClient::co_frame() {
    constexpr float duration = 1.0f;
    float position = 0;
    while (position <= 1) {
        const engine::Color c = m_controller->colorOk();
        set_label_color(WithAlpha(c, c.a * EaseOut(position)));
        co_await engine::NextFrame{};
        position += engine::Time::deltaTime() / duration;
    }
}

engine::Routine kplRuvoClient::co_resolve_public_ip(std::string serial) {
    kpl::JsonWriter w;
    w.BeginObject().Member("serial", serial).EndObject();
    const std::string data = w.str();
    std::string answer;
    std::string reason;
    const auto url = kpl::Ruvo::TcpClientTavConnector::LookupUrl(m_controller->driver().urlResolveIP(), &reason);
    if (!url) {
        kpl::Console::WriteLine("[client] no cloud lookup: " + reason);
    } else {
        std::unique_ptr<engine::WebRequest> request;
        try {
            request = engine::WebRequest::PostForm(*url, {{"data", data}});
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(e);
        }
        if (request) {
            engine::WebRequest* r = request.get();
            co_await engine::WaitUntil{[r] { return r->isDone(); }};
            if (r->succeeded())
                answer.assign(r->bytes().begin(), r->bytes().end());
            else if (!r->error().empty())
                kpl::Console::WriteLine("[client] cloud lookup failed: " + BoundLogText(r->error()));
        }
    }
    kpl::Console::WriteLine("[client][data][" + BoundLogText(data) + "]");
    std::string shown = answer;
    std::replace(shown.begin(), shown.end(), '\'', '"');
    kpl::Console::WriteLine("[server][" + BoundLogText(shown) + "]");
    const kpl::JsonObjectPtr root = answer.empty() ? nullptr : ReadResolveAnswer(answer);
    co_await engine::WaitSeconds{1.0f};
    if (!root) co_return;
    const kpl::JsonValue* v = root->find("remoteip");
    const std::string ip = v ? v->TextForm().value_or(std::string()) : std::string();
    kpl::Console::WriteLine("[" + BoundLogText(ip) + "]");
    if (ip.empty()) co_return;
    if (!IsValidRemoteAddress(ip)) {
        kpl::Console::WriteLine("[client] the cloud's address is no host name or IP address; it is ignored");
        co_return;
    }
    m_controller->onResolveIP()(*m_controller, ip);
}
