#pragma once
// A shader: one or more passes of GLSL ES 3.00 code with their fixed-function
// state, read from a text file under resources/ ("<path>.shader"):
//
//   queue 3000                  (render queue of materials using it; default 2000)
//   batch                       (optional: the output is texture x "_Color" x vertex
//                                colour with alpha times 1 - "_transparency", so small
//                                meshes may be drawn together with those folded into
//                                their vertex colours)
//   untextured                  (optional: the stages also compile with TAV_UNTEXTURED
//                                defined, where they sample no "_MainTex" and draw what
//                                a white one would give; a material without a main
//                                texture draws with those programs)
//   @pass                       (optional; starts the next pass)
//   blend alpha                 (state lines, see RenderState)
//   @vertex                     (GLSL of the vertex stage, without #version)
//   ...
//   @fragment
//   ...
//
// A pass without its own @vertex uses the previous pass's. The vertex inputs are
// at fixed locations: 0 position, 1 normal, 2 uv, 3 uv2, 4 colour, 5 tangent.
// The renderer sets `tav_MatrixMVP`, `tav_ObjectToWorld` and `tav_WorldToView`;
// a material sets its properties under their own names ("_Color", "_MainTex",
// "_MainTex_ST" = scale xy and offset zw, "_MainTex_TexelSize").
//
// A batchable shader whose vertex stage reads only `tav_MatrixMVP`, `tav_WorldToView`
// and the position, uv and colour inputs also gets a batch program: the same stages
// where `tav_MatrixMVP` and `tav_Color` are those of the vertex's instance (input 6
// numbers it) in arrays the renderer fills, so meshes of several objects kept in one
// vertex buffer are drawn at once with their own transforms and tints.
//
// A material of a batchable shader whose pixels all come out with alpha 1 (opaque
// colours, no transparency, and no main texture or, for a shader with an untextured
// program, whose alpha is the picture's times the colours', a picture without alpha
// below 1) is drawn without blending where the pass blends by alpha: the pixels are the
// same, and no blending is the rasteriser's cheapest path.
//
// process-wide: the cache of loaded shaders, because materials share their shaders by path.
#include "engine/render/RenderState.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Shader {
public:
    struct Pass {
        RenderState state;
        std::string vertexSource;
        std::string fragmentSource;
    };

    // Vertex input locations.
    static constexpr unsigned kPosition = 0, kNormal = 1, kUv = 2, kUv2 = 3, kColor = 4, kTangent = 5;
    static constexpr unsigned kInstance = 6;
    // Instances one batch program draws at once ("tav_InstanceMVP", "tav_InstanceTint";
    // 5 vectors each, within the 256 vertex uniform vectors every device has).
    static constexpr int kBatchInstances = 48;

    // The shader at the resource path (cached); none when it is missing or cannot
    // be read. The reason goes to `error` when one is given, else to the log (once).
    static std::shared_ptr<Shader> Find(const std::string& path, std::string* error = nullptr);
    // Parses shader text; none with the reason in `error` when it is malformed.
    static std::shared_ptr<Shader> FromSource(const std::string& name, const std::string& text,
                                              std::string* error = nullptr);
    // Forgets the cache (tests).
    static void ClearCache();

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return m_name; }
    int renderQueue() const { return m_queue; }
    // Whether materials of this shader may be batched (see "batch" above).
    bool batchable() const { return m_batchable && m_passes.size() == 1; }
    int passCount() const { return static_cast<int>(m_passes.size()); }
    const Pass& pass(int index) const { return m_passes.at(static_cast<std::size_t>(index)); }

    // Whether the stages also come untextured (see "untextured" above).
    bool hasUntextured() const { return m_untextured; }

    // GL program of a pass, compiled on first use under the current device; 0 when
    // it does not compile (the reason is logged once). With `untextured` (and a shader
    // that has them) the untextured program; without, the plain one.
    unsigned program(int passIndex, bool untextured = false);
    struct Uniform {
        int location = -1;
        unsigned type = 0; // GL type (GL_FLOAT_VEC4, GL_SAMPLER_2D, ...)
    };
    // A uniform of a pass's program (location -1 when absent).
    Uniform uniform(int passIndex, const std::string& name, bool untextured = false);
    // Every active uniform of a pass's program by name.
    const std::map<std::string, Uniform, std::less<>>* uniforms(int passIndex, bool untextured = false);
    // Whether every program of every pass (untextured ones too) compiles and links
    // under the current device.
    bool isSupported();

    // The batch program (see above), compiled on first use; 0 when the shader has
    // none or it does not compile (logged once).
    unsigned batchProgram(bool untextured = false);
    Uniform batchUniform(const std::string& name, bool untextured = false);
    const std::map<std::string, Uniform, std::less<>>* batchUniforms(bool untextured = false);
    // The last compile or link error (empty when none).
    const std::string& lastError() const { return m_error; }

private:
    Shader() = default;
    struct Program {
        unsigned id = 0;
        std::uint64_t generation = 0;
        bool failed = false;
        std::map<std::string, Uniform, std::less<>> uniforms;
    };
    // Compiles and links `program` from a pass under the given vertex header (and with
    // TAV_UNTEXTURED defined when `untextured`).
    unsigned build(Program& program, const char* vertexHeader, const Pass& pass, bool untextured,
                   const std::string& what);
    Program& programOf(int passIndex, bool untextured);

    std::string m_name;
    int m_queue = 2000;
    bool m_batchable = false;
    bool m_untextured = false;
    std::vector<Pass> m_passes;
    std::vector<Program> m_programs;
    std::vector<Program> m_untexturedPrograms; // beside m_programs, when m_untextured
    Program m_batchProgram;
    Program m_untexturedBatchProgram;
    bool m_hasBatchProgram = false; // batchable, and its vertex stage reads only what the batch program feeds
    std::string m_error;
};

} // namespace engine
