// courseware-replay: runs a unit headless with scripted keys and writes the
// screen as PNG and every call as JSON Lines.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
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

// Whether two paths name one file, however spelt (./a and a, a link and its
// target), so one output cannot overwrite the other.
bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  // Absolute first: a relative name with no existing part stays as spelt.
  const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
  if (ec) return a == b;
  const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  if (ec) return a == b;
  return ca == cb;
}

int CannotWrite(const std::string& path, int error) {
  std::fprintf(stderr, "courseware-replay: cannot write %s: %s\n", path.c_str(),
               error ? std::strerror(error) : "the write failed");
  return 1;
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
  if (!png.empty() && !log.empty() && SameFile(png, log)) {
    std::fprintf(stderr, "courseware-replay: --png %s and --log %s are one file: give each its own\n", png.c_str(),
                 log.c_str());
    return 2;
  }
  // Both outputs are opened before the run, so one that cannot be written says
  // so at once rather than after the whole run.
  std::FILE* pngFile = nullptr;
  std::error_code ec;
  const bool pngExisted = !png.empty() && std::filesystem::exists(png, ec);
  if (!png.empty()) {
    pngFile = std::fopen(png.c_str(), "wb");
    if (!pngFile) return CannotWrite(png, errno);
  }
  // The log goes to its file as the run makes it; nothing of it is kept.
  std::ofstream out;
  rt::Recorder recorder;
  if (!log.empty()) {
    errno = 0;
    out.open(log, std::ios::binary);
    if (!out) {
      const int error = errno;
      if (pngFile) {
        std::fclose(pngFile);
        if (!pngExisted) std::filesystem::remove(png, ec);  // no empty picture left by a run that never ran
      }
      return CannotWrite(log, error);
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
  if (pngFile) {
    std::string bytes;
    if (!headless->Canvas().EncodePng(bytes)) {
      std::fclose(pngFile);
      std::fprintf(stderr, "courseware-replay: cannot make the PNG image for %s\n", png.c_str());
      return 1;
    }
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), pngFile) == bytes.size() && std::fflush(pngFile) == 0;
    int error = errno;
    if (std::fclose(pngFile) != 0 && written) {
      written = false;
      error = errno;
    }
    if (!written) return CannotWrite(png, error);
  }
  if (!log.empty()) {
    // A write that failed during the run is tried again when the file is closed,
    // which leaves the system's reason.
    errno = 0;
    if (out) out.flush();
    out.close();
    if (!out) return CannotWrite(log, errno);
  }
  return status;
}
