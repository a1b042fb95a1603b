// The palette: every colour the lessons put on another reads on it, and the
// colours that carry a meaning look like it.
#include "runtime/palette.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Text at 4.5:1 and marks (sectors, dotted bows, outlines) at 3:1 are the usual
// floors for reading and for telling a shape from its ground.
constexpr double kText = 4.5;
constexpr double kMark = 3.0;

struct Pair {
  int front, ground;
  double floor;
  const char* where;
};

// Every colour the lessons draw on another, and what it is.
constexpr Pair kPairs[] = {
    {13, 3, kText, "digits and titles of the number and title cells"},
    {5, 13, kText, "answers in the answer cells"},
    {0, 13, kText, "text in the answer cells"},
    {5, 11, kText, "answers in the sky-blue cells"},
    {0, 11, kText, "text in the sky-blue cells"},
    {13, 4, kText, "the number cell on the navy fill"},
    {13, 10, kText, "odd menu captions on the panel"},
    {15, 10, kText, "even menu captions on the panel"},
    {9, 4, kText, "banner text on the key banner"},
    {9, 12, kText, "banner text on the next-step banner"},
    {0, 15, kText, "prompts and lesson text"},
    {3, 15, kText, "headings and lettered corners"},
    {4, 15, kText, "lesson text"},
    {5, 15, kText, "answers, highlighted words, typed numbers"},
    {7, 15, kText, "grey answer lines"},
    {5, 15, kMark, "answer sectors and the cursor dot"},
    {3, 15, kMark, "given-angle sectors"},
    {7, 15, kMark, "dotted bows and grey sectors"},
    {5, 13, kMark, "answer sectors over a highlighted triangle"},
    {3, 13, kMark, "ticks and sectors over a highlighted triangle"},
    {7, 13, kMark, "grey sectors over a highlighted triangle"},
    {0, 13, kMark, "the outline of a highlighted triangle"},
    {0, 11, kMark, "the outline of a sky-blue triangle"},
    // The error message is drawn in 13 on the cleared screen. 13 cannot be light
    // enough for 0 and a red 5 on it and dark enough for white at once (0 on 13
    // needs its luminance >= 0.175, 5 on 13 then a 5 darker than 0.0018, which is
    // black); the cells the learner meets in every lesson win, and the rare error
    // message stays visible, not crisp.
    {13, 15, 1.5, "the error message"},
};

std::string Describe(const Pair& p) {
  return std::to_string(p.front) + " on " + std::to_string(p.ground) + " (" + p.where + ")";
}

TEST(Palette, EveryPairTheLessonsDrawReadsOnItsGround) {
  for (const Pair& p : kPairs) {
    EXPECT_GE(rt::ContrastRatio(p.front, p.ground), p.floor) << Describe(p);
  }
}

TEST(Palette, RedIsAClearRedApartFromBlackAndTeal) {
  const rt::Rgb red = rt::PaletteColour(5);
  EXPECT_GE(red.r, 0xA0);
  EXPECT_LE(red.g, red.r / 4);
  EXPECT_LE(red.b, red.r / 4);
  // The red answers stand apart from the black text around them and from the
  // teal of the headings and the given-angle sectors.
  EXPECT_GE(rt::ContrastRatio(5, 0), 2.5);
  const rt::Rgb teal = rt::PaletteColour(3);
  EXPECT_GE(red.r - teal.r, 0x80);
  EXPECT_GE(teal.g - red.g, 0x40);
}

TEST(Palette, BackgroundIsWhiteAndTheBoardIsDark) {
  const rt::Rgb white = rt::PaletteColour(15);
  EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
  EXPECT_GE(rt::ContrastRatio(15, 10), 15.0);
}

}  // namespace
