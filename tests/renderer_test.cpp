// The renderer's bookkeeping: the changed area it reports to the window, and
// drawing deferred until the image is looked at.
#include "runtime/renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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
