#pragma once
// kplRuvoFades: the timed looks of the scenario widgets, one step a frame (the first at
// once), each on a mesh looked up again at every step (none: the routine ends).
//   FadeOut     the highlight (alpha colour) of a chosen box button from 1 to 0 at
//               kFadeSpeed, about 1/3 s; the last alpha written can be slightly below 0
//   PulseAlpha  a scenario icon's alpha swinging between 1 and 0 at `speed` per second
//               (falling first) on the colour the icon has at that step (a state shown
//               since, the recording red), until `running()` turns false
#include "engine/Routine.h"

#include <functional>

class kplIGui3dMesh;

class kplRuvoFades {
public:
    using MeshOf = std::function<kplIGui3dMesh*()>;

    static constexpr float kFadeSpeed = 3.0f;

    static engine::Routine FadeOut(MeshOf mesh);
    static engine::Routine PulseAlpha(MeshOf mesh, float speed, std::function<bool()> running);
};
