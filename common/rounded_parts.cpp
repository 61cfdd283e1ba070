// rounded_parts.cpp: largest-remainder rounding of parts of a whole.
#include "common/rounded_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "common/number_mask.h"
#include "platform/text/decimal_text.h"

namespace common {

std::vector<long> RoundToTarget(const std::vector<double>& exact, long target) {
  std::vector<long> units;
  std::vector<std::pair<double, std::size_t>> remainders;
  long floor_sum = 0;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    units.push_back(static_cast<long>(std::floor(exact[i])));
    floor_sum += units.back();
    // Equal parts must tie whatever the floating-point noise of their sizes: the earlier line wins.
    remainders.emplace_back(std::round((exact[i] - std::floor(exact[i])) * 1e6) / 1e6, i);
  }
  std::stable_sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const long missing = target - floor_sum;
  const long n = static_cast<long>(remainders.size());
  for (long k = 0; k < missing && k < n; ++k) ++units[remainders[static_cast<std::size_t>(k)].second];
  for (long k = 0; k < -missing && k < n; ++k) --units[remainders[static_cast<std::size_t>(n - 1 - k)].second];
  return units;
}

std::vector<float> PartsMakingTotal(const std::vector<float>& parts, float total, int decimals) {
  const double unit = std::pow(10.0, decimals);
  std::vector<double> exact;
  double sum = 0, low = 0, high = 0;
  for (const float part : parts) {
    // In units of the last place as the part's seven digits read, as the mask rounds it: a half stays
    // a half where the single lies a hair below it.
    exact.push_back(platform::text::scaled_decimal_text(part, decimals));
    sum += static_cast<double>(part);
    low += std::floor(exact.back());
    high += std::ceil(exact.back());
  }
  if (parts.empty() || !(std::fabs(sum - static_cast<double>(total)) * unit <= 0.5)) return parts;
  const std::string mask = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
  const long target = std::lround(static_cast<double>(ValueThroughMask(total, mask)) * unit);
  // A total whose seven digits do not reach the last place (from 10^7 units up) may be written further
  // from the parts than one unit each: no rounding of the parts makes it, and they stay as they are.
  if (static_cast<double>(target) < low || static_cast<double>(target) > high) return parts;
  std::vector<float> rounded;
  for (const long units : RoundToTarget(exact, target)) rounded.push_back(static_cast<float>(static_cast<double>(units) / unit));
  return rounded;
}

namespace {

// A tiny min-cost flow: which cells of a table go up one unit. Rows and columns are nodes between a
// source and a sink; a cell that may go up is an edge of capacity 1 whose cost is minus its remainder.
struct Flow {
  struct Edge {
    int to;
    int capacity;
    double cost;
  };
  explicit Flow(int nodes) : adjacent(static_cast<std::size_t>(nodes)) {}
  std::size_t add(int from, int to, int capacity, double cost) {
    adjacent[static_cast<std::size_t>(from)].push_back(edges.size());
    edges.push_back({to, capacity, cost});
    adjacent[static_cast<std::size_t>(to)].push_back(edges.size());
    edges.push_back({from, 0, -cost});
    return edges.size() - 2;
  }
  // Pushes up to `wanted` units from `source` to `sink` along cheapest paths; the units pushed.
  int run(int source, int sink, int wanted) {
    const std::size_t n = adjacent.size();
    int pushed = 0;
    while (pushed < wanted) {
      std::vector<double> distance(n, std::numeric_limits<double>::infinity());
      std::vector<std::size_t> via(n, std::numeric_limits<std::size_t>::max());
      distance[static_cast<std::size_t>(source)] = 0;
      for (std::size_t round = 0; round + 1 < n; ++round) {
        bool changed = false;
        for (std::size_t u = 0; u < n; ++u) {
          if (distance[u] == std::numeric_limits<double>::infinity()) continue;
          for (const std::size_t e : adjacent[u]) {
            const Edge& edge = edges[e];
            const auto v = static_cast<std::size_t>(edge.to);
            if (edge.capacity > 0 && distance[u] + edge.cost < distance[v] - 1e-12) {
              distance[v] = distance[u] + edge.cost;
              via[v] = e;
              changed = true;
            }
          }
        }
        if (!changed) break;
      }
      if (via[static_cast<std::size_t>(sink)] == std::numeric_limits<std::size_t>::max()) break;
      for (auto v = static_cast<std::size_t>(sink); v != static_cast<std::size_t>(source);) {
        const std::size_t e = via[v];
        --edges[e].capacity;
        ++edges[e ^ 1].capacity;
        v = static_cast<std::size_t>(edges[e ^ 1].to);
      }
      ++pushed;
    }
    return pushed;
  }
  std::vector<Edge> edges;
  std::vector<std::vector<std::size_t>> adjacent;
};

}  // namespace

