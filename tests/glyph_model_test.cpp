// The glyph size model: every glyph sits inside its advance and on the line, and
// a specimen screen of every glyph rule matches its reference image.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/renderer.h"
#include "tests/pictures.h"
#include "tests/test_support.h"

namespace {

rt::FontState FontOf(const rt::RecordedOp& op) {
  rt::FontState f;
  f.face = op.face == "Times New Roman" ? rt::Face::Serif
           : op.face == "MT Extra"      ? rt::Face::ScriptEll
                                        : rt::Face::Gothic;
  f.size = op.size;
  f.bold = op.bold;
  f.italic = op.italic;
  return f;
}

struct Ink {
  double left, right, top, bottom;
};

// Draws one character with the formula engine at (100, 200), normal or small,
// and returns its ink box and the advance.
std::pair<Ink, float> DrawOne(cwtest::FrameworkRun& run, const char* c, bool small) {
  auto& u = *run.unit;
  size_t mark = run.recorder.Mark();
  u.DSM1 = 100;
  u.DSM2 = 200;
  u.AText = c;
  u.RTASKAI1 = small ? 1 : 0;
  u.DrawFormulaChars();
  u.RTASKAI1 = 0;
  float advance = u.DSM1 - 100;
  auto glyphs = cwtest::OpsOf(run.recorder, "symbol", mark);
  Ink ink{1e9, -1e9, 1e9, -1e9};
  for (const auto& g : glyphs) {
    auto box = run.runtime->Canvas().InkBox(rt::Text(g.text.c_str()), g.x, g.y, g.sx, g.sy, FontOf(g));
    ink = {std::min(ink.left, box.left), std::max(ink.right, box.right), std::min(ink.top, box.top),
           std::max(ink.bottom, box.bottom)};
  }
  return {ink, advance};
}

TEST(GlyphModel, EveryGlyphSitsInsideItsAdvanceAndOnTheLine) {
  cwtest::FrameworkRun run;
  run.StartUpOnly();
  const char* chars[] = {"a", "x", "c", "l", "A", "7", "n", "=", "%", "'", ".", "*", "/", "@", "合", "△", "∠"};
  for (bool small : {false, true}) {
    auto [n, nAdvance] = DrawOne(run, "n", small);
    for (const char* c : chars) {
      auto [ink, advance] = DrawOne(run, c, small);
      SCOPED_TRACE(std::string(c) + (small ? " small" : " normal"));
      EXPECT_GE(ink.left, 100 - 4.5);  // the substituted signs start 4 to the left by design
      EXPECT_LE(ink.right, 100 + advance + 2);
      EXPECT_GE(ink.top, 200 - 16);
      EXPECT_LE(ink.bottom, 200 + 50);
    }
    // Italic variables and the script ell stand on the same baseline as the
    // Gothic letters around them, at a similar size.
    for (const char* c : {"a", "x", "c", "l"}) {
      auto [ink, advance] = DrawOne(run, c, small);
      SCOPED_TRACE(std::string(c) + (small ? " small" : " normal"));
      EXPECT_NEAR(ink.bottom, n.bottom, small ? 3 : 4);
      if (std::string(c) != "l") {
        EXPECT_NEAR(ink.bottom - ink.top, n.bottom - n.top, (n.bottom - n.top) * 0.35);
      }
    }
  }
}

TEST(Renderer, ErasingLeavesNoRing) {
  cwtest::FrameworkRun run;
  run.StartUpOnly();
  for (int i = 0; i < 20; ++i) {
    run.runtime->Circle(500.3f, 400.7f, 4, 5, 0, 0, true);
    run.runtime->Circle(500.3f, 400.7f, 4, 15, 0, 0, true);
  }
  run.runtime->Line(600.5f, 300.25f, false, 700.5f, 350.75f, 4);
  run.runtime->Line(600.5f, 300.25f, false, 700.5f, 350.75f, 15);
  cairo_surface_t* s = run.runtime->Canvas().Surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 380; y < 420; ++y)
    for (int x = 480; x < 720; ++x) {
      const unsigned char* px = data + y * stride + x * 4;
      ASSERT_TRUE(px[0] == 255 && px[1] == 255 && px[2] == 255) << x << "," << y;
    }
}

// Draws the specimen: one line for every glyph rule and markup feature.
void DrawSpecimen(cw::Courseware& u) {
  u.Rt().Cls();
  const char* lines[] = {
      "分数：ﾀ1/2ﾀ+ﾀ3/4ﾀ=ﾀ5/4ﾀ　ﾀx+1/2ﾀ　ﾀa/12ﾀ　ﾀ2/√3ﾝﾀ",
      "根号：!2ﾝ+√3ﾝ=2!5ﾝ　#ﾀ1/2ﾀﾝ　!12ﾝ=2!3ﾝ",
      "累乗：x^2+a^3　10\\4　2^%　(-3)^2=9",
      "文字：a, x, c　5cm　3l　2ml　ﾀx/cﾀ",
      "記号：3+5-2　4*6　8/2　@3　AB=DE",
      "図形：&ABCD　∠A=60%　△ABC≡△DEF　AB'",
      "カッコ：",
  };
  float y = 70;
  for (const char* line : lines) {
    u.YMOTO = 4;
    u.DSM1 = 40;
    u.DSM2 = y;
    u.KKAI = line;
    u.DrawText();
    y += 80;
  }
  u.AA1 = 1;
  u.DSM1 = 184;
  u.DSM2 = y - 80;
  u.KKAI = "(ﾀ1/2ﾀ+ﾀ1/3ﾀ)";
  u.DrawText();
  u.YMOTO = 0;
  u.DSM1 = 40;
  u.DSM2 = y + 10;
  u.KKAI = "番号を入力して下さい。 12.5 3/4 -7 ABC";
  u.DrawPlainText();
  u.YMOTO = 4;
  u.DSM1 = 40;
  u.DSM2 = y + 60;
  u.KKAI = "小さい文字：△ABCの面積は(5x+3)cm";
  u.DrawCompactText();
}

TEST(Specimen, MatchesTheReferenceImage) {
  cwtest::FrameworkRun run;
  run.StartUpOnly();
  DrawSpecimen(*run.unit);
  cwtest::ExpectPicture(*run.runtime, "specimen");
}

}  // namespace
