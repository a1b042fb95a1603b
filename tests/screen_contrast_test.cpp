// Every lesson of every program, walked on the headless backend, and the
// contrast of what it draws: each glyph against the colour it stands on (the
// last fill under its ink: a cell, a banner, a painted sector or polygon, a
// dot, or the white page), and each line and filled shape against the page
// (or, where it lies wholly on a cell or a filled figure, or a line on a
// painted sector, against that). The palette must make all of them read, but
// for the named exceptions.
//
// The walk finds the lessons itself: it types a section's number, reads the
// sub-menu line that comes up, and runs each of its items (and the items of
// any menu a lesson opens) once, answering every pause with a key and every
// "next step" prompt of a practice loop with a few more rounds before it
// leaves; the practice rounds run again with other random values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/palette.h"
#include "runtime/renderer.h"
#include "tests/test_support.h"
#include "tools/unit_registry.h"

namespace {

constexpr int kW = rt::kScreenWidth;
constexpr int kH = rt::kScreenHeight;
constexpr double kPi = 3.141592653589793;

// Lesson glyphs are large text (3:1); the small texts of the bottom strip
// (prompts, the sub-menu line, the banners) need 4.5:1; a line that carries
// meaning must stand out from the page at 3:1.
constexpr double kLargeText = 3.0;
constexpr double kSmallText = 4.5;
constexpr double kLine = 3.0;
// The small texts are the ones drawn at the font's own size, a cell of 16.
constexpr float kSmallCell = 16;

enum class Kind { Glyph, SmallGlyph, Line, Shape };
const char* KindName(Kind k) {
  return k == Kind::Glyph ? "glyph" : k == Kind::SmallGlyph ? "small text" : k == Kind::Line ? "line" : "shape";
}
double FloorOf(Kind k) { return k == Kind::SmallGlyph ? kSmallText : k == Kind::Glyph ? kLargeText : kLine; }

// Pairs that stay below their floor, each with its reason: in one program,
// on the screens its keys lead to (a section and a lesson), and where `text`
// is given only in what the description holds (for a glyph, its text call).
struct Exception {
  Kind kind;
  int colour, ground;
  const char* unit;
  const char* keys;
  const char* text;
  const char* reason;
};
// A label whose place the lesson fixes over part of an angle mark: the dark
// colours of text and marks must each read on white and on the pale fills, so
// they cannot also differ in lightness from one another; where the colour is
// the mark's own, no palette can help.
constexpr const char* kLabelOverMark = "the lesson places this label across an angle mark";

const Exception kExceptions[] = {
    {Kind::Glyph, 13, 13, "dostrin", "1\\n5\\n", "",
     "the exterior-angle lesson writes its placeholders in the cell's own colour: they are meant not to show until "
     "the answer is written over them"},
    {Kind::Line, 14, 15, "varnet", "1\\n", "line",
     "every fifth line of the squared paper: the ground the figures are drawn on, kept light so the figures and the "
     "amber lines drawn along the paper's lines stand out from it"},
    {Kind::Glyph, 5, 3, "varnet", "3\\n1\\n", "DrawText \"50%\"", kLabelOverMark},
    {Kind::Glyph, 3, 3, "halvek", "3\\n7\\n", "DrawText \"∠f+∠g\"", kLabelOverMark},
    {Kind::Glyph, 3, 3, "dostrin", "1\\n7\\n", "DrawText \"20%\"", kLabelOverMark},
    {Kind::Glyph, 3, 3, "dostrin", "6\\n1\\n", "DrawText \"100%\"", kLabelOverMark},
    {Kind::Glyph, 3, 7, "sormin", "1\\n1\\n", "DrawText \"30%\"", kLabelOverMark},
};

// One thing drawn, where it was drawn.
struct Sample {
  Kind kind;
  int colour, ground;
  double ratio;
  std::string unit, keys;
  uint32_t seed;
  std::string what;  // the glyph and its text call, or the kind of line or shape
  std::string at;    // where it was drawn
};

// What a fill is: a cell, a banner, a filled polygon or the page; a painted
// sector (an angle mark); or a dot.
enum class Layer : uint8_t { Ground = 0x00, Sector = 0x10, Dot = 0x20 };

// The palette index of every screen pixel, as the fills so far left it, and
// the layer of the fill there.
class GroundMap {
 public:
  GroundMap() : pixels_(static_cast<size_t>(kW) * kH, 15) {}
  void Clear() { std::fill(pixels_.begin(), pixels_.end(), uint8_t{15}); }
  int At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kW + x] & 0x0F; }
  Layer LayerAt(int x, int y) const { return static_cast<Layer>(pixels_[static_cast<size_t>(y) * kW + x] & 0x30); }
  // Paints the pixels whose centres `inside` takes, within the bounds.
  template <class Inside>
  void Paint(double x0, double y0, double x1, double y1, int colour, Inside inside, Layer layer = Layer::Ground) {
    if (!(x1 >= x0) || !(y1 >= y0)) return;  // also NaN
    const int px0 = std::max(0, static_cast<int>(std::floor(std::max(x0, -1.0))));
    const int py0 = std::max(0, static_cast<int>(std::floor(std::max(y0, -1.0))));
    const int px1 = std::min(kW, static_cast<int>(std::ceil(std::min(x1, double(kW)))));
    const int py1 = std::min(kH, static_cast<int>(std::ceil(std::min(y1, double(kH)))));
    for (int py = py0; py < py1; ++py)
      for (int px = px0; px < px1; ++px)
        if (inside(px + 0.5, py + 0.5))
          pixels_[static_cast<size_t>(py) * kW + px] = static_cast<uint8_t>(colour | static_cast<uint8_t>(layer));
  }
  void Rect(double x0, double y0, double x1, double y1, int colour) {
    Paint(x0, y0, x1, y1, colour, [](double, double) { return true; });
  }

 private:
  std::vector<uint8_t> pixels_;
};

