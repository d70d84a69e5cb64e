/*
 * Reuses a kplRectTransform already on the scene object and adds one otherwise.
 */
#include "toolkit/core/kplCanvas.h"

#include "engine/SceneObject.h"

void kplCanvas::OnCreate() {
    m_rect = sceneObject()->GetComponent<kplRectTransform>();
    if (!m_rect) m_rect = sceneObject()->AddComponent<kplRectTransform>();
}
