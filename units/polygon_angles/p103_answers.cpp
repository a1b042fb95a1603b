// The worked answers to the textbook's questions 2 and 3 on page 103: the
// unknown angles of three triangles, and the third angle and the kind of three
// more.
#include "units/polygon_angles/triangle_family.h"

namespace cw {

namespace {

enum : int { kA = 1, kB = 2, kC = 3, kBaseEnd = 4, kRayFromB = 5, kRayFromC = 6, kNumber = 10 };

constexpr float kCell = 40;

// A triangle of question 2: its base BC on a grid of `columns` placed right of
// the previous one, A where the ray from B at `angleB` meets the ray from C at
// `angleC` (the second ray `reachC` cells long).
struct Q2Triangle {
  const char* number;
  float columns;
  float baseLength;
  float angleB, angleC, reachC;
  float baseEnd;  // grid x the base runs on to past C, 0 for none
};

struct Q2Mark {
  int vertex, first, second;
  float radius, fill;
  const char* label;
};

}  // namespace

void Dostrin::DrawQ2Triangles() {
  constexpr Q2Triangle kTriangles[] = {
      {"(1)", 7, 5, 65, 105, 5, 0},
      {"(2)", 9, 4, 50, 70, 5, 8},
      {"(3)", 7, 7, 50, 120, 8, 0},
  };
  // The marks, three a triangle; the unknown angle in colour 5.
  constexpr Q2Mark kMarks[3][3] = {
      {{kA, kB, kC, 60, 3, "40%"}, {kB, kC, kA, 50, 5, "x"}, {kC, kA, kB, 50, 3, "75%"}},
      {{kA, kB, kC, 80, 3, "20%"}, {kB, kC, kA, 50, 3, "50%"}, {kC, kBaseEnd, kA, 50, 5, "y"}},
      {{kA, kRayFromC, kB, 50, 3, "110%"}, {kB, kC, kA, 50, 5, "z"}, {kC, kA, kB, 50, 3, "60%"}},
  };
  float left = 80, top = 200;
  for (int t = 0; t < 3; ++t) {
    const Q2Triangle& tri = kTriangles[t];
    SetUpGrid(left, top, tri.columns, 10, kCell);
    PlaceGridPoints({{kB, 0, 0}, {kC, tri.baseLength, 0}, {kNumber, 0, 8}});
    if (tri.baseEnd > 0) PlaceGridPoints({{kBaseEnd, tri.baseEnd, 0}});
    SetPointFrom(kRayFromB, kB, 5 * kCell, tri.angleB);
    SetPointFrom(kRayFromC, kC, tri.reachC * kCell, tri.angleC);
    SetPointAtCrossing(kA, kB, kRayFromB, kC, kRayFromC);

    LabelAt(kNumber, 0, 0, 0, tri.number);
    OutlineOfPoints({kA, kB, kC}, 0);
    if (t == 1) SegmentBetween(kC, kBaseEnd, 0);   // BC runs on for the exterior angle y
    if (t == 2) SegmentBetween(kC, kRayFromC, 0);  // CA runs on past A for the 110 degrees
    for (const Q2Mark& m : kMarks[t]) {
      const float labelColour = m.fill;
      MarkAngle(
          m.vertex, m.first, m.second,
          {.radius = m.radius, .fill = m.fill, .outline = 0, .side = 1, .label = m.label, .labelColour = labelColour});
    }
    // The next grid starts at this one's right and top edges.
    left = GY1;
    top = II;
  }
}

void Dostrin::ShowTextbookQ2Answers() {
  ClearScreen(1600, 1800);
  B1 = 38;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(38, 30, 3, "教科書P103 問2　解答");
  DrawQ2Triangles();
  PressAnyKey();

  struct Answer {
    const char* calculation;
    const char* result;
  };
  constexpr Answer kAnswers[] = {
      {"∠x=180%-(75%+40%)=", "65%"},
      {"∠y=20%+50%=", "70%"},
      {"∠z=110%-60%=", "50%"},
  };
  bool first = true;
  for (const Answer& a : kAnswers) {
    if (!first) PressAnyKey();
    first = false;
    TextBelow(0, a.calculation);
    PressAnyKey();
    TextAfter(5, a.result);
  }
}

void Dostrin::ShowTextbookQ3Answers() {
  ClearScreen(1600, 1800);
  GX2 = 30;
  B1 = GX2 + 81;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(B1, 30, 3, "教科書P103 問3　解答");
  PressAnyKey();

  struct Answer {
    const char* number;
    const char* calculation;
    const char* angle;
    const char* kind;
  };
  constexpr Answer kAnswers[] = {
      {"(1)", "180%-(20%+60%)=", "100%", "鈍角三角形"},
      {"(2)", "180%-(50%+80%)=", "50%", "鋭角三角形"},
      {"(3)", "180%-(25%+65%)=", "90%", "直角三角形"},
  };
  float y = 80;
  bool first = true;
  for (const Answer& a : kAnswers) {
    if (!first) PressAnyKey();
    first = false;
    TextAt(GX2, y, 7, a.number);
    TextAfter(0, "もう1つの内角の大きさは");
    TextAt(B1, y + 50, 0, a.calculation);
    PressAnyKey();
    TextAfter(3, a.angle);
    TextAfter(0, " だから ");
    TextAfter(3, a.kind);
    y += 120;
  }
}

}  // namespace cw
