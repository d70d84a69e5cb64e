/*
 * Turns shader text into passes and compiles them into GL programs only when they are asked for.
 * Find() reads a file and hands its text to FromSource(), then caches the shader or the reason it
 * failed. program() and batchProgram() compare a stored device generation with the current one and
 * call build() when they differ, so one Shader object outlives a change of device. The uniform
 * lookups go through those two methods first, so the tables they read belong to the current
 * program.
 */
#include "engine/render/Shader.h"

#include "engine/Resources.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ResourceFile.h"
#include "platform/EngineLog.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

// Holds strong references, so a found shader lives at least until ClearCache(). Failures are kept
// too: a path that failed once is not read again before the cache is cleared, even if its file
// appears meanwhile.
struct Cache {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    struct Missing {
        std::string reason;
        // Stays false while callers take the reason through `error`, so the first call without one
        // still writes it to the log.
        bool logged = false;
    };
    std::map<std::string, Missing, std::less<>> missing;
};

Cache& cache() {
    static Cache c;
    return c;
}

// The result points into the caller's characters, so they must outlive it. Dropping '\r' lets
// files with CRLF line ends parse like the others.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// GLSL ES wants #version ahead of everything else, so the stage text is appended after this
// header. The locations here must match the constants kPosition to kTangent.
constexpr const char* kVertexHeader = "#version 300 es\n"
                                      "precision highp float;\n"
                                      "layout(location = 0) in vec3 tav_Position;\n"
                                      "layout(location = 1) in vec3 tav_Normal;\n"
                                      "layout(location = 2) in vec2 tav_Uv;\n"
                                      "layout(location = 3) in vec2 tav_Uv2;\n"
                                      "layout(location = 4) in vec4 tav_Color;\n"
                                      "layout(location = 5) in vec4 tav_Tangent;\n"
                                      "uniform mat4 tav_MatrixMVP;\n"
                                      "uniform mat4 tav_ObjectToWorld;\n"
                                      "uniform mat4 tav_WorldToView;\n"
                                      "#line 1\n";
// The batch program's inputs: the vertex colour under another name, the instance
// number, and the per-instance transforms and tints that stand for the uniform matrix
// and the colour input the stage reads.
constexpr const char* kBatchVertexHeader = "#version 300 es\n"
                                           "precision highp float;\n"
                                           "layout(location = 0) in vec3 tav_Position;\n"
                                           "layout(location = 1) in vec3 tav_Normal;\n"
                                           "layout(location = 2) in vec2 tav_Uv;\n"
                                           "layout(location = 3) in vec2 tav_Uv2;\n"
                                           "layout(location = 4) in vec4 tav_VertexColor;\n"
                                           "layout(location = 5) in vec4 tav_Tangent;\n"
                                           "layout(location = 6) in float tav_Instance;\n"
                                           "uniform mat4 tav_InstanceMVP[48];\n"
                                           "uniform vec4 tav_InstanceTint[48];\n"
                                           "uniform mat4 tav_WorldToView;\n"
                                           "#define tav_MatrixMVP tav_InstanceMVP[int(tav_Instance + 0.5)]\n"
                                           "#define tav_Color (tav_VertexColor * tav_InstanceTint[int(tav_Instance + "
                                           "0.5)])\n"
                                           "#line 1\n";
// The array size is written out in the header text, so changing the constant alone stops the build
// here.
static_assert(Shader::kBatchInstances == 48, "the batch header's arrays hold kBatchInstances");

