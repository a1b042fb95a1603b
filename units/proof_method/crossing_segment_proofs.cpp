// Three proofs on two segments AB and CD crossing at E, each written with
// blank cells that are filled one per key: the answer to question 1 (AC=DB),
// and the two questions on the grounds of a proof (ED=EC with AD∥CB, and
// ∠EAC=∠EBD).
#include "units/proof_method/halvek.h"

namespace cw {

namespace {

// Point slots for the figure helpers. E is slot 0; question 1 places it and then moves it to the
// true crossing of AB and CD.
constexpr int kE = 0, kA = 1, kB = 2, kC = 3, kD = 4;

// The blank cells of the proofs: one height and look, five widths.
constexpr Courseware::CellLook Cell(float width) {
  // Only the width varies, so every blank has the same height, border and colours.
  return {.width = width, .height = 50, .border = 3, .fill = 13, .text = 5};
}
constexpr Courseware::CellLook kSideCell = Cell(114);
constexpr Courseware::CellLook kShortGround = Cell(266);
constexpr Courseware::CellLook kGroundCell = Cell(380);
constexpr Courseware::CellLook kConditionCell = Cell(684);
constexpr Courseware::CellLook kPropertyCell = Cell(570);

// The sector is radius 50 with a colour-0 outline. The fill tells the pairs apart: 3 for a pair
// being marked, 5 for the angles to prove in Q2, and 7 for the alternate angles in grounds Q1.
Courseware::AngleLook Sector(float fill) { return {.radius = 50, .fill = fill, .outline = 0}; }

}  // namespace

// The points must already be placed. A and C are labelled 30 px to the left, B and D 4 px to the
// right.
void Halvek::DrawCrossingSegments() {
  SegmentBetween(kA, kB, 0);
  LabelAt(kA, -30, -22, 0, "A");
  LabelAt(kB, 4, -22, 0, "B");
  SegmentBetween(kC, kD, 0);
  LabelAt(kC, -30, -22, 0, "C");
  LabelAt(kD, 4, -22, 0, "D");
}

// Lines run from y=130 to y=590, and the caller writes the heading at y=80 first. Cells 1 to 5 are
// filled later by FillInAnswer, which must be given the same number and look as here.
void Halvek::WriteCrossingProofWithCells(const ProofLines& lines) {
  TextAt(36, 130, 0, "仮定から");
  TextAt(36, 180, 0, lines.firstSide);
  // FillInCell, unlike FillInCellAt, follows the text just written, so the blank comes right after
  // "AE=" or "EA=".
  FillInCell(1, kSideCell, "(1)", 4);
  TextAfter(3, "…①", 4);
  TextAt(36, 230, 0, lines.secondSide);
  FillInCell(2, kSideCell, "(2)", 4);
  TextAfter(3, "…②", 4);
  // From cell 3 on, each blank starts its own line and "から" follows it.
  FillInCellAt(3, 36, 290, kGroundCell, "(3)");
  TextAfter(0, "から　", 4);
  // The vertical-angles text already ends in "…", so only the circled number is added.
  TextAt(36, 350, 0, lines.verticalAngles);
  TextAfter(3, "③", 4);
  TextAfter(0, "①②③より、", 114);
  FillInCellAt(4, 36, 410, kConditionCell, "(4)");
  TextAfter(0, "から　", 4);
  // The congruence and conclusion lines carry no circled number, unlike the proof in
  // AskProofGroundsQ1.
  TextAt(36, 470, 0, lines.congruence);
  FillInCellAt(5, 36, 530, kPropertyCell, "(5)");
  TextAfter(0, "から　", 4);
  TextAt(36, 590, 0, lines.conclusion);
}

// ---- Question 1: AE=DE, CE=BE, so AC=DB ----

void Halvek::DrawQuestionOneFigure() {
  SetUpGrid(810, 150, 10, 10, 40);
  rt_.SetDrawWidth(5);
  PlaceGridPoints({{kE, 5, 5}, {kA, 1, 9}, {kB, 8, 1}, {kC, 2, 1}, {kD, 9, 9}});
  SetPointAtCrossing(kE, kA, kB, kC, kD);
  DrawCrossingSegments();
  SegmentBetween(kA, kC, 0);
  SegmentBetween(kB, kD, 0);
  LabelAt(kE, -14, -63, 0, "E");
}

void Halvek::ShowQuestionOneAnswer() {
  ClearScreen();
  rt_.SetDrawWidth(5);
  DrawQuestionOneFigure();
  // B1 and B2 are the shared text position, reset here because the figure calls may have moved it.
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 0, "問1解答");
  TextAfter(3, "AE=DE,CE=BE ならば AC=DB");
  PressAnyKey();
  // AC and DB are redrawn in colour 5 as the conclusion.
  SegmentBetween(kA, kC, 5);
  SegmentBetween(kD, kB, 5);
  PressAnyKey();
  // The two triangles get different fills, 13 and 11, so the pair stands out.
  OutlineOfPoints({kA, kC, kE}, 0, 13);
  OutlineOfPoints({kD, kB, kE}, 0, 11);
  // The fills cover AC and DB: they are drawn again on top.
  SegmentBetween(kA, kC, 5);
  SegmentBetween(kD, kB, 5);
  PressAnyKey();
  // AE and DE get one tick and CE and BE get two, so the two pairs of equal sides differ.
  TickSide(kA, kE, TickLook{.count = 1, .colour = 3});
  TickSide(kD, kE, TickLook{.count = 1, .colour = 3});
  PressAnyKey();
  TickSide(kC, kE, TickLook{.count = 2, .colour = 3});
  TickSide(kB, kE, TickLook{.count = 2, .colour = 3});
  PressAnyKey();
  // The vertex comes first, so this marks ∠AEC and ∠BED, the vertical angles.
  MarkAngle(kE, kA, kC, Sector(3));
  MarkAngle(kE, kB, kD, Sector(3));
  PressAnyKey();
  TextAt(36, 80, 3, "<証明>");
  TextAfter(0, "△ACEと△DBEにおいて", 20);
  PressAnyKey();
  // The proof begins below the heading written at y=80.
  WriteCrossingProofWithCells({.firstSide = "AE=",
                               .secondSide = "CE=",
                               .verticalAngles = "∠AEC=∠DEB…",
                               .congruence = "△ACE≡△DBE",
                               .conclusion = "AC=DB"});
  PressAnyKey();
  // Each answer goes into the cell of the same number and look, one per key.
  FillInAnswer(1, kSideCell, "DE");
  PressAnyKey();
  FillInAnswer(2, kSideCell, "BE");
  PressAnyKey();
  FillInAnswer(3, kGroundCell, "対頂角は等しい");
  PressAnyKey();
  FillInAnswer(4, kConditionCell, "2組の辺とその間の角がそれぞれ等しい");
  PressAnyKey();
  FillInAnswer(5, kPropertyCell, "合同な図形の対応する辺は等しい");
}

