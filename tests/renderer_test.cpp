// The renderer's bookkeeping: the changed area it reports to the window,
// drawing deferred until the image is looked at, and the drawings it keeps for
// redrawing the window at a new size.
#include "runtime/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/palette.h"
#include "tests/test_support.h"

namespace {

TEST(RendererDirtyArea, DrawingFarOffTheScreenClampsToTheSurface) {
  rt::Renderer renderer;
  renderer.TakeDirty();
  rt::DrawOp op;
  op.kind = rt::DrawOp::Kind::Line;
  op.x1 = -3e30f, op.y1 = -3e30f, op.x2 = 3e30f, op.y2 = 3e30f;
  renderer.Draw(op);
  rt::Renderer::PixelRect r = renderer.TakeDirty();
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.w, renderer.PixelWidth());
  EXPECT_EQ(r.h, renderer.PixelHeight());
}

// A screen as lessons draw it: cleared, then lines, boxes, arcs, a polygon and
// text, with a full-screen erase part of the way through.
std::vector<rt::DrawOp> LessonScreens() {
  using K = rt::DrawOp::Kind;
  std::vector<rt::DrawOp> ops;
  auto add = [&](K kind, float x1, float y1, float x2, float y2, int colour, int fill, float pen) {
    rt::DrawOp op;
    op.kind = kind;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = colour, op.fill = fill, op.pen = pen;
    op.r = 40, op.start = 0.1f, op.end = 0.6f;
    ops.push_back(op);
    return &ops.back();
  };
  add(K::Cls, 0, 0, 0, 0, 0, 0, 1);
  add(K::Line, 10, 10, 900, 500, 3, 0, 5);
  add(K::FilledBox, 0, 0, 1760, 1800, 15, 15, 2);  // the next screen
  add(K::FilledBox, 100, 100, 400, 150, 3, 13, 3);
  add(K::Sector, 600, 300, 0, 0, 0, 7, 5);
  add(K::Disc, 700, 400, 0, 0, 5, 5, 1)->r = 8;
  rt::DrawOp* poly = add(K::Polygon, 0, 0, 0, 0, 0, 11, 5);
  poly->points = {{800, 200}, {1000, 600}, {700, 600}, {800, 200}};
  rt::DrawOp* text = add(K::Symbol, 120, 104, 0, 0, 5, 0, 1);
  text->text = rt::Text("証明");
  text->sx = 2, text->sy = 3;
  text->font.bold = true;
  return ops;
}

std::vector<unsigned char> Pixels(rt::Renderer& renderer) {
  cairo_surface_t* s = renderer.Surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  return {data, data + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
}

TEST(RendererDeferredDrawing, TheImageIsTheSameWhenLookedAt) {
  rt::Renderer now, later;
  later.DeferDrawing(true);
  for (const rt::DrawOp& op : LessonScreens()) {
    now.Draw(op);
    later.Draw(op);
  }
  // The screen the erase covered is never drawn.
  EXPECT_EQ(later.PendingCount(), 6u);
  EXPECT_EQ(Pixels(later), Pixels(now));
  EXPECT_EQ(later.PendingCount(), 0u);
  // Drawing after a look goes on from the image as it stands.
  for (const rt::DrawOp& op : LessonScreens()) {
    if (op.kind == rt::DrawOp::Kind::Cls || op.kind == rt::DrawOp::Kind::FilledBox) continue;
    now.Draw(op);
    later.Draw(op);
  }
  EXPECT_EQ(Pixels(later), Pixels(now));
}

TEST(RendererDeferredDrawing, AScreenNeverClearedIsDrawnInBatches) {
  rt::Renderer later;
  later.DeferDrawing(true);
  rt::DrawOp dot;
  dot.kind = rt::DrawOp::Kind::Disc;
  dot.r = 1;
  for (int k = 0; k < 10000; ++k) {
    dot.x1 = static_cast<float>(k % 1440);
    later.Draw(dot);
    ASSERT_LT(later.PendingCount(), 5000u) << k;
  }
}

}  // namespace

