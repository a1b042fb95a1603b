/*
 * Runtime turns the program's drawing, font, key, clock and random calls into work for the backend
 * and renderer, and into recorded operations when a recorder is attached. Each drawing method
 * first makes its colours whole numbers. It returns early while measuring_ is set, then records
 * the call and builds a DrawOp that Canvas() draws. Font settings and the pen width are kept
 * between calls and copied into every op made later, so setting them must come before the drawing
 * they affect. Random numbers come from a SplitMix64 state seeded by Randomize, unless
 * randomSource_ supplies them.
 */
#include "runtime/runtime.h"

#include <cmath>

#include "runtime/errors.h"
#include "runtime/recorder.h"
#include "runtime/renderer.h"

namespace rt {
namespace {

int Colour(float c) { return WholeNumber(c); }

}  // namespace

uint64_t NextRandom(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Runtime::Runtime(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) { font_.name = Text("ｺﾞｼｯｸ"); }

Runtime::~Runtime() = default;

void Runtime::SetMapMode(int) {}

void Runtime::MaximizeWindow() { backend_->MaximizeWindow(); }

void Runtime::SetFontName(const Text& face) {
  font_.name = face;
  if (face == Text("Times New Roman"))
    font_.face = Face::Serif;
  else if (face == Text("MT Extra"))
    font_.face = Face::ScriptEll;
  else
    font_.face = Face::Gothic;  // "ｺﾞｼｯｸ", "ゴシック" and anything unknown
}

void Runtime::SetFontSize(float size) { font_.size = size; }
void Runtime::SetFontBold(bool on) { font_.bold = on; }
void Runtime::SetFontItalic(bool on) { font_.italic = on; }
// The pen width is rounded by WholeNumber, so every later line, arc and polygon gets a
// whole-number pen.
void Runtime::SetDrawWidth(float width) { pen_ = static_cast<float>(WholeNumber(width)); }

void Runtime::Line(float x1, float y1, bool relative, float x2, float y2, float colour, int mode, float fill) {
  if (relative) {
    x2 += x1;
    y2 += y1;
  }
  int c = Colour(colour);
  // A filled box (mode 2) with a negative fill takes the outline colour; any other negative fill
  // becomes 0. For example, mode 2, colour 4 and fill -1 give f = 4.
  int f = (mode == 2 && fill < 0) ? c : (fill < 0 ? 0 : Colour(fill));
  // The colour conversions above run even in a measuring pass, which draws and records nothing.
  if (measuring_) return;
  if (recorder_) {
    RecordedOp r;
    r.op = "line";
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    // Only a filled box records the resolved fill; other modes record the fill as given.
    r.colour = static_cast<float>(c), r.mode = mode, r.fill = mode == 2 ? static_cast<float>(f) : fill;
    r.pen = pen_;
    recorder_->Add(std::move(r));
  }
  DrawOp op;
  op.kind = mode == 0 ? DrawOp::Kind::Line : mode == 1 ? DrawOp::Kind::Box : DrawOp::Kind::FilledBox;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = c, op.fill = f, op.pen = pen_;
  Canvas().Draw(op);
}

void Runtime::Circle(float x, float y, float r, float colour, float start, float end, bool fill,
                     std::optional<float> paint) {
  int c = Colour(colour);
  std::optional<int> p;
  if (paint) p = Colour(*paint);
  if (measuring_) return;
  if (recorder_) {
    RecordedOp o;
    o.op = "circle";
    o.x = x, o.y = y, o.r = r, o.colour = static_cast<float>(c), o.start = start, o.end = end;
    o.filled = fill, o.paint = paint, o.pen = pen_;
    recorder_->Add(std::move(o));
  }
  // A non-finite centre or radius is still recorded but never reaches the renderer.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)) return;
  DrawOp op;
  // Without fill this is an arc. Fill with paint is a sector in the paint colour. Fill alone is a
  // disc in the outline colour.
  op.kind = !fill ? DrawOp::Kind::Arc : p ? DrawOp::Kind::Sector : DrawOp::Kind::Disc;
  op.x1 = x, op.y1 = y, op.r = r, op.start = start, op.end = end, op.colour = c, op.fill = p.value_or(c);
  op.pen = pen_;
  Canvas().Draw(op);
}

void Runtime::Connect(const std::vector<ConnectPoint>& points, float colour, std::optional<float> paint) {
  int c = Colour(colour);
  std::optional<int> p;
  if (paint) p = Colour(*paint);
  std::vector<std::pair<float, float>> abs;
  float px = 0, py = 0;
  for (const ConnectPoint& pt : points) {
    // A relative point is added to the previous absolute point, starting from (0, 0). For example,
    // (10, 10) followed by relative (5, 0) gives (15, 10).
    px = pt.relative ? px + pt.x : pt.x;
    py = pt.relative ? py + pt.y : pt.y;
    abs.emplace_back(px, py);
  }
  if (measuring_) return;
  if (recorder_) {
    RecordedOp o;
    o.op = "connect";
    o.points = abs, o.colour = static_cast<float>(c), o.paint = paint, o.pen = pen_;
    recorder_->Add(std::move(o));
  }
  DrawOp op;
  // Only a given paint colour closes and fills the shape; otherwise the points are joined as an
  // open line.
  op.kind = p ? DrawOp::Kind::Polygon : DrawOp::Kind::Polyline;
  op.points = std::move(abs), op.colour = c, op.fill = p.value_or(c), op.pen = pen_;
  Canvas().Draw(op);
}

void Runtime::Symbol(const Text& text, float x, float y, float sx, float sy, float colour) {
  int c = Colour(colour);
  if (measuring_) return;
  if (recorder_) {
    RecordedOp o;
    o.op = "symbol";
    o.x = x, o.y = y, o.sx = sx, o.sy = sy, o.colour = static_cast<float>(c), o.text = text.Utf8();
    o.face = font_.name.Utf8(), o.size = font_.size, o.bold = font_.bold, o.italic = font_.italic;
    recorder_->Add(std::move(o));
  }
  DrawOp op;
  op.kind = DrawOp::Kind::Symbol;
  op.x1 = x, op.y1 = y, op.sx = sx, op.sy = sy, op.colour = c, op.text = text, op.font = font_;
  Canvas().Draw(op);
}

// Cls has no measuring check, so it is recorded and drawn even while measuring.
void Runtime::Cls() {
  if (recorder_) {
    RecordedOp o;
    o.op = "cls";
    recorder_->Add(std::move(o));
  }
  DrawOp op;
  op.kind = DrawOp::Kind::Cls;
  Canvas().Draw(op);
}

Text Runtime::InKey() {
  // Waits at most kBlinkMs for a key and returns empty text when none came; only a received key is
  // recorded, as the single byte of its code.
  std::optional<int> key = backend_->NextKey(kBlinkMs);
  if (!key) return {};
  Text t = Chr(*key);
  if (recorder_) {
    RecordedOp o;
    o.op = "key";
    o.text = std::string(1, static_cast<char>(*key));
    recorder_->Add(std::move(o));
  }
  return t;
}

Text Runtime::Time() { return Text::FromBytes(backend_->ClockText()); }

// The seed is sign-extended before widening, so -1 seeds the state with all bits set.
void Runtime::Randomize(int seed) { rng_ = static_cast<uint64_t>(static_cast<int64_t>(seed)); }

double Runtime::Rnd() {
  if (randomSource_) {
    double v = randomSource_();
    // The negated test also catches NaN; together these clamp a supplied value into [0, 1).
    if (!(v >= 0)) v = 0;
    if (v >= 1) v = std::nextafter(1.0, 0.0);
    return v;
  }
  // The top 53 bits scaled by 2^-53 give a multiple of 2^-53 in [0, 1).
  return static_cast<double>(NextRandom(rng_) >> 11) * 0x1.0p-53;
}

void Runtime::TraceCall(TracedName name) {
  // Traced calls are only recorded, never drawn, and are skipped while measuring.
  if (!recorder_ || measuring_) return;
  RecordedOp o;
  o.op = "call";
  o.name = name.View();
  recorder_->Add(std::move(o));
}

void Runtime::TraceText(TracedName name, float x, float y, float colour, const Text& text) {
  if (!recorder_ || measuring_) return;
  RecordedOp o;
  o.op = "call";
  o.name = name.View();
  o.hasPosition = true;
  o.x = x, o.y = y, o.colour = colour, o.text = text.Utf8();
  recorder_->Add(std::move(o));
}

}  // namespace rt