// ---- Grounds question 1: EA=EB, AD∥CB, so ED=EC ----

void Halvek::PlaceCrossingMidpointFigure() {
  SetUpGrid(810, 150, 10, 10, 40);
  rt_.SetDrawWidth(5);
  // E is the midpoint of both AB and CD.
  PlaceGridPoints({{kE, 5, 5}, {kA, 2, 9}, {kB, 8, 1}, {kC, 1, 1}, {kD, 9, 9}});
  DrawCrossingSegments();
}

// The E label sits to the right here, at (25, -22), while question 1 and Q2 put it above-left.
void Halvek::DrawGroundsQ1Figure() {
  PlaceCrossingMidpointFigure();
  SegmentBetween(kA, kD, 0);
  SegmentBetween(kC, kB, 0);
  LabelAt(kE, 25, -22, 0, "E");
  // Colour-3 ticks mark the given EA=EB. Colour-5 ticks mark ED=EC, the side to be proved.
  TickSide(kA, kE, TickLook{.count = 1, .colour = 3});
  TickSide(kB, kE, TickLook{.count = 1, .colour = 3});
  TickSide(kC, kE, TickLook{.count = 1, .colour = 5});
  TickSide(kD, kE, TickLook{.count = 1, .colour = 5});
  // AD and CB get the same single arrow, showing the given AD∥CB.
  ParallelArrows(kA, kD, {.ratioFirst = 1, .ratioSecond = 1, .count = 1, .size = 20, .colour = 3});
  ParallelArrows(kC, kB, {.ratioFirst = 1, .ratioSecond = 1, .count = 1, .size = 20, .colour = 3});
}

