// The x-y plane with its numbered grid, plotted points, graphs drawn as dense
// rows of dots, vertical lines and the slope triangle.
#include <cmath>
#include <utility>

#include "framework/courseware.h"

namespace cw {

namespace {

// Plane units per cell: 0 means 1, a negative value counts by its size.
float NormalisedScale(float s) { return s == 0 ? 1.0f : std::fabs(s); }

bool MultipleOfFive(float k) { return k == std::floor(k) && std::fmod(k, 5.0f) == 0; }

// k = from, from + 1, ... while k <= to, counted so that the loop always ends
// (a range too wide to count is an overflow error).
template <class Body>
void ForRange(float from, float to, Body body) {
  const double span = static_cast<double>(to) - static_cast<double>(from);
  rt::CheckLoopBound(span);
  for (double i = 0; i <= span; ++i) body(static_cast<float>(from + i));
}

}  // namespace

void Courseware::DrawCoordinatePlane() {
  const float pen = rt_.GetDrawWidth();
  R1BAlt = NormalisedScale(R1BAlt);
  RTASKAI2 = NormalisedScale(RTASKAI2);
  TBSI /= R1BAlt;
  JYOUK /= R1BAlt;
  TBSIYAKY /= RTASKAI2;
  t000D /= RTASKAI2;
  if (ITI == 0 && I == 0) {
    ITI = 640;
    I = 180;
  }
  TATE = ITI + NAKA * std::fabs(TBSI);
  t0001 = I + NAKA * t000D;
  AIDA = ITI;
  II = I;
  GY1 = TATE + NAKA * JYOUK;
  XI1 = t0001 + NAKA * std::fabs(TBSIYAKY);
  NAGASA = NAKA < 40 ? 26 : 30;
  rt_.SetFontSize(NAGASA);
  if (NO == 0) {
    rt_.SetDrawWidth(1);
    ForRange(TBSI, JYOUK, [&](float k) {
      A1 = k;
      const float x = TATE + NAKA * k - 0.5f;
      rt_.Line(x, II, false, x, XI1, 0);
    });
    ForRange(TBSIYAKY, t000D, [&](float k) {
      A1 = k;
      const float y = t0001 - NAKA * k - 0.5f;
      rt_.Line(AIDA, y, false, GY1, y, 0);
    });
    // Every fifth line is thick and numbered (not at 0, nor when R1I = -1).
    auto number = [&](float k) { return (k == 0 || R1I == -1) ? Text() : NumberText(k); };
    ForRange(TBSI, JYOUK, [&](float k) {
      if (!MultipleOfFive(k)) return;
      const float x = TATE + NAKA * k;
      rt_.SetDrawWidth(3);
      rt_.Line(x, II, false, x, XI1, 1);
      const Text label = number(k);
      if (!label.Empty()) rt_.Symbol(label, x - NAGASA * label.KLen() / 2, t0001, 2, 1, 0);
    });
    ForRange(TBSIYAKY, t000D, [&](float k) {
      if (!MultipleOfFive(k)) return;
      const float y = t0001 - NAKA * k;
      rt_.SetDrawWidth(3);
      rt_.Line(AIDA, y, false, GY1, y, 1);
      const Text label = number(k);
      if (!label.Empty()) {
        rt_.Symbol(label, TATE - NAGASA * label.KLen(), y - NAGASA / 2 - 4, 2, 1, 0);
      }
    });
  }
  rt_.SetDrawWidth(4);
  rt_.Line(TATE, II, false, TATE, XI1, 0);
  rt_.Line(AIDA, t0001, false, GY1, t0001, 0);
  rt_.SetFontBold(true);
  rt_.SetFontName("Times New Roman");
  rt_.SetFontItalic(true);
  rt_.SetFontSize(0.8f * NAGASA);
  rt_.Symbol("x", GY1 - 0.8f * NAGASA, t0001 - 1.5f * NAGASA, 3, 2, 0);
  rt_.SetFontName("ゴシック");
  rt_.SetFontSize(NAGASA);
  rt_.SetFontItalic(false);
  rt_.Symbol("0", TATE - NAGASA, t0001, 2, 1, 0);
  rt_.Symbol("y", TATE, II - NAGASA / 2, 2, 1, 0);
  rt_.SetFontBold(false);
  rt_.SetFontSize(16);
  rt_.SetDrawWidth(pen);
  R1I = 0;
}

void Courseware::LabelAxesWithTenths() {
  rt_.SetFontSize(NAGASA);
  // One label: the whole part, then the tenth with a small point squeezed in.
  // A negative value is written by its size with a "-" in front. A value that
  // float arithmetic leaves a hair below a tenth (5 x 0.7 = 3.4999998) counts as
  // that tenth.
  auto label = [&](float value, float x0, bool centred, float y0) {
    const double tenths = std::floor(std::fabs(static_cast<double>(value)) * 10 + 1e-4);
    const float whole = rt::Int(tenths / 10 + 1e-6);
    BAlt = whole;
    HH1 = static_cast<float>(tenths) - 10 * whole;
    const Text head = (value < 0 ? Text("-") : Text()) + NumberText(whole);
    const Text tenth = HH1 == 0 ? Text() : NumberText(HH1);
    const int chars = head.KLen() + tenth.KLen();
    const float x = centred ? x0 - NAGASA * chars / 2 : x0 - NAGASA * chars;
    rt_.Symbol(head, x, y0, 2, 1, 0);
    if (!tenth.Empty()) {
      const float tx = x + NAGASA * head.KLen();
      rt_.Symbol(tenth, tx, y0, 2, 1, 0);
      rt_.Symbol(".", tx - 6, y0 + 4, 2, 1, 0);
    }
  };
  ForRange(TBSI, JYOUK, [&](float k) {
    A1 = k;
    if (k == 0 || !MultipleOfFive(k)) return;
    label(k * R1BAlt, TATE + NAKA * k, true, t0001 + 4);
  });
  ForRange(TBSIYAKY, t000D, [&](float k) {
    A1 = k;
    if (k == 0 || !MultipleOfFive(k)) return;
    label(k * RTASKAI2, TATE, false, t0001 - NAKA * k - NAGASA / 2);
  });
  rt_.SetFontSize(16);
}

void Courseware::PlotPoint() {
  if (R1BAlt == 0) R1BAlt = 1;
  if (RTASKAI2 == 0) RTASKAI2 = 1;
  const float x = TATE + NAKA * GX / R1BAlt, y = t0001 - NAKA * GY / RTASKAI2;
  if (GX1 > 0) rt_.Circle(x, y, GX1, TKAI2, 0, 0, true);
  YMOTO = TKAI2;
  KKAI = ZX1;
  DSM1 = x - 20 + TBBO;
  DSM2 = y - 40 + TBBOYAKX;
  DrawText();
  TBBO = 0;
  TBBOYAKX = 0;
  R1BAlt = 1;
  RTASKAI2 = 1;
}

void Courseware::PlotFunctionGraph() {
  const float pen = rt_.GetDrawWidth();
  if (R1BAlt == 0) R1BAlt = 1;
  if (RTASKAI2 == 0) RTASKAI2 = 1;
  if (R1B1 == 4 && RABM == 0) {
    // a x = c: the vertical line x = c / a (none when a is 0 too).
    if (P2Alt != 0) {
      BAIX = BAIX / P2Alt;
      PlotVerticalLine();
    }
  } else {
    if (R1B1 == 4) {  // a x + b y = c as y = (-a / b) x + c / b
      P2Alt = -P2Alt / RABM;
      RABM = BAIX / RABM;
      R1B1 = 3;
    }
    PlotCurveDots();
  }
  YMOTO = TKAI2;
  KKAI = ZX1;
  DSM1 += TBBO;
  DSM2 += TBBOYAKX;
  DrawText();
  TBBO = 0;
  TBBOYAKX = 0;
  R1BAlt = 1;
  RTASKAI2 = 1;
  rt_.SetDrawWidth(pen);
}

void Courseware::PlotCurveDots() {
  TANI = 5000;
  const float scaleX = R1BAlt == 0 ? 1 : R1BAlt, scaleY = RTASKAI2 == 0 ? 1 : RTASKAI2;
  const bool skipsZero = R1B1 != 3;
  const float step = (JYOUK - TBSI) / 5000;
  float x = TBSI;
  if (skipsZero && x == 0) x = 0.002f;
  for (int i = 0; i <= 5000; ++i) {
    A1 = static_cast<float>(i);
    if (i > 0) {
      x += step;
      if (skipsZero && x == 0) x += step;
    }
    const float y = R1B1 == 1 ? P2Alt / x : R1B1 == 2 ? P2Alt * x * x : P2Alt * x + RABM;
    const float px = TATE + NAKA * x / scaleX, py = t0001 - NAKA * y / scaleY;
    if (py >= II && py <= XI1) {
      rt_.Circle(px, py, 1, TKAI2, 0, 0, true);
      DSM1 = px;
      DSM2 = py;
    }
  }
}

void Courseware::PlotVerticalLine() {
  const float scaleY = RTASKAI2 == 0 ? 1 : RTASKAI2;
  rt_.SetDrawWidth(5);
  const float x = TATE + NAKA * BAIX;
  const float y1 = t0001 - NAKA * TBSIYAKY / scaleY, y2 = t0001 - NAKA * t000D / scaleY;
  rt_.Line(x, y1, false, x, y2, TKAI2);
  DSM1 = x + 10;
  DSM2 = std::fmin(y1, y2);
}

void Courseware::DrawSlopeTriangle() {
  if (LT2 > B2Alt) {
    std::swap(LT2, B2Alt);
    std::swap(GX4, XI3);
  }
  rt_.SetDrawWidth(4);
  // Run: left to right along the first point's line; rise: up or down to the second point.
  AAVertex = LT2;
  IB8 = GX4;
  XI0 = B2Alt;
  IJ = GX4;
  NO = 7;
  XW = 16;
  YArrowSide = 1;
  DrawArrow();
  AAVertex = B2Alt;
  IB8 = GX4;
  XI0 = B2Alt;
  IJ = XI3;
  NO = 3;
  XW = 16;
  YArrowSide = 1;
  DrawArrow();
  t0013 = NumberText((B2Alt - LT2) / NAKA);
  IROIRO = NumberText((GX4 - XI3) / NAKA);
  // A rise below 1 is written with its leading zero ("0.5", "-0.5").
  if (IROIRO.Left(1) == ".") IROIRO = Text("0") + IROIRO;
  if (IROIRO.Left(2) == "-.") IROIRO = Text("-0") + IROIRO.Mid(2);
  if (DX.KLeft(1) == "y") LabelRun();
  if (DX.KMid(2, 1) == "y") LabelRise();
}

void Courseware::LabelRun() {
  YMOTO = 7;
  KKAI = t0013;
  DSM1 = (LT2 + B2Alt) / 2 - 14;
  DSM2 = GX4 > XI3 ? GX4 - 44 : GX4;
  DrawText();
}

void Courseware::LabelRise() {
  YMOTO = 3;
  KKAI = IROIRO;
  DSM1 = B2Alt;
  DSM2 = (GX4 + XI3) / 2 - 16;
  DrawText();
}

}  // namespace cw
