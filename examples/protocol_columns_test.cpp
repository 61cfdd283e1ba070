// The tables of the examples' protocols as the viewer lays them out: every protocol the calculation and
// the task window write for an example (the calculation protocols of both buildings, the paid-energy
// protocol, the input protocols), read with the viewer's RTF reader and measured with the bundled font's
// metrics. In every row each tab finds a stop of its own paragraph (none falls past the last stop to
// the default grid), the rows of one table and shape put their values on the same stops (no text
// pushes a value into the next column), a right or decimal stop's text does not run back into the text
// before it, and a row of columns fits the A4 page within the standard 10 mm margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "examples/example_run_support.h"
#include "main/protocols/input/input_protocols.h"
#include "platform/draw/text_metrics.h"
#include "platform/rtf/rtf_reader.h"
#include "testsupport/headless_host.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace protocol_columns {
namespace {

namespace fs = std::filesystem;
namespace rtf = platform::rtf;

// A4 portrait less 10 mm each side [twips].
constexpr double kLineTwips = 11906 - 2 * 567;
// Measuring rounds each advance to whole twips: what a text may run over by that rounding.
constexpr double kSlackTwips = 20;

struct Piece {
  std::string text;  // no tab
  rtf::CharFormat format;
};

// The text between two tabs (or a line's ends), with the formats of its runs.
struct Segment {
  std::vector<Piece> pieces;
  [[nodiscard]] std::string Text() const {
    std::string text;
    for (const Piece& p : pieces) text += p.text;
    return text;
  }
};

double Width(const rtf::Document& doc, const Piece& piece, std::string_view text) {
  platform::draw::Font font;
  if (const rtf::Font* face = rtf::find_font(doc, piece.format.font)) font.name = face->name;
  font.size = piece.format.size / 2.0;
  font.bold = piece.format.bold;
  return platform::draw::builtinTextMetrics().lineWidth(font, piece.format.size * 10.0, text);
}

double Width(const rtf::Document& doc, const Segment& s) {
  double w = 0;
  for (const Piece& p : s.pieces) w += Width(doc, p, p.text);
  return w;
}

// The width up to the decimal separator (a "," or "." after a digit); the whole width without one.
double WidthBeforeSeparator(const rtf::Document& doc, const Segment& s) {
  double w = 0;
  char previous = 0;
  for (const Piece& p : s.pieces) {
    for (std::size_t i = 0; i < p.text.size(); ++i) {
      const char c = p.text[i];
      if ((c == ',' || c == '.') && previous >= '0' && previous <= '9') return w + Width(doc, p, std::string_view(p.text).substr(0, i));
      previous = c;
    }
    w += Width(doc, p, p.text);
  }
  return w;
}

// The lines of a paragraph (split at "\v"), each as its segments between tabs.
std::vector<std::vector<Segment>> LinesOf(const rtf::Paragraph& p) {
  std::vector<std::vector<Segment>> lines(1, std::vector<Segment>(1));
  for (const rtf::Run& run : p.runs) {
    if (run.picture) continue;
    std::string text;
    const auto flush = [&] {
      if (!text.empty()) lines.back().back().pieces.push_back({text, run.format});
      text.clear();
    };
    for (char c : run.text) {
      if (c == '\t') {
        flush();
        lines.back().emplace_back();
      } else if (c == '\v') {
        flush();
        lines.emplace_back(1);
      } else {
        text += c;
      }
    }
    flush();
  }
  return lines;
}

std::string Shown(const std::vector<Segment>& line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) text += (i ? " ⇥ " : "") + line[i].Text();
  return text;
}

// Where the tabs of one line land (the index of each one's stop, stops at 0 left out), or what is wrong
// with the line on its own.
struct Landing {
  std::vector<std::size_t> stops;
  std::string fault;
};

std::vector<rtf::TabStop> StopsOf(const rtf::Paragraph& p) {
  std::vector<rtf::TabStop> stops;
  for (const rtf::TabStop& s : p.format.tabs)
    if (s.position > 0) stops.push_back(s);
  std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
  return stops;
}

