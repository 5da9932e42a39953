/*
 * Finds one installed font through fontconfig and turns single characters into white pictures
 * placed relative to the baseline. The constructor opens the same file twice, so plain glyphs and
 * outlines keep separate size and outline settings. Both public methods end in Render, which sets
 * up the face it is given, draws with it, and then measures with the plain one.
 */
#include "platform/sdl/font.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "platform/launch_failure.h"
#include "platform/sdl/font_file.h"
#include "platform/ui/rich_text.h"

namespace kelvantor {
namespace {

constexpr const char* FAMILY = "BIZ UDGothic";
constexpr int DEFAULT_SIZE = 16;

}  // namespace

// Lists rather than matches: a substitute would have neither the fixed pitch nor the characters.
std::string FindFontFile() {
  const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternBuild(
      nullptr, FC_FAMILY, FcTypeString, FAMILY, FC_STYLE, FcTypeString, "Regular", nullptr));
  const Handle<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
  const Handle<FcFontSet, FcFontSetDestroy> found(
      FcFontList(config.get(), pattern.get(), wanted.get()));
  FcChar8* file = nullptr;
  // A font that lists no file fails in the same way as no font at all, so a normal return carries
  // a path.
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    throw LaunchFailure(
        LaunchFailure::Kind::NoFont, {},
        Cat("missing font: ", FAMILY, " (Debian's package fonts-morisawa-bizud-gothic)"));
  }
  // The characters belong to the pattern inside `found`, so they are copied into the result before
  // the handles free it.
  return reinterpret_cast<const char*>(file);
}

Font::Font() {
  const std::string file = FindFontFile();
  Require(TTF_Init() == 0, "cannot draw text");
  for (Face* face : {&plain, &outlined}) {
    face->font.reset(TTF_OpenFont(file.c_str(), DEFAULT_SIZE));
    if (!face->font) {
      throw LaunchFailure(LaunchFailure::Kind::NoFont, file,
                          Cat("cannot read the font ", file, ": ", SDL_GetError()));
    }
    face->size = DEFAULT_SIZE;
    TTF_SetFontHinting(face->font.get(), TTF_HINTING_LIGHT);
  }
}

Font::~Font() {
  // Left to the members' own destructors, the faces would be closed after TTF_Quit, which is too
  // late.
  plain.font.reset();
  outlined.font.reset();
  TTF_Quit();
}

Raster Font::Rasterise(char32_t character, int size) { return Render(plain, character, size, 0); }

Raster Font::RasteriseOutline(char32_t character, int size, int thickness) {
  return Render(outlined, character, size, thickness);
}

void Font::Face::Set(int newSize, int newOutline) {
  // std::exchange stores the new value and yields the old, so a run of glyphs at one size makes no
  // library call.
  if (std::exchange(size, newSize) != newSize) TTF_SetFontSize(font.get(), newSize);
  if (std::exchange(outline, newOutline) != newOutline) TTF_SetFontOutline(font.get(), newOutline);
}

// The plain face places both: an outline reaches `outline` pixels beyond the glyph on every side.
Raster Font::Render(Face& face, char32_t character, int size, int outline) {
  face.Set(size, outline);
  const Surface glyph(TTF_RenderGlyph32_Blended(face.font.get(), character, {255, 255, 255, 255}));
  if (!glyph) return {1, 1};  // it has no width

  // For an outline this brings the plain face to the same size, so both pictures are measured
  // alike; for the plain face it changes nothing.
  plain.Set(size, 0);
  int left = 0;
  int top = 0;
  int advance = 0;
  TTF_GlyphMetrics32(plain.font.get(), character, &left, nullptr, nullptr, &top, &advance);
  // The few narrow glyphs that the layout gives a whole em are centred in it.
  const int slack = static_cast<int>(Advance(character, static_cast<float>(size))) - advance;
  Raster raster(*glyph);
  // With left -1, slack 8 and outline 2 the picture starts at -1 + 4 - 2 = 1. With ascent 14 and
  // top 15 its upper edge is at -15 - 2 = -17, negative because y grows downwards.
  raster.offset = {std::min(left, 0) + slack / 2 - outline,
                   -std::max(TTF_FontAscent(plain.font.get()), top) - outline};
  return raster;
}

}  // namespace kelvantor
