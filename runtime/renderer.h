#pragma once
// The one renderer of both backends: draws the program's operations with Cairo
// onto an image surface, in screen units (1440 x 900) mapped to the surface by a
// scale and an offset, so a large display gets sharp text and lines.
#include <cairo.h>

#include <memory>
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
  int PixelWidth() const { return pixelW_; }
  int PixelHeight() const { return pixelH_; }

  // Keep the operations since the last clear, for redrawing after a resize.
  // Past kKeptBound they are folded into an image of the screen at the
  // surface's resolution, and only the newer ones are kept on top of it, so a
  // long session at one screen needs no more memory than a short one.
  void KeepOperations(bool keep) { keep_ = keep; }
  // Defer drawing until the image is looked at (Surface, WritePng): a run
  // that never looks skips the screens that were cleared before anyone saw
  // them. The image is the same whenever it is looked at.
  void DeferDrawing(bool defer);
  size_t PendingCount() const { return pending_.size(); }
  size_t KeptCount() const { return kept_.size(); }
  bool HasFoldedImage() const { return folded_ != nullptr; }
  static constexpr size_t kKeptBound = 4096;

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
  void Execute(const DrawOp& op);
  void DrawPending();
  void SetColour(int index);
  void DrawSymbol(const DrawOp& op);
  void Keep(const DrawOp& op);
  void Fold();
  void DropFolded();
  void MarkDirty(double x0, double y0, double x1, double y1);
  double dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int pixelW_ = 0, pixelH_ = 0;
  double scale_ = 1, offX_ = 0, offY_ = 0;
  bool keep_ = false;
  bool dirty_ = true;
  std::vector<DrawOp> kept_;
  bool defer_ = false;
  std::vector<DrawOp> pending_;
  // The screen as it stood when the kept operations were last folded, with the
  // scale and offset it was drawn at.
  cairo_surface_t* folded_ = nullptr;
  double foldedScale_ = 1, foldedOffX_ = 0, foldedOffY_ = 0;
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

// Checks that the faces the program draws with are installed; returns a message
// naming the package to install, or an empty text when all are there.
std::string MissingFontsMessage();

}  // namespace rt
