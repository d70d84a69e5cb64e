#include "toolkit/core/kplPointerInput.h"

#include "engine/input/Input.h"

namespace {

kplPointerInput::Source& Installed()
{
    static kplPointerInput::Source source;
    return source;
}

kplPointerInput FromEngine()
{
    using engine::Input;
    kplPointerInput p;
    const int touches = Input::touchCount();
    p.isTouch = Input::touchSupported();
    if (touches > 0) {
        const engine::Touch t0 = Input::GetTouch(0);
        p.touchCount = touches;
        p.position = t0.position;
        p.deltaPosition = t0.deltaPosition;
        p.tapCount = t0.tapCount;
        p.touch0 = t0.position;
        if (touches > 1) p.touch1 = Input::GetTouch(1).position;
    } else {
        static engine::Vector2 last;
        const engine::Vector3 m = Input::mousePosition();
        p.position = engine::Vector2(m.x, m.y);
        p.deltaPosition = p.position - last;
        last = p.position;
        p.touchCount = Input::GetMouseButton(0) ? 1 : 0;
        p.tapCount = p.touchCount;
        p.touch0 = p.position;
    }
    p.rightButton = Input::GetMouseButton(1);
    return p;
}

kplPointerInput::CurrentObjectSource& CurrentObjectInstalled()
{
    static kplPointerInput::CurrentObjectSource source;
    return source;
}

} // namespace

engine::SceneObject* kplPointerInput::CurrentObject(const kplSelectionManager* manager,
                                                    engine::SceneObject* objectOver)
{
    const CurrentObjectSource& s = CurrentObjectInstalled();
    return s ? s(manager) : objectOver;
}

void kplPointerInput::set_currentObjectSource(CurrentObjectSource source)
{
    CurrentObjectInstalled() = std::move(source);
}

kplPointerInput kplPointerInput::Current()
{
    const Source& s = Installed();
    return s ? s() : FromEngine();
}

void kplPointerInput::set_source(Source source) { Installed() = std::move(source); }