namespace {

// Rounds the cells so that each row makes its total and each column a total between `column_low` and
// `column_high`; nothing when no such rounding exists.
std::optional<std::vector<std::vector<long>>> RoundTableWithin(const std::vector<std::vector<double>>& exact,
                                                                const std::vector<long>& row_totals,
                                                                const std::vector<long>& column_low,
                                                                const std::vector<long>& column_high) {
  const std::size_t rows = exact.size(), columns = column_low.size();
  if (row_totals.size() != rows || column_high.size() != columns) return std::nullopt;
  std::vector<std::vector<long>> units(rows, std::vector<long>(columns, 0));
  std::vector<long> row_need(row_totals), low_need(column_low), high_need(column_high);
  Flow flow(static_cast<int>(rows + columns + 2));
  const int source = static_cast<int>(rows + columns), sink = source + 1;
  std::vector<std::vector<std::size_t>> cell_edge(rows, std::vector<std::size_t>(columns, 0));
  std::vector<std::vector<bool>> may_rise(rows, std::vector<bool>(columns, false));
  for (std::size_t i = 0; i < rows; ++i) {
    if (exact[i].size() != columns) return std::nullopt;
    for (std::size_t j = 0; j < columns; ++j) {
      const double value = exact[i][j];
      // The noise of single precision must not turn a whole value into one that may go up.
      const double whole = std::round(value);
      const bool is_whole = std::fabs(value - whole) < 1e-6;
      units[i][j] = is_whole ? static_cast<long>(whole) : static_cast<long>(std::floor(value));
      row_need[i] -= units[i][j];
      low_need[j] -= units[i][j];
      high_need[j] -= units[i][j];
      if (is_whole) continue;
      const double remainder = std::round((value - std::floor(value)) * 1e6) / 1e6;
      // Equal remainders: the earlier cell goes up first.
      const double order = 1e-9 * static_cast<double>(i * columns + j);
      cell_edge[i][j] = flow.add(static_cast<int>(i), static_cast<int>(rows + j), 1, order - remainder);
      may_rise[i][j] = true;
    }
  }
  long wanted = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    if (row_need[i] < 0) return std::nullopt;
    wanted += row_need[i];
    if (row_need[i] > 0) flow.add(source, static_cast<int>(i), static_cast<int>(row_need[i]), 0);
  }
  // A column's units up to its lower total cost far less than any remainder gains, so that the cheapest
  // flow fills every lower total whenever a rounding can.
  constexpr double kMustFill = -1e3;
  std::vector<std::size_t> must_fill;
  for (std::size_t j = 0; j < columns; ++j) {
    const long low = std::max(low_need[j], 0L);
    if (high_need[j] < low) return std::nullopt;
    if (low > 0) must_fill.push_back(flow.add(static_cast<int>(rows + j), sink, static_cast<int>(low), kMustFill));
    if (high_need[j] > low) flow.add(static_cast<int>(rows + j), sink, static_cast<int>(high_need[j] - low), 0);
  }
  if (flow.run(source, sink, static_cast<int>(wanted)) != wanted) return std::nullopt;
  for (const std::size_t e : must_fill)
    if (flow.edges[e].capacity != 0) return std::nullopt;
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < columns; ++j)
      if (may_rise[i][j] && flow.edges[cell_edge[i][j]].capacity == 0) ++units[i][j];
  return units;
}

}  // namespace

std::optional<std::vector<std::vector<long>>> RoundTableToTotals(const std::vector<std::vector<double>>& exact,
                                                                  const std::vector<long>& row_totals,
                                                                  const std::vector<long>& column_totals) {
  return RoundTableWithin(exact, row_totals, column_totals, column_totals);
}

std::optional<std::vector<std::vector<long>>> RoundTableToRowTotals(const std::vector<std::vector<double>>& exact,
                                                                     const std::vector<long>& row_totals,
                                                                     std::size_t columns) {
  std::vector<double> sums(columns, 0.0);
  for (const auto& row : exact)
    for (std::size_t j = 0; j < columns && j < row.size(); ++j) sums[j] += row[j];
  std::vector<long> low, high;
  for (const double sum : sums) {
    const double whole = std::round(sum);
    const bool is_whole = std::fabs(sum - whole) < 1e-6;
    low.push_back(is_whole ? static_cast<long>(whole) : static_cast<long>(std::floor(sum)));
    high.push_back(is_whole ? static_cast<long>(whole) : static_cast<long>(std::ceil(sum)));
  }
  return RoundTableWithin(exact, row_totals, low, high);
}

std::optional<std::vector<std::vector<long>>> RoundListedTwice(const std::vector<std::vector<double>>& exact,
                                                              const std::vector<long>& row_totals,
                                                              const std::vector<double>& column_exact,
                                                              std::vector<long>& column_totals) {
  if (auto cells = RoundTableToTotals(exact, row_totals, column_totals)) return cells;
  const std::size_t columns = column_totals.size();
  std::vector<double> sums(columns, 0.0);
  for (const auto& row : exact)
    for (std::size_t j = 0; j < columns && j < row.size(); ++j) sums[j] += row[j];
  bool listed = column_exact.size() == columns;
  for (std::size_t j = 0; listed && j < columns; ++j) listed = std::fabs(sums[j] - column_exact[j]) <= 0.5;
  if (listed)
    if (auto cells = RoundTableToRowTotals(exact, row_totals, columns)) {
      for (std::size_t j = 0; j < columns; ++j) {
        column_totals[j] = 0;
        for (const auto& row : *cells) column_totals[j] += row[j];
      }
      return cells;
    }
  return std::nullopt;
}

}  // namespace common
