// trn_file.cpp: the line reader of the calculation input, the temperature writer and the program's
// run over one base.
#include "calc/conduction2d/trn_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace conduction2d {
namespace {

// Reads the input one value per line. Each call consumes whole lines, so the callers must ask for
// values in exactly the order of the file, including those they do not use.
class Lines {
 public:
  // Keeps a reference, so the stream has to outlive the reader.
  explicit Lines(std::istream& in) : in_(in) {}
  bool next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    // Values arrive padded and with a carriage return, as in " 2 \r". A blank line becomes an
    // empty text and still counts as read.
    const auto b = line.find_first_not_of(" \t\r");
    const auto e = line.find_last_not_of(" \t\r");
    line = b == std::string::npos ? std::string() : line.substr(b, e - b + 1);
    return true;
  }
  bool number(double& v) {
    std::string line;
    if (!next(line)) return false;
    const auto comma = line.find(',');
    // Only the part before the first comma is converted.
    if (comma != std::string::npos) line = line.substr(0, comma);
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over. The
    // conversion does not depend on the locale.
    const char* first = line.data() + (!line.empty() && line[0] == '+' ? 1 : 0);
    return std::from_chars(first, line.data() + line.size(), v).ec == std::errc();
  }
  bool integer(long& v) {
    double d = 0;
    // The range is tested before the cast, because converting a double that does not fit a long is
    // undefined. A value such as 2.5 is refused because it does not survive the round trip.
    if (!number(d) || d < 0 || d > 1e9 || d != static_cast<double>(static_cast<long>(d))) return false;
    v = static_cast<long>(d);
    return true;
  }
  bool skip(int n) {
    std::string line;
    for (int k = 0; k < n; ++k)
      if (!next(line)) return false;
    return true;
  }

 private:
  std::istream& in_;
};

// Builds an axis from 0 out of pairs of spacing and repeat count until it has count coordinates.
// With count 4, the pairs 0.1 x 2 and 0.3 x 1 give 0, 0.1, 0.2, 0.5.
bool ReadAxes(Lines& in, long count, std::vector<double>& axes) {
  axes.assign(1, 0.0);
  while (static_cast<long>(axes.size()) < count) {
    double spacing = 0;
    long repeat = 0;
    // A positive spacing keeps the axis strictly ascending; written as a negation, the test also
    // refuses NaN. A repeat of at least 1 makes each pair advance the loop.
    if (!in.number(spacing) || !in.integer(repeat) || repeat < 1 || !(spacing > 0)) return false;
    // Repeats beyond count are cut off, so a large repeat cannot lengthen the axis.
    for (long r = 0; r < repeat && static_cast<long>(axes.size()) < count; ++r) axes.push_back(axes.back() + spacing);
  }
  return true;
}

std::string Fmt(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  return std::string(buf, r.ptr);
}

}  // namespace

