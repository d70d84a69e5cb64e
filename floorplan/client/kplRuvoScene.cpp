/*
 * Passes the engine's create, start and destroy events to the controller it owns, as Init, the
 * optional connect routine and Term.
 */
#include "floorplan/client/kplRuvoScene.h"

#include "core/Console.h"

#include <exception>

kplRuvoScene::kplRuvoScene() : m_controller(std::make_unique<kplRuvoSceneController>()) {}

kplRuvoScene::~kplRuvoScene() = default;

void kplRuvoScene::OnCreate() { m_controller->Init(&transform()); }

void kplRuvoScene::OnStart() {
    try {
        // Relies on Init having filled the list, which picks the row to connect.
        if (m_controller->autoConnect()) StartRoutine("co_auto_connect", co_auto_connect());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoScene::OnDestroy() {
    if (!m_controller) return;
    m_controller->Term();
}

engine::Routine kplRuvoScene::co_auto_connect() {
    m_controller->ConnectFirstFavoriteLogin();
    co_await engine::NextFrame{};
}
