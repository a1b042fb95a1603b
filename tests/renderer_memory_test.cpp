// What the renderer leaves allocated once a window has been resized: each
// drawing scale renders its own glyphs, and those of the scales no longer drawn
// at must not stay, or a window dragged through many sizes holds tens of MiB.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>

#include "runtime/renderer.h"

namespace {

// Bytes the program has allocated and not freed, on the heap and mapped apart.
long long Allocated() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

// A lesson screen's worth of text: many different glyphs, in the sizes,
// faces and weights the lessons use.
void DrawLessonText(rt::Renderer& renderer) {
  const char* lines[] = {
      "△ＡＢＣとぴったり重なる三角形はどれ？　また、重なり合う辺は？",
      "△ＤＥＦ（ＡＤの向きに平行移動する）ＡＢとＤＥ，ＢＣとＥＦ，ＣＡとＦＤ",
      "合同な図形の性質と表し方を知ろう。対応する辺の長さ、角の大きさは等しい。",
      "①導入　②性質　③問１　④終了　何かキーを押して下さい。鈍角　入力",
  };
  float y = 40;
  for (const float size : {12.0f, 16.0f, 24.0f, 32.0f}) {
    for (const char* line : lines) {
      rt::DrawOp op;
      op.kind = rt::DrawOp::Kind::Symbol;
      op.x1 = 20, op.y1 = y;
      op.text = rt::Text(line);
      op.font.size = size;
      op.font.bold = size > 14;
      renderer.Draw(op);
      y += size + 4;
    }
  }
  rt::DrawOp variable;
  variable.kind = rt::DrawOp::Kind::Symbol;
  variable.x1 = 1000, variable.y1 = 40;
  variable.text = rt::Text("abcxyz");
  variable.font.face = rt::Face::Serif;
  variable.font.italic = true;
  variable.font.size = 24;
  renderer.Draw(variable);
}

TEST(RendererMemory, AfterADragThroughManySizesItHoldsWhatItHeldAtTheFinalSize) {
#ifdef COURSEWARE_SANITIZED
  GTEST_SKIP() << "the sanitizer's allocator keeps its own books, which mallinfo2 does not read";
#endif
  rt::Renderer renderer;
  renderer.KeepOperations(true);
  renderer.Resize(1920, 1080);
  DrawLessonText(renderer);
  renderer.Surface();
  const long long atFinalSize = Allocated();
  // A window corner dragged in and out again, each step a new scale.
  for (int step = 0; step < 150; ++step) renderer.Resize(1920 - 6 * step, 1080 - 3 * step);
  renderer.Resize(1920, 1080);
  renderer.Surface();
  // The glyphs of the 150 other scales take well over ten MiB; what the
  // screen's own glyphs and images take at 1920 x 1080 stays as it was.
  EXPECT_LT(Allocated() - atFinalSize, 1 << 20) << "bytes still allocated beyond the final size's";
}

}  // namespace
