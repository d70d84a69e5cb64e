#pragma once
// The base of everything the engine owns and hands out by handle: scene objects and
// components. An object has a name, a process-unique id and a liveness token that
// handles watch, so a handle reads as null once the object is gone.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
} // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return m_name; }
    virtual void set_name(std::string name) { m_name = std::move(name); }
    std::uint64_t instanceId() const { return m_id; }
    // True from the moment a destroy was asked for (the object itself goes at the
    // end of the frame; handles read null from then on).
    bool isDestroyRequested() const { return m_destroyRequested; }

protected:
    explicit Object(std::string name);

private:
    template <class T>
    friend class Handle;
    friend class World;
    friend class SceneObject;
    friend class Component;

    std::string m_name;
    std::uint64_t m_id;
    bool m_destroyRequested = false;
    std::shared_ptr<detail::Liveness> m_life;
};

} // namespace engine
