#pragma once
// Sormin: angles and parallel lines.
#include "units/angle_exercises/angle_exercises.h"

namespace cw {

class Sormin : public AngleExercises {
 public:
  using AngleExercises::AngleExercises;

  // ---- Main menu ----
  void MainMenu() override { ParallelLinesMainMenu(); }
  void ParallelLinesMainMenu();

  // ---- Section 1: introduction ----
  void EnterIntroSection();

  // ---- Section 2: vertical, corresponding and alternate angles ----
  void EnterAnglesSection();

  // ---- Section 3: the properties of parallel lines ----
  void EnterParallelPropertiesSection();

  // ---- Section 4: P100 practice answers ----
  void EnterP100PracticeSection();

  // ---- Section 5: angle exercises ----
  void EnterAngleExercisesSection();
};

}  // namespace cw
