// The lessons of Dostrin's triangle-angles section typed through from the main
// menu: each lesson's texts with their places, colours and steps, its pauses,
// its clear, and its return to the sub-menu without a further key.
#include <gtest/gtest.h>

#include "tests/dostrin_lesson_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CountCalls;
using cwtest::kAfter;
using cwtest::NthCall;
using cwtest::StepText;

// One row per lesson: the sub-menu number to type, how many keys to feed, the width every screen
// clear must have, and the texts expected step by step.
struct LessonCase {
  const char* name;
  // Typed after the section number "1" to pick the lesson; item 5 is the one lesson checked for
  // three clears instead of one.
  int item;
  // Used twice: to build the key script, so exactly this many keys are available, and as the
  // expected count of PressAnyKey calls.
  int pauses;
  // Compared exactly with x2 of each screen-clear op between the two sub-menu prompts; the table
  // uses only 1760 and 1600.
  float clearWidth;
  // Each entry leads with a step index; across the table that index never exceeds the row's
  // pauses, e.g. lesson 5 reaches step 17 with 17 pauses.
  std::vector<StepText> texts;
};

// GoogleTest picks up this overload to print a parameter in failure output, so a failing case
// shows its name rather than a byte dump of the struct and its vector.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.name; }

// Holds no state of its own; each kLessons row gives one instance of the test below.
class TriangleLesson : public testing::TestWithParam<LessonCase> {};

TEST_P(TriangleLesson, TextsInTheirStepsThenTheSubmenuWithoutAKey) {
  const LessonCase& lesson = GetParam();
  // The script chooses section 1, then the lesson, then supplies one key per pause; for 3_AngleSum
  // it is "1", "3" and Pauses(9).
  cwtest::DostrinRun run("1\\n" + std::to_string(lesson.item) + "\\n" + cwtest::Pauses(lesson.pauses));
  run.Start();
  const auto& r = run.recorder;
  // "keys" means the run stopped because the scripted input was used up, which is the expected end
  // once the lesson has returned to its prompt.
  EXPECT_EQ(cwtest::EndReason(r), "keys");
  // With no extra key fed, each pause must consume exactly one; for 6_Summary that is a single
  // PressAnyKey.
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), lesson.pauses);
  // Asked again right after the last pause's step: the keys were just enough.
  EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 2);

  // The first and second prompts bracket the lesson. Every op recorded between them belongs to the
  // lesson, and only those ops are counted and checked.
  const size_t start = NthCall(r, "AskSubmenuNumber", 1);
  const size_t back = NthCall(r, "AskSubmenuNumber", 2);
  // Counts the clears in the window and checks the width of each one, so a clear with a wrong
  // width fails even when the count is right.
  int clears = 0;
  for (const auto& op : cwtest::OpsBetween(r, start, back)) {
    if (cwtest::IsScreenClear(op)) {
      ++clears;
      EXPECT_EQ(op.x2, lesson.clearWidth) << lesson.name;
    }
  }
  // Lesson 5 clears twice more mid-lesson; its table shows this as texts starting again at y 30 in
  // steps 2 and 8 ("Q ").
  EXPECT_EQ(clears, lesson.item == 5 ? 3 : 1) << lesson.name;
  // Matching starts at the first prompt's index, and the lesson name tags any mismatch.
  cwtest::ExpectStepTexts(r, lesson.texts, start, lesson.name);
  // The final screen is compared under a per-lesson picture name, e.g.
  // dostrin_triangle_3_AngleSum.
  cwtest::ExpectOrSavePicture(*run.runtime, std::string("dostrin_triangle_") + lesson.name);
}

