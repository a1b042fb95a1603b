// Section 6: the worked answers to three practice problems of textbook page
// 107, one screen after another, each revealed a step per key. No goal screen.
#include "units/polygon_angles/dostrin.h"

namespace cw {

namespace {

using Mark = AngleExercises::ExerciseMark;

// Problem 1 (1): two triangles meeting at point 3 in vertical angles.
constexpr Mark kProblem1Marks[] = {
    {1, 2, 3, 50, 1, 3, 3, "60%"},
    {4, 3, 5, 50, 1, 3, 3, "50%"},
    {5, 4, 3, 50, 1, 3, 3, "40%"},
    {2, 3, 1, 80, 1, 5, 5, "x"},
};
constexpr Mark kVerticalAngleAt3{3, 2, 5, 50, 0, 3, 3, ""};

// Problem 3 (2): a quadrilateral with its bottom side and side 4-3 extended.
constexpr Mark kProblem2Marks[] = {
    {1, 4, 5, 50, 1, 3, 3, "105%"},
    {3, 2, 7, 50, 1, 3, 3, "55%"},
    {4, 1, 3, 50, 1, 3, 3, "80%"},
    {2, 3, 1, 80, 1, 5, 5, "y"},
};
constexpr Mark kExteriorAt4{4, 8, 1, 50, 0, 3, 3, ""};
constexpr Mark kExteriorAt2{2, 6, 3, 50, 0, 7, 3, ""};

// Problem 3 (3): a pentagon with its bottom side extended; the right angle at 4
// is drawn as a square, not by the table.
constexpr Mark kProblem3Marks[] = {
    {1, 2, 5, 50, 1, 3, 3, "80%"},
    {3, 4, 2, 50, 1, 3, 3, "120%"},
    {5, 1, 4, 50, 1, 3, 3, "140%"},
    {2, 6, 3, 60, 1, 5, 5, "z"},
};
constexpr Mark kInteriorAt2{2, 3, 1, 40, 0, 3, 3, ""};

}  // namespace

void Dostrin::EnterP107PracticeSection() { RunP107PracticeSection(); }

void Dostrin::RunP107PracticeSection() {
  for (;;) {
    switch (AskSubmenuItem("P107 練習問題 ①解答　　②終了", 2)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowPractice1Part1Answer();
        ShowPractice3Part2Answer();
        ShowPractice3Part3Answer();
        break;
      default:
        return;  // item 2: back to the main menu's loop
    }
  }
}

void Dostrin::OpenP107AnswerScreen(const Text& number) {
  AnswerScreenFrame(kDarkPracticeFrame, "練習問題", number, 40, 121, FramePen::FiveBeforeCells);
}

void Dostrin::ShowPractice1Part1Answer() {
  OpenP107AnswerScreen("1");
  SetUpGrid(600, 30, 10, 8, 40);
  ZX0 = 2 * NAKA;
  BB = 10 * NAKA;
  PlaceGridPoints({{1, 2, 0}, {2, 9, 0}});
  SetPointFrom(10, 1, ZX0, 60);
  SetPointFrom(4, 2, BB, 150);
  SetPointFrom(11, 4, BB, 20);
  SetPointAtCrossing(3, 10, 1, 2, 4);
  SetPointAtCrossing(5, 4, 11, 1, 3);
  OutlineOfPoints({1, 2, 3});
  OutlineOfPoints({3, 4, 5});
  for (const Mark& mark : kProblem1Marks) DrawExerciseMark(mark);
  PressAnyKey();

  TextAt(40, 90, 3, "(1)");
  TextAt(121, 90, 0, "50%+40%=60%+∠x だから");
  DrawExerciseMark(kVerticalAngleAt3);
  PressAnyKey();

  TextBelow(0, "∠x=90%-60%=");
  PressAnyKey();

  TextAfter(5, "30%");
  PressAnyKey();
}

void Dostrin::ShowPractice3Part2Answer() {
  OpenP107AnswerScreen("3");
  TextAt(40, 90, 3, "(2)");
  SetUpGrid(720, 100, 10, 8, 40);
  ZX0 = 6 * NAKA;
  BB = 2 * NAKA;
  PlaceGridPoints({{1, 2, 0}, {2, 9, 0}, {5, 0, 0}, {6, 11, 0}});
  SetPointFrom(3, 2, ZX0, 100);
  SetPointFrom(10, 3, BB, 155);
  SetPointFrom(11, 1, BB, 75);
  SetPointAtCrossing(4, 10, 3, 11, 1);
  SetPointFrom(7, 3, BB, 335);
  SetPointFrom(8, 4, BB, 155);
  OutlineOfPoints({1, 2, 3, 4});
  SegmentBetween(5, 6, 0);
  SegmentBetween(3, 7, 0);
  for (const Mark& mark : kProblem2Marks) DrawExerciseMark(mark);
  PressAnyKey();

  TextAt(121, 90, 0, "80%の外角の大きさは、");
  SegmentBetween(4, 8, 0);
  DrawExerciseMark(kExteriorAt4);
  PressAnyKey();

  TextBelow(0, "180%-80%=100%");
  DrawExerciseMark(kExteriorAt4, "100%");
  PressAnyKey();

  TextBelow(0, "∠yの外角の大きさは、");
  DrawExerciseMark(kExteriorAt2);
  PressAnyKey();

  TextBelow(0, " 360%-(55%+100%+105%)");
  TextBelow(0, "=360%-260%=100%");
  DrawExerciseMark(kExteriorAt2, "100%");
  PressAnyKey();

  TextBelow(0, "∠y=180%-100%=");
  PressAnyKey();

  TextAfter(5, "80%");
  PressAnyKey();
}

void Dostrin::ShowPractice3Part3Answer() {
  OpenP107AnswerScreen("3");
  TextAt(40, 90, 3, "(3)");
  SetUpGrid(720, 100, 10, 8, 50);
  ZX0 = 4 * NAKA;
  BB = 5 * NAKA;
  PlaceGridPoints({{1, 0, 0}, {2, 6, 0}, {6, 9, 0}});
  SetPointFrom(3, 2, ZX0, 70);
  SetPointFrom(5, 1, BB, 80);
  SetPointFrom(10, 3, BB, 130);
  SetPointFrom(11, 1, BB, 60);
  SetPointAtCrossing(4, 10, 3, 11, 1);
  OutlineOfPoints({1, 2, 3, 4, 5});
  SegmentBetween(1, 6, 0);
  PressAnyKey();

  // The angles at 4 and 5 are drawn about 93.8° and 136.2°; the marks carry
  // the problem's values all the same.
  DrawExerciseMark(kProblem3Marks[0]);
  DrawExerciseMark(kProblem3Marks[1]);
  RightAngleMark(4, 5, 3, 30, 5);
  DrawExerciseMark(kProblem3Marks[2]);
  DrawExerciseMark(kProblem3Marks[3]);
  PressAnyKey();

  TextAt(121, 90, 0, "内角の和は、180%*3=540%");
  PressAnyKey();

  TextBelow(0, "∠zの内角の大きさは、");
  DrawExerciseMark(kInteriorAt2);
  PressAnyKey();

  TextBelow(0, " 540%-(120%+90%+140%+80%)");
  TextBelow(0, "=540%-430%=110%");
  DrawExerciseMark(kInteriorAt2, "110%");
  PressAnyKey();

  TextBelow(0, "∠z=180%-110%=");
  PressAnyKey();

  TextAfter(5, "70%");
}

}  // namespace cw
