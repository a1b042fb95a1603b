// Section 2: the sum of the interior angles on five polygons side by side, the
// sums themselves and five ways of cutting the polygons up to find them.
#include <array>
#include <cmath>
#include <vector>

#include "units/polygon_angles/dostrin.h"

namespace cw {

namespace {

constexpr float kPi = 3.14159f;

// Where each polygon goes: its first point, its number of sides, the top-left
// corner of its (undrawn) grid and the two vertices of the side whose midpoint
// is kept. The hexagon's and the octagon's grids start 80 pixels right of the
// grid before them; the lower row starts at y 350.
struct PolygonPlace {
  int first, sides;
  float left, top;
  int midFrom, midTo;
};
constexpr std::array<PolygonPlace, 5> kPolygons{{
    {1, 4, 108, 180, 2, 3},
    {6, 5, 516, 30, 8, 9},
    {12, 6, 896, 30, 14, 15},
    {21, 7, 436, 350, 24, 25},
    {31, 8, 816, 350, 34, 35},
}};

// The quadrilateral's corners are not spaced evenly.
constexpr std::array<float, 4> kQuadrilateralDirections{160, 225, 315, 70};

// The n-gon's vertex i at 90 + s(i - 1) degrees, s = 360 / n in single
// precision; vertex 4 stays 15 degrees short of its place, so no polygon is regular.
std::vector<float> PolygonDirections(int sides) {
  if (sides == 4) return {kQuadrilateralDirections.begin(), kQuadrilateralDirections.end()};
  const float step = 360.0f / static_cast<float>(sides);
  std::vector<float> degrees;
  for (int i = 1; i <= sides; ++i) degrees.push_back(90 + step * static_cast<float>(i - 1));
  degrees[3] = 90 + 3 * step - 15;
  return degrees;
}

// Items 2 to 4: construction lines drawn at once, a formula per polygon, the
// general formula and the fact it rests on.
enum class Cut { DiagonalsFromVertex, ToCentre, ToSideMidpoint };
struct CutLesson {
  Cut cut;
  std::array<const char*, 5> formulas;
  const char* general;
};
constexpr CutLesson kDiagonalsLesson{
    Cut::DiagonalsFromVertex, {"180°*2", "180°*3", "180°*4", "180°*5", "180°*6"}, "180°*(三角形の数)"};
constexpr CutLesson kInteriorPointLesson{Cut::ToCentre,
                                         {"180°*4-360°", "180°*5-360°", "180°*6-360°", "180°*7-360°", "180°*8-360°"},
                                         "180°*(三角形の数)-360°"};
constexpr CutLesson kSidePointLesson{Cut::ToSideMidpoint,
                                     {"180°*3-180°", "180°*4-180°", "180°*5-180°", "180°*6-180°", "180°*7-180°"},
                                     "180°*(三角形の数)-180°"};

// Items 5 and 6: one line in each polygon (point numbers), a formula per
// polygon and the closing text.
struct SplitLesson {
  std::array<std::array<int, 2>, 5> lines;
  std::array<const char*, 5> formulas;
  const char* closing;
};
constexpr SplitLesson kAddOneTriangleLesson{{{{1, 3}, {6, 8}, {12, 14}, {21, 23}, {31, 33}}},
                                            {"180°+180°", "360°+180°", "540°+180°", "720°+180°", "900°+180°"},
                                            "180°ずつ増える"};
constexpr SplitLesson kKnownPolygonsLesson{{{{1, 3}, {6, 8}, {12, 15}, {21, 24}, {31, 35}}},
                                           {"180°+180°", "360°+180°", "360°+360°", "540°+360°", "540°+540°"},
                                           "わかった多角形に分ける"};

// Every item starts on a cleared screen with the whole figure.
void OpenFigureScreen(Dostrin& d) {
  d.ClearScreen(1600, 1800);
  d.B1 = 76;
  d.B2 = 30;
  d.Rt().SetDrawWidth(5);
  d.DrawFivePolygonsFigure();
}

// The formula of polygon k, left of and above its centre.
void FormulasAtCentres(Dostrin& d, const std::array<const char*, 5>& formulas, float dx) {
  for (int k = 1; k <= 5; ++k) {
    d.TextAt(d.T(k) - dx, d.F(k) - 22, 3, formulas[static_cast<size_t>(k - 1)]);
    d.PressAnyKey();
  }
}

void DrawCuts(Dostrin& d, Cut cut) {
  for (int k = 1; k <= 5; ++k) {
    const PolygonPlace& p = kPolygons[static_cast<size_t>(k - 1)];
    const int last = p.first + p.sides - 1;
    switch (cut) {
      case Cut::DiagonalsFromVertex:
        // The quadrilateral needs one diagonal; the fan of the others starts on a side.
        if (p.sides == 4) {
          d.SegmentBetween(p.first, p.first + 2, 0);
        } else {
          for (int v = p.first + 1; v < last; ++v) d.SegmentBetween(p.first, v, 0);
        }
        break;
      case Cut::ToCentre:
        for (int v = p.first; v <= last; ++v) d.Rt().Line(d.GY5(v), d.t0015(v), false, d.T(k), d.F(k), 0);
        break;
      case Cut::ToSideMidpoint:
        for (int v = p.first; v <= last; ++v) {
          d.Rt().Line(d.GY5(v), d.t0015(v), false, d.T(10 + k), d.F(10 + k), 0);
        }
        break;
    }
  }
}

void RunCutLesson(Dostrin& d, const CutLesson& lesson) {
  OpenFigureScreen(d);
  DrawCuts(d, lesson.cut);
  d.PressAnyKey();
  FormulasAtCentres(d, lesson.formulas, 108);
  d.TextAt(38, 30, 3, lesson.general);
  d.PressAnyKey();
  d.TextAt(38, 80, 0, "説明のもとにしていること");
  d.PressAnyKey();
  d.TextAt(38, 130, 5, "三角形の角の和は180°");
}

void RunSplitLesson(Dostrin& d, const SplitLesson& lesson) {
  OpenFigureScreen(d);
  d.PressAnyKey();
  for (const auto& line : lesson.lines) d.SegmentBetween(line[0], line[1], 0);
  d.PressAnyKey();
  FormulasAtCentres(d, lesson.formulas, 108);
  d.TextAt(38, 30, 3, lesson.closing);
}

}  // namespace

void Dostrin::PlacePolygonVertices(int first, float radius, std::span<const float> degrees) {
  ZX0 = radius;
  int k = 0;
  for (float angle : degrees) {
    ++k;
    Q(k) = angle * kPi / 180;
    const int vertex = first + k - 1;
    GY5(vertex) = GY5(0) + ZX0 * std::cos(Q(k));
    t0015(vertex) = t0015(0) - ZX0 * std::sin(Q(k));
  }
}

void Dostrin::EnterPolygonSumIntroSection() {
  DrawPolygonSumIntroGoal();
  RunPolygonSumIntroSection();
}

void Dostrin::DrawPolygonSumIntroGoal() { DrawGoalScreen({"多角形の内角の和を求めよう。"}); }

void Dostrin::RunPolygonSumIntroSection() {
  for (;;) {
    const int item = AskSubmenuItem("①導入Q　②頂点　③内部　④辺上　⑤+180°　⑥分割　⑦終了", 7);
    AINP = 10;
    switch (item) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowPolygonAngleSums();
        break;
      case 2:
        ExplainDiagonalsFromVertex();
        break;
      case 3:
        ExplainSegmentsFromInteriorPoint();
        break;
      case 4:
        ExplainSegmentsFromSidePoint();
        break;
      case 5:
        ExplainAddingOneTriangle();
        break;
      case 6:
        ExplainSplittingIntoKnownPolygons();
        break;
      default:
        return;
    }
  }
}

