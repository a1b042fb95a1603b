#pragma once
// Colours of the answer screens' texts: the reasoning, a revealed statement or
// intermediate value, a computed final value, and the highlights (sub-question
// numbers, headings, the labels an answer adds to its figure).
namespace cw::answer_colours {
inline constexpr float kReasoning = 0;
inline constexpr float kStatement = 3;
inline constexpr float kValue = 5;
inline constexpr float kHighlight = 7;
}  // namespace cw::answer_colours
