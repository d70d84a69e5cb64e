/*
 * Opens font files with HarfBuzz and FreeType and turns characters into glyph bitmaps on atlas
 * pages. FaceFor() and Choose() lead from a character to a file, ShapingFont() supplies the
 * HarfBuzz font to shape with, and each glyph id then goes through GetGlyph(), which rasterises on
 * first use. A new bitmap puts the font on a process-wide list, and UpdateChangedTextures() later
 * copies the changed pixels to the page textures. ClearAtlas() discards the glyphs and raises the
 * generation, so laid-out text has to be laid out again.
 */
#include "engine/text/Font.h"

#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "platform/EngineLog.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Shared by every face, so that fonts still alive at exit (in the resource cache)
// close their faces before the library goes.
struct LibraryHolder {
    FT_Library lib = nullptr;
    LibraryHolder() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~LibraryHolder() {
        if (lib) FT_Done_FreeType(lib);
    }
};

std::shared_ptr<LibraryHolder> Library() {
    static std::shared_ptr<LibraryHolder> h = std::make_shared<LibraryHolder>();
    return h;
}

// The fonts whose atlas changed since UpdateChangedTextures last ran (main thread). Never
// destroyed: fonts still in the resource cache at exit take themselves off it after the
// statics made later than the cache are gone.
std::vector<Font*>& ChangedFonts() {
    static auto* fonts = new std::vector<Font*>;
    return *fonts;
}

int ClampPixels(int px) {
    // 0 and below give 16, 300 gives 256. The glyph cache keys rely on this range.
    if (px <= 0) return Font::kDefaultPixelSize;
    return std::min(px, Font::kMaxRasterPixelSize);
}

} // namespace

struct Font::File {
    std::filesystem::path path;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* probe = nullptr; // at design units, for cmap lookups
    FT_Face ft = nullptr;
    int ftPixels = 0;
    std::map<int, hb_font_t*> sized;
    std::shared_ptr<LibraryHolder> library;

    // ft reads the blob's memory without copying it, so the face closes before the blob is
    // released. The library member is let go only after this body.
    ~File() {
        for (auto& [px, f] : sized) hb_font_destroy(f);
        if (probe) hb_font_destroy(probe);
        if (ft) FT_Done_Face(ft);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
    }
};

// The first page is made here because GetGlyph() and atlas() take at least one for granted.
Font::Font() : Asset("Font") { m_pages.push_back(std::make_unique<Page>()); }
Font::~Font() {
    // Otherwise UpdateChangedTextures() would call a destroyed font.
    if (m_atlasChangeListed) std::erase(ChangedFonts(), this);
}

Font* Font::Load(std::string_view resourcePath) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The loader ignores the file it is given and looks the resource path up in the catalog.
        Resources::RegisterLoader<Font>(
            {"font"}, [](const std::filesystem::path&, const std::string& path) -> std::unique_ptr<Font> {
                auto d = FontCatalog::Instance().Find(path);
                if (!d) {
                    platform::EngineLog::Write("fonts: no face is mapped for \"" + path + "\"");
                    return nullptr;
                }
                return FromDescription(*d);
            });
    }
    return Resources::Load<Font>(resourcePath);
}

std::unique_ptr<Font> Font::FromDescription(const FontDescription& d) {
    std::unique_ptr<Font> f(new Font());
    f->set_name(d.name);
    f->m_name = d.name;
    f->m_desc = d;
    for (auto& face : d.faces) {
        Entry e;
        e.regular = f->open_file(face.regular);
        // A face needs its regular file; a style file that fails to open just stays -1, and
        // Choose() works around it.
        if (e.regular < 0) continue;
        if (!face.bold.empty()) e.bold = f->open_file(face.bold);
        if (!face.italic.empty()) e.italic = f->open_file(face.italic);
        if (!face.boldItalic.empty()) e.boldItalic = f->open_file(face.boldItalic);
        f->m_entries.push_back(e);
    }
    if (f->m_entries.empty()) {
        platform::EngineLog::Write("fonts: no face of \"" + d.name + "\" could be opened");
        return nullptr;
    }
    return f;
}