void Dostrin::DrawFivePolygonsFigure() {
  int k = 0;
  for (const PolygonPlace& p : kPolygons) {
    ++k;
    SetUpGrid(p.left, p.top, 10, 10, 30);
    GY5(0) = TATE + 30 * 5;
    t0015(0) = t0001 - 30 * 5;
    rt_.SetDrawWidth(5);
    const std::vector<float> degrees = PolygonDirections(p.sides);
    PlacePolygonVertices(p.first, 30 * 5, degrees);
    T(k) = GY5(0);
    F(k) = t0015(0);
    T(10 + k) = (GY5(p.midFrom) + GY5(p.midTo)) / 2;
    F(10 + k) = (t0015(p.midFrom) + t0015(p.midTo)) / 2;
    const int last = p.first + p.sides - 1;
    for (int v = p.first; v <= last; ++v) SegmentBetween(v, v == last ? p.first : v + 1, 0);
  }
}

void Dostrin::ShowPolygonAngleSums() {
  OpenFigureScreen(*this);
  TextAt(38, 30, 3, "内角の和を求めよう。");
  PressAnyKey();
  FormulasAtCentres(*this, {"360°", "540°", "720°", "900°", "1080°"}, 54);
  TextAt(38, 80, 3, "求め方を説明しよう。");
}

void Dostrin::ExplainDiagonalsFromVertex() { RunCutLesson(*this, kDiagonalsLesson); }

void Dostrin::ExplainSegmentsFromInteriorPoint() { RunCutLesson(*this, kInteriorPointLesson); }

void Dostrin::ExplainSegmentsFromSidePoint() { RunCutLesson(*this, kSidePointLesson); }

void Dostrin::ExplainAddingOneTriangle() { RunSplitLesson(*this, kAddOneTriangleLesson); }

void Dostrin::ExplainSplittingIntoKnownPolygons() { RunSplitLesson(*this, kKnownPolygonsLesson); }

}  // namespace cw
