#include "runtime/renderer.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "runtime/palette.h"

namespace rt {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Where each face name of the program is served from.
struct FaceSource {
  const char* family;
  const char* style;
  const char* package;
};
constexpr FaceSource kGothic{"IPAGothic", "Regular", "fonts-ipafont-gothic"};
constexpr FaceSource kSerif{"Liberation Serif", "Regular", "fonts-liberation2"};
constexpr FaceSource kSerifItalic{"Liberation Serif", "Italic", "fonts-liberation2"};
constexpr FaceSource kEll{"DejaVu Sans", "Book", "fonts-dejavu-core"};

// Finds the file of a face; empty when the family is not installed.
FcPattern* MatchFace(const FaceSource& src) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(src.family));
  FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(src.style));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!match) return nullptr;
  FcChar8* family = nullptr;
  bool ok = false;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    if (std::string(reinterpret_cast<char*>(family)) == src.family) ok = true;
  if (!ok) {
    FcPatternDestroy(match);
    return nullptr;
  }
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(match, FC_FILE, 0, &file);
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPattern* exact = FcPatternCreate();
  FcPatternAddString(exact, FC_FILE, file);
  FcPatternAddInteger(exact, FC_INDEX, index);
  FcPatternDestroy(match);
  return exact;
}

}  // namespace

std::string MissingFontsMessage() {
  std::string missing;
  for (const FaceSource* src : {&kGothic, &kSerif, &kSerifItalic, &kEll}) {
    FcPattern* p = MatchFace(*src);
    if (p) {
      FcPatternDestroy(p);
    } else if (missing.find(src->package) == std::string::npos) {
      missing +=
          std::string(missing.empty() ? "" : ", ") + src->family + " (install the Debian package " + src->package + ")";
    }
  }
  return missing.empty() ? std::string() : "missing font: " + missing;
}

