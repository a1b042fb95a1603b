#pragma once
// The proof quiz's three figures, its problem and mark blocks and the drill's
// derived-mark blocks: routines any unit's quiz and drill drivers call. The
// derived-mark blocks call back into the problem block of the same number of
// the unit that runs them, which every unit that runs the drill must define.
#include <initializer_list>
#include <span>

#include "framework/courseware.h"
#include "units/proof_drills/proof_marks.h"

namespace cw {

class ProofDrills : public Courseware {
 public:
  using Courseware::Courseware;

  // The number of the problem the quiz or the drill drew last; shared by both,
  // 0 at start and never reset.
  float ZX2 = 0;

  // The running unit's drill problem block `problem`, 1 to 12: the texts of
  // that drill problem and the marks of its givens.
  virtual void SetDrillProblemBlock(int problem) = 0;

  // ---- Quiz figures and blocks ----

  // The figures on the invisible 11 x 11 grid of 40 at (800, 80): the kite
  // ABCD with AC, the segments AD and BC crossing at E, and the triangles ABC
  // and ADE sharing A. They leave A to E in points 1 to 5 (figure 3 also its
  // construction points 10 and 11) and draw with the current pen width.
  void DrawQuizKiteFigure();
  void DrawQuizCrossingFigure();
  void DrawQuizSharedVertexFigure();

  // The hypothesis, conclusion and congruence condition of quiz problem n in
  // XText(1) to XText(3); nothing drawn.
  void SetQuizProblem1();
  void SetQuizProblem2();
  void SetQuizProblem3();
  void SetQuizProblem4();
  void SetQuizProblem5();
  void SetQuizProblem6();

  // The marks of quiz problem n's hypothesis on its figure.
  void MarkQuizGivens1();
  void MarkQuizGivens2();
  void MarkQuizGivens3();
  void MarkQuizGivens4();
  void MarkQuizGivens5();
  void MarkQuizGivens6();

  // The marks the congruence condition needs besides the hypothesis.
  void MarkQuizDerived1();
  void MarkQuizDerived2();
  void MarkQuizDerived3();
  void MarkQuizDerived4();
  void MarkQuizDerived5();
  void MarkQuizDerived6();

  // The routines above chosen by number: the figure T(1), the blocks of
  // problem T(3).
  void DrawQuizFigure();
  void SetQuizProblem();
  void MarkQuizGivens();
  void MarkQuizDerived();

  // Draws T(1) (1 to figures), T(2) (1 to variants) and T(3) =
  // variants * (T(1) - 1) + T(2) at random, again while T(3) equals ZX2, then
  // keeps T(3) in ZX2.
  void DrawNewProblemNumber(float figures, float variants);
  // A quiz round's question: a new problem of two per figure with its figure,
  // the question, the problem's statement and the three answer lines with
  // their slots 1 to 3 for the hypothesis, the conclusion and the condition.
  void ShowQuizQuestion();
  // The start of a round of the quiz or the drill: the screen cleared, the text
  // block at (40, 30) with pen 5, a new problem of `variants` per figure and its figure.
  void StartProofRound(float variants);

  // ---- Drill derived-mark blocks ----

  // The marks of what the two triangles of drill problem n have in common.
  // Blocks 9 to 12 first paint ABC and outline ADE, then run the unit's drill
  // problem block of their number again over the paint.
  void MarkDrillDerived1();
  void MarkDrillDerived2();
  void MarkDrillDerived3();
  void MarkDrillDerived4();
  void MarkDrillDerived5();
  void MarkDrillDerived6();
  void MarkDrillDerived7();
  void MarkDrillDerived8();
  void MarkDrillDerived9();
  void MarkDrillDerived10();
  void MarkDrillDerived11();
  void MarkDrillDerived12();
  // The derived-mark block of problem T(3).
  void MarkDrillDerived();

  // The marks of drill problem n (1 to 12) on its figure: its two givens in
  // colour 3, then the part to be proved in colour 5. Every unit's drill
  // problem block draws these after setting its texts.
  void MarkDrillProblem(int problem);

 protected:
  // The unit's drill problem block of a number, 1 to 12.
  void RunDrillProblemBlock(int problem);

  // Draws the marks in order with the pen width of the moment.
  void DrawProofMarks(std::span<const proof_marks::ProofMark> marks);
  void DrawProofMarks(std::initializer_list<proof_marks::ProofMark> marks) {
    DrawProofMarks(std::span<const proof_marks::ProofMark>(marks.begin(), marks.size()));
  }
  void DrawProofMark(const proof_marks::ProofMark& mark);
  // Triangle ABC painted in 13, then ADE outlined in 9 with a thick pen.
  void HighlightSharedVertexTriangles();

  void SetQuizTexts(const Text& hypothesis, const Text& conclusion, const Text& condition);

 private:
};

}  // namespace cw
