#include "toolkit/core/kplGui3dAtlas.h"

#include "core/kplException.h"
#include "engine/render/Texture2D.h"

kplGui3dAtlas::kplGui3dAtlas(std::shared_ptr<engine::Texture2D> texture, engine::Vector2 iconPixelSize)
    : _texture(std::move(texture))
{
    if (!_texture)
        throw kpl::kplException(kpl::EError::InvalidPointer, "kplGui3dAtlas: no texture");
    const int w = _texture->width();
    const int h = _texture->height();
    if (w <= 0 || h <= 0)
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: empty texture");
    if (!(iconPixelSize.x >= 1) || !(iconPixelSize.y >= 1))
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: icon cell smaller than one pixel");
    _iconsRowCount = static_cast<int>(w / iconPixelSize.x);
    if (_iconsRowCount < 1)
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: icon cell wider than the texture");
    _iconStep = engine::Vector2(iconPixelSize.x / static_cast<float>(w), iconPixelSize.y / static_cast<float>(h));
}

void kplGui3dAtlas::RegisterName(const std::string& name, int iconID)
{
    if (iconID < 0)
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dAtlas: negative icon cell for " + name);
    const int column = iconID % _iconsRowCount;
    const int row = iconID / _iconsRowCount;
    _mapAtlas[name] = engine::Vector4(_iconStep.x, _iconStep.y, _iconStep.x * static_cast<float>(column),
                                      1.0f - _iconStep.y * static_cast<float>(row + 1));
}

engine::Vector4 kplGui3dAtlas::Get(const std::string& name) const
{
    auto it = _mapAtlas.find(name);
    return it == _mapAtlas.end() ? engine::Vector4(0, 0, 0, 0) : it->second;
}