namespace {

// Every style is a face of its own, opened by FreeType from the font file.
// Cairo hands out one face for all the faces made from one file's pattern, so
// the weight and slant set on it would be the last style's for every style.
// The faces are the process's, never closed: the scaled fonts cairo keeps for
// later use hold them, and outlive any one renderer.

cairo_font_face_t* StyleFace(Face face, bool bold, bool italic) {
  static std::map<int, cairo_font_face_t*> faces;
  static FT_Library library = nullptr;
  const int key = static_cast<int>(face) * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  const FaceSource& src = face == Face::Gothic  ? kGothic
                          : face == Face::Serif ? (italic ? kSerifItalic : kSerif)
                                                : kEll;
  FcPattern* pat = MatchFace(src);
  if (!pat) throw std::runtime_error(MissingFontsMessage());
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(pat, FC_FILE, 0, &file);
  FcPatternGetInteger(pat, FC_INDEX, 0, &index);
  const std::string path = file ? reinterpret_cast<const char*>(file) : "";
  FcPatternDestroy(pat);
  FT_Face ft = nullptr;
  if ((!library && FT_Init_FreeType(&library) != 0) || FT_New_Face(library, path.c_str(), index, &ft) != 0)
    throw std::runtime_error("cannot read the font file " + path + " of " + src.family);
  cairo_font_face_t* ff = cairo_ft_font_face_create_for_ft_face(ft, 0);
  unsigned synth = 0;
  if (bold) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
  if (italic && face != Face::Serif) synth |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
  cairo_ft_font_face_set_synthesize(ff, synth);
  faces[key] = ff;
  return ff;
}

// Cairo keeps the last 256 scaled fonts that nothing uses any more (its own
// bound, the same for many releases), each with its rendered glyphs and pixman's
// cached copies of them, so a font used again soon is not made again. Every
// drawing scale makes new scaled fonts: a window resized through many sizes
// would keep the glyphs of the old scales, tens of MiB on a large display,
// until newer fonts push them out. Making and dropping as many empty fonts
// pushes them out at once (in well under a millisecond); the empty fonts hold
// no glyphs and are pushed out in turn by the next release.
constexpr int kCairoUnusedFontsKept = 256;

void ReleaseUnusedScaledFonts() {
  cairo_font_face_t* empty = cairo_user_font_face_create();
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_matrix_t size, identity;
  cairo_matrix_init_identity(&identity);
  for (int i = 0; i < kCairoUnusedFontsKept; ++i) {
    // Each size a new font: one found already kept would push nothing out.
    cairo_matrix_init_scale(&size, i + 1, i + 1);
    cairo_scaled_font_destroy(cairo_scaled_font_create(empty, &size, &identity, options));
  }
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(empty);
}

// The glyph size model. The Gothic face follows the program's cell model: at
// size s and scale sx x sy a full-width glyph fills sx*s by sy*s, a half-width
// one half as wide, with the cell's top at the given point. The serif italic
// variables and the script ell keep their own proportions and are sized and
// set on the baseline so they match the Gothic text around them.
struct GlyphPlacement {
  double emW, emH;  // font matrix
  double baselineFromTop;
  bool fixedCell;  // advance by the Gothic cell rather than the glyph's own advance
};

GlyphPlacement Place(Face face, float size, float sx, float sy) {
  double s = size;
  switch (face) {
    case Face::Gothic:
      return {s * sx, s * sy, 0.0, true};
    case Face::Serif: {
      double em = 0.83 * s * sy;
      return {em, em, 1.12 * s * sy, false};
    }
    case Face::ScriptEll: {
      double em = 0.8 * s * sy;
      return {em, em, 0.75 * s * sy, false};
    }
  }
  return {s, s, s, true};
}

std::vector<std::string> SplitChars(const std::string& bytes) {
  std::vector<std::string> out;
  for (size_t i = 0; i < bytes.size();) {
    size_t n = (IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) ? 2 : 1;
    out.push_back(bytes.substr(i, n));
    i += n;
  }
  return out;
}

// An operation that paints every pixel of the screen in the background colour:
// whatever was drawn before it no longer shows.
bool CoversScreen(const DrawOp& op) {
  if (op.kind == DrawOp::Kind::Cls) return true;
  return op.kind == DrawOp::Kind::FilledBox && op.fill == 15 && op.colour == 15 && std::min(op.x1, op.x2) <= 0 &&
         std::min(op.y1, op.y2) <= 0 && std::max(op.x1, op.x2) >= kScreenWidth &&
         std::max(op.y1, op.y2) >= kScreenHeight;
}

// An erase: a box painted all in the background colour. It covers the device
// pixels its box touches in full (see Execute).
bool IsErase(const DrawOp& op) {
  return op.kind == DrawOp::Kind::FilledBox && op.fill == 15 && op.colour == 15 && std::isfinite(op.x1) &&
         std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2);
}

// An erasing dot: a dot in the background colour. It paints the device pixels
// whose centres lie within its radius and 1.5 pixels more, in full and with no
// antialiased edge (see Execute), so drawing it twice is drawing it once.
bool IsErasingDot(const DrawOp& op) {
  return op.kind == DrawOp::Kind::Disc && op.colour == 15 && op.r > 0 && std::isfinite(op.x1) && std::isfinite(op.y1) &&
         std::isfinite(op.r);
}

// The box a filled box paints, its border's half width included, in screen units.
Renderer::ScreenArea PaintedBox(const DrawOp& op) {
  const double hw = std::max(op.pen, 0.5f) / 2.0;
  return {std::min(op.x1, op.x2) - hw, std::min(op.y1, op.y2) - hw, std::max(op.x1, op.x2) + hw,
          std::max(op.y1, op.y2) + hw};
}

bool Inside(const Renderer::ScreenArea& a, const Renderer::ScreenArea& box) {
  return a.x0 >= box.x0 && a.y0 >= box.y0 && a.x1 <= box.x1 && a.y1 <= box.y1;
}

void SetSource(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }
// Fills paint in the palette colour; glyphs, lines, outlines and dots in its ink.
void SetFill(cairo_t* cr, int index) { SetSource(cr, PaletteColour(index)); }
void SetInk(cairo_t* cr, int index) { SetSource(cr, InkColour(index)); }

