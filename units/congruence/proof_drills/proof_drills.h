#pragma once
// The proof quiz's three figures, its problem and mark blocks and the drill's
// derived-mark blocks: routines any unit's quiz and drill drivers call. The
// derived-mark blocks call back into the problem block of the same number of
// the unit that runs them, through a table the unit fills in.
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "framework/courseware.h"
#include "units/congruence/proof_drills/proof_marks.h"

namespace cw {

class ProofDrills : public Courseware {
 public:
  using Courseware::Courseware;

  // The number of the problem the quiz or the drill drew last; shared by both,
  // 0 at start and never reset.
  float ZX2 = 0;

  // The unit's drill problem blocks 1 to 12 (index 0 unused), set by the unit.
  std::array<std::function<void()>, 13> drillProblemBlocks{};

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

  // A text drawn by DrawText in a colour; WriteText also moves the layout on
  // (B2 = DSM2, YI1 = DSM1), DrawLabel leaves the layout alone.
  void WriteText(float x, float y, float colour, const Text& text);
  void DrawLabel(float x, float y, float colour, const Text& text);
  // The lesson screen cleared: a box from (0, 0), 1760 x 1800, in colour 15.
  void ClearLessonScreen();
  void SetPoint(int k, float x, float y);
  // The figure points a mark works on: an angle's vertex and its two ray points
  // (AAVertex, IB8), (ZY0, A21), (ZY1, t0000); a segment's ends (TAKASA, HENK1),
  // (AY, HENK2).
  void SetAnglePoints(int vertex, int first, int second);
  void SetSegmentEnds(int from, int to);
  // A grid that is not drawn (colour 15): only its origin and edges are set.
  void LayInvisibleGrid(float left, float top, float columns, float rows, float cell);
  // Points given in grid units turned into pixels with the grid origin and NAKA.
  void GridPointsToPixels(int first, int last);
  // Point `target` at `cells` cells from point `from` in the direction of
  // `degrees`, counter-clockwise with y upward.
  void MovePoint(int target, int from, float cells, float degrees);
  // The crossing of the lines p1-p2 and q1-q2 into point `target`.
  void IntersectInto(int target, int p1, int p2, int q1, int q2);
  // The polyline through the points with the pen of the moment, painted inside
  // when `paint` is given (callers repeat the first point to close it).
  void OutlineThrough(std::initializer_list<int> points, float colour = 0, std::optional<float> paint = std::nullopt);
  // Answer slot s (GX3, GY3) kept at the text cursor; an answer written there in colour 5.
  void KeepAnswerSlot(int slot);
  void WriteAnswer(int slot, const Text& answer);
  void SetQuizTexts(const Text& hypothesis, const Text& conclusion, const Text& condition);

 private:
};

}  // namespace cw
