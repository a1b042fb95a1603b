#pragma once
// The platform layer every lesson and the framework draw, read keys, read the
// clock and draw random numbers through. One concrete Runtime over a Backend:
// the window backend (SDL2) and the headless backend (off-screen image, scripted
// keys and clock) share the same Cairo renderer, so a test's PNG is what a
// learner sees.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "runtime/traced.h"

namespace rt {

class Renderer;
class Recorder;

inline constexpr int kScreenWidth = 1440;
inline constexpr int kScreenHeight = 900;

enum class Face { Gothic, Serif, ScriptEll };

struct FontState {
  Face face = Face::Gothic;
  Text name;
  float size = 16;
  bool bold = false;
  bool italic = false;
};

// One point of a polyline: absolute, or relative to the previous point.
struct ConnectPoint {
  float x = 0;
  float y = 0;
  bool relative = false;
};

// What differs between the window and the headless run.
class Backend {
 public:
  virtual ~Backend() = default;
  // The renderer to draw on (owned by the backend).
  virtual Renderer& Canvas() = 0;
  // A key if one is pending; otherwise presents the frame and waits up to
  // `waitMs` for one. Empty when none came. Throws QuitProgram when the window closes.
  virtual std::optional<int> NextKey(int waitMs) = 0;
  // hh:mm:ss
  virtual std::string ClockText() = 0;
  virtual void MaximizeWindow() {}
  // Called before the process leaves for an unrecoverable fault.
  virtual void FatalBox(const std::string& utf8Message) = 0;
};

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Backend> backend);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  void SetRecorder(Recorder* recorder) { recorder_ = recorder; }
  Recorder* GetRecorder() const { return recorder_; }
  Backend& GetBackend() { return *backend_; }
  Renderer& Canvas() { return backend_->Canvas(); }

  // Window.
  void SetMapMode(int mode);
  void MaximizeWindow();

  // Fonts and pen.
  void SetFontName(const Text& face);
  void SetFontSize(float size);
  void SetFontBold(bool on);
  void SetFontItalic(bool on);
  void SetDrawWidth(float width);
  float GetDrawWidth() const { return pen_; }
  const FontState& Font() const { return font_; }

  // Drawing. Colours are palette indices 0 to 15.
  // mode 0 line, 1 outlined box, 2 filled box (painted in `fill` inside a border in `colour`).
  void Line(float x1, float y1, bool relative, float x2, float y2, float colour, int mode = 0, float fill = -1);
  // start and end are fractions of a full turn, clockwise on the screen from +x;
  // start = end = 0 is the whole circle. fill without paint: a solid disc; with
  // paint: a sector painted in it and outlined in `colour`.
  void Circle(float x, float y, float r, float colour, float start = 0, float end = 0, bool fill = false,
              std::optional<float> paint = std::nullopt);
  void Connect(const std::vector<ConnectPoint>& points, float colour, std::optional<float> paint = std::nullopt);
  void Symbol(const Text& text, float x, float y, float sx, float sy, float colour);
  void Cls();

  // Keyboard, clock, random.
  // The pending key as a one-character text, or an empty text. When nothing is
  // pending the frame is presented and the call waits briefly (it never spins).
  Text InKey();
  Text Time();
  void Randomize(int seed);
  // Uniform in [0, 1), never 1.
  double Rnd();
  // Tests pin the random values: every Rnd() then comes from `source` (values
  // are kept below 1).
  void SetRandomSource(std::function<double()> source) { randomSource_ = std::move(source); }

  // Routine trace for the call log: name and, for text routines, where and what.
  void TraceCall(TracedName name);
  void TraceText(TracedName name, float x, float y, float colour, const Text& text);

  // While measuring, drawing is neither shown nor logged (it is below the screen anyway).
  void BeginMeasure() { ++measuring_; }
  void EndMeasure() { --measuring_; }
  bool Measuring() const { return measuring_ > 0; }

  // How long an empty poll may wait for a key: half a blink period.
  static constexpr int kBlinkMs = 250;

 private:
  std::unique_ptr<Backend> backend_;
  Recorder* recorder_ = nullptr;
  FontState font_;
  float pen_ = 1;
  int measuring_ = 0;
  uint64_t rng_ = 0;
  std::function<double()> randomSource_;
};

// Splitmix64-based generator: the same sequence for a seed on every platform.
uint64_t NextRandom(uint64_t& state);

}  // namespace rt