// Sets the face and size of a glyph on cr; returns its baseline below the top
// of its cell. The Gothic cell's baseline follows the face's own ascent.
double SetGlyphFont(cairo_t* cr, cairo_font_face_t* face, Face kind, const GlyphPlacement& pl) {
  cairo_set_font_face(cr, face);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, pl.emW, pl.emH);
  cairo_set_font_matrix(cr, &m);
  if (kind != Face::Gothic) return pl.baselineFromTop;
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  return pl.emH * fe.ascent / std::max(fe.ascent + fe.descent, 1e-6);
}

// Sets the font of a text operation on cr and calls each(utf8, x, y) with
// every character and the point of its baseline, the font matrix set for it.
template <class Each>
void WalkGlyphs(cairo_t* cr, cairo_font_face_t* face, const DrawOp& op, Each&& each) {
  const FontState& f = op.font;
  const GlyphPlacement pl = Place(f.face, f.size, op.sx, op.sy);
  const double baseline = SetGlyphFont(cr, face, f.face, pl);
  cairo_matrix_t m;
  double x = op.x1;
  for (const std::string& ch : SplitChars(op.text.Bytes())) {
    std::string utf8 = f.face == Face::ScriptEll && ch == "l" ? std::string("\u2113") : Cp932ToUtf8(ch);
    // The full-width degree sign sits at the left of its cell; narrowed a little
    // it stays within the 12 pixels the text engine gives it.
    const bool degree = f.face == Face::Gothic && utf8 == "\u00b0";
    if (degree) {
      cairo_matrix_init_scale(&m, pl.emW * 0.75, pl.emH);
      cairo_set_font_matrix(cr, &m);
    }
    each(utf8.c_str(), x, op.y1 + baseline);
    if (degree) {
      cairo_matrix_init_scale(&m, pl.emW, pl.emH);
      cairo_set_font_matrix(cr, &m);
    }
    if (pl.fixedCell) {
      x += ch.size() == 2 ? pl.emW : pl.emW / 2;
    } else {
      cairo_text_extents_t te;
      cairo_text_extents(cr, utf8.c_str(), &te);
      x += te.x_advance;
    }
  }
}

// Deferred operations drawn at once beyond this many, so memory stays bounded
// on screens that are never cleared.
constexpr size_t kMaxPending = 4096;

// The smallest scale an operation's reach holds for when the surface is
// larger: its pixel sets the allowance for glyph hinting and for the ring that
// a line or dot in the background colour paints.
constexpr double kSmallestReachScale = 0.5;

}  // namespace

bool DrawOp::operator==(const DrawOp& o) const {
  return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && r == o.r && start == o.start &&
         end == o.end && sx == o.sx && sy == o.sy && colour == o.colour && fill == o.fill && pen == o.pen &&
         points == o.points && text == o.text && font.face == o.font.face && font.size == o.font.size &&
         font.bold == o.font.bold && font.italic == o.font.italic;
}

Renderer::Renderer() {
  measureSurface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  measure_ = cairo_create(measureSurface_);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(measure_, fo);
  cairo_font_options_destroy(fo);
  Resize(kScreenWidth, kScreenHeight);
}

Renderer::~Renderer() {
  DropFolded();
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cairo_destroy(measure_);
  cairo_surface_destroy(measureSurface_);
}

Renderer::Geometry Renderer::GeometryFor(int pixelW, int pixelH) {
  Geometry g;
  g.w = std::max(pixelW, 1);
  g.h = std::max(pixelH, 1);
  g.scale = std::min(static_cast<double>(g.w) / kScreenWidth, static_cast<double>(g.h) / kScreenHeight);
  g.offX = (g.w - kScreenWidth * g.scale) / 2;
  g.offY = (g.h - kScreenHeight * g.scale) / 2;
  return g;
}

