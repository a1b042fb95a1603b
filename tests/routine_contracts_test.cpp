// Every framework routine and lesson move against its declared contract: it
// draws the same and leaves the same results whatever the fields it does not
// read hold, and it changes no field it does not declare.
//
// COURSEWARE_DISCOVER_CONTRACTS=1 prints, for every row, the fields found to
// be read and changed, by changing one field at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "framework/contracts.h"
#include "tests/test_support.h"

namespace {

using cw::Courseware;
using rt::Text;

// A state in which every field holds a value a lesson could have left: a
// triangle in the point tables, a segment, two lines, an angle, a cell, a grid,
// a polygon, a plane and the numbers of a fraction.
void Baseline(Courseware& c) {
  // The baseline is written again at the start of every run, so each run starts from these values.
  // Only the setup's adjust and the disturbance can make one run differ from another before the
  // call.
  c.DSM1 = 120, c.DSM2 = 200, c.YMOTO = 0, c.KKAI = "AB=3", c.AText = "12";
  c.B1 = 40, c.B2 = 300, c.YI1 = 200, c.GX2 = 30;
  c.AINP = 2, c.DS2 = "2", c.GGY = "x", c.A = 2;
  // Indices 0 to 40 get values that repeat every 7, 5, 3 and 4, so neighbouring points differ. For
  // example i = 9 gives GY5 = 400 + 40·2 = 480 and t0015 = 300 + 30·4 = 420.
  for (int i = 0; i <= 40; ++i) {
    c.GY5(i) = 400 + 40 * static_cast<float>(i % 7), c.t0015(i) = 300 + 30 * static_cast<float>(i % 5);
    c.GX3(i) = 500 + 20 * static_cast<float>(i % 3), c.GY3(i) = 350 + 25 * static_cast<float>(i % 4);
    c.F(i) = static_cast<float>(i), c.TITLE(i) = rt::Str(static_cast<float>(i));
  }
  // T runs 1 to 9 and never holds zero; i = 10 gives T = 10 % 9 + 1 = 2.
  for (int i = 0; i <= 80; ++i) c.T(i) = static_cast<float>(i % 9 + 1), c.A1Text(i) = rt::Str(static_cast<float>(i));
  c.ENZAN = 1, c.B = 2, c.AA = 3, c.HH2 = 4, c.XT = 1, c.SOSU = 2, c.SOSU1 = 1, c.SENTAKU = 2, c.HHP = 3;
  c.A1 = 1, c.ZX0 = 100;
  for (int i = 0; i <= 10; ++i) c.Q(i) = 30 * static_cast<float>(i), c.CC(i) = static_cast<float>(i);
  c.AX = 3.14159f;
  c.TAKASA = 300, c.HENK1 = 420, c.AY = 520, c.HENK2 = 300;
  c.X8 = 2, c.XW = 40, c.GY0 = 8, c.A41 = 1, c.NO = 3;
  c.BY = 300, c.HENK3 = 300, c.CY = 540, c.SIZE = 440;
  c.AAVertex = 400, c.IB8 = 420, c.ZY0 = 600, c.A21 = 420, c.ZY1 = 480, c.t0000 = 260;
  c.TKAI2 = 13, c.ZX1 = "a", c.CCC2 = 0, c.CCC3 = 0, c.XCompact = 0;
  c.YBulge = 40, c.LEM = 1, c.AAAX = 0, c.KAKUDO = 90;
  c.XI0 = 600, c.IJ = 500, c.YArrowSide = 0, c.BX = 0;
  c.TANI = 120, c.HONSU = 44, c.YYText = "12", c.TText = "3", c.XG = "4", c.GX5 = 300;
  c.ITI = 100, c.I = 100, c.AAA = 6, c.NAKA = 40;
  c.HABA = 3, c.NAGASA = 3;
  // R1A is a two-dimensional table. Only these six cells are set, and the rest keep whatever the
  // run started with.
  c.R1A(1, 1) = 300, c.R1A(1, 2) = 200, c.R1A(2, 1) = 200, c.R1A(2, 2) = 400, c.R1A(3, 1) = 450, c.R1A(3, 2) = 380;
  for (int i = 0; i <= 20; ++i) c.XText(i) = Text("P") + rt::Str(static_cast<float>(i));
  c.TBSI = -5, c.JYOUK = 5, c.TBSIYAKY = -4, c.t000D = 4, c.R1BAlt = 1, c.RTASKAI2 = 1, c.R1I = 0;
  c.GX = 2, c.GY = 3, c.R1B1 = 1, c.LT2 = 1, c.GX4 = 1, c.B2Alt = 3, c.XI3 = 4;
  c.X = 12, c.R1B = 18, c.Y = 50, c.X9 = -3, c.FText = "-3", c.U = "+2";
}

// What a routine needs beyond the baseline: keys for the waits and the field
// values that make it do its work.
struct Setup {
  // The key script handed to the run for the routine's waits; empty for a routine that reads no
  // keys.
  std::string keys;
  // This may be null. RunRow calls it only when it is set, after Baseline and before the
  // disturbance.
  std::function<void(Courseware&)> adjust;
};
// The static map is built once, on the first call. A routine with no row here runs with no keys
// and the baseline alone.
const std::map<std::string, Setup>& Setups() {
  static const std::map<std::string, Setup> kSetups = {
      {"AskMenuNumber", {"12\\n", nullptr}},
      {"AskSubmenuNumber", {"3\\n", [](Courseware& c) { c.KKAI = "①いち　②に"; }}},
      {"AskNextStep", {"1\\n", nullptr}},
      {"ChooseMainMenuItem", {"2\\n", nullptr}},
      {"NumberInputBox", {"4/2\\n", nullptr}},
      {"ReadNumberKeys", {"45\\n", nullptr}},
      {"ShowKeyBanner", {"x", nullptr}},
      {"PressAnyKey", {"x", nullptr}},
      {"FlushKeyboard", {"xyz", nullptr}},
      {"ParseNumberInput", {"", [](Courseware& c) { c.DS2 = "6/4"; }}},
      {"ToFullWidthChar", {"", [](Courseware& c) { c.LT = "A"; }}},
      {"StripSpaces", {"", [](Courseware& c) { c.KKAI = " 1 2 "; }}},
      {"DrawGrid", {"", [](Courseware& c) { c.HONSU = 4, c.NO = 1; }}},
      {"DrawCoordinatePlane", {"", [](Courseware& c) { c.NAKA = 30; }}},
  };
  return kSetups;
}

// The lesson moves, called with fixed arguments.
const std::map<std::string, std::function<void(Courseware&)>>& Moves() {
  // These moves take arguments, so a contract row's parameterless routine pointer cannot call
  // them. CallOf looks them up here by the row's name instead.
  static const std::map<std::string, std::function<void(Courseware&)>> kMoves = {
      {"TextAt", [](Courseware& c) { c.TextAt(100, 200, 4, "AB=3"); }},
      {"TextBelow", [](Courseware& c) { c.TextBelow(0, "CD"); }},
      {"TextAfter", [](Courseware& c) { c.TextAfter(0, "CD", 10); }},
      {"TextAfterKeepingIndent", [](Courseware& c) { c.TextAfterKeepingIndent(0, "CD"); }},
      {"Label", [](Courseware& c) { c.Label(100, 200, 3, "A"); }},
      {"LabelAt", [](Courseware& c) { c.LabelAt(2, -10, 5, 3, "B"); }},
      {"KeepAnswerSlot", [](Courseware& c) { c.KeepAnswerSlot(4); }},
      {"WriteAnswer", [](Courseware& c) { c.WriteAnswer(2, "60%"); }},
      {"ClearScreen", [](Courseware& c) { c.ClearScreen(); }},
      {"AskSubmenuItem", [](Courseware& c) { c.AskSubmenuItem("①いち　②に", 2); }},
      {"SetUpGrid", [](Courseware& c) { c.SetUpGrid(100, 80, 10, 8, 40, 1); }},
      {"PlaceGridPoints",
       [](Courseware& c) {
         c.PlaceGridPoints({{1, 2, 3}, {2, 5, 1}});
       }},
      {"SetPointFrom", [](Courseware& c) { c.SetPointFrom(5, 1, 50, 90); }},
      {"SetPointAtCrossing", [](Courseware& c) { c.SetPointAtCrossing(6, 1, 2, 3, 4); }},
      {"SetAnglePoints", [](Courseware& c) { c.SetAnglePoints(1, 2, 3); }},
      {"SetSegmentEnds", [](Courseware& c) { c.SetSegmentEnds(1, 2); }},
      {"SegmentBetween", [](Courseware& c) { c.SegmentBetween(1, 2, 0); }},
      {"OutlineOfPoints",
       [](Courseware& c) {
         c.OutlineOfPoints({1, 2, 3}, 0, 13);
       }},
      {"PolygonOfPoints",
       [](Courseware& c) {
         c.PolygonOfPoints({1, 2, 3}, 5, 0, 30, 0, "A");
       }},
      {"TickSide", [](Courseware& c) { c.TickSide(1, 2, 2); }},
      {"MarkAngle",
       [](Courseware& c) { c.MarkAngle(1, 2, 3, {.radius = 40, .fill = 3, .label = "a", .labelColour = 5}); }},
      {"DottedBow", [](Courseware& c) { c.DottedBow(1, 2, 3, 1, 50, 3, "○"); }},
      {"EraseBox", [](Courseware& c) { c.EraseBox(0, 0, 100, 100); }},
      {"DrawGoalScreen",
       [](Courseware& c) {
         c.DrawGoalScreen({"めあて1", "めあて2"});
       }},
      {"AnswerScreenFrame",
       [](Courseware& c) {
         c.AnswerScreenFrame(Courseware::kDarkPracticeFrame, "練習問題", "1", 40, 121,
                             Courseware::FramePen::FiveBeforeCells);
       }},
      {"PathOfPoints",
       [](Courseware& c) {
         c.PathOfPoints({1, 2, 3}, 0);
       }},
      {"TickSideInColour", [](Courseware& c) { c.TickSide(1, 2, {.count = 2, .colour = 5}); }},
      {"ParallelArrows",
       [](Courseware& c) { c.ParallelArrows(1, 2, {.ratioFirst = 6, .ratioSecond = 4, .colour = 5}); }},
      {"RightAngleMark", [](Courseware& c) { c.RightAngleMark(1, 2, 3, 25, 3); }},
      {"AngleLabel", [](Courseware& c) { c.AngleLabel(1, 2, 3, "85%", {.colour = 7, .distance = 70, .dx = -16}); }},
      {"SetPointOnBisector", [](Courseware& c) { c.SetPointOnBisector(6, 1, 2, 3, 120); }},
      {"BisectorDot", [](Courseware& c) { c.BisectorDot(1, 2, 3, {.colour = 3}); }},
      {"FillInCell", [](Courseware& c) { c.FillInCell(1, {.width = 114}, "(1)", 4); }},
      {"FillInCellAt", [](Courseware& c) { c.FillInCellAt(3, 36, 290, {.width = 380}, "(3)"); }},
      {"FillInAnswer",
       [](Courseware& c) { c.FillInAnswer(2, {.width = 108, .border = 5, .fill = 4, .text = 13}, "60%"); }},
      {"TableCell",
       [](Courseware& c) {
         c.TableCell(100, 30, {.width = 170, .height = 48, .border = 4, .fill = 3, .text = 13}, "練習問題");
       }},
      {"TableCellAroundLine",
       [](Courseware& c) { c.TableCellAroundLine(100, 200, {.width = 90, .height = 60}, "SAS"); }},
      {"TwoLineTableCell",
       [](Courseware& c) { c.TwoLineTableCell(100, 200, {.width = 300, .height = 100}, "AB=DE", "∠B=∠E"); }},
      {"ArrowTo", [](Courseware& c) { c.ArrowTo(100, 100, 300, 200, {.colour = 7}); }},
      {"OpenLessonScreen", [](Courseware& c) { c.OpenLessonScreen({.margin = 38, .pen = 5, .width = 1600}); }},
      {"ChooseMainMenuItem",
       [](Courseware& c) {
         c.ChooseMainMenuItem({"1　いち", "2　に", "3　おわり"}, Courseware::OutsideItem::RunFirstItem);
       }},
  };
  return kMoves;
}

// ---- Field snapshots ----

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The variant holds a pointer to a member of SharedState. Floats are compared bit for bit through
// SameFloat, and every other type uses its own ==.
bool SameField(const cw::SharedState& a, const cw::SharedState& b, const cw::SharedField& f) {
  return std::visit(
      [&](auto member) {
        using V = std::remove_cvref_t<decltype(a.*member)>;
        if constexpr (std::is_same_v<V, float>)
          return SameFloat(a.*member, b.*member);
        else
          return a.*member == b.*member;
      },
      f.member);
}

// Gives a field another value a lesson could also have left there: the first
// way moves numbers on by one (a cleared flag becomes set) and lengthens
// texts; the second turns numbers round and empties texts; the third moves
// numbers on by two (a flag that means 2).
void Disturb(cw::SharedState& s, const cw::SharedField& f, int way) {
  // Non-finite numbers become 1 in every way. Otherwise 120 becomes 121 in way 0, -123 in way 1
  // and 122 in way 2.
  auto number = [way](float v) { return !std::isfinite(v) ? 1.0f : way == 0 ? v + 1 : way == 1 ? -v - 3 : v + 2; };
  // "12" becomes "12Z" in way 0, "" in way 1 and "12ZZ" in way 2.
  auto text = [way](const Text& v) { return way == 1 ? Text("") : v + Text(way == 0 ? "Z" : "ZZ"); };
  std::visit(
      [&](auto member) {
        auto& v = s.*member;
        using V = std::remove_cvref_t<decltype(v)>;
        // The branch is chosen by the member's type. Anything that is not a float, a text or a
        // one-dimensional table falls to the last branch, which walks two bounds and changes only
        // numbers.
        if constexpr (std::is_same_v<V, float>) {
          v = number(v);
        } else if constexpr (std::is_same_v<V, Text>) {
          v = text(v);
        } else if constexpr (std::is_same_v<V, rt::Table<float>>) {
          for (int i = 0; i <= v.Bound(); ++i) v(i) = number(v(i));
        } else if constexpr (std::is_same_v<V, rt::Table<Text>>) {
          for (int i = 0; i <= v.Bound(); ++i) v(i) = text(v(i));
        } else {
          for (int i = 0; i <= v.Bound1(); ++i)
            for (int j = 0; j <= v.Bound2(); ++j) v(i, j) = number(v(i, j));
        }
      },
      f.member);
}
// This must match the three ways that number and text tell apart; the loops below count ways 0 to
// kWays-1.
constexpr int kWays = 3;

struct Outcome {
  std::vector<std::string> ops;  // the recorded calls and drawings, as JSON
  std::string ending;            // how the call ended: "", "quit", "keys" or "error N"
  // The state just before the call, after baseline, adjust and disturbance, and the state just
  // after it, even when the call ended by throwing.
  cw::SharedState before, after;
};

// A row with a routine pointer calls it on the unit. Otherwise the row is looked up among the
// moves, and null comes back when neither exists, which NamesOnlySharedFields reports.
std::function<void(Courseware&)> CallOf(const cw::RoutineContract& row) {
  if (row.routine) return [r = row.routine](Courseware& c) { (c.*r)(); };
  auto m = Moves().find(row.name);
  return m == Moves().end() ? nullptr : m->second;
}

// The order matters. Disturbing after adjust means the setup's own values are also disturbed when
// the routine does not declare them read.
Outcome RunRow(const cw::RoutineContract& row, const std::function<void(cw::SharedState&)>& disturb) {
  auto setup = Setups().find(row.name);
  cwtest::FrameworkRun run(setup == Setups().end() ? "" : setup->second.keys);
  run.StartUpOnly();
  Courseware& c = *run.unit;
  Baseline(c);
  if (setup != Setups().end() && setup->second.adjust) setup->second.adjust(c);
  disturb(c);
  Outcome out;
  out.before = c;
  // Ops recorded before this point belong to start-up and setup, so only the call's own drawing
  // goes into the outcome.
  const size_t from = run.recorder.Ops().size();
  // A quit or a runtime error becomes the outcome's ending, so runs that end differently are
  // compared rather than aborting the test. Any other exception leaves the test.
  try {
    CallOf(row)(c);
  } catch (const rt::QuitProgram& q) {
    out.ending = q.why == rt::QuitProgram::Why::Keys ? "keys" : "quit";
  } catch (const rt::RuntimeError& e) {
    out.ending = "error " + std::to_string(e.code);
  }
  out.after = c;
  const auto& ops = run.recorder.Ops();
  for (size_t i = from; i < ops.size(); ++i) out.ops.push_back(rt::Recorder::Json(ops[i]));
  return out;
}

std::set<std::string_view> Changed(const Outcome& o) {
  std::set<std::string_view> out;
  for (const cw::SharedField& f : cw::SharedFields())
    if (!SameField(o.before, o.after, f)) out.insert(f.name);
  return out;
}

bool Declared(const std::vector<std::string_view>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The first difference between two outcomes in drawing, ending or in the
// values of the fields listed; empty when there is none.
std::string Difference(const Outcome& a, const Outcome& b, const std::vector<std::string_view>& results) {
  // Only the first difference is reported: the ending, then the ops pairwise, then their counts,
  // then each result field. Names unknown to FindSharedField are passed over.
  if (a.ending != b.ending) return "ends '" + a.ending + "' and '" + b.ending + "'";
  for (size_t k = 0; k < std::min(a.ops.size(), b.ops.size()); ++k)
    if (a.ops[k] != b.ops[k]) return "op " + std::to_string(k) + ": " + a.ops[k] + " / " + b.ops[k];
  if (a.ops.size() != b.ops.size())
    return "op counts " + std::to_string(a.ops.size()) + " and " + std::to_string(b.ops.size());
  for (std::string_view name : results) {
    const cw::SharedField* f = cw::FindSharedField(name);
    if (f && !SameField(a.after, b.after, *f)) return "result " + std::string(name);
  }
  return "";
}

std::string RowName(const testing::TestParamInfo<cw::RoutineContract>& info) { return info.param.name; }

}  // namespace

namespace cw {
// Defined inside cw so that gtest finds it by argument lookup and prints a row as its name instead
// of its bytes.
void PrintTo(const RoutineContract& row, std::ostream* os) { *os << row.name; }
}  // namespace cw

namespace {

class RoutineContracts : public testing::TestWithParam<cw::RoutineContract> {};

TEST_P(RoutineContracts, NamesOnlySharedFields) {
  const cw::RoutineContract& row = GetParam();
  // Each name in reads, writes and resets must be a field SharedFields knows.
  for (const auto* list : {&row.reads, &row.writes, &row.resets})
    for (std::string_view name : *list) EXPECT_NE(cw::FindSharedField(name), nullptr) << row.name << ": " << name;
  EXPECT_TRUE(CallOf(row)) << row.name << " has no call";
}

// Also with the fields it does not read holding other values: a field the
// routine sets to the value the baseline happens to hold is still changed.
TEST_P(RoutineContracts, ChangesOnlyWhatItDeclares) {
  const cw::RoutineContract& row = GetParam();
  // Way -1 runs on the bare baseline. Ways 0 to 2 also disturb every field the row does not read,
  // so a write that happens to match the baseline still shows as a change.
  for (int way = -1; way < kWays; ++way) {
    Outcome o = RunRow(row, [&](cw::SharedState& s) {
      if (way < 0) return;
      for (const cw::SharedField& f : cw::SharedFields())
        if (!Declared(row.reads, f.name)) Disturb(s, f, way);
    });
    // Every field whose value differs after the call must appear in writes or in resets.
    for (std::string_view name : Changed(o))
      EXPECT_TRUE(Declared(row.writes, name) || Declared(row.resets, name))
          << row.name << " changes " << name
          << (way < 0 ? "" : ", fields disturbed the " + std::to_string(way) + " way");
  }
}

TEST_P(RoutineContracts, DrawsTheSameWhateverTheFieldsItDoesNotRead) {
  const cw::RoutineContract& row = GetParam();
  // The undisturbed run is the reference. Only declared results are compared, since undeclared
  // changes are the business of ChangesOnlyWhatItDeclares.
  Outcome plain = RunRow(row, [](cw::SharedState&) {});
  std::vector<std::string_view> results = row.writes;
  results.insert(results.end(), row.resets.begin(), row.resets.end());
  // Each way disturbs every unread field at once. Any change in ending, drawing or results means
  // the routine depends on a field it does not declare.
  for (int way = 0; way < kWays; ++way) {
    Outcome disturbed = RunRow(row, [&](cw::SharedState& s) {
      for (const cw::SharedField& f : cw::SharedFields())
        if (!Declared(row.reads, f.name)) Disturb(s, f, way);
    });
    EXPECT_EQ(Difference(plain, disturbed, results), "") << row.name << ", fields disturbed the " << way << " way";
  }
}

INSTANTIATE_TEST_SUITE_P(Framework, RoutineContracts, testing::ValuesIn(cw::RoutineContracts()), RowName);

// Every parameterless routine declared in courseware.h has its row.
TEST(RoutineContractTable, EveryRoutineOfTheFrameworkIsDeclared) {
  // If the header cannot be opened, the text stays empty, no declaration matches, and the final
  // EXPECT_GT fails.
  std::ifstream header(std::string(COURSEWARE_SOURCE_DIR) + "/framework/courseware.h");
  std::stringstream text;
  text << header.rdbuf();
  const std::string source = text.str();
  // When " private:" is absent, find gives npos and substr keeps the whole header.
  const std::string publicPart = source.substr(0, source.find(" private:"));
  // Only one-line declarations at two spaces of indent with no parameters match. For example "\n
  // void ClearScreen();" captures ClearScreen, while routines taking arguments are left to the
  // moves.
  std::regex declaration(R"(\n  void (\w+)\(\);)");
  int seen = 0;
  for (std::sregex_iterator it(publicPart.begin(), publicPart.end(), declaration), end; it != end; ++it) {
    ++seen;
    EXPECT_NE(cw::FindContract((*it)[1].str()), nullptr) << (*it)[1].str() << " declares no contract";
  }
  EXPECT_GT(seen, 0) << "no routine found in courseware.h";
}

// Prints every row as found by changing one field at a time.
TEST(RoutineContractTable, Discover) {
  // Only the variable's presence is checked, so any value, even 0, runs the discovery.
  if (!std::getenv("COURSEWARE_DISCOVER_CONTRACTS")) GTEST_SKIP() << "set COURSEWARE_DISCOVER_CONTRACTS=1";
  for (const cw::RoutineContract& row : cw::RoutineContracts()) {
    if (!CallOf(row)) continue;
    Outcome plain = RunRow(row, [](cw::SharedState&) {});
    std::set<std::string_view> changed = Changed(plain);
    // Result fields for discovery are those the plain run changed, since the declared lists are
    // what is being found.
    std::vector<std::string_view> results(changed.begin(), changed.end());
    std::string reads, writes;
    for (const cw::SharedField& f : cw::SharedFields()) {
      // A field counts as read as soon as one way of disturbing it alone changes the outcome; the
      // remaining ways are then skipped.
      for (int way = 0; way < kWays; ++way) {
        Outcome one = RunRow(row, [&](cw::SharedState& s) { Disturb(s, f, way); });
        if (Difference(plain, one, results).empty()) continue;
        reads += std::string(" \"") + f.name + "\",";
        break;
      }
    }
    // Fields that matter only together with others: added while disturbing
    // all the others at once still changes the outcome.
    std::vector<std::string_view> found;
    // Fields already found singly are recovered from the reads text by their quoted names.
    for (const cw::SharedField& f : cw::SharedFields())
      if (reads.find(std::string("\"") + f.name + "\"") != std::string::npos) found.push_back(f.name);
    // Every field is disturbed except those found and the spare one, which stays at its baseline
    // value.
    auto allButFound = [&](int way, std::string_view spare) {
      return RunRow(row, [&](cw::SharedState& s) {
        for (const cw::SharedField& f : cw::SharedFields())
          if (!Declared(found, f.name) && f.name != spare) Disturb(s, f, way);
      });
    };
    for (int way = 0; way < kWays; ++way) {
      // While disturbing all the other fields still changes the outcome, a field is sought whose
      // sparing alone restores the plain outcome. The first such field is added and the test
      // repeats.
      while (!Difference(plain, allButFound(way, ""), results).empty()) {
        bool added = false;
        for (const cw::SharedField& f : cw::SharedFields()) {
          if (Declared(found, f.name) || !Difference(plain, allButFound(way, f.name), results).empty()) continue;
          found.push_back(f.name);
          reads += std::string(" \"") + f.name + "\",";
          added = true;
          break;
        }
        // No single field restores the outcome, so several act only together. The note is printed
        // and this way stops.
        if (!added) {
          reads += " (more fields together)";
          break;
        }
      }
    }
    std::string resets;
    // A changed field whose plain value afterwards is zero or an empty text is listed as a reset;
    // tables are never counted as resets.
    for (std::string_view w : changed) {
      const cw::SharedField* f = cw::FindSharedField(w);
      const bool cleared = std::visit(
          [&](auto member) {
            using V = std::remove_cvref_t<decltype(plain.after.*member)>;
            if constexpr (std::is_same_v<V, float>)
              return plain.after.*member == 0;
            else if constexpr (std::is_same_v<V, Text>)
              return (plain.after.*member).Empty();
            else
              return false;
          },
          f->member);
      (cleared ? resets : writes) += " \"" + std::string(w) + "\",";
    }
    // One line per row, in the shape of the contract table, with the plain run's ending and its op
    // count.
    std::printf("%s | reads%s | writes%s | resets%s | ends '%s', %zu ops\n", row.name, reads.c_str(), writes.c_str(),
                resets.c_str(), plain.ending.c_str(), plain.ops.size());
  }
}

}  // namespace