bool InSector(double px, double py, const rt::RecordedOp& op, double r) {
  const double dx = px - op.x, dy = py - op.y;
  if (dx * dx + dy * dy > r * r) return false;
  if (op.start == op.end) return true;
  // Angles grow clockwise on the screen; an end before the start wraps.
  const double a0 = op.start * 2 * kPi;
  double a1 = op.end * 2 * kPi;
  while (a1 < a0) a1 += 2 * kPi;
  if (a1 - a0 >= 2 * kPi) return true;
  const double t = std::fmod(std::atan2(dy, dx) - a0 + 4 * kPi, 2 * kPi);
  return t <= a1 - a0;
}

// Non-zero winding, as the renderer fills.
bool InPolygon(double px, double py, const std::vector<std::pair<float, float>>& pts) {
  int winding = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto [ax, ay] = pts[i];
    const auto [bx, by] = pts[(i + 1) % pts.size()];
    const double side = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
    if (ay <= py && by > py && side > 0) ++winding;
    if (ay > py && by <= py && side < 0) --winding;
  }
  return winding != 0;
}

rt::FontState FontOf(const rt::RecordedOp& op) {
  rt::FontState f;
  f.name = rt::Text(op.face);
  f.face = op.face == "Times New Roman" ? rt::Face::Serif
           : op.face == "MT Extra"      ? rt::Face::ScriptEll
                                        : rt::Face::Gothic;
  f.size = op.size, f.bold = op.bold, f.italic = op.italic;
  return f;
}

std::string Coordinates(std::initializer_list<float> values) {
  std::string out;
  char buf[32];
  for (float v : values) {
    std::snprintf(buf, sizeof buf, "%s%g", out.empty() ? "" : ",", v);
    out += buf;
  }
  return out;
}