void Renderer::Prepare(cairo_t* cr, const Geometry& g, bool paintBackground) {
  // Outside the screen: the background colour, so the page looks seamless.
  if (paintBackground) {
    SetFill(cr, 15);
    cairo_paint(cr);
  }
  // The clip takes whole device pixels, so an erase at the screen's edge
  // covers its pixels in full there too.
  const double x0 = std::floor(g.offX), y0 = std::floor(g.offY);
  cairo_rectangle(cr, x0, y0, std::ceil(g.offX + kScreenWidth * g.scale) - x0,
                  std::ceil(g.offY + kScreenHeight * g.scale) - y0);
  cairo_clip(cr);
  cairo_translate(cr, g.offX, g.offY);
  cairo_scale(cr, g.scale, g.scale);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
}

void Renderer::Resize(int pixelW, int pixelH) {
  // The old image goes; the kept operations are drawn again below.
  pending_.clear();
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  const double reachScale = std::min(geom_.scale, kSmallestReachScale);
  const Geometry g = GeometryFor(pixelW, pixelH);
  // With the old context gone nothing uses the old scale's fonts: their glyphs go now.
  if (g.scale != geom_.scale) ReleaseUnusedScaledFonts();
  geom_ = g;
  // The exact image of the last fold is of use at its own size only.
  if (exact_ && !(exactGeom_ == geom_)) DropExact();
  // Below half the screen's size a pixel is larger than the reaches reckoned
  // with: they are measured again, so that what an erase forgets from now on
  // is what it covers at this size.
  if (std::min(geom_.scale, kSmallestReachScale) != reachScale)
    for (Kept& k : kept_) k.reach = Reach(k.op);
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, geom_.w, geom_.h);
  cr_ = cairo_create(surface_);
  Prepare(cr_, geom_, true);
  PaintFolded(cr_, geom_);
  for (const Kept& k : kept_) Execute(cr_, geom_.scale, k.op);
  dirty_ = false;
  MarkDirty(-geom_.offX / geom_.scale, -geom_.offY / geom_.scale, (geom_.w - geom_.offX) / geom_.scale,
            (geom_.h - geom_.offY) / geom_.scale);
}

void Renderer::SetDisplaySize(int pixelW, int pixelH) { display_ = GeometryFor(pixelW, pixelH); }

void Renderer::PaintFolded(cairo_t* cr, const Geometry& g) {
  if (!folded_) return;
  cairo_save(cr);
  if (exact_ && exactGeom_ == g) {
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, exact_, 0, 0);
  } else if (foldedGeom_ == g) {
    // Drawn at this very geometry: pixel for pixel.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, folded_, 0, 0);
  } else {
    // Screen point u stands at pixel foldedOff + u * foldedScale of the image.
    cairo_scale(cr, 1 / foldedGeom_.scale, 1 / foldedGeom_.scale);
    cairo_translate(cr, -foldedGeom_.offX, -foldedGeom_.offY);
    cairo_set_source_surface(cr, folded_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  }
  cairo_paint(cr);
  cairo_restore(cr);
}

void Renderer::DeferDrawing(bool defer) {
  if (!defer) DrawPending();
  defer_ = defer;
}

void Renderer::DrawPending() {
  for (const DrawOp& op : pending_) Execute(cr_, geom_.scale, op);
  pending_.clear();
}

void Renderer::Draw(const DrawOp& op) {
  if (defer_) {
    if (CoversScreen(op)) pending_.clear();
    pending_.push_back(op);
    if (pending_.size() >= kMaxPending) DrawPending();
  } else {
    Execute(cr_, geom_.scale, op);
  }
  if (keep_) Keep(op);
  double m = op.pen + 3;
  switch (op.kind) {
    case DrawOp::Kind::Cls:
      MarkDirty(0, 0, kScreenWidth, kScreenHeight);
      break;
    case DrawOp::Kind::Arc:
    case DrawOp::Kind::Disc:
    case DrawOp::Kind::Sector:
      MarkDirty(op.x1 - op.r - m, op.y1 - op.r - m, op.x1 + op.r + m, op.y1 + op.r + m);
      break;
    case DrawOp::Kind::Polyline:
    case DrawOp::Kind::Polygon:
      for (auto& [px, py] : op.points) MarkDirty(px - m, py - m, px + m, py + m);
      break;
    case DrawOp::Kind::Symbol: {
      double cell = std::max(op.font.size * std::max(op.sx, op.sy), 1.0f);
      double n = static_cast<double>(op.text.Len()) + 1;
      MarkDirty(op.x1 - cell, op.y1 - cell, op.x1 + n * cell, op.y1 + 2.5 * cell);
      break;
    }
    default:
      MarkDirty(std::min(op.x1, op.x2) - m, std::min(op.y1, op.y2) - m, std::max(op.x1, op.x2) + m,
                std::max(op.y1, op.y2) + m);
  }
}