namespace {

rt::DrawOp LineOp(float x1, float y1, float x2, float y2, int colour) {
  rt::DrawOp op;
  op.kind = rt::DrawOp::Kind::Line;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = colour, op.pen = 3;
  return op;
}

// The colour of the device pixel under screen point (x, y), as 0xRRGGBB.
uint32_t PixelAt(rt::Renderer& renderer, double x, double y) {
  cairo_surface_t* s = renderer.Surface();
  cairo_surface_flush(s);
  const double scale =
      std::min(renderer.PixelWidth() / double(rt::kScreenWidth), renderer.PixelHeight() / double(rt::kScreenHeight));
  const int px = static_cast<int>((renderer.PixelWidth() - rt::kScreenWidth * scale) / 2 + x * scale);
  const int py = static_cast<int>((renderer.PixelHeight() - rt::kScreenHeight * scale) / 2 + y * scale);
  if (px < 0 || py < 0 || px >= renderer.PixelWidth() || py >= renderer.PixelHeight()) return 0xFF000000u;
  const unsigned char* row = cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s);
  return *reinterpret_cast<const uint32_t*>(row + px * 4) & 0xFFFFFF;
}

TEST(KeptDrawings, PastTheBoundTheyFoldIntoAnImageThatAResizeStillShows) {
  rt::Renderer renderer;
  renderer.KeepOperations(true);
  renderer.Resize(1920, 1080);
  // Short lines all over the screen, each a little apart, none ever cleared.
  const int count = 3 * static_cast<int>(rt::Renderer::kKeptBound) + 7;
  for (int i = 0; i < count; ++i) {
    const float x = 20 + static_cast<float>(i % 140) * 10, y = 20 + static_cast<float>(i / 140) * 10;
    renderer.Draw(LineOp(x, y, x + 4, y, i % 2 == 0 ? 0 : 5));
    EXPECT_LE(renderer.KeptCount(), rt::Renderer::kKeptBound);
  }
  EXPECT_TRUE(renderer.HasFoldedImage());
  const uint32_t first = PixelAt(renderer, 22, 20),
                 last = PixelAt(renderer, 20 + ((count - 1) % 140) * 10 + 2, 20 + ((count - 1) / 140) * 10);
  EXPECT_EQ(first, 0x000000u);
  EXPECT_NE(last, 0xFFFFFFu);
  // Redrawn at another size: the folded lines and the kept ones are all there.
  renderer.Resize(2880, 1800);
  EXPECT_LT(PixelAt(renderer, 22, 20) & 0xFF, 0x40u);
  EXPECT_NE(PixelAt(renderer, 20 + ((count - 1) % 140) * 10 + 2, 20 + ((count - 1) / 140) * 10), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(renderer, 17, 20), 0xFFFFFFu);
  // A clear forgets the image too.
  rt::DrawOp cls;
  renderer.Draw(cls);
  EXPECT_FALSE(renderer.HasFoldedImage());
  EXPECT_EQ(renderer.KeptCount(), 1u);
}

TEST(KeptDrawings, AResizeToTheSameSizeAfterAFoldChangesNoPixel) {
  rt::Renderer renderer;
  renderer.KeepOperations(true);
  for (size_t i = 0; i < rt::Renderer::kKeptBound + 500; ++i) {
    const float t = static_cast<float>(i);
    renderer.Draw(LineOp(std::fmod(t * 7.3f, 1400), std::fmod(t * 3.1f, 880), std::fmod(t * 5.7f, 1400),
                         std::fmod(t * 1.9f, 880), static_cast<int>(i % 15)));
  }
  ASSERT_TRUE(renderer.HasFoldedImage());
  cairo_surface_t* s = renderer.Surface();
  cairo_surface_flush(s);
  const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(s)) * renderer.PixelHeight();
  std::vector<unsigned char> before(cairo_image_surface_get_data(s), cairo_image_surface_get_data(s) + bytes);
  renderer.Resize(renderer.PixelWidth(), renderer.PixelHeight());
  s = renderer.Surface();
  cairo_surface_flush(s);
  std::vector<unsigned char> after(cairo_image_surface_get_data(s), cairo_image_surface_get_data(s) + bytes);
  EXPECT_TRUE(before == after);
}

