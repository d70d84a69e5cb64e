#pragma once
// A reference to a controller owned by an engine component: reads none once the
// component is destroyed, so the static state never hands out a dangling controller.
#include "engine/Component.h"
#include "engine/Handle.h"

template <class T>
class kplControllerRef {
public:
    kplControllerRef() = default;
    kplControllerRef(std::nullptr_t) {}
    // `owner` is the component that owns `controller` (none: the controller is not
    // tied to a component and must outlive its use here).
    kplControllerRef(T* controller, engine::Component* owner) : m_ptr(controller), m_owner(owner), m_tied(owner) {}

    T* get() const { return m_tied && !m_owner ? nullptr : m_ptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_ptr = nullptr;
    engine::Handle<engine::Component> m_owner;
    bool m_tied = false;
};