void Renderer::MarkDirty(double x0, double y0, double x1, double y1) {
  if (!(x1 > x0) || !(y1 > y0)) return;  // also drops NaN bounds
  if (!dirty_) {
    dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
  } else {
    dirtyX0_ = std::min(dirtyX0_, x0), dirtyY0_ = std::min(dirtyY0_, y0);
    dirtyX1_ = std::max(dirtyX1_, x1), dirtyY1_ = std::max(dirtyY1_, y1);
  }
  dirty_ = true;
}

Renderer::PixelRect Renderer::TakeDirty() {
  if (!dirty_) return {};
  dirty_ = false;
  // Clamped before the conversion: a drawing far off the screen is no int.
  auto clampX = [&](double v) { return static_cast<int>(std::floor(std::clamp(v, 0.0, double(geom_.w)))); };
  auto clampY = [&](double v) { return static_cast<int>(std::floor(std::clamp(v, 0.0, double(geom_.h)))); };
  // Two device pixels more on every side: what a drawing paints beyond its
  // shape in pixels (an erase snapped to whole ones, the 1.5 pixels of a line
  // or dot in the background colour) is more than the margin in screen units
  // says when the window is small.
  int x0 = clampX(geom_.offX + dirtyX0_ * geom_.scale - 2), y0 = clampY(geom_.offY + dirtyY0_ * geom_.scale - 2);
  int x1 = clampX(geom_.offX + dirtyX1_ * geom_.scale + 3), y1 = clampY(geom_.offY + dirtyY1_ * geom_.scale + 3);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Renderer::ScreenArea Renderer::Reach(const DrawOp& op) {
  // One device pixel at the smaller of the present scale and the smallest one
  // reckoned with.
  const double px = 1.0 / std::min(geom_.scale, kSmallestReachScale);
  const double half = std::max(op.pen, 0.5f) / 2.0;
  // Strokes in the background colour reach 1.5 device pixels further (Execute).
  auto stroke = [&](int colour) { return half + (colour == 15 ? 1.5 * px : 0.0); };
  auto around = [](double x0, double y0, double x1, double y1, double d) {
    return ScreenArea{x0 - d, y0 - d, x1 + d, y1 + d};
  };
  switch (op.kind) {
    case DrawOp::Kind::Cls:
      return {0, 0, kScreenWidth, kScreenHeight};
    case DrawOp::Kind::Line:
    case DrawOp::Kind::Box:
      return around(std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2),
                    stroke(op.colour));
    case DrawOp::Kind::FilledBox:
      // All one colour it paints its box; an erase snaps it outward to whole
      // pixels, which stay inside any later erase whose box holds this one.
      if (op.colour == op.fill) return PaintedBox(op);
      return around(std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2),
                    stroke(op.colour));
    case DrawOp::Kind::Arc:
    case DrawOp::Kind::Sector:
      return around(op.x1, op.y1, op.x1, op.y1, std::max(op.r, 0.0f) + stroke(op.colour));
    case DrawOp::Kind::Disc:
      return around(op.x1, op.y1, op.x1, op.y1, std::max(op.r, 1.0f) + (op.colour == 15 ? 1.5 * px : 0.0));
    case DrawOp::Kind::Polyline:
    case DrawOp::Kind::Polygon: {
      if (op.points.empty()) return around(op.x1, op.y1, op.x1, op.y1, 0);
      ScreenArea a{op.points[0].first, op.points[0].second, op.points[0].first, op.points[0].second};
      for (auto& [x, y] : op.points)
        a = {std::min<double>(a.x0, x), std::min<double>(a.y0, y), std::max<double>(a.x1, x),
             std::max<double>(a.y1, y)};
      return around(a.x0, a.y0, a.x1, a.y1, stroke(op.colour));
    }
    case DrawOp::Kind::Symbol: {
      // The ink of the glyphs as drawn without hinting. Glyphs are placed on
      // whole pixels (half a pixel either way) and hinted upright only (half a
      // pixel more up or down).
      ScreenArea a{op.x1, op.y1, op.x1, op.y1};
      cairo_save(measure_);
      WalkGlyphs(measure_, StyleFace(op.font.face, op.font.bold, op.font.italic), op,
                 [&](const char* utf8, double x, double y) {
                   cairo_text_extents_t te;
                   cairo_text_extents(measure_, utf8, &te);
                   if (te.width <= 0 || te.height <= 0) return;
                   double x0 = x + te.x_bearing, x1 = x0 + te.width;
                   const double y0 = y + te.y_bearing, y1 = y0 + te.height;
                   if (op.font.italic && op.font.face != Face::Serif) {
                     // The slant made from an upright face leans the glyph right above the baseline.
                     x0 -= 0.25 * std::max(y1 - y, 0.0);
                     x1 += 0.25 * std::max(y - y0, 0.0);
                   }
                   a = {std::min(a.x0, x0), std::min(a.y0, y0), std::max(a.x1, x1), std::max(a.y1, y1)};
                 });
      cairo_restore(measure_);
      return {a.x0 - px / 2, a.y0 - px, a.x1 + px / 2, a.y1 + px};
    }
  }
  return {0, 0, kScreenWidth, kScreenHeight};
}

