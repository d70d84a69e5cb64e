#pragma once
// The toolkit demo scene (kpl_gui_demo) in a world of the test's own on a fake clock:
// a loopback responder for its discovery, scripted input and the lines it logged.
#include "extras/kpl_gui_demo.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/storage/Setting.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "protocol/TavSearch.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplSystem.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace demo_test {

namespace fs = std::filesystem;
using engine::Vector3;
using kpl::Ruvo::TavSearch;
using System = kpl::Stage::Gui::System;

// Waits (at most a minute of real time) until `done` holds.
inline bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// A server's discovery answer on loopback: a UDP socket that takes the question and
// answers its sender.
class Responder {
public:
    Responder() {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        m_port = ntohs(a.sin_port);
    }
    ~Responder() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    std::uint16_t port() const { return m_port; }

    // Waits for the question, then sends each answer to its sender at once.
    bool AnswerQuestion(const std::vector<std::string>& answers) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 60000) != 1) return false;
        char buf[256];
        sockaddr_in from{};
        socklen_t n = sizeof from;
        const ssize_t got = ::recvfrom(m_fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &n);
        if (got <= 0 || std::string(buf, static_cast<std::size_t>(got)) != TavSearch::kQuestion) return false;
        for (const std::string& answer : answers)
            if (::sendto(m_fd, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), n) < 0)
                return false;
        return true;
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

class ToolkitDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-demo-");
        platform::SetUserDataDir(dir);
        ResetStatics();
        engine::Screen::SetSize(1080, 1920);
        world = std::make_unique<engine::World>(&clock);
        ASSERT_NE(0, responder.port());
    }
    void TearDown() override {
        End();
        kpl_gui_demo::Configure({});
        ResetStatics();
        engine::Screen::Reset();
        kpl::Storage::Data::Setting::set_pathDb({});
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static void ResetStatics() {
        engine::Input::Reset();
        vnFactoryCreators::Uninstall();
        kpl::Stage::Factory::ClearCreators();
        kpl::Stage::kplSystem::ResetStatic();
        kplHIDManager::ResetStatic();
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        System::ResetFields();
        kpl::Stage::kplSystem::onScreenChangedCallback().Clear();
    }

    // The discovery asks the responder, from a free loopback port, on the test's clock.
    TavSearch::Settings Discovery() {
        TavSearch::Settings s;
        s.targetAddress = "127.0.0.1";
        s.targetPort = responder.port();
        s.localAddress = "127.0.0.1";
        s.localPort = 0;
        s.clock = &clock;
        return s;
    }

    // Makes the scene with these pages (none: the start page) and runs its first frame.
    kpl_gui_demo& Begin(std::vector<std::string> pages = {}, std::vector<kpl_gui_demo::Page> extra = {}) {
        kpl_gui_demo::Settings s;
        s.pages = std::move(pages);
        s.discovery = Discovery();
        s.extraPages = std::move(extra);
        kpl_gui_demo::Configure(std::move(s));
        object = world->CreateObject("kpl_gui_demo");
        demo = object->AddComponent<kpl_gui_demo>();
        Frames(1);
        return *demo;
    }
    // Destroys the scene (its tear-down) and the world.
    void End() {
        if (world) {
            engine::InputSystem::Detach(*world);
            if (object) object->Destroy();
            object = nullptr;
            demo = nullptr;
            world->StepFrames(1, clock, 0.125);
        }
        world.reset();
    }

    void Frames(int n, double dt = 0.125) { world->StepFrames(n, clock, dt); }
    void Script(const std::string& script) {
        engine::InputSystem::Attach(*world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
    }
    // An input script line at `offset` frames from now.
    static std::string At(int offset, const std::string& what) {
        return std::to_string(engine::Time::frameCount() + offset) + " " + what + "\n";
    }
    // The pixel (from the bottom-left) at which the main GUI camera shows `p`.
    static std::string Px(const Vector3& p) {
        const Vector3 s = System::mainCamera()->camera()->WorldToScreenPoint(p);
        return std::to_string(static_cast<int>(std::lround(s.x))) + " " +
               std::to_string(static_cast<int>(std::lround(s.y)));
    }
    // The pixel of the middle of an item, seen by the camera that draws its layer on top
    // (the drop-down and pop-up layers have cameras of their own), as a script taps it.
    static std::string Px(const kplIGui3dItem& item) {
        const auto at = engine::InputScriptPlayer::ScreenCentre(*item.gameObject());
        if (!at) return Px(item.bounds().center());
        return std::to_string(static_cast<int>(std::lround(at->x))) + " " +
               std::to_string(static_cast<int>(std::lround(at->y)));
    }
    static std::string Px(const kplIGui3dBaseController& c) { return Px(*c.item()); }
    // A click on the control, the frames to let it land.
    void Click(const kplIGui3dBaseController& c) {
        Script(At(1, "click " + Px(c)));
        Frames(3);
    }
    // A left-button drag from `from` to `to` in a few steps.
    void Drag(const Vector3& from, const Vector3& to) {
        std::string s = At(1, "mouse down 0 " + Px(from));
        for (int i = 1; i <= 4; ++i) s += At(1 + 2 * i, "mouse move " + Px(from + (to - from) * (i / 4.0f)));
        s += At(10, "mouse move " + Px(to));
        s += At(11, "mouse up 0 " + Px(to));
        Script(s);
        Frames(13);
    }

    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : log.Lines())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    fs::path dir;
    platform::FakeClock clock;
    Responder responder;
    tavtest::LogCapture log;
    std::unique_ptr<engine::World> world;
    engine::SceneObject* object = nullptr;
    kpl_gui_demo* demo = nullptr;
};

} // namespace demo_test
