#pragma once
// The base of loaded resources (textures, fonts, text assets, materials, shaders).
// Resources loaded through engine::Resources are owned by its cache.
#include <string>

#include "engine/Object.h"

namespace engine {

class Asset : public Object {
public:
    // The resource path it was loaded from ("kpl/textures/logo"), empty when made in code.
    const std::string& resourcePath() const { return m_path; }
    void set_resourcePath(std::string p) { m_path = std::move(p); }

protected:
    explicit Asset(std::string name) : Object(std::move(name)) {}

private:
    std::string m_path;
};

} // namespace engine