// Gives an index into m_files, or -1. Faces naming the same path share one File, and files are
// only appended, so indexes stay valid.
int Font::open_file(const std::filesystem::path& p) {
    for (std::size_t i = 0; i < m_files.size(); ++i)
        if (m_files[i]->path == p) return static_cast<int>(i);
    auto holder = Library();
    FT_Library lib = holder ? holder->lib : nullptr;
    if (!lib) return -1;
    auto file = std::make_unique<File>();
    file->library = holder;
    file->path = p;
    file->blob = hb_blob_create_from_file_or_fail(p.c_str());
    if (!file->blob) {
        platform::EngineLog::Write("fonts: cannot read " + p.string());
        return -1;
    }
    unsigned len = 0;
    const char* data = hb_blob_get_data(file->blob, &len);
    if (!data || len == 0 ||
        FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(len), 0, &file->ft) != 0) {
        file->ft = nullptr;
        platform::EngineLog::Write("fonts: not a font file: " + p.string());
        return -1;
    }
    file->hbFace = hb_face_create(file->blob, 0);
    file->probe = hb_font_create(file->hbFace);
    m_files.push_back(std::move(file));
    return static_cast<int>(m_files.size() - 1);
}

Font::LineMetrics Font::GetLineMetrics(int pixelSize) {
    int px = ClampPixels(pixelSize);
    hb_font_t* f = ShapingFont(m_entries[0].regular, px);
    hb_font_extents_t ext{};
    hb_font_get_h_extents(f, &ext);
    LineMetrics m;
    // HarfBuzz values here are 64ths of a pixel: ascender 960, descender -256 and no gap give 15,
    // -4 and a line height of 19.
    m.ascender = ext.ascender / 64.0f;
    m.descender = ext.descender / 64.0f;
    m.lineHeight = (ext.ascender - ext.descender + ext.line_gap) / 64.0f;
    if (m.lineHeight <= 0) {
        m.ascender = px * 0.8f;
        m.descender = -px * 0.2f;
        m.lineHeight = static_cast<float>(px);
    }
    return m;
}

int Font::FaceFor(char32_t cp) {
    auto it = m_faceFor.find(cp);
    if (it != m_faceFor.end()) return it->second;
    int found = -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        hb_codepoint_t g = 0;
        // Glyph 0 means missing. The regular file speaks for the whole face, its style files
        // included.
        if (hb_font_get_nominal_glyph(m_files[m_entries[i].regular]->probe, cp, &g) && g != 0) {
            found = static_cast<int>(i);
            break;
        }
    }
    // A miss is cached as -1 too, so the chain is searched once per character.
    m_faceFor.emplace(cp, found);
    return found;
}

Font::FaceChoice Font::Choose(int face, FontStyle style) const {
    // Takes the -1 of FaceFor() as well; face 0 exists because FromDescription() gives out no font
    // without entries.
    if (face < 0 || face >= faceCount()) face = 0;
    const Entry& e = m_entries[face];
    bool b = IsBold(style), i = IsItalic(style);
    // With no file for both styles, a bold file is slanted in preference to an italic one being
    // thickened.
    if (b && i) {
        if (e.boldItalic >= 0) return {e.boldItalic, false, false};
        if (e.bold >= 0) return {e.bold, false, true};
        if (e.italic >= 0) return {e.italic, true, false};
        return {e.regular, true, true};
    }
    if (b) return e.bold >= 0 ? FaceChoice{e.bold, false, false} : FaceChoice{e.regular, true, false};
    if (i) return e.italic >= 0 ? FaceChoice{e.italic, false, false} : FaceChoice{e.regular, false, true};
    return {e.regular, false, false};
}

