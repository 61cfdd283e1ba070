// detail_model.h: the two-dimensional detail of a changeable thermal bridge (rectangular regions of
// one material each, boundary conditions on segments of their edges, the mesh axes and the
// reference points of the psi evaluation) and its detail file "<stem>.apf": CP1250 text, one value
// a line, CR LF, numbers with "." whatever the locale. Coordinates are metres held as Single.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace bridges {

inline constexpr int kMaxRecords = 100;  // regions and conditions
inline constexpr int kMaxAxes = 50;      // in each direction
inline constexpr const char* kDetailHeader = "!!@@QUILT 3.0 PRO WINDOWS@@!!";

struct DetailRegion {
  std::string name;  // exactly 20 characters, blank-padded
  float x = 0, y = 0, width = 0, height = 0;
  float lambda = 0, mu = 0;
  int colorIndex = 0;  // 0..14 of the standard 16-colour palette
};

struct DetailCondition {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int side = 0;  // 0/1 horizontal (x1 <= x2 / x1 > x2), 2/3 vertical (y1 <= y2 / y1 > y2)
  float alpha = 0, temperature = 0, beta = 0, humidity = 0;
  int group = -1;  // condition group of the editor; not stored
};

struct DetailPoint {
  float x = 0, y = 0;
};

// The detail in level order (level = index): a later region lies over the earlier ones, a later
// condition hides the parts of earlier ones that it covers.
struct DetailModel {
  std::vector<DetailRegion> regions;
  int regionAuxLast = -1;  // carried from file to file
  std::vector<DetailCondition> conditions;
  int conditionAuxLast = -1;
  std::vector<float> axisX, axisY;  // the axes in use, ascending after a mesh build
  std::array<std::string, 5> headerTexts{};  // written after the axes, skipped on reading

  [[nodiscard]] int regionLast() const { return static_cast<int>(regions.size()) - 1; }
  [[nodiscard]] int conditionLast() const { return static_cast<int>(conditions.size()) - 1; }
};

// Text padded with blanks or cut to 20 characters.
std::string RegionName(std::string_view name);
// 1 / 0 for horizontal segments, 3 / 2 for vertical ones.
int SideOf(float x1, float y1, float x2, float y2);
// The first comma of a number text turned into a point.
std::string CommaToDot(std::string text);
// A Single as the detail file writes it: up to seven significant digits with ".".
std::string DetailNumber(float value);
float PointDistance(DetailPoint a, DetailPoint b);

enum class ReadResult { Read, Empty, Failed };
// Reads the file into an empty model. An empty file is Empty (no message), anything unreadable
// (missing, cut short, more than 100 records, an axis index above 49) is Failed; the model then holds
// what was read. The older layout (no header line) stores counts instead of last indices.
ReadResult ReadDetailFile(const std::filesystem::path& path, DetailModel& model);

// Writes the model through a temporary file and a rename; false (the file untouched) on failure.
bool WriteDetailFile(const std::filesystem::path& path, const DetailModel& model);

// The same for the user's own detail work: a file error while the file is opened (read) or written
// shows the shared file-error prompt and the step is repeated while the user chooses Retry; a
// missing file to read shows nothing. The caller reports a failure as before.
ReadResult ReadDetailFile(vbf::Host& host, const std::filesystem::path& path, DetailModel& model);
bool WriteDetailFile(vbf::Host& host, const std::filesystem::path& path, const DetailModel& model);

}  // namespace bridges