// Where a glyph's ink falls: each glyph is drawn alone on a canvas of its
// own, and the share of its ink over each pixel is weighed.
class InkCanvas {
 public:
  // The share of the glyph's ink on each ground colour; empty for a glyph
  // without ink.
  std::map<int, double> InkOnGrounds(const rt::RecordedOp& op, const GroundMap& ground) {
    rt::DrawOp d;
    d.kind = rt::DrawOp::Kind::Symbol;
    d.x1 = op.x, d.y1 = op.y, d.sx = op.sx, d.sy = op.sy, d.colour = 0, d.text = rt::Text(op.text);
    d.font = FontOf(op);
    const rt::Renderer::GlyphBox box = canvas_.InkBox(d.text, op.x, op.y, op.sx, op.sy, d.font);
    const int px0 = std::max(0, static_cast<int>(std::floor(box.left)) - 2);
    const int py0 = std::max(0, static_cast<int>(std::floor(box.top)) - 2);
    const int px1 = std::min(kW, static_cast<int>(std::ceil(box.right)) + 2);
    const int py1 = std::min(kH, static_cast<int>(std::ceil(box.bottom)) + 2);
    std::map<int, double> share;
    if (px1 <= px0 || py1 <= py0) return share;
    canvas_.Draw(d);
    cairo_surface_t* surface = canvas_.Surface();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    double total = 0;
    for (int py = py0; py < py1; ++py) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(py) * stride);
      for (int px = px0; px < px1; ++px) {
        const double ink = (255 - ((row[px] >> 8) & 0xFF)) / 255.0;
        if (ink <= 0) continue;
        share[ground.At(px, py)] += ink;
        total += ink;
      }
    }
    rt::DrawOp erase;
    erase.kind = rt::DrawOp::Kind::FilledBox;
    erase.x1 = px0 - 4.0f, erase.y1 = py0 - 4.0f, erase.x2 = px1 + 4.0f, erase.y2 = py1 + 4.0f;
    erase.colour = erase.fill = 15;
    canvas_.Draw(erase);
    for (auto& [g, v] : share) v /= total;
    return share;
  }

 private:
  rt::Renderer canvas_;
};

// The colour a thing stands on: the worst, for its own colour, of the grounds
// that hold at least `least` of it; less is a border or the corner of a mark
// it touches, and it still reads on the rest.
int WorstGround(int colour, const std::map<int, double>& share, double least) {
  int worst = -1;
  for (auto [g, v] : share)
    if (v >= least && (worst < 0 || rt::ContrastRatio(colour, g) < rt::ContrastRatio(colour, worst))) worst = g;
  return worst;
}

// Watches one run's drawing: keeps the ground map and takes a sample of
// every glyph, every line and every filled shape.
class ContrastWatch {
 public:
  ContrastWatch(std::string unit, uint32_t seed) : unit_(std::move(unit)), seed_(seed) {}
  void See(const rt::RecordedOp& op, const std::string& keys) {
    keys_ = &keys;
    if (op.op == "cls") {
      ground_.Clear();
    } else if (op.op == "call") {
      if (op.hasPosition) context_ = op.name + " \"" + op.text + "\"";
    } else if (op.op == "line") {
      SeeBox(op);
    } else if (op.op == "circle") {
      SeeCircle(op);
    } else if (op.op == "connect") {
      SeeConnect(op);
    } else if (op.op == "symbol") {
      SeeSymbol(op);
    }
  }
  std::vector<Sample> samples;

 private:
  void Take(Kind kind, int colour, int ground, std::string what, std::string at) {
    samples.push_back({kind, colour, ground, rt::ContrastRatio(colour, ground), unit_, *keys_, seed_, std::move(what),
                       std::move(at)});
  }

