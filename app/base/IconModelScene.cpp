/*
 * Fills one scene icon with fixed values and computes its texture transform last.
 */
#include "app/base/IconModelScene.h"

kpl::Ruvo::SceneGraph::Icon IconModelScene::defaultIcon() {
    kpl::Ruvo::SceneGraph::Icon icon;
    icon.srcId = "TAVIcons";
    icon.canvasSize.w = 1000;
    icon.canvasSize.h = 2000;
    icon.size.w = 100;
    icon.size.h = 102;
    // Negative cell offsets: 6 x 100 = 600 and 14 x 102 = 1428.
    icon.position.x = -600;
    icon.position.y = -1428;
    icon.color.r = icon.color.g = icon.color.b = icon.color.a = 255;
    icon.enableColors = false;
    icon.scaleFactor = 1;
    icon.status = 0;
    icon.ComputeTextureTransform();
    return icon;
}