// A whole school day of wrong entries at one sub-menu: 100,000 keys that never
// clear the screen, with the window's keeping of drawings on. Every entry is
// erased in the same two places, so the kept list stays short and nothing is
// folded; the screen redrawn from it is the screen as it was drawn.
TEST(KeptDrawings, HundredThousandKeysAtOneScreenKeepAShortList) {
  std::string keys = "2\\n";
  while (keys.size() < 100000 * 2) keys += "0\\n";  // "0\n" is two keys written as four characters
  cwtest::VarnetRun run(keys);
  run.runtime->SetRecorder(nullptr);
  rt::Renderer& renderer = run.runtime->Canvas();
  renderer.KeepOperations(true);
  size_t most = 0;
  run.backend->onPoll = [&] { most = std::max(most, renderer.KeptCount()); };
  run.Start();
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  EXPECT_FALSE(renderer.HasFoldedImage());
  EXPECT_LE(most, 200u);
  const std::vector<unsigned char> drawn = Pixels(renderer);
  renderer.Resize(renderer.PixelWidth(), renderer.PixelHeight());
  EXPECT_TRUE(Pixels(renderer) == drawn);
}

// Sizes of window the renderer draws at: the headless screen, a full-HD and a
// laptop display (offsets of a fraction of a pixel), a small window, half size.
struct WindowSize {
  int w, h;
};
constexpr WindowSize kWindowSizes[] = {{1440, 900}, {1920, 1080}, {1366, 768}, {960, 600}, {720, 450}};

// The device pixel (px, py) in screen units, on the surface of `renderer`.
rt::Renderer::ScreenArea PixelInScreenUnits(const rt::Renderer& renderer, int px, int py) {
  const double scale =
      std::min(renderer.PixelWidth() / double(rt::kScreenWidth), renderer.PixelHeight() / double(rt::kScreenHeight));
  const double offX = (renderer.PixelWidth() - rt::kScreenWidth * scale) / 2;
  const double offY = (renderer.PixelHeight() - rt::kScreenHeight * scale) / 2;
  return {(px - offX) / scale, (py - offY) / scale, (px + 1 - offX) / scale, (py + 1 - offY) / scale};
}