  // The grounds along a path, a sample every two pixels, on the layers up to
  // `through`. A mark drawn over another mark is told from it by its colour,
  // as the lesson layers them, so a shape is sampled on the ground alone; but
  // a line drawn on a painted sector (a right-angle mark, a tick) stands on it
  // as on a cell, and must read on it.
  void AlongSegment(double ax, double ay, double bx, double by, Layer through, std::map<int, double>& share) const {
    const int n = std::max(1, static_cast<int>(std::hypot(bx - ax, by - ay) / 2));
    for (int k = 0; k <= n; ++k) {
      const int px = static_cast<int>(std::floor(ax + (bx - ax) * k / n));
      const int py = static_cast<int>(std::floor(ay + (by - ay) * k / n));
      if (px < 0 || py < 0 || px >= kW || py >= kH) continue;
      if (ground_.LayerAt(px, py) <= through) share[ground_.At(px, py)] += 1;
    }
  }
  void AlongArc(const rt::RecordedOp& op, bool radii, Layer through, std::map<int, double>& share) const {
    double a0 = op.start * 2 * kPi, a1 = op.end * 2 * kPi;
    if (op.start == op.end) a1 = a0 + 2 * kPi;
    while (a1 < a0) a1 += 2 * kPi;
    const int n = std::max(4, static_cast<int>(op.r * (a1 - a0) / 2));
    double px = op.x + op.r * std::cos(a0), py = op.y + op.r * std::sin(a0);
    for (int k = 1; k <= n; ++k) {
      const double a = a0 + (a1 - a0) * k / n;
      const double qx = op.x + op.r * std::cos(a), qy = op.y + op.r * std::sin(a);
      AlongSegment(px, py, qx, qy, through, share);
      px = qx, py = qy;
    }
    if (radii && op.start != op.end) {
      AlongSegment(op.x, op.y, op.x + op.r * std::cos(a0), op.y + op.r * std::sin(a0), through, share);
      AlongSegment(op.x, op.y, px, py, through, share);
    }
  }
  void AlongPoints(const std::vector<std::pair<float, float>>& pts, bool closed, Layer through,
                   std::map<int, double>& share) const {
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      AlongSegment(pts[i].first, pts[i].second, pts[i + 1].first, pts[i + 1].second, through, share);
    if (closed && pts.size() > 2)
      AlongSegment(pts.back().first, pts.back().second, pts[0].first, pts[0].second, through, share);
  }
  // What a line or a shape stands on: the page where a quarter of it or more
  // is on the page, or else the worst of the fills it lies on. Grounds in its
  // own colours are left out: there it is drawn again over itself.
  static int Around(std::map<int, double> share, int colour, int fill) {
    share.erase(colour);
    share.erase(fill);
    double total = 0;
    for (auto& [g, v] : share) total += v;
    if (total <= 0) return -1;
    for (auto& [g, v] : share) v /= total;
    if (share.count(15) && share[15] >= 0.25) return 15;
    return WorstGround(colour, share, 0.25);
  }

  // A line in a colour other than the page's carries meaning (one in the
  // page's colour erases): it must stand out from what it is drawn on.
  void Stroke(int colour, const std::map<int, double>& share, const std::string& what, const std::string& at) {
    if (colour == 15) return;
    const int ground = Around(share, colour, colour);
    if (ground >= 0) Take(Kind::Line, colour, ground, what, at);
  }
  // A filled shape stands out by its fill or by its border, whichever reads
  // better on the ground around it. One all in the page's colour erases.
  void Shape(int border, int fill, const std::map<int, double>& share, const std::string& what, const std::string& at) {
    if (border == 15 && fill == 15) return;
    const int ground = Around(share, border, fill);
    if (ground < 0) return;
    if (rt::ContrastRatio(border, ground) >= rt::FillContrastRatio(fill, ground))
      Take(Kind::Shape, border, ground, what + " (its border)", at);
    else
      Take(Kind::Shape, fill, ground, what + " (its fill)", at);
  }

  void SeeBox(const rt::RecordedOp& op) {
    const int colour = static_cast<int>(op.colour);
    const std::string at = Coordinates({op.x1, op.y1, op.x2, op.y2});
    const double x0 = std::min(op.x1, op.x2), x1 = std::max(op.x1, op.x2);
    const double y0 = std::min(op.y1, op.y2), y1 = std::max(op.y1, op.y2);
    std::map<int, double> share;
    if (op.mode == 0) {
      AlongSegment(op.x1, op.y1, op.x2, op.y2, Layer::Sector, share);
      Stroke(colour, share, "line", at);
      return;
    }
    const std::vector<std::pair<float, float>> corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (op.mode == 1) {
      AlongPoints(corners, true, Layer::Sector, share);
      Stroke(colour, share, "box", at);
      return;
    }
    AlongPoints(corners, true, Layer::Ground, share);
    const int fill = static_cast<int>(op.fill);
    Shape(colour, fill, share, "box filled in " + std::to_string(fill), at);
    const double hw = std::max(op.pen, 0.5f) / 2.0;
    if (fill == colour) {
      ground_.Rect(x0 - hw, y0 - hw, x1 + hw, y1 + hw, fill);
      return;
    }
    ground_.Rect(x0, y0, x1, y1, fill);
    // The border, half in and half out of the box.
    ground_.Paint(x0 - hw, y0 - hw, x1 + hw, y1 + hw, colour,
                  [&](double px, double py) { return px < x0 + hw || px > x1 - hw || py < y0 + hw || py > y1 - hw; });
  }

