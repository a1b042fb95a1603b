#pragma once
// Named pictures of whole screens, each compared with its reference image in
// tests/data/pictures. A reference is only ever replaced on purpose: run the
// tests with COURSEWARE_UPDATE_REFERENCE=1, then look at every image changed.
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace cwtest {

// A pixel counts as changed when one of its colour channels moved by more than
// this: the antialiased edge of the same drawing stays well below it.
inline constexpr int kPictureChannelTolerance = 48;
// A picture matches while at most this many pixels changed. A short text or a
// label moved by two pixels changes hundreds.
inline constexpr long kPictureChangedPixels = 24;

// What the comparison of two images found.
struct PictureComparison {
  bool comparable = false;  // both read, of the same size
  long changed = 0;         // pixels changed beyond kPictureChannelTolerance
};

// Compares two PNG files; when `diffPath` is not empty and they do not match,
// writes there the reference, faded, with every changed pixel in red.
PictureComparison ComparePngFiles(const std::string& made, const std::string& reference,
                                  const std::string& diffPath = "");
bool Matches(const PictureComparison& c);

// The registered pictures' names, in the order they are listed.
const std::vector<std::string>& RegisteredPictures();
bool IsRegisteredPicture(const std::string& name);
// The reference image of a picture.
std::string ReferencePath(const std::string& name);

// Writes the screen as <test-output>/<name>.png and expects it to match the
// picture's reference (writing <name>-diff.png when it does not). The name must
// be registered. With COURSEWARE_UPDATE_REFERENCE set, the screen becomes the
// new reference instead.
void ExpectPicture(rt::Runtime& runtime, const std::string& name);
// ExpectPicture for a registered name, SavePng for any other: for a table of
// cases of which only some are pictures.
void ExpectOrSavePicture(rt::Runtime& runtime, const std::string& name);

}  // namespace cwtest
