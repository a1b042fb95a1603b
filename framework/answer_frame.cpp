// The opening of an answer screen: the whole screen cleared, a title cell and
// the answer's number cell beside it on the top line.
#include "framework/courseware.h"

namespace cw {

namespace {
constexpr float kTopLine = 30;
constexpr float kCellGap = 30;
constexpr float kAnswerPen = 5;
}  // namespace

void Courseware::AnswerScreenFrame(const AnswerFrameLook& look, const Text& title, const Text& number, float titleX,
                                   float margin, FramePen pen) {
  ClearScreen();
  B1 = margin;
  B2 = kTopLine;
  if (pen == FramePen::FiveBeforeCells) rt_.SetDrawWidth(kAnswerPen);
  TableCell(titleX, kTopLine, look.title, title);
  TableCell(DSM1 + kCellGap, kTopLine, look.number, number);
  YI1 = DSM1;
  B2 = kTopLine;
  if (pen == FramePen::FiveAfterCells) rt_.SetDrawWidth(kAnswerPen);
}

}  // namespace cw