bool Renderer::DotCovers(const DrawOp& dot, const Kept& k) const {
  // The dot paints every pixel whose centre lies within its radius plus 1.5
  // device pixels (less a tenth for the flattening of the circle); a pixel
  // that a drawing touches has its centre within 0.71 pixels of the drawing.
  const double radius = std::max(dot.r, 1.0f);
  const double px = 1.0 / std::min(geom_.scale, kSmallestReachScale);
  const DrawOp& op = k.op;
  if (op.kind == DrawOp::Kind::Disc) {
    const double d = std::hypot(double(op.x1) - dot.x1, double(op.y1) - dot.y1) + std::max(op.r, 1.0f);
    // Another erasing dot paints its own 1.5 pixels beyond its radius: the
    // same dot again covers it exactly, a smaller one with a margin.
    if (op.colour == 15) return (op.x1 == dot.x1 && op.y1 == dot.y1 && op.r <= dot.r) || d + 0.2 * px <= radius;
    return d <= radius;
  }
  for (const double x : {k.reach.x0, k.reach.x1})
    for (const double y : {k.reach.y0, k.reach.y1})
      if (std::hypot(x - dot.x1, y - dot.y1) > radius) return false;
  return true;
}

void Renderer::Keep(const DrawOp& op) {
  // Drawings that a later one paints over in full no longer show at any size
  // and are forgotten: a screen erased over and over in the same places, or a
  // cursor that blinks, keeps a short list. Only a drawing that leaves no
  // antialiased edge (an erase, an erasing dot) can hide another exactly:
  // anything else blends its edge with what lies beneath.
  if (CoversScreen(op)) {
    kept_.clear();
    DropFolded();
  } else if (IsErase(op)) {
    const ScreenArea box = PaintedBox(op);
    std::erase_if(kept_, [&](const Kept& k) { return Inside(k.reach, box); });
  } else if (IsErasingDot(op)) {
    std::erase_if(kept_, [&](const Kept& k) { return DotCovers(op, k); });
  }
  kept_.push_back({op, Reach(op)});
  if (kept_.size() > kKeptBound) Fold();
}

