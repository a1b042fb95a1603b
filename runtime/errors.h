#pragma once
// Control-flow exceptions of the runtime: ending the program and run-time errors.
#include <source_location>
#include <stdexcept>
#include <string>

namespace rt {

// The program ends (its own end, or the learner closed the window). Caught in main.
struct QuitProgram {
  enum class Why { Quit, Keys };
  Why why = Why::Quit;
};

// The window can no longer show the screen (its display gives no surface to
// draw on). Not for the error screen, which could not be seen either: the
// program ends with the reason and status 1, as when the window cannot open.
struct DisplayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A run-time error for the error screen: code and the source line of the failing statement.
struct RuntimeError {
  int code = 0;
  int line = 0;
  std::string where;
};

enum ErrorCode : int {
  kIllegalCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
};

[[noreturn]] void Raise(int code, std::source_location loc = std::source_location::current());

// Turns a value into the whole number an operation expects (colour, width, count,
// text position, dispatch number): rounded to the nearest, ties to even. A
// non-finite value or one outside the 32-bit range is an overflow error.
int WholeNumber(double v, std::source_location loc = std::source_location::current());

// The upper bound of a counted loop: one that no 32-bit count reaches (or that
// is not a number) would never end, so it is an overflow error instead.
void CheckLoopBound(double v, std::source_location loc = std::source_location::current());

// Floor, the largest whole number not above v, kept as a float.
float Int(double v);

}  // namespace rt
