// The renderer's bookkeeping: the changed area it reports to the window.
#include "runtime/renderer.h"

#include <gtest/gtest.h>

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

}  // namespace