bool Overlap(const rt::Renderer::ScreenArea& a, const rt::Renderer::ScreenArea& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

rt::DrawOp FilledBoxOp(float x1, float y1, float x2, float y2, int colour, int fill, float pen) {
  rt::DrawOp op;
  op.kind = rt::DrawOp::Kind::FilledBox;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = colour, op.fill = fill, op.pen = pen;
  return op;
}

// The bottom strip's erase, (0, 657) to (992, 720) with pen 5, over a screen
// all in black: white are exactly the device pixels that the box, its
// border's half width included, touches; every pixel beside it keeps its ink.
// A fill in the sky blue or the amber is its pale colour, a line or a dot in
// it the deeper ink; every other colour is one and the same for both.
TEST(RendererColours, FillsPaintInThePaletteColourAndLinesInTheInk) {
  const auto hex = [](rt::Rgb c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; };
  for (const int colour : {11, 5, 9}) {
    SCOPED_TRACE(colour);
    rt::Renderer renderer;
    renderer.Draw(FilledBoxOp(100, 100, 200, 200, colour, colour, 1));
    rt::DrawOp line = LineOp(300, 300, 500, 300, colour);
    line.pen = 9;
    renderer.Draw(line);
    rt::DrawOp dot;
    dot.kind = rt::DrawOp::Kind::Disc;
    dot.x1 = 600, dot.y1 = 300, dot.r = 6, dot.colour = colour;
    renderer.Draw(dot);
    EXPECT_EQ(PixelAt(renderer, 150, 150), hex(rt::PaletteColour(colour)));
    EXPECT_EQ(PixelAt(renderer, 400, 300), hex(rt::InkColour(colour)));
    EXPECT_EQ(PixelAt(renderer, 600, 300), hex(rt::InkColour(colour)));
  }
  EXPECT_NE(hex(rt::InkColour(11)), hex(rt::PaletteColour(11)));
  EXPECT_NE(hex(rt::InkColour(9)), hex(rt::PaletteColour(9)));
}

TEST(RendererErase, CoversExactlyThePixelsItsBoxTouches) {
  for (const WindowSize size : kWindowSizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    rt::Renderer renderer;
    renderer.Resize(size.w, size.h);
    renderer.Draw(FilledBoxOp(-10, -10, 1450, 910, 0, 0, 1));
    renderer.Draw(FilledBoxOp(0, 657, 992, 720, 15, 15, 5));
    const rt::Renderer::ScreenArea painted{-2.5, 654.5, 994.5, 722.5};
    cairo_surface_t* s = renderer.Surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    long white = 0;
    for (int py = 0; py < renderer.PixelHeight(); ++py)
      for (int px = 0; px < renderer.PixelWidth(); ++px) {
        const rt::Renderer::ScreenArea pixel = PixelInScreenUnits(renderer, px, py);
        if (pixel.x0 < 0 || pixel.y0 < 0 || pixel.x1 > rt::kScreenWidth || pixel.y1 > rt::kScreenHeight) continue;
        const uint32_t colour = *reinterpret_cast<const uint32_t*>(data + py * stride + px * 4) & 0xFFFFFF;
        const bool inside = Overlap(pixel, painted);
        ASSERT_EQ(colour, inside ? 0xFFFFFFu : 0x000000u) << px << "," << py;
        white += inside;
      }
    EXPECT_GT(white, 0);
  }
}

// Shapes drawn and then erased with the same box and pen: the prompt's banner
// with its text, and a cell at fractions of a pixel. The page is white again.
TEST(RendererErase, AnEraseOverADrawnShapeLeavesNoRing) {
  for (const WindowSize size : kWindowSizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    rt::Renderer renderer;
    renderer.Resize(size.w, size.h);
    const std::vector<unsigned char> page = Pixels(renderer);
    renderer.Draw(FilledBoxOp(96, 657, 400, 693, 13, 4, 3));
    rt::DrawOp text;
    text.kind = rt::DrawOp::Kind::Symbol;
    text.x1 = 128, text.y1 = 666, text.colour = 9, text.text = rt::Text("何かキー");
    text.font.bold = true;
    renderer.Draw(text);
    renderer.Draw(FilledBoxOp(100.3f, 200.7f, 300.6f, 250.2f, 0, 5, 2));
    renderer.Draw(LineOp(120.25f, 210.5f, 280.75f, 240.5f, 13));
    ASSERT_FALSE(Pixels(renderer) == page);
    renderer.Draw(FilledBoxOp(0, 657, 400, 693, 15, 15, 3));
    renderer.Draw(FilledBoxOp(100.3f, 200.7f, 300.6f, 250.2f, 15, 15, 2));
    EXPECT_TRUE(Pixels(renderer) == page);
  }
}

// Halvek's lesson ⑤ leaves "⑤" at the foot of its last line, its ink reaching
// down to the bottom strip; the sub-menu's clear after a wrong entry takes the
// strip, from 657 less the half of its pen 5, and no row above it.
TEST(RendererErase, TheRowAboveTheBottomStripSurvivesItsClear) {
  auto glyphRows = [](const std::string& keys) {
    cwtest::HalvekRun run(keys);
    run.Start();
    EXPECT_EQ(run.backend->KeysLeft(), 0u);
    std::vector<uint32_t> rows;
    for (int y = 600; y < 654; ++y)
      for (int x = 210; x < 250; ++x) rows.push_back(PixelAt(run.runtime->Canvas(), x, y));
    return rows;
  };
  const std::vector<uint32_t> before = glyphRows("1\\n5\\n     "), after = glyphRows("1\\n5\\n     0\\n");
  const auto lowest = before.end() - 40;  // the row 653
  EXPECT_TRUE(std::any_of(lowest, before.end(), [](uint32_t c) { return c != 0xFFFFFFu; }));
  EXPECT_TRUE(after == before);
}

// Every device pixel an operation changes lies within its reach, at every
// size down to half the screen's: what a later erase covers may be forgotten.
TEST(RendererReach, HoldsEveryPixelAnOperationChanges) {
  using K = rt::DrawOp::Kind;
  auto symbol = [](const char* text, float x, float y, float sx, float sy, rt::Face face, bool italic) {
    rt::DrawOp op;
    op.kind = K::Symbol;
    op.x1 = x, op.y1 = y, op.sx = sx, op.sy = sy, op.colour = 0, op.text = rt::Text(text);
    op.font.face = face, op.font.bold = face == rt::Face::Gothic, op.font.italic = italic;
    return op;
  };
  auto shape = [](K kind, int colour, float pen) {
    rt::DrawOp op;
    op.kind = kind;
    op.x1 = 300.4f, op.y1 = 200.6f, op.x2 = 420.2f, op.y2 = 260.7f, op.r = 30.3f, op.start = 0.1f, op.end = 0.7f;
    op.colour = colour, op.fill = colour == 15 ? 15 : 11, op.pen = pen;
    op.points = {{300.2f, 200.7f}, {420.6f, 230.1f}, {350.5f, 290.3f}, {300.2f, 200.7f}};
    return op;
  };
  const rt::DrawOp ops[] = {
      symbol("入力０", 1008, 648, 1, 1, rt::Face::Gothic, false),
      symbol("⑤根拠", 214, 610, 2, 3, rt::Face::Gothic, false),
      symbol("AB=g°", 36.5f, 300.3f, 3, 3, rt::Face::Gothic, false),
      symbol("△ABC", 500, 400, 2, 3, rt::Face::Gothic, true),
      symbol("x", 700.7f, 120.2f, 2, 3, rt::Face::Serif, true),
      symbol("f", 760, 120, 1, 1, rt::Face::Serif, false),
      symbol("l", 800, 120, 2, 3, rt::Face::ScriptEll, false),
      shape(K::Line, 0, 5),
      shape(K::Line, 15, 3),
      shape(K::Box, 15, 4),
      shape(K::FilledBox, 0, 3),
      shape(K::FilledBox, 15, 5),
      shape(K::Arc, 15, 3),
      shape(K::Sector, 0, 2),
      shape(K::Disc, 15, 1),
      shape(K::Polygon, 15, 3),
  };
  rt::Renderer measure;
  for (const rt::DrawOp& op : ops) {
    const rt::Renderer::ScreenArea reach = measure.Reach(op);
    for (const WindowSize size : kWindowSizes) {
      SCOPED_TRACE(std::to_string(static_cast<int>(op.kind)) + " " + op.text.Utf8() + " at " + std::to_string(size.w) +
                   "x" + std::to_string(size.h));
      rt::Renderer renderer;
      renderer.Resize(size.w, size.h);
      renderer.Draw(FilledBoxOp(-10, -10, 1450, 910, 8, 8, 1));
      const std::vector<unsigned char> before = Pixels(renderer);
      renderer.Draw(op);
      const std::vector<unsigned char> after = Pixels(renderer);
      const int stride = cairo_image_surface_get_stride(renderer.Surface());
      long changed = 0;
      for (int py = 0; py < renderer.PixelHeight(); ++py)
        for (int px = 0; px < renderer.PixelWidth(); ++px) {
          const size_t at = static_cast<size_t>(py) * stride + px * 4;
          if (std::memcmp(&before[at], &after[at], 4) == 0) continue;
          ++changed;
          ASSERT_TRUE(Overlap(PixelInScreenUnits(renderer, px, py), reach)) << px << "," << py;
        }
      EXPECT_GT(changed, 0);
    }
  }
}

// Drawings past the bound in a small window fold into an image at the
// display's size: grown to it, the window shows what a window that was large
// from the start shows, pixel for pixel.
TEST(KeptDrawings, AFoldInASmallWindowIsSharpWhenTheWindowGrows) {
  rt::Renderer grown, large;
  grown.SetDisplaySize(1920, 1080);
  grown.KeepOperations(true);
  grown.Resize(960, 600);
  large.Resize(1920, 1080);
  const int count = 2 * static_cast<int>(rt::Renderer::kKeptBound) + 100;
  for (int i = 0; i < count; ++i) {
    const float x = 20 + static_cast<float>(i % 140) * 10, y = 20 + static_cast<float>(i / 140 % 86) * 10;
    rt::DrawOp op = LineOp(x, y, x + 6.5f, y + 3.3f, i % 7);
    if (i % 5 == 0) {
      op.kind = rt::DrawOp::Kind::Symbol;
      op.text = rt::Text(i % 2 ? "合" : "x");
    }
    grown.Draw(op);
    large.Draw(op);
  }
  ASSERT_TRUE(grown.HasFoldedImage());
  EXPECT_EQ(grown.FoldedWidth(), 1920);
  grown.Resize(1920, 1080);
  EXPECT_TRUE(Pixels(grown) == Pixels(large));
}

}  // namespace

