#pragma once
// The colour and vector members of kplMathUtility (declared in core) need the engine's
// types; include this header to call them.
#include "core/kplMathUtility.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Vector3.h"