Landing LandingOf(const rtf::Document& doc, const rtf::Paragraph& p, const std::vector<Segment>& line) {
  Landing landing;
  const std::vector<rtf::TabStop> stops = StopsOf(p);
  double x = Width(doc, line[0]);
  for (std::size_t t = 1; t < line.size(); ++t) {
    const auto next = std::find_if(stops.begin(), stops.end(), [&](const auto& s) { return s.position > x; });
    if (next == stops.end()) {
      landing.fault = "tab " + std::to_string(t) + " past the last stop (x " + std::to_string(x) + ")";
      return landing;
    }
    landing.stops.push_back(static_cast<std::size_t>(next - stops.begin()));
    const Segment& s = line[t];
    const double w = Width(doc, s);
    double start = next->position;
    if (next->kind == rtf::TabKind::Right) start -= w;
    if (next->kind == rtf::TabKind::Center) start -= w / 2;
    if (next->kind == rtf::TabKind::Decimal) start -= WidthBeforeSeparator(doc, s);
    if (start < x - kSlackTwips && !s.pieces.empty()) {
      landing.fault = "the text after tab " + std::to_string(t) + " runs back into the text before it";
      return landing;
    }
    x = std::max(x, start) + w;
    const bool last = t + 1 == line.size();
    const bool wraps = last && next->kind == rtf::TabKind::Left && s.Text().find(' ') != std::string::npos;
    if (!wraps && x > kLineTwips + kSlackTwips) {
      landing.fault = "the row runs past the page's edge (x " + std::to_string(x) + ")";
      return landing;
    }
  }
  return landing;
}

// A table: the rows on the same stops, one after another. Rows of one shape (as many tabs) land on the
// same stops; a row whose text pushed a tab on to a later stop stands out of its column.
struct Table {
  std::vector<rtf::TabStop> stops;
  std::map<std::size_t, std::pair<std::vector<std::size_t>, std::string>> shapes;  // tabs -> landing, first row
};

void ExpectColumnsLineUp(const fs::path& protocol) {
  SCOPED_TRACE(protocol.filename().string());
  const auto read = rtf::read_rtf(examples::ReadFile(protocol));
  ASSERT_TRUE(read.document);
  std::size_t rows = 0, faults = 0;
  Table table;
  const auto fault = [&](const std::string& what, const std::vector<Segment>& line) {
    if (++faults <= 8) ADD_FAILURE() << what << ": " << Shown(line);
  };
  for (const rtf::Paragraph& p : read.document->paragraphs) {
    if (StopsOf(p) != table.stops) table = Table{StopsOf(p), {}};
    for (const auto& line : LinesOf(p)) {
      if (line.size() < 2) continue;
      rows += line.size() > 2;
      const Landing landing = LandingOf(*read.document, p, line);
      if (!landing.fault.empty()) {
        fault(landing.fault, line);
        continue;
      }
      const auto [shape, first] = table.shapes.try_emplace(line.size(), landing.stops, Shown(line));
      if (!first && shape->second.first != landing.stops)
        fault("a tab lands on another stop than in the row \"" + shape->second.second + "\"", line);
    }
  }
  EXPECT_EQ(faults, 0u) << "rows whose columns do not line up";
  EXPECT_GT(rows, 0u) << "no table";
}

struct Task {
  const char* name;
  const char* zones;
};

class ProtocolColumns : public testsupport::HeadlessTest, public ::testing::WithParamInterface<Task> {};

TEST_P(ProtocolColumns, EveryTableRowFindsTheStopsOfItsColumns) {
  const Task task = GetParam();
  testsupport::TempDir dir;
  examples::UseFixedLocale();
  const std::string base = examples::CopyPreparedTask(dir.path(), task.name);
  ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, task.zones, true, false)), 0);
  EXPECT_TRUE(protocols::WriteInputProtocols({host, base, false, ',', {}}, {}, {}).empty());
  std::vector<fs::path> protocols;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path().extension() == ".out") protocols.push_back(entry.path());
  std::sort(protocols.begin(), protocols.end());
  ASSERT_GE(protocols.size(), 4u);
  for (const fs::path& protocol : protocols) ExpectColumnsLineUp(protocol);
}

INSTANTIATE_TEST_SUITE_P(Examples, ProtocolColumns,
                         ::testing::Values(Task{"RodinnyDum", "01"}, Task{"DvouzonovyDum", "02"},
                                           Task{"BytovyDum", "10"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace protocol_columns