void Renderer::Fold() {
  // The screen as it stands is the exact image of the kept drawings at this
  // size. When the display is larger, the drawings are also painted onto an
  // image at the display's size, so that growing the window keeps them sharp;
  // the exact one then stays beside it until the next resize, so that the
  // window redrawn at this size is what it showed.
  DrawPending();
  cairo_surface_flush(surface_);
  auto copyOfSurface = [&](cairo_surface_t* into) {
    cairo_t* cr = cairo_create(into);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(into);
  };
  const Geometry g = display_ && display_->scale > geom_.scale ? *display_ : geom_;
  if (g == geom_) {
    if (!folded_ || !(foldedGeom_ == g)) {
      DropFolded();
      folded_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, g.w, g.h);
      foldedGeom_ = g;
    }
    DropExact();
    copyOfSurface(folded_);
  } else {
    if (!folded_ || !(foldedGeom_ == g)) {
      cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, g.w, g.h);
      cairo_t* cr = cairo_create(image);
      Prepare(cr, g, true);
      PaintFolded(cr, g);
      cairo_destroy(cr);
      if (folded_) cairo_surface_destroy(folded_);
      folded_ = image;
      foldedGeom_ = g;
    }
    cairo_t* cr = cairo_create(folded_);
    Prepare(cr, g, false);
    for (const Kept& k : kept_) Execute(cr, g.scale, k.op);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(folded_);
    if (!exact_ || !(exactGeom_ == geom_)) {
      DropExact();
      exact_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, geom_.w, geom_.h);
      exactGeom_ = geom_;
    }
    copyOfSurface(exact_);
  }
  kept_.clear();
}

void Renderer::DropFolded() {
  if (folded_) cairo_surface_destroy(folded_);
  folded_ = nullptr;
  DropExact();
}

void Renderer::DropExact() {
  if (exact_) cairo_surface_destroy(exact_);
  exact_ = nullptr;
}

