// The pinned random source of the tests: values in turn, and a loud failure,
// not an endless repeat, when a run draws more than the test gave.
#include "tests/test_support.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace cwtest {
namespace {

TEST(PinnedRandoms, ReturnsTheValuesInTurnThenFailsTheTest) {
  Headless h("", {.randoms = {0.25, 0.5}});
  EXPECT_EQ(h.runtime->Rnd(), 0.25);
  EXPECT_EQ(h.runtime->Rnd(), 0.5);
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(h.runtime->Rnd(), RandomsExhausted), "random values ran out: draw 3 of 2");
}

TEST(PinnedRandoms, ADrawLoopThatOutrunsTheValuesStops) {
  // The quiz draws again while its problem is the last one shown; values that
  // only ever give that problem used to keep the test running for ever.
  VarnetRun run("abcde1\\n", {.randoms = {0.0, 0.0, 0.0, 0.0}});
  run.StartUpOnly();
  run.unit->ZX2 = 1;
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(run.unit->RunHypothesisConclusionQuiz(), RandomsExhausted), "draw 5 of 4");
}

}  // namespace
}  // namespace cwtest
