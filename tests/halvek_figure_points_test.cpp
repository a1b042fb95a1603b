// The constructed points of Halvek's answer figures against their check values
// (to 0.1 pixel), read from the point table when the answer has finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson_test_support.h"

namespace cwtest {
namespace {

// One check: the keys typed from the main menu, the row of the point table to read, and the x and
// y that row must hold once the run has used up its keys.
struct FigurePoint {
  const char* name;
  std::string keys;  // from the main menu to the end of the answer
  int point;
  float x, y;
  float tolerance = 0.06f;  // the check values to 0.1 pixel
};

// A function-local static is built on the first call, so the Pauses strings are made when the
// suite is instantiated. ValuesIn then copies from one lasting vector.
const std::vector<FigurePoint>& Points() {
  // Entries that share an answer differ only in the pauses typed after it. Practice 1 is read
  // after 0, 4 and 8 pauses, and the same row can hold a different point at each stage, as point 0
  // does.
  static const std::vector<FigurePoint> kPoints = {
      {"Review3Apex1", "2\\n3\\n" + Pauses(13), 1, 255.0f, 294.3f},
      {"Review3Apex4", "2\\n3\\n" + Pauses(13), 4, 446.7f, 291.2f},
      {"Review3Crossing5", "2\\n3\\n" + Pauses(13), 5, 316.2f, 404.7f},
      {"Practice1aPoint0", "3\\n1\\n", 0, 337.9f, 248.2f},
      {"Practice1aPoint21", "3\\n1\\n", 21, 274.6f, 320.0f},
      {"Practice1aPoint4", "3\\n1\\n", 4, 308.4f, 247.5f},
      {"Practice1aPoint5", "3\\n1\\n", 5, 166.2f, 552.5f},
      {"Practice1aPoint2", "3\\n1\\n", 2, 357.1f, 320.0f},
      {"Practice1aPoint6", "3\\n1\\n", 6, 336.4f, 242.7f},
      {"Practice1aPoint7", "3\\n1\\n", 7, 420.7f, 557.3f},
      {"Practice1bPoint0", "3\\n1\\n" + Pauses(4), 0, 1016.3f, 545.5f},
      {"Practice1bPoint2", "3\\n1\\n" + Pauses(4), 2, 934.3f, 320.0f},
      {"Practice1bPoint4", "3\\n1\\n" + Pauses(4), 4, 985.7f, 258.7f},
      {"Practice1bPoint5", "3\\n1\\n" + Pauses(4), 5, 748.6f, 541.3f},
      {"Practice1bPoint3", "3\\n1\\n" + Pauses(4), 3, 992.5f, 480.0f},
      {"Practice1bPoint6", "3\\n1\\n" + Pauses(4), 6, 906.9f, 244.8f},
      {"Practice1bPoint7", "3\\n1\\n" + Pauses(4), 7, 1019.9f, 555.2f},
      {"Practice1cPoint6", "3\\n1\\n" + Pauses(8), 6, 144.4f, 234.9f},
      {"Practice1cPoint5", "3\\n1\\n" + Pauses(8), 5, 158.3f, 313.6f},
      {"Practice1cPoint3", "3\\n1\\n" + Pauses(8), 3, 507.6f, 405.0f},
      {"Practice1cPoint11", "3\\n1\\n" + Pauses(8), 11, 392.9f, 241.2f},
      {"Practice1cPoint12", "3\\n1\\n" + Pauses(8), 12, 351.5f, 261.9f},
      {"Practice1cPoint4", "3\\n1\\n" + Pauses(8), 4, 398.6f, 249.3f},
      {"Practice1cPoint7", "3\\n1\\n" + Pauses(8), 7, 553.5f, 470.5f},
      {"Practice2Point5", "3\\n2\\n", 5, 319.9f, 451.4f},
      {"Practice2Point6", "3\\n2\\n", 6, 257.1f, 294.4f},
      {"Practice2Point7", "3\\n2\\n", 7, 481.6f, 279.6f},
      {"Practice4Point1", "3\\n3\\n", 1, 888.2f, 150.0f},
      {"Practice4Point2", "3\\n3\\n", 2, 951.8f, 500.0f},
      {"Practice4Point6", "3\\n3\\n", 6, 1156.9f, 374.3f},
      {"Practice4Point7", "3\\n3\\n", 7, 1144.0f, 269.7f},
      {"Practice4Point3", "3\\n3\\n", 3, 1097.9f, 325.0f},
      {"Practice6Point11", "3\\n5\\n", 11, 1025.7f, 116.1f},
      {"Practice6Point12", "3\\n5\\n", 12, 883.9f, 145.7f},
      {"Practice6Point1", "3\\n5\\n", 1, 981.7f, 63.6f},
      {"Practice6Point4", "3\\n5\\n", 4, 981.7f, 300.0f},
      {"Practice8StarPoint2", "3\\n7\\n" + Pauses(17), 2, 732.0f, 223.0f, 0.5f},
      {"Practice8StarPoint3", "3\\n7\\n" + Pauses(17), 3, 777.0f, 530.0f, 0.5f},
      {"Practice8StarPoint4", "3\\n7\\n" + Pauses(17), 4, 1137.0f, 486.0f, 0.5f},
      {"Practice8StarPoint5", "3\\n7\\n" + Pauses(17), 5, 1208.0f, 223.0f, 0.5f},
      {"Practice8StarPoint6", "3\\n7\\n" + Pauses(17), 6, 901.0f, 223.0f, 0.5f},
      {"Practice8StarPoint7", "3\\n7\\n" + Pauses(17), 7, 866.0f, 309.0f, 0.5f},
      {"Practice8StarPoint8", "3\\n7\\n" + Pauses(17), 8, 981.0f, 384.0f, 0.5f},
      {"Practice8StarPoint9", "3\\n7\\n" + Pauses(17), 9, 1073.0f, 319.0f, 0.5f},
      {"Practice8StarPoint10", "3\\n7\\n" + Pauses(17), 10, 1036.0f, 223.0f, 0.5f},
  };
  return kPoints;
}

// Printed by its name, not as bytes.
void PrintTo(const FigurePoint& c, std::ostream* os) { *os << c.name; }

class HalvekFigurePoints : public ::testing::TestWithParam<FigurePoint> {};

// Each case starts a fresh run, so no point left by one answer can reach another case's table.
TEST_P(HalvekFigurePoints, MatchTheCheckValues) {
  const FigurePoint& p = GetParam();
  HalvekRun run(p.keys);
  run.Start();
  // GY5 and t0015 are read at the same row, for x and for y.
  EXPECT_NEAR(run.unit->GY5(p.point), p.x, p.tolerance) << p.name;
  EXPECT_NEAR(run.unit->t0015(p.point), p.y, p.tolerance) << p.name;
}

// Each test is named after its entry's name, so the names must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Halvek, HalvekFigurePoints, ::testing::ValuesIn(Points()),
                         [](const ::testing::TestParamInfo<FigurePoint>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace cwtest