// Whether `source` names `word` (as a whole identifier).
bool names(const std::string& source, std::string_view word) {
    // A plain text search that also counts matches inside GLSL comments. Searching "tav_Normal"
    // skips "tav_Normal2", because the '2' after the match continues the identifier, and the loop
    // then goes on one character later.
    auto ident = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    for (std::size_t at = source.find(word); at != std::string::npos; at = source.find(word, at + 1)) {
        const bool before = at > 0 && ident(source[at - 1]);
        const bool after = at + word.size() < source.size() && ident(source[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

// GLSL ES gives fragment stages no default float precision, so a stage that sets none itself
// relies on this line.
constexpr const char* kFragmentHeader = "#version 300 es\n"
                                        "precision mediump float;\n"
                                        "#line 1\n";

// Returns a shader object the caller must delete, or 0 with the stage's name and GL's log in
// `error`. `error` is left alone on success.
unsigned compileStage(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

// Looks among the loaded shaders, then the remembered failures, and reads the file only when the
// path is in neither. `error` is written only on failure, so callers should test the returned
// pointer.
std::shared_ptr<Shader> Shader::Find(const std::string& path, std::string* error) {
    Cache& c = cache();
    if (auto it = c.shaders.find(path); it != c.shaders.end()) return it->second;
    auto it = c.missing.find(path);
    if (it == c.missing.end()) {
        std::string reason;
        if (auto text = render_detail::ReadResourceText(path, ".shader")) {
            auto shader = FromSource(path, *text, &reason);
            if (shader) {
                c.shaders.emplace(path, shader);
                return shader;
            }
            // The path is resolved again just to name the actual file in the message.
            const auto file = Resources::Resolve(path + ".shader");
            reason = "shader " + path + (file ? " (" + file->string() + ")" : std::string()) + ": " + reason;
        } else {
            reason = "shader " + path + ": " + Resources::NotFoundText(path + ".shader");
        }
        it = c.missing.emplace(path, Cache::Missing{std::move(reason)}).first;
    }
    if (error) {
        *error = it->second.reason;
    } else if (!it->second.logged) {
        it->second.logged = true;
        platform::EngineLog::Write(it->second.reason);
    }
    return nullptr;
}

// Shaders still held elsewhere stay usable, but the next Find() of the same path builds a separate
// object.
void Shader::ClearCache() {
    cache().shaders.clear();
    cache().missing.clear();
}

// Reads line by line, with `section` deciding what a line means, and gives up at the first error.
// A line whose first non-blank character is '@' is taken as a section marker even inside GLSL
// text.
std::shared_ptr<Shader> Shader::FromSource(const std::string& name, const std::string& text, std::string* error) {
    auto fail = [&](std::string why, int line) -> std::shared_ptr<Shader> {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return nullptr;
    };
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Shader> shader(new Shader());
    shader->m_name = name;
    enum class Section { Header, State, Vertex, Fragment } section = Section::Header;
    // State lines that come before the first @pass collect here too and so belong to the first
    // pass, since that @pass does not reset it.
    Pass current;
    bool havePass = false;
    std::string lastVertex;
    // Closes the pass being read and starts an empty one. An inherited vertex stage is copied with
    // its #line directive, so its compile errors still point at the lines where it was written.
    auto finishPass = [&]() -> bool {
        if (current.vertexSource.empty()) current.vertexSource = lastVertex;
        if (current.vertexSource.empty() || current.fragmentSource.empty()) return false;
        lastVertex = current.vertexSource;
        shader->m_passes.push_back(std::move(current));
        current = Pass{};
        return true;
    };

    std::istringstream in(text);
    std::string rawLine;
    int lineNo = 0;
    while (std::getline(in, rawLine)) {
        ++lineNo;
        const std::string_view line = trim(rawLine);
        if (!line.empty() && line.front() == '@') {
            if (line == "@pass") {
                if (havePass && !finishPass()) return fail("a pass needs a vertex and a fragment stage", lineNo);
                havePass = true;
                section = Section::State;
            } else if (line == "@vertex" || line == "@fragment") {
                // A stage without a preceding @pass opens the first pass itself, so that the next
                // @pass knows there is one to close.
                if (!havePass) {
                    havePass = true;
                }
                section = line == "@vertex" ? Section::Vertex : Section::Fragment;
                std::string& target = section == Section::Vertex ? current.vertexSource : current.fragmentSource;
                // Works for stages with no code as well, because the #line text below makes the
                // target non-empty as soon as its marker is read.
                if (!target.empty()) return fail("stage given twice in one pass", lineNo);
                target = "#line " + std::to_string(lineNo + 1) + "\n";
            } else {
                return fail("unknown section " + std::string(line), lineNo);
            }
            continue;
        }
        if (section == Section::Vertex || section == Section::Fragment) {
            std::string& target = section == Section::Vertex ? current.vertexSource : current.fragmentSource;
            // Keeps the untrimmed line, blank ones included, so the numbering set by #line stays
            // in step.
            target += rawLine;
            target += '\n';
            continue;
        }
        // Here '#' starts a comment. Preprocessor lines of a stage never get this far, as they
        // were appended above.
        if (line.empty() || line.starts_with("//") || line.front() == '#') continue;
        const std::string_view key = line.substr(0, line.find_first_of(" \t"));
        if (key == "queue") {
            if (section != Section::Header) return fail("queue belongs before the first pass", lineNo);
            const std::string_view v = trim(line.substr(key.size()));
            int q = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), q);
            // The number must fill the rest of the line: "queue 3000" passes, while "queue 3000x",
            // "queue +3000" and a bare "queue" fail.
            if (ec != std::errc() || p != v.data() + v.size() || q < 0 || q > 5000)
                return fail("queue must be 0 to 5000", lineNo);
            shader->m_queue = q;
            continue;
        }
        if (key == "batch" && line == "batch") {
            if (section != Section::Header) return fail("batch belongs before the first pass", lineNo);
            shader->m_batchable = true;
            continue;
        }
        if (key == "untextured" && line == "untextured") {
            if (section != Section::Header) return fail("untextured belongs before the first pass", lineNo);
            shader->m_untextured = true;
            continue;
        }
        // Once a stage has begun, lines are taken as GLSL, so a pass's state has to stand before
        // its stages.
        if (RenderState::IsStateKeyword(key)) {
            std::string why;
            if (!current.state.ParseLine(line, &why)) return fail(why, lineNo);
            continue;
        }
        return fail("unknown line", lineNo);
    }
    // The last pass has no following @pass to close it. Text without any stage is rejected here as
    // well.
    if (!finishPass()) return fail("a pass needs a vertex and a fragment stage", lineNo);
    // Sized once all passes are known and not resized afterwards, so references and uniform table
    // pointers into these vectors stay valid while the shader lives.
    shader->m_programs.resize(shader->m_passes.size());
    if (shader->m_untextured) shader->m_untexturedPrograms.resize(shader->m_passes.size());
    if (shader->batchable()) {
        const std::string& vs = shader->m_passes.front().vertexSource;
        // The batch header does not declare tav_ObjectToWorld, so a stage naming it could not
        // compile there. The shader is still batchable() when this is false; it just has no batch
        // program.
        shader->m_hasBatchProgram = !names(vs, "tav_ObjectToWorld") && !names(vs, "tav_Normal") &&
                                    !names(vs, "tav_Tangent") && !names(vs, "tav_Instance");
    }
    return shader;
}

// A program is deleted only on the device generation that made it, because on a later one its
// number may belong to something else.
Shader::~Shader() {
    auto release = [](const Program& p) {
        if (p.id && p.generation == GraphicsDevice::generation() && GraphicsDevice::isReady()) glDeleteProgram(p.id);
    };
    for (const Program& p : m_programs) release(p);
    for (const Program& p : m_untexturedPrograms) release(p);
    release(m_batchProgram);
    release(m_untexturedBatchProgram);
}

// Does no range check, so passIndex must have been checked already. Falls back to the plain
// program when the shader has no untextured ones.
Shader::Program& Shader::programOf(int passIndex, bool untextured) {
    return (untextured && m_untextured ? m_untexturedPrograms : m_programs)[static_cast<std::size_t>(passIndex)];
}

unsigned Shader::program(int passIndex, bool untextured) {
    if (passIndex < 0 || passIndex >= passCount() || !GraphicsDevice::isReady()) return 0;
    untextured = untextured && m_untextured;
    Program& p = programOf(passIndex, untextured);
    // One build attempt is made per device generation. A failed program returns 0 from here on
    // without compiling or logging again, until the generation changes.
    if (p.generation == GraphicsDevice::generation()) return p.failed ? 0 : p.id;
    return build(p, kVertexHeader, m_passes[static_cast<std::size_t>(passIndex)], untextured,
                 std::string(untextured ? "untextured " : "") + "pass " + std::to_string(passIndex));
}

unsigned Shader::batchProgram(bool untextured) {
    if (!m_hasBatchProgram || !GraphicsDevice::isReady()) return 0;
    untextured = untextured && m_untextured;
    Program& p = untextured ? m_untexturedBatchProgram : m_batchProgram;
    if (p.generation == GraphicsDevice::generation()) return p.failed ? 0 : p.id;
    return build(p, kBatchVertexHeader, m_passes.front(), untextured,
                 untextured ? "untextured batch program" : "batch program");
}

Shader::Uniform Shader::batchUniform(const std::string& name, bool untextured) {
    const auto* all = batchUniforms(untextured);
    if (!all) return {};
    auto it = all->find(name);
    return it == all->end() ? Uniform{} : it->second;
}

// The table is emptied and refilled when the program is rebuilt for a new device generation, so
// look it up again instead of keeping iterators or entries from it.
const std::map<std::string, Shader::Uniform, std::less<>>* Shader::batchUniforms(bool untextured) {
    if (!batchProgram(untextured)) return nullptr;
    return &(untextured && m_untextured ? m_untexturedBatchProgram : m_batchProgram).uniforms;
}

unsigned Shader::build(Program& p, const char* vertexHeader, const Pass& pass, bool untextured,
                       const std::string& what) {
    // Forgets the old id without deleting it, since callers come here only when it belongs to
    // another generation. The new generation is stored before compiling so that a failure also
    // counts as this device's attempt.
    p = Program{};
    p.generation = GraphicsDevice::generation();
    std::string why;
    // After the header's #version; the stage's own #line follows.
    const std::string defines = untextured ? "#define TAV_UNTEXTURED 1\n" : "";
    GLuint vs = compileStage(GL_VERTEX_SHADER, std::string(vertexHeader) + defines + pass.vertexSource, why);
    // The fragment stage is skipped after a vertex failure, which keeps the vertex message in
    // `why`.
    GLuint fs =
        vs ? compileStage(GL_FRAGMENT_SHADER, std::string(kFragmentHeader) + defines + pass.fragmentSource, why) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        p.failed = true;
        m_error = why;
        platform::EngineLog::Write("shader " + m_name + " " + what + ": " + why);
        return 0;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // GL only marks attached shaders for deletion, so the program keeps them and they go away with
    // it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(prog, sizeof log - 1, nullptr, log);
        glDeleteProgram(prog);
        p.failed = true;
        m_error = std::string("link: ") + log;
        platform::EngineLog::Write("shader " + m_name + " " + what + ": " + m_error);
        return 0;
    }
    p.id = prog;
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uname[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(prog, static_cast<GLuint>(i), sizeof uname - 1, nullptr, &size, &type, uname);
        std::string n = uname;
        // GL reports an array under its first element: "tav_InstanceMVP[0]" is stored as
        // "tav_InstanceMVP", while its location is asked for with the reported name.
        if (auto b = n.find('['); b != std::string::npos) n.resize(b);
        p.uniforms[n] = Uniform{glGetUniformLocation(prog, uname), type};
    }
    return prog;
}

Shader::Uniform Shader::uniform(int passIndex, const std::string& name, bool untextured) {
    const auto* all = uniforms(passIndex, untextured);
    if (!all) return {};
    auto it = all->find(name);
    return it == all->end() ? Uniform{} : it->second;
}

const std::map<std::string, Shader::Uniform, std::less<>>* Shader::uniforms(int passIndex, bool untextured) {
    // Has to run before the table is read, because it checks the index and builds the program that
    // fills the table.
    if (!program(passIndex, untextured)) return nullptr;
    return &programOf(passIndex, untextured).uniforms;
}

// Compiles whatever is not built yet and stops at the first failure, so it can be slow on first
// use and returns false without a ready device. The batch programs are not part of the answer.
bool Shader::isSupported() {
    for (int i = 0; i < passCount(); ++i)
        if (!program(i) || (m_untextured && !program(i, true))) return false;
    return passCount() > 0;
}

} // namespace engine