namespace {

// Drawings as a long session makes them, from a seed: shapes of every kind in
// a few crowded places, erases over them, a cursor's dot blinking (drawn and
// erased over and over, ending either way), one drawing repeated, dots erased
// by smaller and larger erasing dots, and text. Without `erases` nothing but
// the dots is erased, so the drawings pile up and are folded.
std::vector<rt::DrawOp> SessionDrawings(unsigned seed, int count, bool erases) {
  using K = rt::DrawOp::Kind;
  std::mt19937 gen(seed);
  auto uniform = [&](double a, double b) { return static_cast<float>(std::uniform_real_distribution<>(a, b)(gen)); };
  auto pick = [&](int n) { return std::uniform_int_distribution<>(0, n - 1)(gen); };
  const std::pair<float, float> places[] = {{200.5f, 150.25f}, {700, 400}, {1040.3f, 660.7f}};
  const float spread = erases ? 1 : 5;  // piled-up drawings are spread wider, so that dots hide fewer
  std::vector<rt::DrawOp> ops;
  while (static_cast<int>(ops.size()) < count) {
    const auto [cx, cy] = places[pick(3)];
    rt::DrawOp op;
    op.x1 = cx + spread * uniform(-60, 60), op.y1 = cy + spread * uniform(-40, 40);
    op.x2 = op.x1 + uniform(-50, 50), op.y2 = op.y1 + uniform(-30, 30);
    op.colour = pick(16), op.fill = pick(16), op.pen = static_cast<float>(1 + pick(5));
    op.r = uniform(0.5, 30), op.start = uniform(0, 1), op.end = uniform(0, 1);
    switch (pick(12)) {
      case 0:
        op.kind = K::Line;
        break;
      case 1:
        op.kind = pick(2) ? K::Box : K::FilledBox;
        break;
      case 2:
        op.kind = pick(2) ? K::Arc : K::Sector;
        break;
      case 3:
        op.kind = K::Polygon;
        op.points = {{op.x1, op.y1}, {op.x2, op.y1}, {op.x2, op.y2}, {op.x1, op.y1}};
        break;
      case 4:
        op.kind = K::Symbol;
        op.text = rt::Text(pick(2) ? "入力1" : "x°");
        op.sx = static_cast<float>(1 + pick(2)), op.sy = static_cast<float>(1 + pick(3));
        break;
      case 5:  // an erase over part of a place
        op.kind = K::FilledBox, op.colour = erases ? 15 : 5, op.fill = erases ? 15 : 13;
        break;
      case 6:
      case 7: {  // the cursor's dot blinking, then a digit or not
        op.kind = K::Disc, op.r = 4;
        const int halves = 1 + pick(7);
        for (int h = 0; h < halves; ++h) {
          op.colour = h % 2 ? 15 : 5;
          ops.push_back(op);
        }
        if (pick(2)) {
          rt::DrawOp digit = op;
          digit.kind = K::Symbol, digit.colour = 5, digit.x1 -= 8, digit.y1 -= 8, digit.text = rt::Text("7");
          ops.push_back(digit);
        }
        continue;
      }
      case 8: {  // a dot and an erasing dot of another size over it
        op.kind = K::Disc, op.colour = pick(15);
        ops.push_back(op);
        op.colour = 15, op.r += uniform(-2, 2);
        if (pick(2)) op.x1 += uniform(-1, 1);
        break;
      }
      case 9:  // the last drawing again, or the last two
        if (ops.size() >= 2) {
          const rt::DrawOp a = ops[ops.size() - 2], b = ops.back();
          for (int n = 1 + pick(3); n > 0; --n) {
            if (pick(2)) ops.push_back(a);
            ops.push_back(b);
          }
        }
        continue;
      default:
        op.kind = K::Disc;
        if (!erases && op.colour == 15) op.colour = 0;
        break;
    }
    ops.push_back(op);
  }
  ops.resize(count);
  return ops;
}

// A copy of the window kept as the window backend keeps it: after each
// drawing only the area the renderer reports as changed is copied.
struct PresentedCopy {
  std::vector<unsigned char> pixels;
  void Take(rt::Renderer& renderer) {
    const rt::Renderer::PixelRect r = renderer.TakeDirty();
    cairo_surface_t* s = renderer.Surface();
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    pixels.resize(static_cast<size_t>(stride) * renderer.PixelHeight());
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = r.y; y < r.y + r.h; ++y)
      std::memcpy(&pixels[static_cast<size_t>(y) * stride + r.x * 4], data + static_cast<size_t>(y) * stride + r.x * 4,
                  static_cast<size_t>(r.w) * 4);
  }
};

