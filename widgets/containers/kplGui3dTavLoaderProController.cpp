/*
 * Builds a panel from a button body alone and leaves nearly all calls to that body. What it adds
 * is set up once in onAwake: an ignored press look, a left-anchored text, and a hook that replays
 * the selection events of its children on the body's own callbacks. The body must be awake before
 * its item, text or selectable is used.
 */
#include "widgets/containers/kplGui3dTavLoaderProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

kplGui3dTavLoaderProController::kplGui3dTavLoaderProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavLoaderProController::~kplGui3dTavLoaderProController() = default;

// Returns early without a component, a scene object or a body item; in those cases no hook is
// installed and m_zHeight stays 0.
void kplGui3dTavLoaderProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // the body's own label follows its layer and transparency; there is nothing else
    kplGui3dPanelParts::Follow(*body, {});
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        // The text is updated after the anchor change so that its mesh takes up the new alignment.
        text->Update();
    }
    if (kplSelectable* selectable = body->selectable()) {
        // The body is looked up at each event, and an event is dropped when the item or its
        // callbacks are missing. Parse gets the body's object instead of the child's, which is
        // what makes the event count as the panel's own.
        selectable->onChildrenNotify() += [this](const kplSelectionManager::SelectionDataPtr& data) {
            kplIGui3dItem* self = m_base->item();
            if (kplSelectionCallbacks* callbacks = self ? self->selectionCallbacks() : nullptr)
                callbacks->Parse(data, self->gameObject());
        };
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavLoaderProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavLoaderProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavLoaderProController::text() const { return m_base->text(); }
float kplGui3dTavLoaderProController::zHeight() const { return m_base->zHeight() + m_zHeight; }
void kplGui3dTavLoaderProController::Update() { m_base->Update(); }
