#pragma once
// A shader with its property values. Materials are loaded from description files
// under resources/ ("<path>.mat") and copied per renderer, so values set on one
// copy never reach another. A copy shares the values of the one it was made from until
// either writes; a write to shared values makes new ones, which are shared in turn with
// any material that holds the very same values (so thousands of rows made from one
// material and given the same colours hold one set):
//
//   shader shaders/kpl_cg_rgba_uv       (resource path of the shader)
//   queue 3000                          (optional; else the shader's)
//   color _Color 1 1 1 1                (defaults: color, float, vector)
//   float _transparency 0
//   stencil ref 1 comp equal pass keep  (state lines override every pass)
//
// Property names are the shader's uniform names. The main colour is "_Color", the
// main texture "_MainTex" (with its scale and offset in "_MainTex_ST").
//
// process-wide: the 1 x 1 white texture of missing samplers, because every material shares it.
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector4.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Material {
public:
    // Render queues: below kTransparentQueue draws opaque (front to back), from it
    // on transparent (far to near).
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 2500;

    explicit Material(std::shared_ptr<Shader> shader);
    // A copy with the same shader, values and state.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    ~Material();

    // The material at the resource path, read fresh on every call (callers copy
    // or keep it). None when the file is missing; a malformed file or a missing
    // shader gives none and a log line. With `error`, every none comes with its
    // reason there (naming the file and the folder looked in) and nothing is logged.
    static std::shared_ptr<Material> Load(const std::string& path, std::string* error = nullptr);
    // Parses description text; none with the reason in `error`.
    static std::shared_ptr<Material> FromDescription(const std::string& name, const std::string& text,
                                                     std::string* error = nullptr);
    static std::shared_ptr<Material> Copy(const Material& m) { return std::make_shared<Material>(m); }

    const std::string& name() const { return m_values->name; }
    void set_name(std::string name) {
        if (name != m_values->name) edit().name = std::move(name);
    }
    const std::shared_ptr<Shader>& shader() const { return m_shader; }
    void set_shader(std::shared_ptr<Shader> shader);
    int passCount() const { return m_shader ? m_shader->passCount() : 0; }

    // The material's queue, or the shader's when none was set.
    int renderQueue() const;
    // Any value below 0 returns to the shader's queue; others are clamped to 5000.
    void set_renderQueue(int queue);
    bool isTransparent() const { return renderQueue() >= kTransparentQueue; }

    // Main colour ("_Color", white by default).
    Color color() const { return GetColor("_Color"); }
    void set_color(const Color& c) { SetColor("_Color", c); }

    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c);
    // The value set, else the description's default; white for "_Color", else clear.
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetVector(const std::string& name, const Vector4& v);
    Vector4 GetVector(const std::string& name) const;

    // Textures by property name; none clears it. A destroyed texture reads none.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& scale);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureOffset(const std::string& name) const;
    // Whether any of its texture properties holds `texture`.
    bool HoldsTexture(const Texture* texture) const;
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

    // Adds a state line ("stencil ref 1 comp equal pass keep", "colormask none")
    // that overrides the shader's state in every pass; false for a bad line.
    bool OverrideState(const std::string& line, std::string* error = nullptr);
    // Takes back the last override equal to `line`, so the state is again what it was
    // before that line was added; false when there is none.
    bool RemoveStateOverride(const std::string& line);
    // The state a pass draws with.
    RenderState passState(int pass) const;

    // Whether it draws with its shader's untextured programs (see Shader): the shader
    // has them and no main texture is set (or the one set was destroyed).
    bool drawsUntextured() const;
    // Whether every pixel it draws comes out with alpha 1 wherever the mesh's vertex
    // colours have alpha 1: its shader is batchable (its alpha is then the main
    // texture's x "_Color"'s x the vertex colour's x (1 - "_transparency")) and has
    // untextured programs, it draws untextured or its main texture is a picture without
    // alpha below 1 (Texture2D::opaque), the main colour's alpha is 1 and the
    // transparency 0 or less.
    bool drawsOpaque() const;

    // Makes a pass current: program, state and every property (renderer and
    // immediate draws). False when the pass cannot be used. With `opaque` (the caller
    // knows every pixel comes out with alpha 1), a pass that blends by alpha draws
    // without blending: the same pixels, at less cost.
    bool SetPass(int pass, bool opaque = false);
    // The same with the shader's batch program (see Shader); false when it has none.
    bool SetBatchPass(bool opaque = false);

    // True when both draw the same except for the main colour and "_transparency"
    // (which a batchable shader lets the renderer fold into vertex colours).
    bool BatchEquals(const Material& other) const;

    // A number that changes whenever what the material draws may have changed: any of
    // its values, its state, its shader, or the content of a texture it holds (no two
    // materials' changes share a number). The renderer compares it between frames.
    std::uint64_t contentStamp() const;

    // Frees the material; later draws with it draw nothing.
    void Destroy();
    bool isDestroyed() const { return m_destroyed; }

    // Whether this material and `other` hold one set of values (a copy neither wrote
    // since it was made, or two that were given the same values).
    bool SharesValuesWith(const Material& other) const { return m_values == other.m_values; }
    // Sets of values the process-wide table of shared values lists (a memory check).
    static std::size_t sharedValueSets();
    // Sets of values that writes have made in this process so far (a memory check): a write
    // to values others hold makes none when a material already holds the values it gives.
    static std::uint64_t valueSetsMade();

private:
    // Takes a new revision and asks for a redraw.
    void changed();
    void apply_properties(const std::map<std::string, Shader::Uniform, std::less<>>& uniforms);

    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
        // Draws as no slot at all: no texture, the default scale and offset.
        bool isDefault() const;
    };

    // Everything but the shader: shared by copies until one of them writes, and by
    // materials given the same values (Material.cpp).
    struct Values {
        std::string name;
        std::optional<int> queue;
        std::map<std::string, Color, std::less<>> colors;
        std::map<std::string, float, std::less<>> floats;
        std::map<std::string, Vector4, std::less<>> vectors;
        std::map<std::string, TextureSlot, std::less<>> textures;
        std::vector<std::string> stateLines;
    };
    // The values to write in place: this material's own (copied first while shared).
    Values& edit();
    const Values& values() const { return *m_values; }

    std::shared_ptr<Values> m_values;
    std::shared_ptr<Shader> m_shader;
    bool m_destroyed = false;
    std::uint64_t m_revision = 0;
};

} // namespace engine