hb_font_t* Font::ShapingFont(int fileId, int pixelSize) {
    File& f = *m_files[static_cast<std::size_t>(fileId)];
    int px = ClampPixels(pixelSize);
    auto it = f.sized.find(px);
    if (it != f.sized.end()) return it->second;
    hb_font_t* font = hb_font_create(f.hbFace);
    hb_font_set_scale(font, px * 64, px * 64);
    f.sized.emplace(px, font);
    return font;
}

// At 16 pixels this is 1, at 48 it is 2. GetGlyph() thickens by the same amount, so advance and
// shape agree.
float Font::SyntheticBoldAdvance(int pixelSize) { return std::max(1.0f, ClampPixels(pixelSize) / 24.0f); }

const Font::Glyph* Font::GetGlyph(const FaceChoice& face, int pixelSize, std::uint32_t glyphId) {
    int px = ClampPixels(pixelSize);
    // Glyph id in bits 0 to 31, size from 32, slant at 48, bold at 49, file from 50: file 1, 16
    // pixels, glyph 5 is (1 << 50) | (16 << 32) | 5.
    std::uint64_t key = (static_cast<std::uint64_t>(face.fileId & 0x3FFF) << 50) |
                        (static_cast<std::uint64_t>(face.synthBold) << 49) |
                        (static_cast<std::uint64_t>(face.synthItalic) << 48) |
                        (static_cast<std::uint64_t>(px & 0xFFFF) << 32) | glyphId;
    // Map entries do not move when others are added, so the returned pointer holds until
    // ClearAtlas().
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return &it->second;

    File& f = *m_files[static_cast<std::size_t>(face.fileId)];
    Glyph g;
    if (f.ftPixels != px) {
        if (FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(px)) == 0) f.ftPixels = px;
    }
    bool ok = FT_Load_Glyph(f.ft, glyphId, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0;
    FT_GlyphSlot slot = f.ft->glyph;
    // The slot's outline is changed before rendering and is overwritten by the next load, so a
    // style leaves no trace in the face.
    if (ok && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (face.synthItalic) {
            // 0x366A is about 0.21 in 16.16 fixed point: a point 100 units up moves about 21 to
            // the right.
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (face.synthBold) {
            auto strength = static_cast<FT_Pos>(SyntheticBoldAdvance(px) * 64);
            FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
        }
    }
    if (ok) ok = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
    // A glyph without a bitmap, such as a space, or one that failed to load skips the atlas but is
    // still cached, with inAtlas false. Null is thus kept for bitmaps that found no place.
    if (ok && slot->bitmap.width > 0 && slot->bitmap.rows > 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
        const std::uint8_t* buf = slot->bitmap.buffer;
        int pitch = slot->bitmap.pitch;
        // the newest page, else a new one
        if (!m_pages.back()->atlas.Add(w, h, buf, pitch, g.slot)) {
            if (pageCount() >= m_maxAtlasPages) {
                NoteAtlasSize();
                // Not cached, so a later call for this glyph, after ClearAtlas() for instance,
                // tries again.
                return nullptr;
            }
            m_pages.push_back(std::make_unique<Page>());
            if (!m_pages.back()->atlas.Add(w, h, buf, pitch, g.slot)) {
                // A bitmap that does not fit an empty page leaves that page without use, so it
                // goes.
                m_pages.pop_back();
                return nullptr;
            }
        }
        g.page = pageCount() - 1;
        g.inAtlas = true;
        g.bearingX = slot->bitmap_left;
        g.bearingY = slot->bitmap_top;
        NoteAtlasSize();
        note_atlas_changed();
    }
    return &m_glyphs.emplace(key, g).first->second;
}

void Font::set_maxAtlasPages(int pages) { m_maxAtlasPages = std::max(1, pages); }

void Font::NoteAtlasSize() {
    for (auto& page : m_pages) {
        if (page->atlas.size() != page->sizeSeen) {
            page->sizeSeen = page->atlas.size();
            ++m_generation;
        }
    }
}

std::shared_ptr<Texture2D> Font::pageTexture(int index) {
    if (index < 0 || index >= pageCount()) return nullptr;
    Page& page = *m_pages[static_cast<std::size_t>(index)];
    if (!page.texture) {
        page.texture = Texture2D::Create(kAtlasSize, kAtlasSize, TextureFormat::RGBA32, false);
        page.texture->set_name(m_name + " glyphs" + (index > 0 ? " " + std::to_string(index + 1) : std::string()));
        page.texture->set_filterMode(FilterMode::Bilinear);
        page.texture->set_wrapMode(TextureWrapMode::Clamp);
        page.textureVersion = 0;
    }
    update_page_texture(page);
    return page.texture;
}

void Font::update_page_texture(Page& page) {
    // A page without a texture is passed over here and sent whole once pageTexture() makes one.
    if (!page.texture || page.textureVersion == page.atlas.version()) return;
    // a new texture (or a cleared sheet) takes the whole sheet, one brought up to date only
    // what changed since
    const bool whole = page.textureVersion == 0;
    page.textureVersion = page.atlas.version();
    const int size = page.atlas.size();
    GlyphAtlas::Slot r = page.atlas.TakeChanged();
    if (whole) r = {0, 0, size, size};
    if (r.width <= 0 || r.height <= 0) return;
    const auto& a = page.atlas.pixels();
    std::vector<Color32> px(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
    // For a rectangle at 10,20 of width 4 on a 1024 sheet, row 1 is read from 21 * 1024 + 10 =
    // 21514 and written from index 4.
    for (int y = 0; y < r.height; ++y) {
        const std::uint8_t* from = a.data() + static_cast<std::size_t>(r.y + y) * static_cast<std::size_t>(size) +
                                   static_cast<std::size_t>(r.x);
        Color32* to = px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width);
        for (int x = 0; x < r.width; ++x) to[x] = Color32(255, 255, 255, from[x]);
    }
    page.texture->SetPixels32(r.x, r.y, r.width, r.height, px);
    // New glyphs land where the sheet was empty, a pixel of padding away from every
    // glyph placed before (the rectangle around them may cross old glyphs, written
    // again as they were): what was drawn with the sheet samples nothing that changed.
    if (whole)
        page.texture->Apply(false);
    else
        page.texture->ApplyToUnsampledPixels();
}

void Font::UpdateTexture() {
    for (auto& page : m_pages) update_page_texture(*page);
}

void Font::note_atlas_changed() {
    // The flag keeps the font on the list once, however many glyphs it gains.
    if (std::exchange(m_atlasChangeListed, true)) return;
    ChangedFonts().push_back(this);
}

void Font::UpdateChangedTextures() {
    std::vector<Font*>& fonts = ChangedFonts();
    if (fonts.empty()) return;
    // The list is emptied and each flag cleared before the update, so a font that changes
    // meanwhile is listed again without disturbing this loop.
    const std::vector<Font*> due = std::exchange(fonts, {});
    for (Font* f : due) {
        f->m_atlasChangeListed = false;
        f->UpdateTexture();
    }
}

std::shared_ptr<Material> Font::material() {
    if (!m_material) {
        auto base = Material::Load("kpl/materials/kpl_cg_text");
        if (!base) return nullptr;
        // A copy, so that setting the texture leaves the shared text material alone. When the base
        // cannot be loaded nothing is kept and the next call tries again.
        m_material = Material::Copy(*base);
        m_material->set_mainTexture(mainTexture());
    }
    UpdateTexture();
    return m_material;
}

void Font::ClearAtlas() {
    // page 0 keeps its texture object (materials hold it); the others go
    m_pages.resize(1);
    m_pages[0]->atlas.Clear();
    m_pages[0]->sizeSeen = m_pages[0]->atlas.size();
    // the glyphs drawn with the sheet go: its texture takes the whole sheet, as a change
    m_pages[0]->textureVersion = 0;
    // Cached glyphs point at places on the sheet that are now empty, so they go with it; pointers
    // from GetGlyph() end here.
    m_glyphs.clear();
    ++m_generation;
    note_atlas_changed();
}

} // namespace engine
