// The glyph size model: every glyph sits inside its advance and on the line, and
// a specimen screen of every glyph rule matches its reference image.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "runtime/renderer.h"
#include "tests/test_support.h"

namespace {

rt::FontState FontOf(const rt::RecordedOp& op) {
  rt::FontState f;
  f.face = op.face == "Times New Roman" ? rt::Face::Serif : op.face == "MT Extra" ? rt::Face::ScriptEll : rt::Face::Gothic;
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

// Fraction of pixels that differ by more than a little between two PNG files.
double DifferingShare(const std::string& a, const std::string& b) {
  cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
  double share = 1;
  if (cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS &&
      cairo_image_surface_get_width(sa) == cairo_image_surface_get_width(sb) &&
      cairo_image_surface_get_height(sa) == cairo_image_surface_get_height(sb)) {
    int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
    const unsigned char* da = cairo_image_surface_get_data(sa);
    const unsigned char* db = cairo_image_surface_get_data(sb);
    int sta = cairo_image_surface_get_stride(sa), stb = cairo_image_surface_get_stride(sb);
    long differing = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
          if (std::abs(da[y * sta + x * 4 + c] - db[y * stb + x * 4 + c]) > 48) {
            ++differing;
            break;
          }
    share = static_cast<double>(differing) / (w * h);
  }
  cairo_surface_destroy(sa);
  cairo_surface_destroy(sb);
  return share;
}

TEST(Specimen, MatchesTheReferenceImage) {
  cwtest::FrameworkRun run;
  run.StartUpOnly();
  DrawSpecimen(*run.unit);
  std::string made = cwtest::SavePng(*run.runtime, "specimen");
  std::string reference = std::string(COURSEWARE_TEST_DATA) + "/specimen.png";
  // Regenerated only on purpose, after looking at it.
  if (std::getenv("COURSEWARE_UPDATE_REFERENCE")) std::filesystem::copy_file(made, reference, std::filesystem::copy_options::overwrite_existing);
  EXPECT_LT(DifferingShare(made, reference), 0.002) << "compare " << made << " with " << reference;
}

}  // namespace