TrnRead ReadTrn(std::istream& stream) {
  TrnRead out;
  Lines in(stream);
  long triangles = 0, nodes = 0, unknowns = 0, regions = 0, nx = 0, ny = 0;
  // The chain evaluates left to right, which is the order of the file, and stops at the first line
  // that is absent or malformed.
  if (!in.skip(11) || !in.integer(triangles) || !in.integer(nodes) || !in.integer(unknowns) || !in.integer(regions) ||
      !in.skip(1) || !in.integer(nx) || !in.integer(ny))
    return {{}, "the header of the input file is incomplete"};
  // Every grid cell consists of two triangles: a 2 x 2 grid has 4 nodes and 2 triangles. Later
  // index arithmetic depends on these counts agreeing.
  if (nx < 2 || ny < 2 || nodes != nx * ny || triangles != 2 * (nx - 1) * (ny - 1) || regions < 1)
    return {{}, "the mesh counts of the input file do not agree"};
  std::vector<double> lambdas;
  for (long r = 0; r < regions; ++r) {
    double l1 = 0, l2 = 0, m1 = 0, m2 = 0;
    // All four numbers must be consumed to reach the next block, though only the first becomes the
    // conductivity.
    if (!in.number(l1) || !in.number(l2) || !in.number(m1) || !in.number(m2)) return {{}, "a material block is incomplete"};
    lambdas.push_back(l1);
  }
  Problem& p = out.problem;
  if (!ReadAxes(in, nx, p.xs) || !ReadAxes(in, ny, p.ys)) return {{}, "the axis spacings are incomplete"};
  // Triangles are numbered up one column of cells and then on to the next.
  const long perColumn = 2 * (ny - 1);
  for (long r = 0; r < regions; ++r) {
    long first = 0, last = 0, columns = 0;
    if (!in.skip(1) || !in.integer(first) || !in.integer(last) || !in.integer(columns) || first < 1)
      return {{}, "a region place is incomplete"};
    // Turns the first triangle into 1-based axis numbers. With ny = 4 a column has 6 triangles, so
    // triangle 9 gives i1 = 8 / 6 + 1 = 2 and j1 = 2 / 2 + 1 = 2.
    const long i1 = (first - 1) / perColumn + 1, j1 = ((first - 1) % perColumn) / 2 + 1;
    // The last triangle is counted within the region's first column, and columns gives the width.
    // Continuing with last = 12 and columns = 1: j2 = (12 - 6 + 2) / 2 = 4 and i2 = 3.
    const long j2 = (last - perColumn * (i1 - 1) + 2) / 2, i2 = i1 + columns;
    // Since columns is never negative, the limit on i2 bounds i1 too.
    if (i2 > nx || j2 > ny || j2 < j1) return {{}, "a region lies outside the mesh"};
    // Regions keep the file's order, which decides which one wins where they overlap.
    p.regions.push_back({p.xs[static_cast<std::size_t>(i1 - 1)], p.ys[static_cast<std::size_t>(j1 - 1)],
                         p.xs[static_cast<std::size_t>(i2 - 1)], p.ys[static_cast<std::size_t>(j2 - 1)],
                         lambdas[static_cast<std::size_t>(r)]});
  }
  long conditions = 0;
  if (!in.integer(conditions)) return {{}, "the condition count is missing"};
  for (long c = 0; c < conditions; ++c) {
    long kind = 0, from = 0, to = 0;
    double t = 0, alpha = 0, humidity = 0, beta = 0;
    if (!in.integer(kind) || !in.integer(from) || !in.integer(to) || !in.number(t) || !in.number(alpha) ||
        !in.number(humidity) || !in.number(beta))
      return {{}, "a condition is incomplete"};
    if (from < 1 || to < 1 || from > nodes || to > nodes) return {{}, "a condition lies outside the mesh"};
    // Nodes are numbered along y first: with ny = 2, node 3 is the second x axis and the first y
    // axis. The range check above has to come first, as the lookups are unchecked.
    const auto at = [&](long n, double& x, double& y) {
      x = p.xs[static_cast<std::size_t>((n - 1) / ny)];
      y = p.ys[static_cast<std::size_t>((n - 1) % ny)];
    };
    EdgeCondition e;
    at(from, e.x1, e.y1);
    at(to, e.x2, e.y2);
    e.temperature = t;
    e.alpha = alpha;
    p.conditions.push_back(e);
  }
  return out;
}

std::vector<std::size_t> DiagonalOrder(std::size_t nx, std::size_t ny) {
  std::vector<std::size_t> order;
  order.reserve(nx * ny);
  // sum is v + h, both counted from 1. The test sum > h precedes the subtraction because unsigned
  // values would wrap. For nx = 3 and ny = 4 the order begins 0, 4, 1.
  for (std::size_t sum = 2; sum <= nx + ny; ++sum)
    for (std::size_t h = 1; h <= ny; ++h)
      if (sum > h && sum - h >= 1 && sum - h <= nx) order.push_back((sum - h - 1) * ny + (h - 1));
  return order;
}

void WriteTep(std::ostream& out, const Solution& s) {
  // An inactive node holds NaN, which must not reach the file.
  for (std::size_t n : DiagonalOrder(s.xs.size(), s.ys.size()))
    out << Fmt(s.active[n] ? s.temperature[n] : s.thetaLow) << "\r\n";
  // Line ends are written out as CR LF, so the stream should be binary; a text stream on Windows
  // would add a second CR.
  out << Fmt(s.l2d) << "\r\n" << Fmt(s.thetaHigh) << "\r\n" << Fmt(s.thetaLow) << "\r\n";
}

std::string RunBase(const std::string& base) {
  namespace fs = std::filesystem;
  fs::path input = base + "trn";
  std::error_code ec;
  // On a case-sensitive file system the two spellings are different files; the lower-case one is
  // preferred.
  if (!fs::exists(input, ec)) input = base + "TRN";
  std::ifstream in(input, std::ios::binary);
  if (!in) return "cannot open " + (base + "trn");
  TrnRead read = ReadTrn(in);
  if (!read.error.empty()) return input.string() + ": " + read.error;
  Result r = Solve(read.problem);
  if (!r.solution) return input.string() + ": " + r.error;
  // The temporary file sits beside the target, so the rename stays within one file system.
  const fs::path target = base + "tep", temp = base + "tep.part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    WriteTep(out, *r.solution);
    // Buffered data may fail only when it is written out, so the state is tested after the flush.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return "cannot write " + target.string();
    }
  }
  // By now the block above has closed the stream; Windows would normally refuse to rename an open
  // file.
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return "cannot write " + target.string();
  }
  return {};
}

}  // namespace conduction2d
