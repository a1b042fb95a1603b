// courseware-replay: runs a unit headless with scripted keys and writes the
// screen as PNG and every call as JSON Lines.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "runtime/headless.h"
#include "runtime/recorder.h"
#include "runtime/renderer.h"
#include "tools/unit_registry.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: courseware-replay UNIT [--keys KEYS] [--clock HH:MM:SS] [--png FILE] [--log FILE]\n"
               "units:");
  for (const cw::UnitEntry& u : cw::Units()) std::fprintf(stderr, " %s", u.name);
  std::fprintf(stderr, "\n");
  return 2;
}

// HH:MM:SS, a time of day from 00:00:00 to 23:59:59.
bool ValidClock(const std::string& c) {
  if (c.size() != 8 || c[2] != ':' || c[5] != ':') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (c[static_cast<size_t>(i)] < '0' || c[static_cast<size_t>(i)] > '9') return false;
  const auto two = [&](size_t at) { return (c[at] - '0') * 10 + (c[at + 1] - '0'); };
  return two(0) <= 23 && two(3) <= 59 && two(6) <= 59;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string unitName = argv[1], keys, clock = "00:00:00", png, log;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string v = argv[++i];
    if (a == "--keys")
      keys = v;
    else if (a == "--clock")
      clock = v;
    else if (a == "--png")
      png = v;
    else if (a == "--log")
      log = v;
    else
      return Usage();
  }
  const cw::UnitEntry* unit = cw::FindUnit(unitName);
  if (!unit) {
    std::fprintf(stderr, "courseware-replay: unknown unit '%s'\n", unitName.c_str());
    return Usage();
  }
  if (!ValidClock(clock)) {
    std::fprintf(stderr, "courseware-replay: --clock %s is no time of day: give HH:MM:SS from 00:00:00 to 23:59:59\n",
                 clock.c_str());
    return 2;
  }
  // The fonts are checked before the run, as the programs do, so a missing one
  // says what to install instead of failing at the first text.
  const std::string fonts = rt::MissingFontsMessage();
  if (!fonts.empty()) {
    std::fprintf(stderr, "courseware-replay: %s\n", fonts.c_str());
    return 1;
  }
  // The log goes to its file as the run makes it; nothing of it is kept.
  std::ofstream out;
  rt::Recorder recorder;
  if (!log.empty()) {
    out.open(log, std::ios::binary);
    if (!out) {
      std::fprintf(stderr, "courseware-replay: cannot write %s\n", log.c_str());
      return 1;
    }
    recorder.StreamTo(&out, false);
  }
  auto backend = std::make_unique<rt::HeadlessBackend>(rt::ParseKeyScript(keys), clock);
  rt::HeadlessBackend* headless = backend.get();
  rt::Runtime runtime(std::move(backend));
  if (!log.empty()) runtime.SetRecorder(&recorder);
  int status = 0;
  try {
    auto program = unit->make(runtime);
    status = program->ProgramStart(unit->title);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "courseware-replay: %s\n", e.what());
    status = 1;
  }
  if (!png.empty() && !headless->Canvas().WritePng(png)) {
    std::fprintf(stderr, "courseware-replay: cannot write %s\n", png.c_str());
    return 1;
  }
  if (!log.empty()) {
    out.close();
    if (!out) {
      std::fprintf(stderr, "courseware-replay: cannot write %s\n", log.c_str());
      return 1;
    }
  }
  return status;
}
