#pragma once
// The one renderer of both backends: draws the program's operations with Cairo
// onto an image surface, in screen units (1440 x 900) mapped to the surface by a
// scale and an offset, so a large display gets sharp text and lines.
#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace rt {

// One drawing operation in screen units, kept so a resized window can be redrawn.
struct DrawOp {
  enum class Kind { Cls, Line, Box, FilledBox, Arc, Disc, Sector, Polyline, Polygon, Symbol };
  Kind kind = Kind::Cls;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, box corners; arc centre in x1, y1
  float r = 0, start = 0, end = 0;       // arc radius and fractions
  float sx = 1, sy = 1;                  // symbol scale
  int colour = 0;
  int fill = 0;  // fill or paint colour
  float pen = 1;
  std::vector<std::pair<float, float>> points;
  Text text;
  FontState font;
  bool operator==(const DrawOp& o) const;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draw onto a surface of pixelW x pixelH pixels; the screen is scaled to fit
  // with its aspect kept and centred. Redraws the kept operations.
  void Resize(int pixelW, int pixelH);
  // The image, with every deferred operation drawn on it.
  cairo_surface_t* Surface() {
    DrawPending();
    return surface_;
  }
  int PixelWidth() const { return geom_.w; }
  int PixelHeight() const { return geom_.h; }

  // Keep the operations since the last clear, for redrawing after a resize;
  // the screen redrawn from them at the same size is the screen as drawn.
  // A kept operation that a later erase or erasing dot paints over in full is
  // forgotten, so a screen erased over and over in the same places, or a
  // blinking cursor, keeps a short list. Past kKeptBound they are folded into
  // an image of the screen, and only the newer ones are kept on top of it, so
  // a long session at one screen needs no more memory than a short one. When
  // the display is larger than the surface, the image is made at the
  // display's size, so growing the window later keeps it sharp, and the
  // surface's own image is kept beside it until the next resize.
  void KeepOperations(bool keep) { keep_ = keep; }
  // The size of the display the surface is shown on: the largest it is expected to grow to.
  void SetDisplaySize(int pixelW, int pixelH);
  // Defer drawing until the image is looked at (Surface, WritePng): a run
  // that never looks skips the screens that were cleared before anyone saw
  // them. The image is the same whenever it is looked at.
  void DeferDrawing(bool defer);
  size_t PendingCount() const { return pending_.size(); }
  size_t KeptCount() const { return kept_.size(); }
  bool HasFoldedImage() const { return folded_ != nullptr; }
  int FoldedWidth() const { return folded_ ? foldedGeom_.w : 0; }
  static constexpr size_t kKeptBound = 4096;

  // The screen area, in screen units, that an operation can change on a
  // surface of the present size, of any larger one, and of any at least half
  // the screen's.
  struct ScreenArea {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  ScreenArea Reach(const DrawOp& op);

  void Draw(const DrawOp& op);
  // The device pixels changed since the last TakeDirty (empty when none).
  struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  PixelRect TakeDirty();
  bool Dirty() const { return dirty_; }

  // The screen as a PNG file.
  bool WritePng(const std::string& path);
  // The screen as PNG bytes, for a caller that writes the file itself and
  // reports its own errors.
  bool EncodePng(std::string& bytes);

  // The advance of one glyph cell of `text`'s first character, for tests of the glyph model.
  struct GlyphBox {
    double left, top, right, bottom, baseline;
  };
  // Ink extents, in screen units, of `text` drawn at (x, y) with the font and scale.
  GlyphBox InkBox(const Text& text, float x, float y, float sx, float sy, const FontState& font);

 private:
  // A surface's size, and where the screen stands on it: screen point u is at
  // device pixel off + u * scale.
  struct Geometry {
    int w = 1, h = 1;
    double scale = 1, offX = 0, offY = 0;
    bool operator==(const Geometry&) const = default;
  };
  static Geometry GeometryFor(int pixelW, int pixelH);
  // Sets up a fresh context on a surface of geometry g: screen units, the clip
  // to the screen and the font options; paints the background when asked.
  static void Prepare(cairo_t* cr, const Geometry& g, bool paintBackground);
  void PaintFolded(cairo_t* cr, const Geometry& g);
  void Execute(cairo_t* cr, double scale, const DrawOp& op);
  void DrawPending();
  void DrawSymbol(cairo_t* cr, const DrawOp& op);
  struct Kept;
  void Keep(const DrawOp& op);
  // Whether an erasing dot paints over every pixel of a kept drawing.
  bool DotCovers(const DrawOp& dot, const Kept& k) const;
  void Fold();
  void DropFolded();
  void DropExact();
  void MarkDirty(double x0, double y0, double x1, double y1);
  double dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  Geometry geom_;
  std::optional<Geometry> display_;
  bool keep_ = false;
  bool dirty_ = true;
  struct Kept {
    DrawOp op;
    ScreenArea reach;
  };
  std::vector<Kept> kept_;
  bool defer_ = false;
  std::vector<DrawOp> pending_;
  // The screen as it stood when the kept operations were last folded, and the
  // geometry it was drawn at: the display's when that is larger than the
  // window, and then also the window's own screen at that moment, exact.
  cairo_surface_t* folded_ = nullptr;
  Geometry foldedGeom_;
  cairo_surface_t* exact_ = nullptr;
  Geometry exactGeom_;
  // Measures glyph ink without hinting, the same at every size.
  cairo_surface_t* measureSurface_ = nullptr;
  cairo_t* measure_ = nullptr;
};

// Checks that the faces the program draws with are installed; returns a message
// naming the package to install, or an empty text when all are there.
std::string MissingFontsMessage();

}  // namespace rt
