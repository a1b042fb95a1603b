#pragma once
// The angle exercises with parallel lines and their figures, shared by the
// units that run them from their own sub-menus (Dostrin and Sormin).
//
// Each exercise paints the screen, builds its steps with a key between them and
// returns to whichever sub-menu ran it right after its last text: it takes
// nothing from that sub-menu and keeps nothing between runs.
#include "framework/courseware.h"

namespace cw {

class AngleExercises : public Courseware {
 public:
  using Courseware::Courseware;

  // Points of the figure with P between the parallels l and m: C on m (the end
  // of AP extended), B on m, A on l, P, the ends of l, of m and of the parallel
  // n through P.
  static constexpr int kBetweenC = 1, kBetweenB = 2, kBetweenA = 3, kBetweenP = 4;
  static constexpr int kBetweenLeftL = 5, kBetweenRightL = 6, kBetweenLeftM = 7, kBetweenRightM = 8;
  static constexpr int kBetweenLeftN = 9, kBetweenRightN = 10;
  // Points of the figure with P below m: P, B on m, A on l, the ends of l, of
  // n (the parallel through P) and of m.
  static constexpr int kOutsideP = 1, kOutsideB = 2, kOutsideA = 3;
  static constexpr int kOutsideLeftL = 5, kOutsideRightL = 6, kOutsideLeftN = 7, kOutsideRightN = 8;
  static constexpr int kOutsideLeftM = 9, kOutsideRightM = 10;

  // One angle mark of an exercise: the angle swept counter-clockwise from the
  // ray to `first` round to the ray to `second`; `arcs` 0 is a filled sector.
  struct ExerciseMark {
    int vertex, first, second;
    float radius, arcs, colour, labelColour;
    const char* label;
  };

  // The figures: drawn on the current screen without clearing it, with pen 5;
  // they leave their points in the point table in pixels.
  void DrawPointBetweenParallelsFigure();
  void DrawPointOutsideParallelsFigure();

  // ① P between the parallels: x = a + b.
  void SolvePointBetweenParallels();
  // ② The same figure read backwards: x + 45° = 100°.
  void SolveBySumProperty();
  // ③ P outside the parallels: x = a - b.
  void SolvePointOutsideParallels();
  // Runs exercise `item` (① to ③, numbered alike in every sub-menu that offers
  // them); any other item does nothing.
  void SolveSharedExercise(int item);

 protected:
  // Draws the mark; a label given here replaces the row's (a mark drawn again
  // adds its new label over the old arc).
  void DrawExerciseMark(const ExerciseMark& mark, const Text& label);
  void DrawExerciseMark(const ExerciseMark& mark) { DrawExerciseMark(mark, mark.label); }
  // One parallel arrowhead on the segment p-q, an eighth of the way from p.
  void ArrowheadOn(int p, int q);
  // The start of every exercise: the screen painted (right strip included).
  void PaintExerciseScreen();
  // The question at the top left, where every exercise's text block starts.
  void AskForX();
  // The marks x, 60° and 50° on the figure with P between the parallels.
  void MarkBetweenFigureAngles();
};

}  // namespace cw
