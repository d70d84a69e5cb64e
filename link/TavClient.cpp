#include "link/TavClient.h"

#include "core/Console.h"
#include "core/storage/Setting.h"
#include "engine/Time.h"
#include "platform/Paths.h"

#include <exception>

namespace kpl::Stage {

TavClient::TavClient() : _controller(std::make_unique<TavClientController>()) {}

void TavClient::OnCreate() {
    try {
        kpl::Storage::Data::Setting::set_pathDb((platform::UserDataDir() / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        _controller->Init(this);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnUpdate() {
    try {
        _controller->Update(engine::Time::targetFrameRate(), engine::Time::deltaTime());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnActivate() {
    try {
        _controller->Pause(false);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnDeactivate() {
    try {
        _controller->Pause(true);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnPauseChanged(bool paused) {
    try {
        _controller->Pause(paused);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClient::OnQuit() {
    try {
        _controller->Term();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

} // namespace kpl::Stage
