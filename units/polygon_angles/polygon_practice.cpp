// Random practice on polygon angles: Q1 the interior-angle sum of an n-gon, Q2
// one angle of a regular n-gon, Q3 the polygon whose angles add up to a given
// sum. Each question is worked out step by step; each kind repeats until the
// learner types 1, and the last question of every kind stays on the screen.
#include "runtime/errors.h"
#include "units/polygon_angles/dostrin.h"

namespace cw {

namespace {

// A real generator gives an n with a whole regular angle within a few draws;
// one that never does would hold the learner in the lesson for good.
constexpr int kMaxDraws = 1000;

}  // namespace

Text Dostrin::KanjiNumeral(float sides) {
  const int n = rt::WholeNumber(sides);
  if (n < 1 || n > 19) rt::Raise(rt::kSubscriptOutOfRange);
  // DY holds double-byte kanji: they are taken by character, not by byte.
  if (n < 10) return DY.KChar(n);
  if (n == 10) return "十";
  return Text("十") + DY.KChar(n - 10);
}

void Dostrin::MakeRandomPolygonQuestion() {
  for (int draw = 1;; ++draw) {
    // n first, then m; both are drawn again when n's angle is not whole.
    T(1) = RandomWhole(11, 5);
    F(1) = RandomWhole(7, 5);
    T(2) = T(1) - 2;
    T(3) = 180 * T(2);
    T(4) = T(3) / T(1);
    F(2) = (F(1) - 2) * 180;
    F(3) = F(2) / 180;
    if (T(4) * 10 == rt::Int(T(4) * 10)) break;
    if (draw == kMaxDraws) rt::Raise(rt::kOverflow);
  }
  ArraysToTextAndMapKey();
  // Written after the texts: ArraysToTextAndMapKey rewrites A1Text(1..80).
  A1Text(7) = KanjiNumeral(T(1));
}

void Dostrin::RunRandomPolygonPractice() {
  DY = "一二三四五六七八九";

  AINP = 3;
  while (AINP != 1) {
    MakeRandomPolygonQuestion();
    rt_.Line(0, 0, true, 1320, 1300, 15, 2, 15);
    B1 = 94;
    B2 = 30;
    TextAt(40, 30, 7, Text("Q1 ") + A1Text(7) + "角形の内角の和を求めなさい。");
    PressAnyKey();
    TextAt(94, 90, 0, Text("180%*(") + A1Text(1) + "-2)");
    PressAnyKey();
    TextAfter(0, Text("=180%*") + A1Text(2));
    PressAnyKey();
    TextAfter(5, Text("=") + A1Text(3) + "%");
    AskNextStep();
  }

  // Q2 and Q3 clear only from their own first line down: the last question
  // of each earlier kind stays visible above.
  AINP = 3;
  GY3(1) = B2 + 80;
  while (AINP != 1) {
    MakeRandomPolygonQuestion();
    B1 = 94;
    B2 = GY3(1);
    rt_.Line(0, GY3(1), true, 1320, 1300, 15, 2, 15);
    TextAt(40, 170, 7, Text("Q2 正") + A1Text(7) + "角形の１つの内角の大きさを求めなさい。");
    PressAnyKey();
    TextAt(94, 230, 3, "内角の和は、");
    PressAnyKey();
    TextAfter(0, Text("180%*(") + A1Text(1) + "-2)");
    PressAnyKey();
    TextAfter(0, Text("=180%*") + A1Text(2));
    PressAnyKey();
    TextAfter(3, Text("=") + A1Text(3) + "%");
    PressAnyKey();
    TextAt(94, 280, 3, Text("正") + A1Text(7) + "角形の内角はすべて等しいから");
    PressAnyKey();
    TextAt(94, 330, 0, A1Text(3) + "%/" + A1Text(1));
    PressAnyKey();
    TextAfter(5, Text("=") + A1Text(4) + "%");
    AskNextStep();
  }

  AINP = 3;
  GY3(1) = B2 + 80;
  while (AINP != 1) {
    MakeRandomPolygonQuestion();
    B1 = 94;
    B2 = GY3(1);
    rt_.Line(0, GY3(1), true, 1320, 1300, 15, 2, 15);
    TextAt(40, 410, 7, Text("Q3 内角の和が") + TITLE(2) + "%である多角形は何角形ですか。");
    PressAnyKey();
    TextAt(94, 470, 3, "n角形とすると、");
    TextAfter(0, Text("180%*(n-2)=") + TITLE(2) + "%");
    PressAnyKey();
    TextAt(94, 520, 0, Text("n-2=") + TITLE(2) + "%/180%");
    PressAnyKey();
    TextAfter(3, Text("=") + TITLE(3));
    PressAnyKey();
    TextAfter(3, "  n=");
    TextAfter(0, TITLE(3) + "+2");
    PressAnyKey();
    TextAfter(5, Text("=") + TITLE(1));
    A1Text(7) = KanjiNumeral(F(1));
    TextAfter(5, A1Text(7) + "角形", 40);
    AskNextStep();
  }

  PressAnyKey();
  TextAt(240, 590, 7, "教科書P104問5,P105問6　をやろう。");
}

}  // namespace cw
