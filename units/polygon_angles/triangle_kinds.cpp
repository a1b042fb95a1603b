// Acute and obtuse angles on three angles of 60, 90 and 120 degrees, then the
// acute, right and obtuse triangle, each filled in its own colour.
#include "units/polygon_angles/triangle_family.h"

namespace cw {

namespace {

constexpr float kCell = 35;
constexpr float kSlant = 6 * kCell;  // the slanted rays and sides: six cells

// Every square of the lesson: side 25 in colour 5, side flag -1.
void Square(Courseware& c, int vertex, int first, int second) { c.RightAngleMark(vertex, first, second, 25, 5, -1); }

// A dotted vertical beside an angle: dots every 10 degrees in colour 0 on the
// straight segment, and an empty label in colour 3.
void DottedVertical(Courseware& c, int foot, int top) { c.DottedBow(foot, top, 0, 1, 0, 10, "", 0, 3); }

}  // namespace

void Dostrin::ShowAcuteAndObtuseAngles() {
  ClearScreen(1600, 1800);
  B1 = 38;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(38, 30, 3, "<鋭角・鈍角>");

  // Three angles on one base line: 60 degrees at 0, 90 at 3, 120 at 5.
  SetUpGrid(680, 30, 14, 6, kCell);
  PlaceGridPoints({{0, 0, 0}, {2, 0, 5}, {3, 5, 0}, {4, 5, 5}, {5, 10, 0}, {7, 10, 5}, {8, 15, 0}});
  SetPointFrom(1, 0, kSlant, 60);
  SetPointFrom(6, 5, kSlant, 120);
  SegmentBetween(0, 8, 0);
  SegmentBetween(0, 1, 0);
  SegmentBetween(3, 4, 0);
  SegmentBetween(5, 6, 0);
  MarkAngle(0, 3, 1, triangle_family::Sector(9, "鋭角"));
  MarkAngle(5, 8, 6, triangle_family::Sector(9, "鈍角"));
  AngleLabel(3, 5, 4, "直角", {.colour = 3, .distance = 50});
  // The squares at 0 and 5 stand against dotted verticals: the acute angle
  // lies inside a right angle, the obtuse one holds one.
  Square(*this, 3, 5, 4);
  Square(*this, 0, 3, 2);
  Square(*this, 5, 8, 7);
  DottedVertical(*this, 0, 2);
  DottedVertical(*this, 5, 7);

  TextAt(38, 80, 5, "鋭角");
  TextAfter(0, "…0%より大きく90%より小さい角");
  TextAt(38, 130, 5, "鈍角");
  TextAfterKeepingIndent(0, "…90%より大きく");
  TextAt(YI1, 180, 0, "　180%より小さい角");
  PressAnyKey();

  TextAt(38, 240, 3, "<鋭角三角形・直角三角形・鈍角三角形>");
  SetUpGrid(680, B2 + 100, 14, 6, kCell);
  PlaceGridPoints({{0, 0, 0}, {2, 5, 0}, {3, 6, 0}, {4, 6, 6}, {9, 9, 0}, {5, 10, 0}, {8, 15, 0}});
  SetPointFrom(1, 0, kSlant, 65);
  SetPointFrom(6, 5, kSlant, 100);
  OutlineOfPoints({1, 0, 2}, 0, 13);
  OutlineOfPoints({4, 3, 9}, 0, 11);
  Square(*this, 3, 4, 9);
  OutlineOfPoints({6, 5, 8}, 0, 9);

  struct Definition {
    const char* name;
    const char* rule;
  };
  constexpr Definition kDefinitions[] = {
      {"鋭角三角形", "内角がすべて鋭角"},
      {"直角三角形", "1つの内角が直角"},
      {"鈍角三角形", "1つの内角が鈍角"},
  };
  float y = 290;
  for (const Definition& d : kDefinitions) {
    TextAt(38, y, 5, d.name);
    TextAt(68, y + 50, 0, d.rule);
    y += 100;
  }
  PressAnyKey();
  TextAt(38, 590, 7, "教科書P103 問3　をしなさい。");
}

}  // namespace cw
