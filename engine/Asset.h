#pragma once
// The base of loaded resources (textures, fonts, text assets, materials, shaders).
// Resources loaded through engine::Resources are owned by its cache.
#include <string>

#include "engine/Object.h"

namespace engine {

class Asset : public Object {
public:
    const std::string& name() const override { return m_name; }
    void set_name(std::string name) override { m_name = std::move(name); }
    // The resource path it was loaded from ("kpl/textures/logo"), empty when made in code.
    const std::string& resourcePath() const { return m_path; }
    void set_resourcePath(std::string p) { m_path = std::move(p); }

protected:
    // The liveness token is made at once: an asset may be handed out from a loading thread.
    explicit Asset(std::string name) : m_name(std::move(name)) { life(); }

private:
    std::string m_name;
    std::string m_path;
};

} // namespace engine
