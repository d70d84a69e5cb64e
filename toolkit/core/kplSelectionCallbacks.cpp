#include "toolkit/core/kplSelectionCallbacks.h"

#include "toolkit/core/kplGui3dSystem.h"

kplSelectionCallbacks::kplSelectionCallbacks(engine::SceneObject* object, bool lostClickIfDragged)
    : _object(object), _lostClickIfDragged(lostClickIfDragged)
{
    _pixelTollerance = kplGui3dSystem::pixelTollerance();
}

void kplSelectionCallbacks::Parse(const kplSelectionManager::SelectionDataPtr& oData, engine::SceneObject* oCurrent)
{
    (void)oData;
    (void)oCurrent;
    ++_parsed;
}
