#pragma once
// kplAnimationClipEmpty: a clip that sets nothing; a timer whose callbacks the caller
// uses to animate what it likes.
#include "toolkit/core/kplAnimationClip.h"

class kplAnimationClipEmpty final : public kplAnimationClipBehaviour {};
