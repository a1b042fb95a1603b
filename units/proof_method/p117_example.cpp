// The worked example of textbook page 117: l and m parallel, O the midpoint of
// AB between them, a line n through O meeting l at P and m at Q; prove AP=BQ.
// Four tasks are answered with marks in the figure, then the proof is written
// line by line.
#include "units/proof_method/halvek.h"

namespace cw {

namespace {
constexpr int kO = 0, kA = 1, kB = 2, kP = 3, kQ = 4;
constexpr int kNTop = 5, kNBottom = 6;  // the two points that fix n
constexpr int kLLeft = 11, kLRight = 12, kMLeft = 13, kMRight = 14;
}  // namespace

void Halvek::DrawParallelMidpointFigure() {
  SetUpGrid(780, 120, 10, 10, 45);
  rt_.SetDrawWidth(5);
  PlaceGridPoints({{kA, 8, 8},
                   {kB, 3, 1},
                   {kNTop, 1, 10},
                   {kNBottom, 9, 0},
                   {kO, 5.5f, 4.5f},
                   {kLLeft, 0, 8},
                   {kLRight, 10, 8},
                   {kMLeft, 0, 1},
                   {kMRight, 10, 1}});
  // n is the fixed line through its two points; it passes just below O.
  SetPointAtCrossing(kP, kLLeft, kLRight, kNTop, kNBottom);
  SetPointAtCrossing(kQ, kMLeft, kMRight, kNTop, kNBottom);
  SegmentBetween(kLLeft, kLRight, 0);
  SegmentBetween(kMLeft, kMRight, 0);
  SegmentBetween(kNTop, kNBottom, 0);
  SegmentBetween(kA, kB, 0);
  LabelAt(kA, 0, -50, 0, "A");
  LabelAt(kB, -14, 8, 0, "B");
  LabelAt(kP, 0, -50, 0, "P");
  LabelAt(kQ, -14, 8, 0, "Q");
  LabelAt(kO, 14, -25, 0, "O");
  LabelAt(kLLeft, 0, -50, 0, "l");
  LabelAt(kMLeft, 0, -50, 0, "m");
  LabelAt(kNTop, 45, 0, 0, "n");
}

void Halvek::ShowParallelMidpointExample() {
  ClearScreen();
  DrawParallelMidpointFigure();
  GX2 = 40;
  B1 = GX2 + 32;
  B2 = 30;
  TextAt(GX2, 30, 7, "図で、l∥m,線分ABの中点をOとするとき、");
  TextAt(GX2, 80, 7, "AP=BQ　であることを証明しなさい。");
  TextAt(GX2, 130, 3, "①");
  TextAt(B1, 130, 0, "仮定と結論をいいなさい。");
  TextAt(GX2, 180, 3, "②");
  TextAt(B1, 180, 0, "どの三角形に着目しますか。");
  TextAt(GX2, 230, 3, "③");
  TextAt(B1, 230, 0, "等しい辺や角に印をつけなさい。");
  TextAt(GX2, 280, 3, "④");
  TextAt(B1, 280, 0, "合同条件をいいなさい。");
  // The first erase reaches down to just below the last task.
  GY3(1) = B2 + 60;
  PressAnyKey();

  TextAt(B1, 400, 0, "仮定…");
  PressAnyKey();
  TextAfter(3, "l∥m,AO=BO");
  PressAnyKey();
  TextAfter(0, " 結論…");
  PressAnyKey();
  TextAfter(3, "AP=BQ");
  PressAnyKey();
  SegmentBetween(kA, kP, 5);
  SegmentBetween(kB, kQ, 5);
  PressAnyKey();

  TextAt(B1, 460, 0, "三角形…");
  TextAfter(3, "△OAPと△OBQ");
  OutlineOfPoints({kO, kA, kP}, 0, 13);
  OutlineOfPoints({kO, kB, kQ}, 0, 11);
  // The fills cover AP and BQ: they are drawn again on top.
  SegmentBetween(kA, kP, 5);
  SegmentBetween(kB, kQ, 5);
  PressAnyKey();
  TickSide(kA, kO, TickLook{.count = 1, .colour = 3});
  TickSide(kB, kO, TickLook{.count = 1, .colour = 3});
  PressAnyKey();
  MarkAngle(kO, kA, kP, {.radius = 60, .fill = 3, .arcs = 1});
  MarkAngle(kO, kB, kQ, {.radius = 60, .fill = 3, .arcs = 1});
  PressAnyKey();
  ParallelArrows(kLLeft, kLRight, {.ratioFirst = 1, .ratioSecond = 8, .count = 1, .size = 20, .colour = 3});
  ParallelArrows(kMLeft, kMRight, {.ratioFirst = 1, .ratioSecond = 8, .count = 1, .size = 20, .colour = 3});
  PressAnyKey();
  MarkAngle(kA, kP, kO, {.radius = 60, .fill = 3, .arcs = 2});
  MarkAngle(kB, kQ, kO, {.radius = 60, .fill = 3, .arcs = 2});
  PressAnyKey();
  TextAt(B1, 520, 0, "合同条件…");
  TextAt(B1, 570, 3, "1組の辺とその両端の角がそれぞれ等しい");
  PressAnyKey();

  // The statement and the tasks go; the answers and the figure stay.
  EraseBox(0, 0, TATE, GY3(1));
  GX2 = 40;
  B1 = GX2 + 32;
  B2 = 30;
  TextAt(B1, 30, 3, "<証明>");
  PressAnyKey();
  TextAt(GX2, 80, 3, "△OAPと△OBQ");
  TextAfter(0, "で、");
  PressAnyKey();
  TextAt(GX2, 130, 0, "仮定より、");
  TextAt(GX2, 180, 0, "OはABの中点だから ");
  TextAfter(3, "AO=BO…①");
  PressAnyKey();
  TextAt(GX2, 230, 0, "対頂角は等しいので、");
  TextAfter(3, "∠AOP=∠BOQ…②");
  PressAnyKey();
  TextAt(GX2, 280, 0, "平行線l,mの錯角は等しいので、");
  TextAfter(3, "∠OAP=∠OBQ…③");
  PressAnyKey();
  // The answers to the tasks go before the rest of the proof is written.
  EraseBox(0, B2 + 50, TATE, 720);
  TextAt(GX2, 330, 0, "①,②,③から、");
  TextAt(GX2, 380, 3, "1組の辺とその両端の角がそれぞれ等しいので、");
  TextAt(GX2, 430, 3, "△OAP≡△OBQ");
  PressAnyKey();
  TextAt(GX2, 480, 0, "合同な図形では、");
  TextAt(GX2, 530, 0, "対応する辺の長さは等しいので、");
  TextAt(GX2, 580, 5, "AP=BQ");
}

}  // namespace cw
