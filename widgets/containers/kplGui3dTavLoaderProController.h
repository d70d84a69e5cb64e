#pragma once
// kplGui3dTavLoaderProController: a bare panel on a panel button body that never shows a
// press, its text anchored middle-left. Pointer events that its children pass up to it
// are handled as its own, so a tap on a child acts as a tap on the loader.
//
// Built by onAwake (from its shell, kplGui3dTavLoaderPro); main thread only.
#include "widgets/containers/kplIGui3dTavLoaderProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavLoaderProController final : public kplIGui3dTavLoaderProController {
public:
    kplGui3dTavLoaderProController();
    ~kplGui3dTavLoaderProController() override;
    kplGui3dTavLoaderProController(const kplGui3dTavLoaderProController&) = delete;
    kplGui3dTavLoaderProController& operator=(const kplGui3dTavLoaderProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    // The body, for the library's own code and tests.
    kplGui3dButtonProController& body() const { return *m_base; }

private:
    std::unique_ptr<kplGui3dButtonProController> m_base;
    float m_zHeight = 0;
};