// This proof is written here rather than by WriteCrossingProofWithCells because its first cell
// holds a ground and every line ends in a circled number.
void Halvek::AskProofGroundsQ1() {
  ClearScreen();
  DrawGroundsQ1Figure();
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 0, "Q1　");
  TextAfter(3, "EA=EB,AD∥CB ならば ED=EC");
  // This line starts 114 px past B1 so that it follows the heading written above.
  TextAt(B1 + 114, 80, 7, "の証明で、①～⑤の根拠となることがらをいいなさい。");
  TextAt(36, 130, 3, "<証明>");
  TextAfter(0, "△AEDと△BECにおいて", 20);
  FillInCellAt(1, 36, 190, kSideCell, "①");
  TextAfter(0, "から　EA=EB…", 4);
  TextAfter(3, "①", 4);
  FillInCellAt(2, 36, 250, kShortGround, "②");
  TextAfter(0, "から　∠AED=∠BEC…", 4);
  TextAfter(3, "②", 4);
  FillInCellAt(3, 36, 310, kGroundCell, "③");
  TextAfter(0, "から　", 4);
  TextAt(36, 370, 0, "∠EAD=∠EBC…");
  TextAfter(3, "③", 4);
  TextAfter(0, "①②③より、", 114);
  FillInCellAt(4, 36, 430, kConditionCell, "④");
  TextAfter(0, "から　", 4);
  TextAt(36, 490, 0, "△AED≡△BEC…");
  TextAfter(3, "④", 4);
  FillInCellAt(5, 36, 550, kPropertyCell, "⑤");
  TextAfter(0, "から　", 4);
  TextAt(36, 610, 0, "ED=EC…");
  TextAfter(3, "⑤", 4);
  PressAnyKey();
  FillInAnswer(1, kSideCell, "仮定");
  // Each group of marks appears one step early. After cell 1 come the vertical angles at E, the
  // subject of cell 2.
  MarkAngle(kE, kD, kA, Sector(3));
  MarkAngle(kE, kC, kB, Sector(3));
  PressAnyKey();
  FillInAnswer(2, kShortGround, "対頂角は等しい");
  // After cell 2 come the alternate angles at A and B, the subject of cell 3.
  MarkAngle(kA, kE, kD, Sector(7));
  MarkAngle(kB, kE, kC, Sector(7));
  PressAnyKey();
  FillInAnswer(3, kGroundCell, "平行線の錯角は等しい");
  PressAnyKey();
  FillInAnswer(4, kConditionCell, "1組の辺とその両端の角がそれぞれ等しい");
  PressAnyKey();
  FillInAnswer(5, kPropertyCell, "合同な図形の対応する辺は等しい");
}

// ---- Grounds question 2: EA=EB, EC=ED, so ∠EAC=∠EBD ----

void Halvek::DrawGroundsQ2Figure() {
  PlaceCrossingMidpointFigure();
  SegmentBetween(kA, kC, 0);
  SegmentBetween(kB, kD, 0);
  LabelAt(kE, -14, -63, 0, "E");
  TickSide(kA, kE, TickLook{.count = 1, .colour = 3});
  TickSide(kB, kE, TickLook{.count = 1, .colour = 3});
  TickSide(kC, kE, TickLook{.count = 2, .colour = 3});
  TickSide(kD, kE, TickLook{.count = 2, .colour = 3});
  // Vertex A then B, so these are ∠EAC and ∠EBD, the angles to be proved, drawn in colour 5.
  MarkAngle(kA, kC, kE, Sector(5));
  MarkAngle(kB, kD, kE, Sector(5));
}

void Halvek::ShowProofGroundsQ2() {
  ClearScreen();
  DrawGroundsQ2Figure();
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 0, "Q2　");
  TextAfter(3, "EA=EB,EC=ED ならば ∠EAC=∠EBD");
  TextAt(36, 80, 3, "<証明>");
  TextAfter(0, "△ACEと△BDEにおいて", 20);
  WriteCrossingProofWithCells({.firstSide = "EA=",
                               .secondSide = "EC=",
                               .verticalAngles = "∠AEC=∠BED…",
                               .congruence = "△ACE≡△BDE",
                               .conclusion = "∠EAC=∠EBD"});
  PressAnyKey();
  FillInAnswer(1, kSideCell, "EB");
  PressAnyKey();
  FillInAnswer(2, kSideCell, "ED");
  // The vertical angles are marked once both sides are in, before cell 3 names their ground.
  MarkAngle(kE, kA, kC, Sector(3));
  MarkAngle(kE, kB, kD, Sector(3));
  PressAnyKey();
  FillInAnswer(3, kGroundCell, "対頂角は等しい");
  PressAnyKey();
  FillInAnswer(4, kConditionCell, "2組の辺とその間の角がそれぞれ等しい");
  PressAnyKey();
  // The property ends in "角" rather than "辺" because this conclusion is an angle.
  FillInAnswer(5, kPropertyCell, "合同な図形の対応する角は等しい");
}

}  // namespace cw
