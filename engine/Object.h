#pragma once
// The base of everything the engine owns and hands out by handle: scene objects and
// components. An object has a name, a process-unique id and a liveness token that
// handles watch, so a handle reads as null once the object is gone. The token is made
// by the first handle (most components are never handed out); an object that goes
// before any handle was taken shares one token that reads gone. Assets make theirs at
// once (they may be handed out from a loading thread).
//
// process-wide: the identifier counter, because identifiers stay unique across worlds.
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

    // Scene objects and assets keep a name of their own; a component shares its object's.
    virtual const std::string& name() const = 0;
    virtual void set_name(std::string name) = 0;
    std::uint64_t instanceId() const { return m_id; }
    // True from the moment a destroy was asked for (the object itself goes at the
    // end of the frame; handles read null from then on).
    bool isDestroyRequested() const { return m_destroyRequested; }

protected:
    Object();

private:
    template <class T>
    friend class Handle;
    friend class World;
    friend class SceneObject;
    friend class Component;
    friend class Asset;

    // The token handles share, made on first use.
    const std::shared_ptr<detail::Liveness>& life() const;
    // Handles taken before read null from now on, and so do handles taken later.
    void mark_gone();

    std::uint64_t m_id;
    mutable std::shared_ptr<detail::Liveness> m_life;
    bool m_destroyRequested = false;
};

} // namespace engine
