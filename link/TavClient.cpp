#include "link/TavClient.h"

#include "core/Console.h"
#include "core/storage/Setting.h"
#include "engine/Time.h"
#include "platform/Paths.h"

#include <exception>

namespace kpl::Stage {

TavClient::TavClient() : m_controller(std::make_unique<TavClientController>()) {}

void TavClient::OnCreate() {
    try {
        kpl::Storage::Data::Setting::set_pathDb((platform::UserDataDir() / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        m_controller->Init(this);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnUpdate() {
    try {
        m_controller->Update(engine::Time::targetFrameRate(), engine::Time::deltaTime());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnActivate() {
    try {
        m_controller->Pause(false);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnDeactivate() {
    try {
        m_controller->Pause(true);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnPauseChanged(bool paused) {
    try {
        m_controller->Pause(paused);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnQuit() {
    try {
        m_controller->Term();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

} // namespace kpl::Stage
