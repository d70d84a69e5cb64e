/*
 * Maps icon names to texture rectangles worked out at registration, so that Get is a plain map
 * lookup. The constructor fixes the column count and the cell size in texture units, and
 * RegisterName derives each rectangle from these two.
 */
#include "toolkit/core/kplGui3dAtlas.h"

#include "core/kplException.h"
#include "engine/render/Texture2D.h"

kplGui3dAtlas::kplGui3dAtlas(std::shared_ptr<engine::Texture2D> texture, engine::Vector2 iconPixelSize)
    : m_texture(std::move(texture)) {
    if (!m_texture) throw kpl::kplException(kpl::EError::InvalidPointer, "kplGui3dAtlas: no texture");
    const int w = m_texture->width();
    const int h = m_texture->height();
    if (w <= 0 || h <= 0) throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: empty texture");
    // Written as a negated comparison so that NaN is refused too.
    if (!(iconPixelSize.x >= 1) || !(iconPixelSize.y >= 1))
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: icon cell smaller than one pixel");
    // Rounds down: a texture 256 wide with cells of 60 has 4 columns, and the last 16 pixels stay
    // unused.
    m_iconsRowCount = static_cast<int>(w / iconPixelSize.x);
    if (m_iconsRowCount < 1)
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: icon cell wider than the texture");
    m_iconStep = engine::Vector2(iconPixelSize.x / static_cast<float>(w), iconPixelSize.y / static_cast<float>(h));
}

void kplGui3dAtlas::RegisterName(const std::string& name, int iconID) {
    if (iconID < 0)
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: negative icon cell for " + name);
    const int column = iconID % m_iconsRowCount;
    const int row = iconID / m_iconsRowCount;
    // Rows count from the top but v from the bottom, hence the flip. With 4 columns and steps of
    // 0.25, cell 6 is column 2, row 1, and its offset is (0.5, 0.5).
    m_mapAtlas[name] = engine::Vector4(m_iconStep.x, m_iconStep.y, m_iconStep.x * static_cast<float>(column),
                                       1.0f - m_iconStep.y * static_cast<float>(row + 1));
}

engine::Vector4 kplGui3dAtlas::Get(const std::string& name) const {
    auto it = m_mapAtlas.find(name);
    return it == m_mapAtlas.end() ? engine::Vector4(0, 0, 0, 0) : it->second;
}
