// trn_file.h: the calculation input file ("<base>trn": mesh spacings, materials, region places as
// triangle ranges, conditions as node ranges) read into a conduction problem, and the node
// temperature file ("<base>tep") written from a solution: the temperatures in diagonal order, then
// L2D, the highest and the lowest condition temperature.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "calc/conduction2d/conduction2d.h"

namespace conduction2d {

struct TrnRead {
  Problem problem;
  std::string error;  // empty when read
};
TrnRead ReadTrn(std::istream& in);

// Node numbers of the temperature output: nodes (v, h) diagonal by diagonal (v + h = 2, 3, ...),
// within one by increasing h. Returns for each output position the index v * ny + h (0-based).
std::vector<std::size_t> DiagonalOrder(std::size_t nx, std::size_t ny);

// Writes the temperature file with "." decimals whatever the locale; a node outside every region is
// written with the lowest condition temperature.
void WriteTep(std::ostream& out, const Solution& s);

// The program: reads base + "trn", solves and writes base + "tep" through a temporary name and a
// rename, so that a failed run leaves no result. Returns an empty text or the failure.
std::string RunBase(const std::string& base);

}  // namespace conduction2d
