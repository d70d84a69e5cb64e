#pragma once
// kplGui3dAtlas: icon names mapped to the cells of one texture that holds many icons
// in a regular grid. A cell is (width, height, left u, bottom v) in texture units,
// ready to be used as a texture scale (x, y) and offset (z, w).
#include "engine/Vector2.h"
#include "engine/Vector4.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class kplGui3dAtlas {
public:
    // Fails with kpl::kplException when there is no texture, the texture is empty,
    // or a cell is narrower than one pixel or wider than the texture.
    kplGui3dAtlas(std::shared_ptr<engine::Texture2D> texture, engine::Vector2 iconPixelSize);

    const std::shared_ptr<engine::Texture2D>& texture() const { return m_texture; }
    int iconsRowCount() const { return m_iconsRowCount; }
    engine::Vector2 iconStep() const { return m_iconStep; }

    // Cells are numbered row by row from the top-left, starting at 0. A second
    // registration of a name replaces the first. A negative cell number is refused
    // (kpl::kplException).
    void RegisterName(const std::string& name, int iconID);
    // The cell of `name` (compared exactly), or (0, 0, 0, 0) when it is not registered.
    engine::Vector4 Get(const std::string& name) const;

private:
    std::shared_ptr<engine::Texture2D> m_texture;
    int m_iconsRowCount = 0;
    engine::Vector2 m_iconStep;
    std::map<std::string, engine::Vector4, std::less<>> m_mapAtlas;
};
