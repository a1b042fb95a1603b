// The picture registry and its comparison: every registered picture has its
// reference image and every reference its picture; the same screen matches, a
// text moved by two pixels does not, and a failure leaves a diff image.
#include "tests/pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>

#include "tests/test_support.h"

namespace {

TEST(Pictures, EveryRegisteredPictureHasAReferenceAndNoReferenceIsStray) {
  std::set<std::string> registered(cwtest::RegisteredPictures().begin(), cwtest::RegisteredPictures().end());
  EXPECT_EQ(registered.size(), cwtest::RegisteredPictures().size()) << "a picture is registered twice";
  for (const auto& name : registered) EXPECT_TRUE(std::filesystem::exists(cwtest::ReferencePath(name))) << name;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(COURSEWARE_TEST_DATA) + "/pictures"))
    EXPECT_TRUE(registered.count(entry.path().stem().string())) << entry.path() << " belongs to no picture";
}

// A small lesson-like screen with one label placed at `labelX`.
std::string DrawScreen(const std::string& name, float labelX) {
  cwtest::FrameworkRun run;
  run.StartUpOnly();
  auto& u = *run.unit;
  u.YMOTO = 0;
  u.DSM1 = 100, u.DSM2 = 100, u.KKAI = "△ABCと△DEFにおいて", u.DrawText();
  u.DSM1 = 100, u.DSM2 = 180, u.KKAI = "AB=DE　∠A=60%", u.DrawText();
  run.runtime->Line(300, 400, false, 600, 400, 0);
  u.DSM1 = labelX, u.DSM2 = 410, u.KKAI = "A", u.DrawText();
  return cwtest::SavePng(*run.runtime, name);
}

TEST(Pictures, TheSameScreenMatchesAndAMovedLabelDoesNot) {
  const std::string base = DrawScreen("picture_base", 290);
  const auto same = cwtest::ComparePngFiles(DrawScreen("picture_same", 290), base);
  EXPECT_TRUE(cwtest::Matches(same));
  EXPECT_EQ(same.changed, 0);  // the renderer draws the same screen alike to the pixel

  const std::string diff = "test-output/picture_moved-diff.png";
  std::filesystem::remove(diff);
  const auto moved = cwtest::ComparePngFiles(DrawScreen("picture_moved", 292), base, diff);
  EXPECT_TRUE(moved.comparable);
  EXPECT_GT(moved.changed, cwtest::kPictureChangedPixels);
  EXPECT_FALSE(cwtest::Matches(moved));
  EXPECT_TRUE(std::filesystem::exists(diff));
}

TEST(Pictures, AMissingOrUnreadableReferenceNeverMatches) {
  // A name of its own: the tests run in parallel and share test-output/.
  const std::string base = DrawScreen("picture_unmatched", 290);
  EXPECT_FALSE(cwtest::Matches(cwtest::ComparePngFiles(base, "test-output/no-such-picture.png")));
  EXPECT_FALSE(cwtest::Matches(cwtest::ComparePngFiles(base, std::string(COURSEWARE_TEST_DATA) + "/..")));
}

// Last screens of lessons whose own tests end the program on the main menu:
// the keys stop at the section's sub-menu prompt, the lesson still on screen.
struct LessonPicture {
  const char* name;
  const char* keys;
};
// Printed by its name and keys, not as bytes.
void PrintTo(const LessonPicture& c, std::ostream* os) { *os << c.name << " after " << c.keys; }

class LessonPictures : public ::testing::TestWithParam<LessonPicture> {};

TEST_P(LessonPictures, MatchTheirReferences) {
  cwtest::DostrinRun run(GetParam().keys);
  run.Start();
  ASSERT_EQ(cwtest::EndReason(run.recorder), "keys");
  cwtest::ExpectPicture(*run.runtime, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Dostrin, LessonPictures,
                         ::testing::Values(LessonPicture{"dostrin_polygon_division", "2\\n6\\nxxxxxxx"},
                                           LessonPicture{"dostrin_interior_q5_q6", "3\\n4\\nxxxxxxxx"},
                                           LessonPicture{"dostrin_angle_exercise5", "5\\n5\\nxxxxxx"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
