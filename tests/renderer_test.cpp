// The renderer's bookkeeping: the changed area it reports to the window,
// drawing deferred until the image is looked at, and the drawings it keeps for
// redrawing the window at a new size.
#include "runtime/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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
// clear the screen, with the window's keeping of drawings on.
TEST(KeptDrawings, HundredThousandKeysAtOneScreenStayUnderTheBound) {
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
  EXPECT_TRUE(renderer.HasFoldedImage());
  EXPECT_LE(most, rt::Renderer::kKeptBound);
}

}  // namespace