  void SeeCircle(const rt::RecordedOp& op) {
    const int colour = static_cast<int>(op.colour);
    if (!std::isfinite(op.x) || !std::isfinite(op.y) || !std::isfinite(op.r) || op.r <= 0) return;
    const std::string at = Coordinates({op.x, op.y, op.r});
    std::map<int, double> share;
    if (!op.filled) {
      AlongArc(op, false, Layer::Sector, share);
      Stroke(colour, share, "arc", at);
      return;
    }
    if (!op.paint) {
      // A disc: a dot of the figure or of the cursor, and a ground as well.
      const double r = std::max(op.r, 1.0f);
      AlongSegment(op.x, op.y, op.x, op.y, Layer::Sector, share);
      Stroke(colour, share, "dot", at);
      ground_.Paint(
          op.x - r, op.y - r, op.x + r, op.y + r, colour, [&](double px, double py) { return InSector(px, py, op, r); },
          Layer::Dot);
      return;
    }
    const int paint = static_cast<int>(*op.paint);
    AlongArc(op, true, Layer::Ground, share);
    Shape(colour, paint, share, "sector painted in " + std::to_string(paint), at);
    ground_.Paint(
        op.x - op.r, op.y - op.r, op.x + op.r, op.y + op.r, paint,
        [&](double px, double py) { return InSector(px, py, op, op.r); }, Layer::Sector);
  }

  void SeeConnect(const rt::RecordedOp& op) {
    const int colour = static_cast<int>(op.colour);
    if (op.points.empty()) return;
    const std::string at = Coordinates({op.points[0].first, op.points[0].second}) + "…";
    std::map<int, double> share;
    AlongPoints(op.points, op.paint.has_value(), op.paint ? Layer::Ground : Layer::Sector, share);
    if (!op.paint) {
      Stroke(colour, share, "polyline", at);
      return;
    }
    const int paint = static_cast<int>(*op.paint);
    Shape(colour, paint, share, "polygon painted in " + std::to_string(paint), at);
    double x0 = kW, y0 = kH, x1 = 0, y1 = 0;
    for (auto [px, py] : op.points) {
      x0 = std::min<double>(x0, px), y0 = std::min<double>(y0, py);
      x1 = std::max<double>(x1, px), y1 = std::max<double>(y1, py);
    }
    ground_.Paint(x0, y0, x1, y1, paint, [&](double px, double py) { return InPolygon(px, py, op.points); });
  }

  // A glyph stands on the worst of the grounds under a fifth of its ink or
  // more.
  void SeeSymbol(const rt::RecordedOp& op) {
    const int colour = static_cast<int>(op.colour);
    const std::map<int, double> share = ink_.InkOnGrounds(op, ground_);
    if (share.empty()) return;  // a space
    const bool small = op.size * op.sy <= kSmallCell;
    char at[160];
    std::snprintf(at, sizeof at, "(%g,%g) size %g×%g×%g", op.x, op.y, op.size, op.sx, op.sy);
    Take(small ? Kind::SmallGlyph : Kind::Glyph, colour, WorstGround(colour, share, 0.2),
         "\"" + op.text + "\" of " + context_, at);
  }

  std::string unit_;
  uint32_t seed_;
  GroundMap ground_;
  InkCanvas ink_;
  std::string context_ = "(no text call)";
  const std::string* keys_ = nullptr;
};

// The route to one lesson: the main-menu item, then the item of each menu met
// on the way.
using Path = std::vector<int>;

struct RunOutcome {
  std::vector<std::pair<std::string, int>> newMenus;  // a menu line met past the path, and its last item
  bool metPracticeLoop = false;
  std::string end, keys;
  bool ranAway = false;
};

