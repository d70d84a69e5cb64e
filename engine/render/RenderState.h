#pragma once
// Fixed-function state of one shader pass: blending, depth, culling, colour mask
// and stencil. Written as lines "blend alpha", "zwrite off", "stencil ref 1 comp
// equal pass keep" in shader and material files.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct RenderState {
    enum class Blend : std::uint8_t { Off, Alpha, Premultiplied, Additive };
    enum class Compare : std::uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
    enum class StencilOp : std::uint8_t {
        Keep,
        Zero,
        Replace,
        IncrementSaturate,
        DecrementSaturate,
        Invert,
        IncrementWrap,
        DecrementWrap
    };
    enum class Cull : std::uint8_t { Off, Back, Front };

    Blend blend = Blend::Off;
    bool zWrite = true;
    Compare zTest = Compare::LessEqual;
    Cull cull = Cull::Off;
    bool colorMask[4] = {true, true, true, true};

    bool stencil = false;
    int stencilRef = 0;
    std::uint8_t stencilReadMask = 0xff;
    std::uint8_t stencilWriteMask = 0xff;
    Compare stencilCompare = Compare::Always;
    StencilOp stencilPass = StencilOp::Keep;
    StencilOp stencilFail = StencilOp::Keep;
    StencilOp stencilZFail = StencilOp::Keep;

    // Applies one state line ("zwrite off"); false with a reason for a line that
    // is not a state line or has a bad value.
    bool ParseLine(std::string_view line, std::string* error = nullptr);
    // True when the first word names a state ("blend", "zwrite", ...).
    static bool IsStateKeyword(std::string_view word);

    // Sets the GL state to this one (the context must be current).
    void Apply() const;
};

} // namespace engine
