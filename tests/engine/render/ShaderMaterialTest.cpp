#include "tests/engine/render/RenderTestSupport.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/support/testing/LogCapture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {

const char* kBuiltInMaterials[] = {
    "kpl/materials/kpl_cg_rgba_uv",
    "kpl/materials/stencil/kpl_cg_mask_layer_1",
    "kpl/materials/stencil/kpl_cg_rgba_uv_layer_1",
    "kpl/materials/stencil/kpl_cg_text_layer_1",
    "kpl/materials/kpl_chart_line",
    "kpl/materials/kpl_chart_inner",
    "kpl/materials/kpl_chart_point",
    "kpl/materials/kpl_cg_text",
    "kpl/materials/kpl_clear_alpha",
};

} // namespace

TEST(ShaderTest, MalformedShaderTextIsRefusedWithALine) {
    const std::pair<const char*, const char*> cases[] = {
        {"@vertex\nvoid main(){}\n", "needs a vertex and a fragment"},
        {"blend sometimes\n@vertex\nx\n@fragment\ny\n", "unknown blend mode"},
        {"queue 9000\n@vertex\nx\n@fragment\ny\n", "queue must be"},
        {"@geometry\n", "unknown section"},
        {"@vertex\na\n@vertex\nb\n@fragment\nc\n", "stage given twice"},
        {"stencil ref 300\n@vertex\nx\n@fragment\ny\n", "stencil ref must be"},
        {"wobble on\n@vertex\nx\n@fragment\ny\n", "unknown line"},
        {"@pass\nuntextured\n@vertex\nx\n@fragment\ny\n", "untextured belongs before the first pass"},
    };
    for (const auto& [text, why] : cases) {
        std::string error;
        EXPECT_FALSE(Shader::FromSource("t", text, &error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST(ShaderTest, PassesShareTheVertexStageAndKeepTheirState) {
    auto s = Shader::FromSource("t", "queue 3000\nblend alpha\nzwrite off\n@vertex\nvoid main(){gl_Position=vec4(0);}\n"
                                     "@fragment\nout vec4 c; void main(){c=vec4(1);}\n"
                                     "@pass\ncolormask a\nstencil ref 1 comp equal pass keep\n"
                                     "@fragment\nout vec4 c; void main(){c=vec4(0);}\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->renderQueue(), 3000);
    ASSERT_EQ(s->passCount(), 2);
    EXPECT_EQ(s->pass(0).state.blend, RenderState::Blend::Alpha);
    EXPECT_FALSE(s->pass(0).state.zWrite);
    EXPECT_EQ(s->pass(1).vertexSource, s->pass(0).vertexSource);
    EXPECT_FALSE(s->pass(1).state.colorMask[0]);
    EXPECT_TRUE(s->pass(1).state.colorMask[3]);
    EXPECT_TRUE(s->pass(1).state.stencil);
    EXPECT_EQ(s->pass(1).state.stencilCompare, RenderState::Compare::Equal);
}

TEST(MaterialTest, BuiltInMaterialsLoadWithTheirDefaults) {
    for (const char* path : kBuiltInMaterials) {
        tavtest::LogCapture log;
        auto m = Material::Load(path);
        ASSERT_TRUE(m) << path << (log.Lines().empty() ? "" : log.Lines().front());
        EXPECT_TRUE(log.Lines().empty()) << path;
    }
    auto mask = Material::Load("kpl/materials/stencil/kpl_cg_mask_layer_1");
    auto masked = Material::Load("kpl/materials/stencil/kpl_cg_rgba_uv_layer_1");
    EXPECT_EQ(mask->passState(0).stencilPass, RenderState::StencilOp::Replace);
    EXPECT_EQ(masked->passState(0).stencilCompare, RenderState::Compare::Equal);
    EXPECT_EQ(masked->passState(0).stencilRef, 1);
    EXPECT_FLOAT_EQ(Material::Load("kpl/materials/kpl_clear_alpha")->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(Material::Load("kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur"), nullptr);
    ASSERT_TRUE(Shader::Find("kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur"));
    EXPECT_EQ(Shader::Find("kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur")->passCount(), 3);
}

TEST(MaterialTest, MissingOrUnsafePathGivesNoneSilently) {
    tavtest::LogCapture log;
    EXPECT_EQ(Material::Load("kpl/materials/no_such_material"), nullptr);
    EXPECT_EQ(Material::Load("../../etc/passwd"), nullptr);
    EXPECT_EQ(Material::Load("/etc/passwd"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MaterialTest, MalformedDescriptionsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"color _Color 1 1 1\n", "takes a name and four numbers"},
        {"shader shaders/kpl_cg_rgba_uv\nfloat _x abc\n", "float takes"},
        {"shader shaders/none_such\n", "no file shaders/none_such.shader in "},
        {"float _x 1\n", "no shader"},
        {"shader shaders/kpl_cg_rgba_uv\nstencil ref 1 comp sometimes\n", "unknown stencil comparison"},
        {"shader shaders/kpl_cg_rgba_uv\ntexture _MainTex x\n", "unknown line"},
    };
    for (const auto& [text, why] : cases) {
        tavtest::LogCapture log;
        std::string error;
        EXPECT_FALSE(Material::FromDescription("t", text, &error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST(MaterialTest, CopiesAreIndependentAndDestroyedTexturesReadNone) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    auto a = Material::Copy(*base);
    auto b = Material::Copy(*base);
    auto tex = Texture2D::Create(2, 2);
    a->set_color(Color::red());
    a->SetFloat("_transparency", 0.25f);
    a->set_mainTexture(tex);
    a->set_mainTextureScale({0.5f, 0.25f});
    a->set_mainTextureOffset({0.5f, 0.75f});
    a->set_renderQueue(3100);
    EXPECT_EQ(b->color(), Color::white());
    EXPECT_FLOAT_EQ(b->GetFloat("_transparency"), 0.0f);
    EXPECT_EQ(b->mainTexture(), nullptr);
    EXPECT_EQ(b->mainTextureScale(), Vector2(1, 1));
    EXPECT_EQ(b->renderQueue(), 3000);
    EXPECT_EQ(a->mainTexture(), tex);
    EXPECT_EQ(a->mainTextureOffset(), Vector2(0.5f, 0.75f));
    EXPECT_TRUE(a->isTransparent());
    tex->Destroy();
    EXPECT_EQ(a->mainTexture(), nullptr);
    a->set_renderQueue(-1);
    EXPECT_EQ(a->renderQueue(), 3000);
}

class ShaderCompileTest : public render_test::HeadlessTest {};

// Copies share their values until one writes: every kind of write makes the writer's own
// copy and reaches neither the original nor a sibling; a write of what is there already
// keeps sharing and changes nothing.
TEST(MaterialTest, CopiesShareValuesUntilOneWrites) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    auto tex = Texture2D::Create(2, 2);
    base->set_mainTexture(tex);
    struct Case {
        const char* what;
        std::function<void(Material&)> write;
        std::function<bool(const Material&)> written;
    };
    const Case cases[] = {
        {"colour", [](Material& m) { m.SetColor("_alphaColor", Color::red()); },
         [](const Material& m) { return m.GetColor("_alphaColor") == Color::red(); }},
        {"float", [](Material& m) { m.SetFloat("_transparency", 0.5f); },
         [](const Material& m) { return m.GetFloat("_transparency") == 0.5f; }},
        {"vector",
         [](Material& m) {
             m.SetVector("_v", {1, 2, 3, 4});
         },
         [](const Material& m) { return m.GetVector("_v") == Vector4(1, 2, 3, 4); }},
        {"texture", [](Material& m) { m.set_mainTexture(nullptr); },
         [](const Material& m) { return m.mainTexture() == nullptr; }},
        {"scale",
         [](Material& m) {
             m.set_mainTextureScale({2, 2});
         },
         [](const Material& m) { return m.mainTextureScale() == Vector2(2, 2); }},
        {"offset",
         [](Material& m) {
             m.set_mainTextureOffset({0.5f, 0});
         },
         [](const Material& m) { return m.mainTextureOffset() == Vector2(0.5f, 0); }},
        {"queue", [](Material& m) { m.set_renderQueue(1000); },
         [](const Material& m) { return m.renderQueue() == 1000; }},
        {"state", [](Material& m) { m.OverrideState("colormask none"); },
         [](const Material& m) { return !m.passState(0).colorMask[0]; }},
    };
    // A new name draws nothing new (no new stamp) but is the copy's own as well.
    {
        auto a = Material::Copy(*base);
        a->set_name("other");
        EXPECT_EQ(a->name(), "other");
        EXPECT_EQ(base->name(), "kpl/materials/kpl_cg_rgba_uv");
        EXPECT_FALSE(a->SharesValuesWith(*base));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = Material::Copy(*base);
        auto b = Material::Copy(*a);
        ASSERT_TRUE(a->SharesValuesWith(*base) && b->SharesValuesWith(*base));
        const std::uint64_t stampA = a->contentStamp(), stampB = b->contentStamp();
        EXPECT_NE(stampA, stampB); // two materials, two contents to the renderer
        c.write(*a);
        EXPECT_TRUE(c.written(*a));
        EXPECT_FALSE(c.written(*base));
        EXPECT_FALSE(c.written(*b));
        EXPECT_FALSE(a->SharesValuesWith(*base));
        EXPECT_TRUE(b->SharesValuesWith(*base));
        EXPECT_NE(a->contentStamp(), stampA);
        EXPECT_EQ(b->contentStamp(), stampB);
    }

    // Writing what is there keeps the copy shared and its stamp.
    auto same = Material::Copy(*base);
    const std::uint64_t stamp = same->contentStamp();
    same->set_color(base->color());
    same->SetFloat("_transparency", base->GetFloat("_transparency"));
    same->set_mainTexture(tex);
    same->SetTexture("_Other", nullptr);
    same->SetTextureScale("_Other", {1, 1});
    EXPECT_TRUE(same->SharesValuesWith(*base));
    EXPECT_EQ(same->contentStamp(), stamp);

    // A copy that goes lets go of its textures; the original keeps them.
    same->Destroy();
    EXPECT_TRUE(same->isDestroyed());
    EXPECT_EQ(same->mainTexture(), nullptr);
    EXPECT_EQ(base->mainTexture(), tex);
    EXPECT_FALSE(base->isDestroyed());
}

// Copies given the very same values end up holding one set; the least difference keeps
// them apart, and a later write to one of them reaches neither the other nor what they
// came from.
TEST(MaterialTest, CopiesGivenTheSameValuesShareThem) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    auto a = Material::Copy(*base);
    auto b = Material::Copy(*base);
    auto c = Material::Copy(*base);
    for (auto* m : {a.get(), b.get()}) {
        m->set_color(grey);
        m->SetFloat("_transparency", 0.25f);
    }
    c->set_color(Color(0.5f, 0.5f, std::nextafter(0.5f, 1.0f), 1));
    c->SetFloat("_transparency", 0.25f);
    EXPECT_TRUE(a->SharesValuesWith(*b));
    EXPECT_FALSE(a->SharesValuesWith(*c));
    EXPECT_FALSE(a->SharesValuesWith(*base));
    EXPECT_NE(a->contentStamp(), b->contentStamp());

    const std::uint64_t stampB = b->contentStamp();
    a->set_color(Color::red());
    a->SetFloat("_transparency", 0.75f);
    EXPECT_EQ(b->color(), grey);
    EXPECT_EQ(b->GetFloat("_transparency"), 0.25f);
    EXPECT_EQ(b->contentStamp(), stampB);
    EXPECT_EQ(base->color(), Color::white());
    EXPECT_EQ(base->GetFloat("_transparency"), 0.0f);
    // Going back to the shared values shares them again.
    a->set_color(grey);
    a->SetFloat("_transparency", 0.25f);
    EXPECT_TRUE(a->SharesValuesWith(*b));
}

// Copies that are given values other materials already hold (rows of one kind made from
// one material, given the colour the plain ones have and then their picture) take those
// sets without making one, however many they are; the least difference still makes one,
// and the picture they were given goes with the last material that holds it.
TEST(MaterialTest, WritesThatGiveValuesAlreadyHeldMakeNoSet) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    auto tex = Texture2D::Create(2, 2);
    const std::weak_ptr<Texture2D> picture = tex;
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    auto plain = Material::Copy(*base);
    plain->set_color(grey);
    auto first = Material::Copy(*base);
    first->set_color(grey);
    first->set_mainTexture(tex);
    const std::uint64_t made = Material::valueSetsMade();
    {
        std::vector<std::shared_ptr<Material>> rows;
        for (int i = 0; i < 20; ++i) {
            rows.push_back(Material::Copy(*base));
            rows.back()->set_color(grey);
            EXPECT_TRUE(rows.back()->SharesValuesWith(*plain));
            rows.back()->set_mainTexture(tex);
            EXPECT_TRUE(rows.back()->SharesValuesWith(*first));
        }
        EXPECT_EQ(Material::valueSetsMade(), made);
        rows.front()->SetFloat("_transparency", 0.5f);
        EXPECT_EQ(Material::valueSetsMade(), made + 1);
        EXPECT_EQ(first->GetFloat("_transparency"), 0.0f);
        EXPECT_EQ(rows.back()->GetFloat("_transparency"), 0.0f);
        EXPECT_EQ(rows.front()->mainTexture(), tex);
    }
    tex.reset();
    EXPECT_FALSE(picture.expired());
    first.reset();
    EXPECT_TRUE(picture.expired());
}

// Values a write made are listed for sharing while a material holds them: copies that wrote
// and went, a texture's copy destroyed first, leave no entry behind, and two copies sharing
// one set keep it listed until the second goes.
TEST(MaterialTest, ValuesThatGoLeaveNothingInTheSharedTable) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    auto tex = Texture2D::Create(2, 2);
    base->set_mainTexture(tex);
    const std::size_t before = Material::sharedValueSets();
    {
        std::vector<std::shared_ptr<Material>> copies;
        for (int i = 0; i < 200; ++i) {
            auto m = Material::Copy(*base);
            m->SetFloat("_transparency", static_cast<float>(i + 1) / 256); // none the original's
            if (i % 2) m->Destroy();                                       // a set of its own without the texture
            copies.push_back(std::move(m));
        }
        EXPECT_GE(Material::sharedValueSets(), before + 200);
    }
    EXPECT_EQ(Material::sharedValueSets(), before);

    auto a = Material::Copy(*base);
    auto b = Material::Copy(*base);
    for (auto* m : {a.get(), b.get()}) m->SetFloat("_transparency", 0.125f);
    ASSERT_TRUE(a->SharesValuesWith(*b));
    a.reset();
    EXPECT_EQ(Material::sharedValueSets(), before + 1);
    auto c = Material::Copy(*base); // still finds the set b holds
    c->SetFloat("_transparency", 0.125f);
    EXPECT_TRUE(c->SharesValuesWith(*b));
    b.reset();
    c.reset();
    EXPECT_EQ(Material::sharedValueSets(), before);
}

// Taking back an override leaves the state as it was before that line came, the lines
// added after it still in force; a copy sharing the values keeps its own.
TEST(MaterialTest, RemovingAnOverrideTakesBackThatLineOnly) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    auto a = Material::Copy(*base);
    a->OverrideState("stencil ref 2 comp equal pass keep");
    auto b = Material::Copy(*a);
    a->OverrideState("stencil off");
    a->OverrideState("colormask none");
    ASSERT_FALSE(a->passState(0).stencil);
    const std::uint64_t stamp = a->contentStamp();

    EXPECT_TRUE(a->RemoveStateOverride("stencil off"));
    EXPECT_NE(a->contentStamp(), stamp); // the renderer sees the change
    const engine::RenderState s = a->passState(0);
    EXPECT_TRUE(s.stencil);
    EXPECT_EQ(s.stencilRef, 2);
    EXPECT_EQ(s.stencilCompare, engine::RenderState::Compare::Equal);
    EXPECT_FALSE(s.colorMask[0]);
    EXPECT_FALSE(a->RemoveStateOverride("stencil off"));
    EXPECT_TRUE(b->passState(0).stencil);
    EXPECT_TRUE(b->passState(0).colorMask[0]);
    EXPECT_FALSE(base->passState(0).stencil);
}

// A texture slot holding nothing with the default scale and offset draws as no slot,
// so it does not keep two materials out of one batch; any other difference does.
TEST(MaterialTest, BatchEqualsPassesOverEmptyTextureSlots) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    auto a = Material::Copy(*base);
    auto b = Material::Copy(*base);
    a->set_color(Color::red());
    a->SetFloat("_transparency", 0.5f);
    a->set_mainTextureScale({2, 2});
    a->set_mainTextureScale({1, 1}); // a slot now, holding the defaults
    EXPECT_TRUE(a->BatchEquals(*b));
    EXPECT_TRUE(b->BatchEquals(*a));
    b->set_mainTextureOffset({0.5f, 0});
    EXPECT_FALSE(a->BatchEquals(*b));
    EXPECT_FALSE(b->BatchEquals(*a));
    auto c = Material::Copy(*base);
    c->SetColor("_maskColor", Color::red());
    EXPECT_FALSE(c->BatchEquals(*base));
}

TEST_F(ShaderCompileTest, EveryBuiltInShaderCompilesAndLinks) {
    for (const char* path : kBuiltInMaterials) {
        auto m = Material::Load(path);
        ASSERT_TRUE(m) << path;
        EXPECT_TRUE(m->shader()->isSupported()) << path << ": " << m->shader()->lastError();
        EXPECT_TRUE(m->SetPass(0)) << path;
    }
    auto blur = Shader::Find("kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur");
    ASSERT_TRUE(blur);
    EXPECT_TRUE(blur->isSupported()) << blur->lastError();
    auto copy = Shader::Find("shaders/unlit_texture");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isSupported()) << copy->lastError();
}

// The untextured programs are those of the same stages with TAV_UNTEXTURED defined: the
// built-in surface's samples no picture, and a fault only they have fails the shader.
TEST_F(ShaderCompileTest, UntexturedProgramsAreTheStagesWithoutTheirPicture) {
    auto surface = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(surface);
    Shader& s = *surface->shader();
    ASSERT_TRUE(s.hasUntextured());
    ASSERT_TRUE(s.uniforms(0) && s.uniforms(0, true) && s.batchUniforms(true));
    EXPECT_NE(s.program(0), s.program(0, true));
    EXPECT_TRUE(s.uniforms(0)->count("_MainTex"));
    EXPECT_FALSE(s.uniforms(0, true)->count("_MainTex"));
    EXPECT_FALSE(s.batchUniforms(true)->count("_MainTex"));
    EXPECT_TRUE(s.uniforms(0, true)->count("_Color"));
    EXPECT_TRUE(surface->drawsUntextured());
    surface->set_mainTexture(Texture2D::Create(2, 2));
    EXPECT_FALSE(surface->drawsUntextured());

    // A shader without untextured programs gives its plain ones.
    auto text = Material::Load("kpl/materials/kpl_cg_text");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->shader()->hasUntextured());
    EXPECT_EQ(text->shader()->program(0, true), text->shader()->program(0));
    EXPECT_FALSE(text->drawsUntextured());

    auto broken = Shader::FromSource("half", "untextured\n@vertex\nvoid main(){gl_Position=vec4(0);}\n"
                                             "@fragment\nout vec4 c;\n#ifdef TAV_UNTEXTURED\nvoid main(){c=nonsense;}\n"
                                             "#else\nvoid main(){c=vec4(1);}\n#endif\n");
    ASSERT_TRUE(broken);
    tavtest::LogCapture log;
    EXPECT_NE(broken->program(0), 0u);
    EXPECT_EQ(broken->program(0, true), 0u);
    EXPECT_FALSE(broken->isSupported());
    EXPECT_TRUE(log.Contains("untextured pass 0"));
}

// Opaque means every pixel's alpha is 1: a batchable shader, no picture, the main
// colour's alpha 1 and no transparency.
TEST(MaterialTest, DrawsOpaqueOnlyWhereEveryPixelHasAlphaOne) {
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    ASSERT_TRUE(base);
    struct Case {
        const char* what;
        std::function<void(Material&)> change;
        bool opaque;
    };
    const Case cases[] = {
        {"as loaded", [](Material&) {}, true},
        {"colour alpha", [](Material& m) { m.set_color(Color(1, 1, 1, 0.99f)); }, false},
        {"colour alpha not a number", [](Material& m) { m.set_color(Color(1, 1, 1, std::nanf(""))); }, false},
        {"transparency", [](Material& m) { m.SetFloat("_transparency", 0.01f); }, false},
        {"transparency not a number", [](Material& m) { m.SetFloat("_transparency", std::nanf("")); }, false},
        {"transparency below 0", [](Material& m) { m.SetFloat("_transparency", -1); }, true},
        {"a picture", [](Material& m) { m.set_mainTexture(Texture2D::Create(1, 1)); }, false},
        {"a destroyed picture",
         [](Material& m) {
             auto t = Texture2D::Create(1, 1);
             m.set_mainTexture(t);
             t->Destroy();
         },
         true},
        {"mask and alpha colours",
         [](Material& m) {
             m.SetColor("_maskColor", Color(1, 0, 0, 0.5f));
             m.SetFloat("_maskColorWeight", 1);
             m.SetColor("_alphaColor", Color(0, 1, 0, 0.5f));
         },
         true},
        {"destroyed", [](Material& m) { m.Destroy(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = Material::Copy(*base);
        c.change(*m);
        EXPECT_EQ(m->drawsOpaque(), c.opaque);
    }
    auto text = Material::Load("kpl/materials/kpl_cg_text");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->drawsOpaque()); // its glyph sheet shapes the alpha
}

TEST_F(ShaderCompileTest, GlslErrorsAreLoggedAndThePassIsUnusable) {
    auto s = Shader::FromSource(
        "broken", "@vertex\nvoid main(){ gl_Position = nonsense; }\n@fragment\nout vec4 c; void main(){c=vec4(1);}\n");
    ASSERT_TRUE(s);
    tavtest::LogCapture log;
    EXPECT_FALSE(s->isSupported());
    EXPECT_TRUE(log.Contains("broken"));
    Material m(s);
    EXPECT_FALSE(m.SetPass(0));
}
