/*
 * Finds an installed font with Fontconfig, shapes text with HarfBuzz and draws glyphs with
 * FreeType, all from the same file and face index, so that the glyph ids from shaping can be
 * handed to the drawing. Shaping is ready once the constructor is done, while FreeType starts with
 * the first glyph drawn. A glyph is rasterised at several times the field's resolution and then
 * reduced to a distance field, with its place relative to the pen kept in whole field pixels.
 */
#include "engine/ui/text/FontFace.h"

#include "engine/core/Math.h"
#include "engine/ui/text/DistanceField.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <stdexcept>

namespace Engine {
namespace {

// Odd, so that a sample lies at the very middle of each field pixel: number 2 of 0 to 4.
constexpr int kOversampling = 5;
constexpr int kUnitsPerFieldPixel = 64 * kOversampling; // FreeType counts in 64ths of a sample

// Makes a C library's release function part of the pointer's type, so a handle stores nothing but
// the pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile Locate(const std::string& family) {
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Handle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    // Both substitutions must come before the match, as they fill in the aliases and defaults that
    // it compares.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Handle<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("no font is installed for " + family);
    // The path belongs to the matched pattern, so it is copied before that is released.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

} // namespace

struct FontFace::Handles {
    FontFile file;
    Handle<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr; // owned by the library; opened when the first glyph is drawn

    void OpenOutlines() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0)
            throw std::runtime_error("cannot start FreeType");
        // Handed over before the face is opened, so that the library is released even if that
        // throws.
        library.reset(opened);
        if (FT_New_Face(opened, file.path.c_str(), file.index, &outlines) != 0)
            throw std::runtime_error("cannot read the font " + file.path);
        FT_Set_Pixel_Sizes(outlines, 0, kFieldEmPixels * kOversampling);
    }
};

FontFace::FontFace(const std::string& family, float letterSpacing)
    : handles_(std::make_unique<Handles>()), letterSpacing_(letterSpacing) {
    handles_->file = Locate(family);
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(handles_->file.path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), handles_->file.index));
    // The font keeps its own references to face and file data, so the local handles may go. Its
    // scale is left at the face's units per em: with 1000 of them an advance of 600 comes out as
    // 0.6 ems.
    handles_->shaper.reset(hb_font_create(face.get()));
    handles_->emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
}

// Defined here because Handles is incomplete in the header.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->shaper.get(), character, &glyph);
}

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t count) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // Passes the whole text and marks the part to shape, so that letters at its ends still see
    // their neighbours. Clusters therefore count from the start of the text, not from `first`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), first, static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the machine's locale would choose among a face's regional letter forms.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer.get());
    // Joined pairs such as "fi" blot at the weight the game draws in.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles_->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto ems = [this](hb_position_t units) { return static_cast<float>(units) * handles_->emsPerUnit; };
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < length; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance), ems(positions[i].x_offset),
                          ems(positions[i].y_offset)});
    return glyphs;
}

// FreeType's own distance fields take 3 ms a glyph, and a dialog brings dozens of new glyphs in one frame.
FontFace::Field FontFace::RenderField(std::uint32_t glyph) const {
    if (!handles_->outlines)
        handles_->OpenOutlines();
    // The face has one glyph slot that each load refills, so this reference shows the new outline
    // after the load, and the changes made to it below do not last.
    FT_Outline& outline = handles_->outlines->glyph->outline;
    if (FT_Load_Glyph(handles_->outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || outline.n_points == 0)
        return {};

    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    // Rounds outwards to whole field pixels and adds the spread as a rim. From 100 to 7000 units,
    // at 320 a pixel, that is 0 - 10 = -10 to 22 + 10 = 32: a field 42 pixels wide, drawn 210
    // samples wide.
    const glm::ivec2 low =
        glm::ivec2(glm::floor(Vec2(box.xMin, box.yMin) / Vec2(kUnitsPerFieldPixel))) - kFieldSpreadPixels;
    const glm::ivec2 high =
        glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / Vec2(kUnitsPerFieldPixel))) + kFieldSpreadPixels;
    FT_Outline_Translate(&outline, FT_Pos{-low.x} * kUnitsPerFieldPixel, FT_Pos{-low.y} * kUnitsPerFieldPixel);

    Image coverage((high.x - low.x) * kOversampling, (high.y - low.y) * kOversampling, 1);
    // Wraps the image's own pixels, so FreeType draws straight into them. The positive pitch puts
    // the top row first, which is why the field is placed by its top edge.
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(coverage.height),
                           .width = static_cast<unsigned>(coverage.width),
                           .pitch = coverage.width,
                           .buffer = coverage.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Oversampled already, so the rasteriser need not do it again for contours that overlap.
    outline.flags &= ~FT_OUTLINE_OVERLAP;
    if (FT_Outline_Get_Bitmap(handles_->library.get(), &outline, &bitmap) != 0)
        return {};
    return {DistanceField(coverage, kOversampling, kFieldSpreadPixels), low.x, high.y};
}

} // namespace Engine
