#pragma once
// Dostrin: the angles of triangles and polygons.
#include "units/angle_exercises/angle_exercises.h"

namespace cw {

class Dostrin : public AngleExercises {
 public:
  using AngleExercises::AngleExercises;

  // ---- Main menu ----
  void MainMenu() override { PolygonAnglesMainMenu(); }
  void PolygonAnglesMainMenu();
  // Item 7: shows nothing; the menu is drawn again.
  void PolygonAnglesEmptyMenuItem() {}

  // ---- Section 1: the angles of a triangle ----
  void EnterTriangleAnglesSection();

  // ---- Section 2: introduction to the interior-angle sum ----
  void EnterPolygonSumIntroSection();

  // ---- Section 3: the interior-angle sum and its practice ----
  void EnterInteriorAngleSumSection();

  // ---- Section 4: the exterior-angle sum ----
  void EnterExteriorAngleSumSection();

  // ---- Section 5: angle exercises with parallel lines ----
  void EnterParallelAngleExercisesSection();

  // ---- Section 6: P107 practice answers ----
  void EnterP107PracticeSection();
};

}  // namespace cw
