/*
 * Keeps the list of registered screen pictures, finds each one's reference PNG under the test data
 * directory, and compares a saved screen with it pixel by pixel. ExpectPicture ties the parts
 * together: it checks that the name is registered, saves the screen, then either overwrites the
 * reference when COURSEWARE_UPDATE_REFERENCE is set or calls ComparePngFiles. That function reads
 * both files onto white RGB24 surfaces, counts the pixels whose channels moved beyond the
 * tolerance, and writes a diff image on a mismatch. Matches turns the count and the comparability
 * into a pass or a fail.
 */
#include "tests/pictures.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/test_support.h"

namespace cwtest {

// The static list is built on the first call and the same vector is returned after that; the
// picture tests require every name to be unique and to have a reference file, so a new name needs
// its reference image too.
const std::vector<std::string>& RegisteredPictures() {
  static const std::vector<std::string> kPictures = {
      // The framework's drawing: text and formulas, figure marks, a plane, cells.
      "specimen",
      "figure_marks",
      "coordinate_plane",
      "fill_in_cells",
      // Varnet: its menu and the last screen of each section.
      "main_menu",
      "congruent_figures_3",
      "conditions_9_q5",
      "condition_practice_rounds",
      "drill_problem11",
      "quiz_problem5",
      "hypothesis_p114_answers",
      "proof_path_angle_sum",
      "angle_bisector_proof_path",
      "p111_problem2",
      // Dostrin: its menu and the last screen of each section.
      "dostrin_main_menu",
      "dostrin_triangle_goal",
      "dostrin_triangle_9_Question3Answers",
      "dostrin_polygon_division",
      "dostrin_interior_q5_q6",
      "dostrin_exterior_measure",
      "dostrin_angle_exercise5",
      "dostrin_p107_Practice3Part3",
      // Halvek: its menu and the richest finished screen of each section.
      "halvek_main_menu",
      "halvek_p117_example",
      "halvek_review_Answer3AngleSums",
      "halvek_practice_Answer8StarAngles",
      // Sormin: its menu and the richest finished screen of each section.
      "sormin_main_menu",
      "sormin_intro_LineAndCrossingAngles",
      "sormin_angles_CorrespondingAndAlternateAngles",
      "sormin_parallel_properties_SetSquareCorrespondingAngles",
      "sormin_p100_BentPathBetweenParallels",
      "sormin_angle_exercises_PointOutsideParallels",
  };
  return kPictures;
}

bool IsRegisteredPicture(const std::string& name) {
  const auto& all = RegisteredPictures();
  return std::find(all.begin(), all.end(), name) != all.end();
}

std::string ReferencePath(const std::string& name) {
  return std::string(COURSEWARE_TEST_DATA) + "/pictures/" + name + ".png";
}

// Unreadable or differently sized images never match, even though their changed count stays 0.
bool Matches(const PictureComparison& c) { return c.comparable && c.changed <= kPictureChangedPixels; }

namespace {

// Both surfaces as 32-bit pixels, so the two images can be read alike.
cairo_surface_t* ReadPng(const std::string& path) {
  // On a failed read the error surface is returned as it is; ComparePngFiles checks its status and
  // still destroys it.
  cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS) return read;
  const int w = cairo_image_surface_get_width(read), h = cairo_image_surface_get_height(read);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(out);
  // White is painted first and the PNG over it, so transparent pixels read as white in both
  // images.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, read, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(read);
  cairo_surface_flush(out);
  return out;
}

}  // namespace

PictureComparison ComparePngFiles(const std::string& made, const std::string& reference, const std::string& diffPath) {
  PictureComparison result;
  cairo_surface_t* a = ReadPng(made);
  cairo_surface_t* b = ReadPng(reference);
  if (cairo_surface_status(a) == CAIRO_STATUS_SUCCESS && cairo_surface_status(b) == CAIRO_STATUS_SUCCESS &&
      cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
      cairo_image_surface_get_height(a) == cairo_image_surface_get_height(b)) {
    result.comparable = true;
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    // The stride of a serves both surfaces, because both are RGB24 of the same width.
    const int stride = cairo_image_surface_get_stride(a);
    unsigned char* da = cairo_image_surface_get_data(a);
    unsigned char* db = cairo_image_surface_get_data(b);
    std::vector<bool> changed(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Each pixel takes four bytes, and only the first three channel bytes are compared.
        const int at = y * stride + x * 4;
        for (int c = 0; c < 3; ++c)
          if (std::abs(da[at + c] - db[at + c]) > kPictureChannelTolerance) {
            changed[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = true;
            ++result.changed;
            break;
          }
      }
    if (!diffPath.empty() && !Matches(result)) {
      // The reference faded to a quarter, the changed pixels in full red.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int at = y * stride + x * 4;
          const bool hit = changed[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
          for (int c = 0; c < 3; ++c)
            db[at + c] = hit ? (c == 2 ? 255 : 0) : static_cast<unsigned char>(255 - (255 - db[at + c]) / 4);
        }
      // The bytes were written directly, so cairo is told of it before the PNG is written.
      cairo_surface_mark_dirty(b);
      cairo_surface_write_to_png(b, diffPath.c_str());
    }
  }
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
  return result;
}

void ExpectPicture(rt::Runtime& runtime, const std::string& name) {
  ASSERT_TRUE(IsRegisteredPicture(name)) << name << " is not a registered picture";
  const std::string made = SavePng(runtime, name);
  const std::string reference = ReferencePath(name);
  // In update mode the reference is overwritten and no comparison runs, so the test passes
  // whatever the screen shows.
  if (std::getenv("COURSEWARE_UPDATE_REFERENCE")) {
    std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
    std::filesystem::copy_file(made, reference, std::filesystem::copy_options::overwrite_existing);
    return;
  }
  const std::string diff = "test-output/" + name + "-diff.png";
  // Removing the diff first keeps one left by an earlier failing run from lingering after a pass.
  std::filesystem::remove(diff);
  const PictureComparison c = ComparePngFiles(made, reference, diff);
  EXPECT_TRUE(c.comparable) << name << ": no reference of the same size at " << reference;
  EXPECT_LE(c.changed, kPictureChangedPixels) << name << ": " << c.changed << " pixels changed; compare " << made
                                              << " with " << reference << ", changes in red in " << diff;
}

void ExpectOrSavePicture(rt::Runtime& runtime, const std::string& name) {
  // Names that are not registered are only saved, never compared.
  if (IsRegisteredPicture(name))
    ExpectPicture(runtime, name);
  else
    SavePng(runtime, name);
}

}  // namespace cwtest