void Renderer::Execute(cairo_t* cr, double scale, const DrawOp& op) {
  cairo_save(cr);
  cairo_set_line_width(cr, std::max(op.pen, 0.5f));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Lines and dots in the background colour reach 1.5 device pixels further,
  // so erasing one leaves no antialiased ring of what was there.
  const double grow = 3.0 / scale;
  auto strokePath = [&](int colour) {
    SetInk(cr, colour);
    if (colour == 15) cairo_set_line_width(cr, std::max(op.pen, 0.5f) + grow);
    cairo_stroke(cr);
  };
  switch (op.kind) {
    case DrawOp::Kind::Cls:
      SetFill(cr, 15);
      cairo_paint(cr);
      break;
    case DrawOp::Kind::Line:
      cairo_move_to(cr, op.x1, op.y1);
      cairo_line_to(cr, op.x2, op.y2);
      strokePath(op.colour);
      break;
    case DrawOp::Kind::Box:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      cairo_rectangle(cr, std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::fabs(op.x2 - op.x1),
                      std::fabs(op.y2 - op.y1));
      strokePath(op.colour);
      break;
    case DrawOp::Kind::FilledBox:
      if (op.colour == op.fill) {
        // All one colour: the border is part of the fill.
        ScreenArea box = PaintedBox(op);
        if (op.fill == 15) {
          // An erase paints every device pixel its box touches, in full and
          // no further: nothing of what it covers is left as a ring, and
          // nothing beside it is touched.
          if (!IsErase(op)) break;
          cairo_user_to_device(cr, &box.x0, &box.y0);
          cairo_user_to_device(cr, &box.x1, &box.y1);
          auto whole = [](double v) { return std::clamp(v, -1e6, 1e6); };
          box = {std::floor(whole(box.x0)), std::floor(whole(box.y0)), std::ceil(whole(box.x1)),
                 std::ceil(whole(box.y1))};
          cairo_identity_matrix(cr);
        }
        cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        SetFill(cr, op.fill);
        cairo_fill(cr);
      } else {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_rectangle(cr, std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::fabs(op.x2 - op.x1),
                        std::fabs(op.y2 - op.y1));
        SetFill(cr, op.fill);
        cairo_fill_preserve(cr);
        strokePath(op.colour);
      }
      break;
    case DrawOp::Kind::Arc:
    case DrawOp::Kind::Sector: {
      if (op.r <= 0) break;
      double a0 = op.start * kTwoPi, a1 = op.end * kTwoPi;
      bool whole = op.start == op.end;
      if (op.kind == DrawOp::Kind::Sector && !whole) {
        cairo_move_to(cr, op.x1, op.y1);
        cairo_arc(cr, op.x1, op.y1, op.r, a0, a1);
        cairo_close_path(cr);
      } else if (whole) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, op.x1, op.y1, op.r, 0, kTwoPi);
        cairo_close_path(cr);
      } else {
        cairo_new_sub_path(cr);
        cairo_arc(cr, op.x1, op.y1, op.r, a0, a1);
      }
      if (op.kind == DrawOp::Kind::Sector) {
        SetFill(cr, op.fill);
        cairo_fill_preserve(cr);
      }
      strokePath(op.colour);
      break;
    }
    case DrawOp::Kind::Disc:
      if (op.r <= 0) break;
      cairo_new_sub_path(cr);
      if (IsErasingDot(op)) {
        // Hard-edged and 1.5 pixels wider: it takes every pixel the dot it
        // erases touched, and leaves no ring that a second erase would blend.
        cairo_arc(cr, op.x1, op.y1, std::max(op.r, 1.0f) + grow / 2, 0, kTwoPi);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        SetInk(cr, 15);
        cairo_fill(cr);
        break;
      }
      // A dot of half a pixel is a whole pixel on the old screens; antialiased
      // at its true size it would all but vanish.
      cairo_arc(cr, op.x1, op.y1, std::max(op.r, 1.0f), 0, kTwoPi);
      SetInk(cr, op.colour);
      cairo_fill(cr);
      break;
    case DrawOp::Kind::Polyline:
    case DrawOp::Kind::Polygon:
      if (op.points.empty()) break;
      cairo_move_to(cr, op.points[0].first, op.points[0].second);
      for (size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, op.points[i].first, op.points[i].second);
      if (op.kind == DrawOp::Kind::Polygon) {
        cairo_close_path(cr);
        SetFill(cr, op.fill);
        cairo_fill_preserve(cr);
      }
      strokePath(op.colour);
      break;
    case DrawOp::Kind::Symbol:
      DrawSymbol(cr, op);
      break;
  }
  cairo_restore(cr);
}

void Renderer::DrawSymbol(cairo_t* cr, const DrawOp& op) {
  SetInk(cr, op.colour);
  WalkGlyphs(cr, StyleFace(op.font.face, op.font.bold, op.font.italic), op, [&](const char* utf8, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8);
  });
}

Renderer::GlyphBox Renderer::InkBox(const Text& text, float x, float y, float sx, float sy, const FontState& f) {
  cairo_save(cr_);
  const GlyphPlacement pl = Place(f.face, f.size, sx, sy);
  const double baseline = SetGlyphFont(cr_, StyleFace(f.face, f.bold, f.italic), f.face, pl);
  cairo_matrix_t m;
  std::string utf8 = f.face == Face::ScriptEll && text.Bytes() == "l" ? std::string("\u2113") : text.Utf8();
  if (f.face == Face::Gothic && utf8 == "\u00b0") {
    cairo_matrix_init_scale(&m, pl.emW * 0.75, pl.emH);
    cairo_set_font_matrix(cr_, &m);
  }
  cairo_text_extents_t te;
  cairo_text_extents(cr_, utf8.c_str(), &te);
  cairo_restore(cr_);
  return {x + te.x_bearing, y + baseline + te.y_bearing, x + te.x_bearing + te.width,
          y + baseline + te.y_bearing + te.height, y + baseline};
}

bool Renderer::WritePng(const std::string& path) {
  DrawPending();
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool Renderer::EncodePng(std::string& bytes) {
  DrawPending();
  cairo_surface_flush(surface_);
  bytes.clear();
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  return cairo_surface_write_to_png_stream(surface_, append, &bytes) == CAIRO_STATUS_SUCCESS;
}

}  // namespace rt