// The screen redrawn from what the renderer keeps (folded images included) is
// the screen as drawn, and so is the copy the window presents, after every
// stretch of a long session: in windows smaller than the display (whose folds
// are made at the display's size) and as large as it, and across resizes.
TEST(KeptDrawings, ARedrawAtTheSameSizeIsTheScreenAsDrawn) {
  struct Session {
    unsigned seed;
    int count;
    std::vector<WindowSize> sizes;  // resized to each in turn, a stretch of drawings at each
  };
  const Session sessions[] = {
      {1, 600, {{1440, 900}}},
      {2, 600, {{1366, 768}, {300, 190}}},
      {3, 600, {{960, 600}, {1920, 1080}}},
      {4, 600, {{720, 450}, {1440, 900}}},
      {5, 3 * static_cast<int>(rt::Renderer::kKeptBound), {{960, 600}, {1366, 768}, {1920, 1080}}},
      {6, 2 * static_cast<int>(rt::Renderer::kKeptBound) + 300, {{1920, 1080}}},
  };
  for (const Session& session : sessions) {
    const bool longer = session.count > static_cast<int>(rt::Renderer::kKeptBound);
    const std::vector<rt::DrawOp> ops = SessionDrawings(session.seed, session.count, !longer);
    rt::Renderer renderer;
    renderer.SetDisplaySize(1920, 1080);
    renderer.KeepOperations(true);
    PresentedCopy window;
    const size_t stretch = ops.size() / session.sizes.size();
    bool folded = false;
    for (size_t s = 0; s < session.sizes.size(); ++s) {
      const WindowSize size = session.sizes[s];
      SCOPED_TRACE("seed " + std::to_string(session.seed) + " at " + std::to_string(size.w) + "x" +
                   std::to_string(size.h));
      renderer.Resize(size.w, size.h);
      window.Take(renderer);
      const size_t end = s + 1 == session.sizes.size() ? ops.size() : (s + 1) * stretch;
      for (size_t i = s * stretch; i < end; ++i) {
        renderer.Draw(ops[i]);
        window.Take(renderer);
        folded = folded || renderer.HasFoldedImage();
      }
      const std::vector<unsigned char> shown = Pixels(renderer);
      EXPECT_TRUE(window.pixels == shown) << "the presented copy drifted";
      renderer.Resize(size.w, size.h);
      EXPECT_TRUE(Pixels(renderer) == shown) << "the redraw drifted";
    }
    EXPECT_EQ(folded, longer) << session.seed;
  }
}

}  // namespace
