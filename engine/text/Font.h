#pragma once
// A font: a main face and fallback faces (each with its style files), the glyph
// cache and the glyph atlas pages that text meshes sample. Glyphs are rasterised with
// FreeType into the newest page the first time a size and style needs them; a full
// page starts a new one (up to maxAtlasPages, then the atlas starts over with one
// empty page). Bold and italic are synthesised when the face has no file of that
// style. Main thread only.
//
// process-wide: the FreeType library (held by every face) and the loader registration, shared by all fonts;
// the list of fonts whose atlas gained glyphs their textures do not show yet (drawing brings them up to date).
#include "engine/Asset.h"
#include "engine/text/FontCatalog.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct hb_font_t;

namespace engine {

class Material;
class Texture2D;

class Font final : public Asset {
public:
    // Loaded glyph of one face, style and pixel size; positions in pixels, the atlas
    // slot in atlas pixels (top row first). width or height 0: nothing to draw.
    struct Glyph {
        GlyphAtlas::Slot slot;
        int page = 0;     // the atlas page holding the bitmap
        int bearingX = 0; // left edge relative to the pen
        int bearingY = 0; // top edge above the baseline
        bool inAtlas = false;
    };
    struct LineMetrics {
        float ascender = 0;   // above the baseline, pixels
        float descender = 0;  // below the baseline, negative
        float lineHeight = 0; // baseline to baseline
    };
    // One face of the chain for a style: which file, and what must be synthesised.
    struct FaceChoice {
        int fileId = -1;
        bool synthBold = false;
        bool synthItalic = false;
    };

    // Pixel size used when a text asks for 0 or less.
    static constexpr int kDefaultPixelSize = 16;
    // Glyphs are never rasterised larger than this; larger text is scaled up.
    static constexpr int kMaxRasterPixelSize = 256;
    // Side of every atlas page, pixels.
    static constexpr int kAtlasSize = 1024;
    // Pages a font holds at most unless set otherwise (one byte a pixel each, plus the
    // texture of each page drawn).
    static constexpr int kDefaultMaxAtlasPages = 64;

    // The font of a resource path ("kpl/fonts/Helvetica"), loaded once and kept by
    // engine::Resources; none when resources/<path>.font is missing or the mapping
    // (resources/fonts/fonts.json) names no usable face for it.
    static Font* Load(std::string_view resourcePath);
    // A new font of its own (not cached), or none when no face opens.
    static std::unique_ptr<Font> FromDescription(const FontDescription& d);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const override { return m_name; }
    int faceCount() const { return static_cast<int>(m_entries.size()); }
    const FontDescription& description() const { return m_desc; }

    // Metrics of the main face at `pixelSize`.
    LineMetrics GetLineMetrics(int pixelSize);
    // The face of the chain that has `cp` (first that does), else -1.
    int FaceFor(char32_t cp);
    FaceChoice Choose(int face, FontStyle style) const;
    // HarfBuzz font of a file at a pixel size (owned by the font).
    hb_font_t* ShapingFont(int fileId, int pixelSize);
    // Loads (rasterising on first use) a glyph; null when it cannot be placed because
    // every page is full and no page may be added (the caller then clears the atlas
    // and lays out again).
    const Glyph* GetGlyph(const FaceChoice& face, int pixelSize, std::uint32_t glyphId);
    // Extra advance that synthetic bold adds to every glyph, pixels.
    static float SyntheticBoldAdvance(int pixelSize);

    // The atlas pages: page 0 always exists; glyphs of a page never move.
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    GlyphAtlas& atlas(int page = 0) { return m_pages[clamp_page(page)]->atlas; }
    const GlyphAtlas& atlas(int page = 0) const { return m_pages[clamp_page(page)]->atlas; }
    // Most pages this font holds (at least 1; kDefaultMaxAtlasPages unless set).
    int maxAtlasPages() const { return m_maxAtlasPages; }
    void set_maxAtlasPages(int pages);
    // Empties the atlas (back to one empty page) and the glyph cache; texts laid out
    // earlier must be laid out again (their `generation` no longer matches).
    void ClearAtlas();
    // Changes whenever the atlas was cleared or a page grew: quads laid out under an
    // older generation hold stale texture coordinates. A new page changes nothing.
    std::uint64_t generation() const { return m_generation; }
    void NoteAtlasSize();

    // A page as a texture (white, the coverage in alpha; row 0 of the page is texture
    // row 0, v = 0), brought up to date by UpdateTexture; made on first use. Page 0's
    // texture is the font's main texture and stays the same object for the font's
    // life; a page past the last gives none.
    std::shared_ptr<Texture2D> pageTexture(int page);
    std::shared_ptr<Texture2D> mainTexture() { return pageTexture(0); }
    // Copies new glyphs into the textures of the pages; cheap when nothing changed.
    void UpdateTexture();
    // UpdateTexture for every font whose atlas changed since this was last called: the
    // render pipeline calls it after collecting what it draws, so glyphs of a text laid
    // out by that collecting show in the same frame. A check of an empty list when no
    // glyph was added.
    static void UpdateChangedTextures();
    // The text material ("kpl/materials/kpl_cg_text") with this font's atlas as its
    // main texture; none when that material cannot be loaded.
    std::shared_ptr<Material> material();

    // What TextLayout keeps for this font between layouts (the shaped lines and the
    // shaping buffers); defined by TextLayout, made on first use, freed with the font.
    struct LayoutCache;
    LayoutCache& layoutCache();

private:
    Font();
    struct File;
    struct Entry {
        int regular = -1, bold = -1, italic = -1, boldItalic = -1;
    };
    int open_file(const std::filesystem::path& p);

    std::string m_name;
    FontDescription m_desc;
    std::vector<std::unique_ptr<File>> m_files;
    std::vector<Entry> m_entries;
    std::unordered_map<char32_t, int> m_faceFor;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    // One fixed size per page: the texture handed to materials keeps its size.
    struct Page {
        GlyphAtlas atlas{kAtlasSize, kAtlasSize};
        int sizeSeen = kAtlasSize;
        std::shared_ptr<Texture2D> texture;
        std::uint64_t textureVersion = 0;
    };
    std::size_t clamp_page(int page) const {
        return page > 0 && page < static_cast<int>(m_pages.size()) ? static_cast<std::size_t>(page) : 0;
    }
    void update_page_texture(Page& page);
    // The atlas pixels changed: the font joins the list UpdateChangedTextures serves.
    void note_atlas_changed();
    bool m_atlasChangeListed = false;
    std::vector<std::unique_ptr<Page>> m_pages;
    int m_maxAtlasPages = kDefaultMaxAtlasPages;
    std::shared_ptr<Material> m_material;
    std::uint64_t m_generation = 1;
    struct LayoutCacheDeleter {
        void operator()(LayoutCache* cache) const;
    };
    std::unique_ptr<LayoutCache, LayoutCacheDeleter> m_layoutCache;
};

} // namespace engine
