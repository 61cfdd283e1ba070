// detail_model.cpp: the detail file's reader and writer.
#include "main/catalogues/bridges/detail_model.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <sstream>

#include "common/file_error.h"
#include "common/file_open.h"
#include "common/number_format.h"
#include "main/catalogues/bridges/text_file.h"
#include "platform/text/cp1250.h"

namespace bridges {
namespace {

// Reads and writes a detail as a flat sequence of text lines in which position alone gives a value
// its meaning. ReadBody drives one LineReader through header, regions, conditions and axes, and
// each counter says how many lines the next step consumes, so the reading steps must keep the
// order in which WriteDetailFile emits the lines. Names and numbers pass through shared helpers on
// the way. The overloads taking a host wrap the plain ones and add the file-error prompt.
constexpr const char* kMarker = "@@@";

// A forward-only cursor over the file's lines: every successful call consumes one line, and a call
// past the end returns false, which the callers turn into a failed read.
class LineReader {
 public:
  explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool line(std::string& out) {
    if (next_ >= lines_.size()) return false;
    out = lines_[next_++];
    return true;
  }
  bool number(float& v) {
    std::string text;
    if (!line(text)) return false;
    v = ParseNumber(text).value_or(0.0f);  // no number where one stands reads as 0
    return true;
  }
  // The counters are 16-bit: a value beyond that range is a damaged file, not a count.
  bool integer(int& v) {
    float f = 0;
    if (!number(f)) return false;
    // Rounded before the range check, so a counter with decimals is accepted as the nearest whole
    // number.
    f = std::nearbyint(f);
    // Written as a negated range test because comparisons with NaN are false: "nan" is refused
    // here as well as 1e10, before a cast that would be undefined for them.
    if (!(f >= -32768.0f && f <= 32767.0f)) return false;
    v = static_cast<int>(f);
    return true;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// `last` is the last index, not a count: -1 reads nothing, 99 reads the full 100 records. Records
// read before a failure stay in the model.
bool ReadRegions(LineReader& in, int last, DetailModel& m) {
  if (last >= kMaxRecords) return false;
  for (int i = 0; i <= last; ++i) {
    DetailRegion r;
    float colour = 0;
    std::string name;
    if (!in.number(r.x) || !in.number(r.y) || !in.number(colour) || !in.number(r.lambda) || !in.number(r.mu) ||
        !in.number(r.width) || !in.number(r.height) || !in.line(name))
      return false;
    r.x = RoundFour(r.x);
    r.y = RoundFour(r.y);
    r.width = RoundFour(r.width);
    r.height = RoundFour(r.height);
    // Clamped first, so -3 gives 0 and 20 gives 14; then 2.5 gives 2 and 3.5 gives 4.
    r.colorIndex = static_cast<int>(std::nearbyint(std::clamp(colour, 0.0f, 14.0f)));  // halves to even
    // Leading blanks go before the name is cut to 20 characters, so they use up none of its
    // length; an all-blank name becomes 20 blanks.
    const auto first = name.find_first_not_of(' ');
    r.name = RegionName(first == std::string::npos ? std::string() : name.substr(first));
    m.regions.push_back(r);
  }
  return true;
}

bool ReadConditions(LineReader& in, int last, DetailModel& m) {
  if (last >= kMaxRecords) return false;
  for (int i = 0; i <= last; ++i) {
    DetailCondition c;
    float reserved = 0;
    if (!in.number(c.x1) || !in.number(c.y1) || !in.number(c.x2) || !in.number(c.y2) || !in.number(reserved) ||
        !in.number(c.alpha) || !in.number(c.temperature) || !in.number(c.beta) || !in.number(c.humidity))
      return false;
    c.x1 = RoundFour(c.x1);
    c.y1 = RoundFour(c.y1);
    c.x2 = RoundFour(c.x2);
    c.y2 = RoundFour(c.y2);
    // The side is not taken from the file but derived from the rounded end points, so it agrees
    // with the stored coordinates.
    c.side = SideOf(c.x1, c.y1, c.x2, c.y2);
    m.conditions.push_back(c);
  }
  return true;
}

bool ReadAxes(LineReader& in, int last, std::vector<float>& axes) {
  if (last >= kMaxAxes) return false;
  for (int i = 0; i <= last; ++i) {
    float v = 0;
    if (!in.number(v)) return false;
    axes.push_back(v);
  }
  return true;
}

bool ReadBody(LineReader& in, DetailModel& m) {
  std::string first, header, skip;
  if (!in.line(first) || !in.line(header)) return false;
  // Subtracted from every counter below, so both layouts continue as last indices: an older count
  // of 4 becomes 3, a count of 0 becomes -1.
  const int older = header == kDetailHeader ? 0 : 1;  // the older layout stores counts
  float reserved = 0;
  for (int k = 0; k < 4; ++k)
    if (!in.number(reserved)) return false;
  int regionLast = 0, conditionLast = 0, axisYLast = 0, axisXLast = 0;
  // The skipped line is the marker; its text is not checked, only its presence.
  if (!in.integer(regionLast) || !in.integer(m.regionAuxLast) || !in.line(skip)) return false;
  m.regionAuxLast -= older;
  if (!ReadRegions(in, regionLast - older, m)) return false;
  if (!in.integer(conditionLast) || !in.integer(m.conditionAuxLast) || !in.line(skip)) return false;
  m.conditionAuxLast -= older;
  if (!ReadConditions(in, conditionLast - older, m)) return false;
  if (!in.integer(axisYLast) || !in.integer(axisXLast) || !in.line(skip)) return false;
  // Horizontal axes (y) come before vertical ones (x), in the counters and in the values alike.
  if (!ReadAxes(in, axisYLast - older, m.axisY) || !ReadAxes(in, axisXLast - older, m.axisX)) return false;
  // The five header texts and three closing numbers are discarded but must exist, so a file cut
  // short here still fails.
  for (int k = 0; k < 5 + 3; ++k)
    if (!in.line(skip)) return false;
  return true;
}

}  // namespace

std::string RegionName(std::string_view name) {
  std::string out;
  std::size_t chars = 0;
  // Counts characters, not bytes: "ý" takes two bytes but one of the 20 places. The lead byte
  // gives the length.
  for (std::size_t i = 0; i < name.size() && chars < 20; ++chars) {  // whole UTF-8 characters
    std::size_t len = 1;
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    out += name.substr(i, len);
    i += len;
  }
  return out + std::string(20 - chars, ' ');
}

int SideOf(float x1, float y1, float x2, float y2) {
  // Tested first, so a segment whose ends coincide counts as horizontal, side 0.
  if (std::fabs(y1 - y2) < 0.0001f) return x1 > x2 ? 1 : 0;
  return y1 > y2 ? 3 : 2;
}

std::string CommaToDot(std::string text) {
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}

std::string DetailNumber(float value) { return CommaToDot(common::SingleText(value, '.')); }

float PointDistance(DetailPoint a, DetailPoint b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// Records and axes are appended, never cleared, which is why the model has to come in empty.
ReadResult ReadDetailFile(const std::filesystem::path& path, DetailModel& model) {
  const auto lines = ReadTextLines(path);
  if (!lines) return ReadResult::Failed;
  if (lines->empty()) return ReadResult::Empty;
  LineReader in(*lines);
  return ReadBody(in, model) ? ReadResult::Read : ReadResult::Failed;
}

bool WriteDetailFile(const std::filesystem::path& path, const DetailModel& m) {
  std::vector<std::string> out = {kMarker, kDetailHeader, "1", "1", "1", "1"};
  out.push_back(std::to_string(m.regionLast()));
  out.push_back(std::to_string(m.regionAuxLast));
  out.push_back(kMarker);
  for (const DetailRegion& r : m.regions)
    out.insert(out.end(), {DetailNumber(r.x), DetailNumber(r.y), std::to_string(r.colorIndex), DetailNumber(r.lambda),
                           DetailNumber(r.mu), DetailNumber(r.width), DetailNumber(r.height), RegionName(r.name)});
  out.push_back(std::to_string(m.conditionLast()));
  out.push_back(std::to_string(m.conditionAuxLast));
  out.push_back(kMarker);
  for (const DetailCondition& c : m.conditions)
    out.insert(out.end(), {DetailNumber(c.x1), DetailNumber(c.y1), DetailNumber(c.x2), DetailNumber(c.y2), "1",
                           DetailNumber(c.alpha), DetailNumber(c.temperature), DetailNumber(c.beta),
                           DetailNumber(c.humidity)});
  // Cast to int before subtracting: an empty list must give -1, not a wrapped unsigned value.
  out.push_back(std::to_string(static_cast<int>(m.axisY.size()) - 1));
  out.push_back(std::to_string(static_cast<int>(m.axisX.size()) - 1));
  out.push_back(kMarker);
  for (float y : m.axisY) out.push_back(DetailNumber(y));
  for (float x : m.axisX) out.push_back(DetailNumber(x));
  for (const std::string& h : m.headerTexts) out.push_back(Trim(h));
  out.insert(out.end(), {"5.29", "0.5", "60"});
  return WriteTextLines(path, out);
}

ReadResult ReadDetailFile(vbf::Host& host, const std::filesystem::path& path, DetailModel& model) {
  // The shared opener offers the retry; the reading itself goes on as above.
  if (!common::OpenInputFile(host, path)) return ReadResult::Failed;
  return ReadDetailFile(path, model);
}

bool WriteDetailFile(vbf::Host& host, const std::filesystem::path& path, const DetailModel& model) {
  for (;;) {
    // Successful calls need not reset errno, so an old value could otherwise pass for this
    // attempt's error.
    errno = 0;
    if (WriteDetailFile(path, model)) return true;
    const int err = errno;
    // A failure that set no errno returns false without a prompt; Retry writes the whole file
    // again.
    if (err == 0 || common::FileErrorPrompt(host, common::FileErrorCodeFromErrno(err, path)) !=
                        common::FileErrorAction::Retry)
      return false;
  }
}

}  // namespace bridges