// The last item of a menu line: its highest circled number.
int LastItem(const std::string& line) {
  int last = 0;
  // The circled numbers 1 to 20 are U+2460 to U+2473: E2 91 A0 to E2 91 B3.
  for (size_t i = 0; i + 2 < line.size(); ++i)
    if (static_cast<unsigned char>(line[i]) == 0xE2 && static_cast<unsigned char>(line[i + 1]) == 0x91) {
      const int n = static_cast<unsigned char>(line[i + 2]) - 0xA0 + 1;
      if (n >= 1 && n <= 20) last = std::max(last, n);
    }
  return last;
}

constexpr size_t kKeysPerRun = 3000;

RunOutcome WalkPath(const cw::UnitEntry& entry, const Path& path, uint32_t seed, int practiceRounds,
                    std::vector<Sample>& samples) {
  cwtest::Headless run;
  std::mt19937 gen(seed);
  run.runtime->SetRandomSource([&gen] { return std::generate_canonical<double, 53>(gen); });
  std::unique_ptr<cw::Courseware> unit = entry.make(*run.runtime);
  ContrastWatch watch(entry.name, seed);
  RunOutcome out;
  std::string waitingAt;
  bool readLine = false;
  int mainMenus = 0, nextSteps = 0;
  std::vector<std::string> lines;  // the menu lines met, in order
  bool stop = false;
  run.backend->onPoll = [&] {
    for (const auto& op : run.recorder.Ops()) {
      watch.See(op, out.keys);
      if (op.op != "call") continue;
      if (op.name == "AskMenuNumber" || op.name == "AskSubmenuNumber" || op.name == "AskNextStep" ||
          op.name == "PressAnyKey" || op.name == "ShowKeyBanner") {
        waitingAt = op.name;
        readLine = op.name == "AskSubmenuNumber";
        if (op.name == "AskMenuNumber") stop = stop || mainMenus++ > 0;  // the section ended
        if (op.name == "AskNextStep") out.metPracticeLoop = true;
      } else if (op.name == "DrawPlainText" && readLine) {
        readLine = false;
        if (std::find(lines.begin(), lines.end(), op.text) != lines.end()) {
          stop = true;  // back at a menu: the lesson ended
        } else {
          lines.push_back(op.text);
          if (lines.size() >= path.size()) {
            out.newMenus.push_back({op.text, LastItem(op.text)});
            stop = true;
          }
        }
      }
    }
    run.recorder.Clear();
    if (stop || run.backend->KeysLeft() > 0) return;
    if (out.keys.size() > kKeysPerRun) {
      out.ranAway = true;
      return;
    }
    std::string token;
    if (waitingAt == "AskMenuNumber") {
      token = std::to_string(path[0]) + "\\n";
    } else if (waitingAt == "AskSubmenuNumber") {
      token = std::to_string(path[lines.size()]) + "\\n";
    } else if (waitingAt == "AskNextStep") {
      token = nextSteps++ % (practiceRounds + 1) == practiceRounds ? "1\\n" : "2\\n";
    } else {
      token = "1";  // any key; it also stops a moving figure
    }
    out.keys += token;
    run.backend->AddKeys(rt::ParseKeyScript(token));
  };
  unit->ProgramStart(entry.title);
  out.end = cwtest::EndReason(run.recorder);
  samples.insert(samples.end(), watch.samples.begin(), watch.samples.end());
  return out;
}

struct WalkRow {
  const char* unit;
  int endItem;  // the main-menu item that ends the program
  int lessons;  // the items of all its menus that run a lesson
};
void PrintTo(const WalkRow& row, std::ostream* os) { *os << row.unit; }

const WalkRow kRows[] = {{"varnet", 7, 25}, {"halvek", 5, 21}, {"dostrin", 8, 34}, {"sormin", 6, 20}};

// Seeds of the random practice rounds and how many rounds each runs.
constexpr uint32_t kSeeds[] = {1, 20260214, 977};
constexpr int kPracticeRounds = 4;

struct WalkResult {
  std::vector<Sample> samples;
  int lessons = 0;
  std::vector<std::string> faults;
};

