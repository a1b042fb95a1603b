#pragma once
// Halvek: how to proceed with a proof, and the worked answers to the
// textbook's review (P120) and practice (P122) problems.
#include "units/proof_drills/proof_drills.h"

namespace cw {

class Halvek : public ProofDrills {
 public:
  explicit Halvek(rt::Runtime& runtime);

  // ---- Main menu ----
  void MainMenu() override { ProofMethodMainMenu(); }
  void ProofMethodMainMenu();
  // Item 4: shows nothing; the menu is drawn again.
  void ProofMethodEmptyMenuItem() {}

  // ---- Section 1: how to proceed with a proof ----
  // Main-menu item 1: the goal screen, then the sub-menu loop until its last item.
  void EnterProofMethodSection();
  void DrawProofMethodGoal();
  void RunProofMethodSection();
  // Item 1: the quiz of hypothesis, conclusion and condition on the quiz figures.
  void RunProofMethodQuiz();
  // Item 3: which triangles and which condition lead to a conclusion.
  void RunTriangleFocusDrill();
  // The drill's problem blocks: XText(1) to XText(4) (givens, conclusion,
  // congruent triangles, condition), then the problem's marks on its figure.
  void SetFocusDrillProblem(int problem);
  void SetFocusDrillProblem1();
  void SetFocusDrillProblem2();
  void SetFocusDrillProblem3();
  void SetFocusDrillProblem4();
  void SetFocusDrillProblem5();
  void SetFocusDrillProblem6();
  void SetFocusDrillProblem7();
  void SetFocusDrillProblem8();
  void SetFocusDrillProblem9();
  void SetFocusDrillProblem10();
  void SetFocusDrillProblem11();
  void SetFocusDrillProblem12();
  void SetDrillProblemBlock(int problem) override { SetFocusDrillProblem(problem); }
  // Item 2: the worked example of page 117 (l and m parallel, O the midpoint of AB).
  void ShowParallelMidpointExample();
  void DrawParallelMidpointFigure();
  // Items 4 to 6: proofs on AB and CD crossing at E, with blank cells that are
  // filled one per key.
  void ShowQuestionOneAnswer();
  void DrawQuestionOneFigure();
  void AskProofGroundsQ1();
  void DrawGroundsQ1Figure();
  void ShowProofGroundsQ2();
  void DrawGroundsQ2Figure();
  // AB and CD with their letters; E the midpoint of both (the grounds questions).
  void DrawCrossingSegments();
  void PlaceCrossingMidpointFigure();
  // The proof of question 1 and grounds question 2 from "仮定から" down, with
  // cells 1 to 5: two sides, the vertical angles, the condition, the property.
  struct ProofLines {
    Text firstSide, secondSide, verticalAngles, congruence, conclusion;
  };
  void WriteCrossingProofWithCells(const ProofLines& lines);

  // ---- Section 2: P120 review answers ----
  // The answer screens' cells: the title light (border 3, fill 13, text 0), the
  // number dark (border 4, fill 3, text 13).
  static constexpr AnswerFrameLook kAnswerLook{{360, 46, 3, 13, 0}, {44, 44, 4, 3, 13}};
  void EnterReviewP120Section();
  // The sub-menu loop; item 8 returns to the main menu.
  void RunReviewP120Section();
  void ShowReviewP120Answer1();
  void ShowReviewP120Answer2();
  void ShowReviewP120Answer3();
  void ShowReviewP120Answer4();
  void ShowReviewP120Answer5();
  void ShowReviewP120Answer6();
  void ShowReviewP120Answer7();
  // The frame with the section's title and GX2 = itemColumn.
  void OpenReviewAnswer(const Text& number, float itemColumn, float margin, FramePen pen);
  // A text in the item column GX2, `step` pixels below the current line.
  void ItemLine(float colour, const Text& text, float step);
  // Answer 3 (2): two triangles crossing at point 5, with their angle marks.
  void DrawCrossingTrianglesFigure();
  // Answer 6: the quadrilateral ABCD's diagonals and letters.
  void DrawQuadrilateralDiagonalsFigure();

  // ---- Section 3: P122 practice answers ----
  void EnterPracticeP122Section();
  // The sub-menu loop; item 8 returns to the main menu.
  void RunPracticeP122Section();
  void ShowP122Answer1();
  // Answer 1's figures: two transversals of l and m, a triangle between them,
  // a pentagon with two sides run on.
  void DrawP122Answer1aFigure();
  void DrawP122Answer1bFigure();
  void DrawP122Answer1cFigure();
  // The frame with the section's title, GX2 = 40 and the pen 5 before the cells.
  void OpenPracticeAnswer(const Text& number, float margin);
  // An angle mark of one arc at radius - 8 with its label `shift` pixels lower.
  void ArcMark(int vertex, int first, int second, float radius, float arcColour, const Text& label, float labelColour,
               float shift);
  // Lines l (11-12) and m (13-14) with their letters and parallel signs.
  void ParallelsLAndM();
  void ShowP122Answers2And3();
  void DrawP122Answer2Figure();
  void ShowP122Answer4();
  void DrawP122Answer4Figure();
  void ShowP122Answer5();
  void DrawP122Answer5Figure();
  void ShowP122Answer6();
  void DrawP122Answer6Figure();
  void ShowP122Answer7();
  void DrawP122Answer7Figure();
  void ShowP122Answer8();
  // The star's lines and its five point angles a to e, from points 1 to 5 and 8.
  void DrawStarAngleMarks();
  // A filled sector of radius 50 outlined in 0 at a star's vertex, its label moved by (dx, dy).
  void StarSector(int vertex, int first, int second, float colour, const Text& label, float labelColour, float dx,
                  float dy);
};

}  // namespace cw
