// The constructed points of Halvek's answer figures against their check values
// (to 0.1 pixel), read from the point table when the answer has finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson_test_support.h"

namespace cwtest {
namespace {

struct FigurePoint {
  const char* name;
  std::string keys;  // from the main menu to the end of the answer
  int point;
  float x, y;
};

const std::vector<FigurePoint>& Points() {
  static const std::vector<FigurePoint> kPoints = {
      {"Review3Apex1", "2\\n3\\n" + Pauses(13), 1, 255.0f, 294.3f},
      {"Review3Apex4", "2\\n3\\n" + Pauses(13), 4, 446.7f, 291.2f},
      {"Review3Crossing5", "2\\n3\\n" + Pauses(13), 5, 316.2f, 404.7f},
  };
  return kPoints;
}

class HalvekFigurePoints : public ::testing::TestWithParam<FigurePoint> {};

TEST_P(HalvekFigurePoints, MatchTheCheckValues) {
  const FigurePoint& p = GetParam();
  HalvekRun run(p.keys);
  run.Start();
  EXPECT_NEAR(run.unit->GY5(p.point), p.x, 0.06) << p.name;
  EXPECT_NEAR(run.unit->t0015(p.point), p.y, 0.06) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Halvek, HalvekFigurePoints, ::testing::ValuesIn(Points()),
                         [](const ::testing::TestParamInfo<FigurePoint>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace cwtest