// Rows follow the sub-menu order 1 to 9. Step counts differ from pause counts in some rows: lesson
// 1 draws through step 3 but feeds 5 keys.
const LessonCase kLessons[] = {
    {"1_ElementarySchool",
     1,
     5,
     1760,
     {
         {0, "小学校で三角形の3つの角の和を求めた方法", 38, 30, 7},
         {0, "(ア)実際にはかってたした", 38, 80, 3},
         {0, "角A…", 380, 140, 0},
         {0, "ア", kAfter, 140, 13},
         {0, "角B…", 380, 200, 0},
         {0, "イ", kAfter, 200, 13},
         {0, "角C…", 380, 260, 0},
         {0, "ウ", kAfter, 260, 13},
         {0, "3つの角の大きさ", 380, 320, 0},
         {0, " の和は180°", 380, 370, 0},
         {0, "(イ)3つの角を切って集めた", 720, 80, 3},
         {1, "60°", kAfter, 140, 13},
         {2, "50°", kAfter, 200, 13},
         {3, "70°", kAfter, 260, 13},
     }},
    {"2_PositionOfAbAndDe",
     2,
     3,
     1760,
     {
         {0, "A", 868.4f - 14, 84.06f, 0},
         {0, "B", 626.79f - 27, 424, 0},
         {0, "C", 973.2f, 424, 0},
         {0, "直線ABとDEは", 38, 30, 3},
         {0, "どんな位置関係ですか。", 38, 80, 3},
         {1, "A", 868.4f - 14, 84.06f, 0},
         {1, "D", 1094.01f - 14, 228.03f, 0},
         {2, "B", 626.79f - 27, 424, 0},
         {2, "E", 852.4f - 27, 567.97f, 0},
         {3, "<解答>", 38, 180, 3},
         {3, "錯角が等しいから", 38, 240, 0},
         {3, "  AB∥DE", 38, 300, 5},
     }},
    {"3_AngleSum",
     3,
     9,
     1600,
     {
         {0, "三角形の3つの内角の和は180%である", 38, 30, 5},
         {0, " ことを説明しなさい。", kAfter, 30, 0},
         {0, "<説明>", 38, 80, 3},
         {1, "辺ABに平行な直線DEをひき、", 38, 130, 0},
         {2, "できる角を∠d,∠eとする。", 38, 180, 0},
         {2, "d", kAfter, kAfter, 3},
         {4, "①", kAfter, 240, 13},
         {4, "は等しいから　∠a＝", kAfter, 240, 0},
         {4, "②", kAfter, 240, 13},
         {4, "同様に　∠b=", 38, 300, 0},
         {4, "③", kAfter, 300, 13},
         {4, "よって", kAfter, 300, 0},
         {4, "∠a+∠b+∠c=", 38, 360, 5},
         {4, "④", kAfter, 360, 13},
         {4, "=180%", kAfter, 360, 5},
         {5, "錯角", kAfter, 240, 13},
         {6, "∠d", kAfter, 240, 13},
         {7, "∠e", kAfter, 300, 13},
         {8, "∠d+∠e+∠c", kAfter, 360, 13},
         {9, "<ポイント>", 38, 460, 3},
         {9, "補助線", 38, 510, 5},
         {9, "…ひいた直線DE", kAfter, 510, 0},
     }},
    {"4_InteriorAndExterior",
     4,
     7,
     1760,
     {
         {0, "<内角と外角>", 110, 30, 3},
         {0, "内角", 38, 90, 5},
         {1, "…∠A", kAfter, 90, 0},
         {2, ",∠B,∠C", kAfter, 90, 0},
         {3, "頂点Cの", 38, 150, 3},
         {3, "外角", kAfter, 150, 5},
         {4, "D", 1163.2f, 460, 0},
         {4, "…∠ACD", kAfter, 150, 0},
         {4, "１つの辺と、", 38, 200, 0},
         {4, "となりの辺の延長とがつくる角", 38, 250, 0},
         {5, "E", 1113.2f, 546.6f, 0},
         {5, ",∠BCE", kAfter, 150, 0},
         {6, "教科書P102 問1　をしなさい。", 38, 330, 7},
     }},
    {"5_ExteriorAngleProperty",
     5,
     17,
     1600,
     {
         {0, "説明しよう", 38, 30, 3},
         {0, "△ABCの辺BCを延長した直線上の点をEとすると、", kAfter, 30, 0},
         {0, "∠a+∠b", 38, 80, 3},
         {0, "と等しい角はどれですか。", kAfter, 80, 0},
         {1, "∠ACE", 38, 130, 3},
         {2, "Q ", 38, 30, 3},
         {2, "△ABCの辺BCを延長した直線上の点をEとすると、", kAfter, 30, 0},
         {2, "∠ACE=∠a+∠b", 38, 80, 3},
         {2, "であることを説明しなさい。", kAfter, 80, 0},
         {2, "<説明>", 38, 130, 3},
         {3, "三角形の3つの内角の和は180%だから", 38, 180, 0},
         {4, "∠a+∠b+∠C=180%…①", 38, 230, 0},
         {5, "一直線の角は180%だから", 38, 280, 0},
         {6, "∠ACE+∠C=180%…②", 38, 330, 0},
         {7, "①②から", 38, 380, 0},
         {7, "∠ACE=∠a+∠b", 38, 430, 3},
         {8, "Q ", 38, 30, 3},
         {8, "<説明>", 38, 130, 3},
         {9, "D", 1192.3f - 14, 256.5f - 48, 0},
         {9, "辺ABに", 38, 190, 0},
         {9, "をひき、", kAfter, 190, 0},
         {10, "平行な直線DC", kAfter, 190, 5},
         {11, "できる角を∠d,∠eとする。", 38, 250, 0},
         {11, "①", kAfter, 310, 13},
         {11, "は等しいから　∠a＝", kAfter, 310, 0},
         {11, "②", kAfter, 310, 13},
         {11, "③", kAfter, 370, 13},
         {11, "は等しいから　∠b＝", kAfter, 370, 0},
         {11, "④", kAfter, 370, 13},
         {11, "よって、∠ACE=", 38, 430, 0},
         {11, "⑤", kAfter, 430, 13},
         {11, "=∠a+∠b", kAfter, 430, 0},
         {12, "錯角", kAfter, 310, 5},
         {13, "∠d", kAfter, 310, 5},
         {14, "同位角", kAfter, 370, 5},
         {15, "∠e", kAfter, 370, 5},
         {16, "∠d+∠e", kAfter, 430, 5},
         {17, "<ポイント>", 38, 530, 5},
         {17, "三角形の1つの外角は、そのとなりにない2つの内角の和に等しい。", 38, 580, 3},
     }},
    {"6_Summary",
     6,
     1,
     1600,
     {
         {0, "<三角形の内角・外角の性質>", 38, 30, 3},
         {0, "① ", 38, 100, 0},
         {0, "三角形の3つの内角の和は180%である。", kAfter, 100, 5},
         {0, "② ", 38, 170, 0},
         {0, "三角形の1つの外角は、そのとなりにない", kAfter, 170, 5},
         {0, " 2つの内角の和に等しい。", 38, 220, 5},
         {1, "教科書P103 問2　をしなさい。", 38, 370, 0},
     }},
    {"7_Question2Answers",
     7,
     6,
     1600,
     {
         {0, "教科書P103 問2　解答", 38, 30, 3},
         {0, "(1)", 80, 280, 0},
         {0, "(2)", 360, 280, 0},
         {0, "(3)", 720, 280, 0},
         {1, "∠x=180%-(75%+40%)=", 38, 80, 0},
         {2, "65%", kAfter, 80, 5},
         {3, "∠y=20%+50%=", 38, 130, 0},
         {4, "70%", kAfter, 130, 5},
         {5, "∠z=110%-60%=", 38, 180, 0},
         {6, "50%", kAfter, 180, 5},
     }},
    {"8_AcuteAndObtuse",
     8,
     2,
     1600,
     {
         {0, "<鋭角・鈍角>", 38, 30, 3},
         {0, "鋭角", kAfter, kAfter, 3},
         {0, "鈍角", kAfter, kAfter, 3},
         {0, "直角", kAfter, kAfter, 3},
         {0, "鋭角", 38, 80, 5},
         {0, "…0%より大きく90%より小さい角", kAfter, 80, 0},
         {0, "鈍角", 38, 130, 5},
         {0, "…90%より大きく", kAfter, 130, 0},
         {0, "　180%より小さい角", kAfter, 180, 0},
         {1, "<鋭角三角形・直角三角形・鈍角三角形>", 38, 240, 3},
         {1, "鋭角三角形", 38, 290, 5},
         {1, "内角がすべて鋭角", 68, 340, 0},
         {1, "直角三角形", 38, 390, 5},
         {1, "1つの内角が直角", 68, 440, 0},
         {1, "鈍角三角形", 38, 490, 5},
         {1, "1つの内角が鈍角", 68, 540, 0},
         {2, "教科書P103 問3　をしなさい。", 38, 590, 7},
     }},
    {"9_Question3Answers",
     9,
     6,
     1600,
     {
         {0, "教科書P103 問3　解答", 111, 30, 3},
         {1, "(1)", 30, 80, 7},
         {1, "もう1つの内角の大きさは", kAfter, 80, 0},
         {1, "180%-(20%+60%)=", 111, 130, 0},
         {2, "100%", kAfter, 130, 3},
         {2, " だから ", kAfter, 130, 0},
         {2, "鈍角三角形", kAfter, 130, 3},
         {3, "(2)", 30, 200, 7},
         {3, "180%-(50%+80%)=", 111, 250, 0},
         {4, "50%", kAfter, 250, 3},
         {4, "鋭角三角形", kAfter, 250, 3},
         {5, "(3)", 30, 320, 7},
         {5, "180%-(25%+65%)=", 111, 370, 0},
         {6, "90%", kAfter, 370, 3},
         {6, "直角三角形", kAfter, 370, 3},
     }},
};

// The lambda names each instance after its row, so reports read
// Section1/TriangleLesson.TextsInTheirStepsThenTheSubmenuWithoutAKey/1_ElementarySchool. Each name
// must stay a valid test-name identifier (letters, digits and underscores only), which every row
// here meets.
INSTANTIATE_TEST_SUITE_P(Section1, TriangleLesson, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.name); });

}  // namespace