WalkResult WalkUnit(const WalkRow& row) {
  WalkResult result;
  const cw::UnitEntry* entry = cw::FindUnit(row.unit);
  if (!entry) {
    result.faults.push_back(std::string("the replay tool knows no unit ") + row.unit);
    return result;
  }
  std::deque<Path> queue;
  for (int s = 1; s < row.endItem; ++s) queue.push_back({s});
  while (!queue.empty()) {
    const Path path = queue.front();
    queue.pop_front();
    RunOutcome o = WalkPath(*entry, path, kSeeds[0], kPracticeRounds, result.samples);
    if (o.ranAway || o.end != "keys") result.faults.push_back("keys " + o.keys + " ended with " + o.end);
    for (const auto& [line, last] : o.newMenus) {
      if (last < 2) result.faults.push_back("no items in the menu line " + line);
      for (int i = 1; i < last; ++i) {
        Path next = path;
        next.push_back(i);
        queue.push_back(next);
      }
    }
    if (o.newMenus.empty()) ++result.lessons;
    if (o.metPracticeLoop)
      for (size_t k = 1; k < std::size(kSeeds); ++k) WalkPath(*entry, path, kSeeds[k], kPracticeRounds, result.samples);
  }
  return result;
}

const Exception* FindException(const Sample& s) {
  for (const Exception& e : kExceptions)
    if (e.kind == s.kind && e.colour == s.colour && e.ground == s.ground && s.unit == e.unit &&
        s.keys.starts_with(e.keys) && s.what.find(e.text) != std::string::npos)
      return &e;
  return nullptr;
}

// The worst sample of each kind, colour and ground.
std::vector<Sample> WorstPairs(const std::vector<Sample>& samples) {
  std::map<std::tuple<Kind, int, int>, Sample> worst;
  for (const Sample& s : samples) {
    auto [it, fresh] = worst.try_emplace({s.kind, s.colour, s.ground}, s);
    if (!fresh && s.ratio < it->second.ratio) it->second = s;
  }
  std::vector<Sample> out;
  for (auto& [k, s] : worst) out.push_back(s);
  std::sort(out.begin(), out.end(), [](const Sample& a, const Sample& b) { return a.ratio < b.ratio; });
  return out;
}

class ScreenContrast : public ::testing::TestWithParam<WalkRow> {};

TEST_P(ScreenContrast, EveryGlyphAndLineReadsOnItsGround) {
  const WalkRow& row = GetParam();
  WalkResult result = WalkUnit(row);
  for (const std::string& fault : result.faults) ADD_FAILURE() << row.unit << ": " << fault;
  EXPECT_EQ(result.lessons, row.lessons) << "the walk did not reach every item of every menu";

  // The worst of each pair, for the record.
  std::printf("%s: %d lessons, %zu glyphs, lines and shapes; the worst of each pair:\n", row.unit, result.lessons,
              result.samples.size());
  for (const Sample& s : WorstPairs(result.samples)) {
    const Exception* e = s.ratio >= FloorOf(s.kind) ? nullptr : FindException(s);
    const std::string mark = s.ratio >= FloorOf(s.kind) ? "" : e ? std::string(" excepted: ") + e->reason : " BELOW";
    std::printf("  %-10s %2d on %2d %5.2f:1  keys %s  %s at %s%s\n", KindName(s.kind), s.colour, s.ground, s.ratio,
                s.keys.c_str(), s.what.c_str(), s.at.c_str(), mark.c_str());
  }

  // Each fault once for each thing drawn, at its first place.
  std::set<std::tuple<Kind, int, int, std::string>> told;
  for (const Sample& s : result.samples) {
    if (s.ratio >= FloorOf(s.kind) || FindException(s)) continue;
    if (!told.insert({s.kind, s.colour, s.ground, s.what}).second) continue;
    ADD_FAILURE() << s.unit << " keys " << s.keys << " (random seed " << s.seed << "): " << KindName(s.kind) << " "
                  << s.what << " at " << s.at << ": colour " << s.colour << " on " << s.ground << " is " << s.ratio
                  << ":1, below " << FloorOf(s.kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ScreenContrast, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<WalkRow>& info) { return std::string(info.param.unit); });

}  // namespace
