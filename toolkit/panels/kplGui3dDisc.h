#pragma once
// kplGui3dDisc: the skin's round marks on square meshes. The filled disc is the "circle"
// cell of the skin's list-icon sheet, cut to the disc so that it fills the mesh as the
// empty ring `tavCircleEmptyBackground` does; the skin's item fill is a plain square (rows,
// tabs and tiles stretch it), so handles, PIN indicators and held keys take these instead.
// The mesh keeps its size and colour; the next Update draws the new look.

class kplIGui3dMesh;
class kplIGui3dSkinPro;

namespace kplGui3dDisc {

// The empty ring's inner edge as a share of its outer radius (tools/render-icons draws the
// ring from 0.86 to 1 of the mesh's half side): what lies inside it is the disc's own.
constexpr float kRingInner = 0.86f;

// The filled disc (none without the sheet's cell: the mesh then shows no picture).
void ShowFilled(kplIGui3dMesh& mesh, const kplIGui3dSkinPro& skin);
// The empty ring over the whole mesh.
void ShowRing(kplIGui3dMesh& mesh, const kplIGui3dSkinPro& skin);

} // namespace kplGui3dDisc
