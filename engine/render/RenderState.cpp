/*
 * Turns text lines of render state into fields of a RenderState and later sends those fields to
 * GL. ParseLine splits a line into words, picks the state by the first one and changes just the
 * fields that line names, so successive lines build up on one object and a later line overrides an
 * earlier one. A rejected line leaves the object as it was. Apply needs no parsing to have
 * happened, since the fields have defaults, and it sets both the on and the off side of each state
 * so that nothing carries over from the pass drawn before.
 */
#include "engine/render/RenderState.h"

#include "engine/render/Gl.h"

#include <charconv>
#include <vector>

namespace engine {
namespace {

// The returned words are views into `line`, so they are valid only while its text lives. A
// carriage return counts as a blank, so "zwrite off\r" from a file with Windows line ends still
// gives "zwrite" and "off".
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        // With trailing blanks the last round finds no word (j equals i), and without this test an
        // empty one would be added and upset the word counts ParseLine checks.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Matches whole words in lower case only. `out` is written only on a match, which lets ParseLine
// pass its own field directly and still keep the old value when the word is unknown.
bool parseCompare(std::string_view w, RenderState::Compare& out) {
    using C = RenderState::Compare;
    static const std::pair<std::string_view, C> table[] = {
        {"never", C::Never},     {"less", C::Less},         {"equal", C::Equal},         {"lequal", C::LessEqual},
        {"greater", C::Greater}, {"notequal", C::NotEqual}, {"gequal", C::GreaterEqual}, {"always", C::Always}};
    for (const auto& [name, value] : table)
        if (w == name) {
            out = value;
            return true;
        }
    return false;
}

bool parseOp(std::string_view w, RenderState::StencilOp& out) {
    using O = RenderState::StencilOp;
    static const std::pair<std::string_view, O> table[] = {{"keep", O::Keep},
                                                           {"zero", O::Zero},
                                                           {"replace", O::Replace},
                                                           {"incrsat", O::IncrementSaturate},
                                                           {"decrsat", O::DecrementSaturate},
                                                           {"invert", O::Invert},
                                                           {"incrwrap", O::IncrementWrap},
                                                           {"decrwrap", O::DecrementWrap}};
    for (const auto& [name, value] : table)
        if (w == name) {
            out = value;
            return true;
        }
    return false;
}

bool parseOnOff(std::string_view w, bool& out) {
    if (w == "on") return out = true, true;
    if (w == "off") return out = false, true;
    return false;
}

// Accepts a word only if all of it is a decimal number within lo to hi, both included. For 0 to
// 255, "12x" fails because parsing stops before the end, "300" and "-1" fail on the range, and
// `out` stays untouched in each case.
bool parseInt(std::string_view w, int lo, int hi, int& out) {
    int v = 0;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || p != w.data() + w.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// The table is indexed by the enum's value, so its order must stay that of RenderState::Compare; a
// value added or moved there has to be added or moved here too.
GLenum glCompare(RenderState::Compare c) {
    static const GLenum table[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return table[static_cast<int>(c)];
}

// Indexed like glCompare: the entries must follow the order of RenderState::StencilOp.
GLenum glOp(RenderState::StencilOp o) {
    static const GLenum table[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                   GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return table[static_cast<int>(o)];
}

} // namespace

// Compares the whole word and says nothing about the values after it. The list has to match the
// keys ParseLine handles, or the two would disagree on what a state line is.
bool RenderState::IsStateKeyword(std::string_view word) {
    return word == "blend" || word == "zwrite" || word == "ztest" || word == "cull" || word == "colormask" ||
           word == "stencil";
}

bool RenderState::ParseLine(std::string_view line, std::string* error) {
    // Returns false so that callers can write `return fail(...)`. The message quotes the full
    // line, as in: unknown cull mode: "cull left".
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why) + ": \"" + std::string(line) + "\"";
        return false;
    };
    const auto w = words(line);
    if (w.empty()) return fail("empty state line");
    const std::string_view key = w[0];
    if (key == "blend") {
        if (w.size() != 2) return fail("blend takes one value");
        if (w[1] == "off")
            blend = Blend::Off;
        else if (w[1] == "alpha")
            blend = Blend::Alpha;
        else if (w[1] == "premultiplied")
            blend = Blend::Premultiplied;
        else if (w[1] == "additive")
            blend = Blend::Additive;
        else
            return fail("unknown blend mode");
        return true;
    }
    if (key == "zwrite") {
        if (w.size() != 2 || !parseOnOff(w[1], zWrite)) return fail("zwrite takes on or off");
        return true;
    }
    if (key == "ztest") {
        if (w.size() != 2 || !parseCompare(w[1], zTest)) return fail("unknown depth comparison");
        return true;
    }
    if (key == "cull") {
        if (w.size() != 2) return fail("cull takes one value");
        if (w[1] == "off")
            cull = Cull::Off;
        else if (w[1] == "back")
            cull = Cull::Back;
        else if (w[1] == "front")
            cull = Cull::Front;
        else
            return fail("unknown cull mode");
        return true;
    }
    if (key == "colormask") {
        if (w.size() != 2) return fail("colormask takes one value");
        // Channels start off and each letter turns one on, so "rgb" masks out alpha; order and
        // repeats don't matter. The result is gathered in a local array so that a bad letter
        // midway, as in "rgx", leaves colorMask unchanged.
        bool m[4] = {false, false, false, false};
        if (w[1] != "none") {
            for (char c : w[1]) {
                if (c == 'r')
                    m[0] = true;
                else if (c == 'g')
                    m[1] = true;
                else if (c == 'b')
                    m[2] = true;
                else if (c == 'a')
                    m[3] = true;
                else
                    return fail("unknown colour channel");
            }
        }
        for (int i = 0; i < 4; ++i) colorMask[i] = m[i];
        return true;
    }
    if (key == "stencil") {
        // Only the switch is cleared; the other stencil settings stay and are the starting point
        // of a later stencil line.
        if (w.size() == 2 && w[1] == "off") {
            stencil = false;
            return true;
        }
        // Pairs are applied to a copy that replaces this object once all of them have parsed, so
        // an error in the third pair doesn't leave the first two in force. Settings the line
        // doesn't name keep their present values.
        RenderState next = *this;
        next.stencil = true;
        // The words after the key must pair up: "stencil ref 1 comp equal" has four and passes,
        // "stencil ref 1 comp" has three and fails.
        if (w.size() < 3 || (w.size() - 1) % 2 != 0) return fail("stencil takes name value pairs");
        for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
            const std::string_view name = w[i], value = w[i + 1];
            int n = 0;
            if (name == "ref") {
                if (!parseInt(value, 0, 255, n)) return fail("stencil ref must be 0 to 255");
                next.stencilRef = n;
            } else if (name == "readmask") {
                if (!parseInt(value, 0, 255, n)) return fail("stencil readmask must be 0 to 255");
                next.stencilReadMask = static_cast<std::uint8_t>(n);
            } else if (name == "writemask") {
                if (!parseInt(value, 0, 255, n)) return fail("stencil writemask must be 0 to 255");
                next.stencilWriteMask = static_cast<std::uint8_t>(n);
            } else if (name == "comp") {
                if (!parseCompare(value, next.stencilCompare)) return fail("unknown stencil comparison");
            } else if (name == "pass") {
                if (!parseOp(value, next.stencilPass)) return fail("unknown stencil operation");
            } else if (name == "fail") {
                if (!parseOp(value, next.stencilFail)) return fail("unknown stencil operation");
            } else if (name == "zfail") {
                if (!parseOp(value, next.stencilZFail)) return fail("unknown stencil operation");
            } else {
                return fail("unknown stencil setting");
            }
        }
        *this = next;
        return true;
    }
    return fail("unknown state");
}

// The colour, depth and stencil masks set here also limit glClear, so code that clears after this
// call must first open the masks it needs.
void RenderState::Apply() const {
    switch (blend) {
    case Blend::Off: glDisable(GL_BLEND); break;
    case Blend::Alpha:
        // For example, source alpha 0.5 over target alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; using
        // the colour factors for alpha too would give 0.5.
        glEnable(GL_BLEND);
        // Colour blends by source alpha; the target's alpha accumulates coverage,
        // so a picture drawn into a render texture keeps a meaningful alpha.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
    glBlendEquation(GL_FUNC_ADD);
    // The test stays enabled even for "ztest always", because GL writes no depth while it is
    // disabled, whatever glDepthMask says.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(glCompare(zTest));
    glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
    if (cull == Cull::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == Cull::Back ? GL_BACK : GL_FRONT);
    }
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    if (stencil) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(glCompare(stencilCompare), stencilRef, stencilReadMask);
        glStencilMask(stencilWriteMask);
        // GL takes the operations in the order stencil fail, depth fail, pass, which differs from
        // the order of the fields.
        glStencilOp(glOp(stencilFail), glOp(stencilZFail), glOp(stencilPass));
    } else {
        glDisable(GL_STENCIL_TEST);
        // Opens all stencil bits again, since the write mask of an earlier pass would otherwise
        // still hold back a stencil clear.
        glStencilMask(0xff);
    }
}

} // namespace engine
