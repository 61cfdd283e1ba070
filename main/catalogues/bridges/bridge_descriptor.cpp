// bridge_descriptor.cpp
#include "main/catalogues/bridges/bridge_descriptor.h"

#include <cmath>
#include <sstream>

#include "common/number_format.h"
#include "main/catalogues/bridges/detail_model.h"
#include "main/catalogues/bridges/text_file.h"

namespace bridges {
namespace {

// The reference block's whole numbers, separated by line ends or commas.
class Numbers {
 public:
  // Both arguments are held by reference: the lines must outlive this object, and the caller's
  // index moves on as lines are consumed, which lets ReadDescriptor go on right after the block.
  Numbers(const std::vector<std::string>& lines, std::size_t& next) : lines_(lines), next_(next) {}
  bool integer(int& v) {
    // A loop, not an if, because an empty line yields no parts and is passed over. A line "1, 1"
    // yields two numbers, the second kept for the next call.
    while (pending_.empty()) {
      if (next_ >= lines_.size()) return false;
      std::string part;
      std::istringstream ls(lines_[next_++]);
      while (std::getline(ls, part, ',')) pending_.push_back(part);
    }
    // Text that is no number counts as 0; false is returned just for running out of lines.
    v = static_cast<int>(std::lround(ParseNumber(pending_.front()).value_or(0.0f)));
    pending_.erase(pending_.begin());
    return true;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t& next_;
  std::vector<std::string> pending_;
};

DescriptorRead ReadBlock(Numbers& in, ReferenceBlock& b) {
  int points = 0, groups = 0;
  if (!in.integer(points)) return DescriptorRead::Unreadable;
  // Each limit is tested before its items are read, so a block holding nothing but "101" gives
  // TooManyPoints and not Unreadable.
  if (points > 100) return DescriptorRead::TooManyPoints;
  for (int p = 0; p < points; ++p) {
    int v = 0, h = 0;
    if (!in.integer(v) || !in.integer(h)) return DescriptorRead::Unreadable;
    b.points.emplace_back(v, h);
  }
  if (!in.integer(groups)) return DescriptorRead::Unreadable;
  if (groups > 5) return DescriptorRead::TooManyGroups;
  for (int g = 0; g < groups; ++g) {
    TransmittanceGroup t;
    if (!in.integer(t.pointA) || !in.integer(t.pointB)) return DescriptorRead::Unreadable;
    // The three lists follow each other, each as a count and then its from-to pairs. In
    // "2,1,1,2,1,1,1,2,6" two points and one group between points 1 and 2 are read, then the 6 is
    // refused as a list length.
    for (LengthList& list : t.lists) {
      int count = 0;
      if (!in.integer(count)) return DescriptorRead::Unreadable;
      if (count > 5) return DescriptorRead::TooManyLengths;
      for (int k = 0; k < count; ++k) {
        int from = 0, to = 0;
        if (!in.integer(from) || !in.integer(to)) return DescriptorRead::Unreadable;
        list.segments.emplace_back(from, to);
      }
    }
    b.groups.push_back(t);
  }
  return DescriptorRead::Read;
}

// A number that is not negative gets a blank in place of the sign: 2 becomes " 2 ", -3 becomes "-3
// ".
std::string IntegerLine(int v) { return (v >= 0 ? " " : "") + std::to_string(v) + " "; }

}  // namespace

DetailType TypeOfKind(std::string_view kind) {
  const std::string k = Upper(Trim(kind));
  if (k == "CHANGEABLE") return DetailType::Changeable;
  if (k == "JPG") return DetailType::Own;
  return DetailType::Standard;
}

// Stricter than TypeOfKind: an unknown kind is Standard there but belongs to no tree here.
bool KindInTree(std::string_view kind, DetailType type) {
  const std::string k = Upper(Trim(kind));
  switch (type) {
    case DetailType::Standard: return k == "NONCHANGEABLE" || k == "3D";
    case DetailType::Changeable: return k == "CHANGEABLE";
    case DetailType::Own: return k == "JPG";
  }
  return false;
}

bool IsPointBridge(std::string_view kind) { return Upper(Trim(kind)) == "3D"; }

DescriptorRead ReadDescriptor(const std::filesystem::path& path, BridgeDescriptor& out) {
  const auto lines = ReadTextLines(path);
  if (!lines || lines->size() < 3) return DescriptorRead::Unreadable;
  out = {};
  out.name = (*lines)[0];
  out.kind = (*lines)[1];
  out.category = (*lines)[2];
  std::size_t next = 3;
  if (TypeOfKind(out.kind) == DetailType::Changeable) {
    // Numbers left over on the block's last line are dropped with the reader, so the psi values
    // must begin on a line of their own.
    Numbers in(*lines, next);
    if (const DescriptorRead r = ReadBlock(in, out.reference); r != DescriptorRead::Read) return r;
  }
  // One value per line, not split at commas, so "0,2" is read as 0.2 here, while in the block it
  // would be two numbers. The description may be absent.
  for (float& psi : out.psi) {
    if (next >= lines->size()) return DescriptorRead::Unreadable;
    psi = ParseNumber((*lines)[next++]).value_or(0.0f);
  }
  if (next < lines->size()) out.description = (*lines)[next];
  return DescriptorRead::Read;
}

std::vector<std::string> DescriptorLines(const BridgeDescriptor& d, std::string_view psiPattern) {
  std::vector<std::string> out = {Trim(d.name), d.kind, Trim(d.category)};
  // The same test as in ReadDescriptor decides on the block, so what is written here is read back
  // in step.
  if (TypeOfKind(d.kind) == DetailType::Changeable) {
    out.push_back(IntegerLine(static_cast<int>(d.reference.points.size())));
    for (const auto& [v, h] : d.reference.points) out.insert(out.end(), {IntegerLine(v), IntegerLine(h)});
    out.push_back(IntegerLine(static_cast<int>(d.reference.groups.size())));
    for (const TransmittanceGroup& g : d.reference.groups) {
      out.insert(out.end(), {IntegerLine(g.pointA), IntegerLine(g.pointB)});
      for (const LengthList& l : g.lists) {
        out.push_back(IntegerLine(static_cast<int>(l.segments.size())));
        for (const auto& [from, to] : l.segments) out.insert(out.end(), {IntegerLine(from), IntegerLine(to)});
      }
    }
  }
  // With the pattern "###0.00#" 0.2 is written as "0.20"; without one -0.0523 stays "-0.0523".
  for (float psi : d.psi)
    out.push_back(psiPattern.empty() ? DetailNumber(psi) : common::FormatPattern(psi, psiPattern, '.'));
  out.push_back(Trim(d.description));
  return out;
}

}  // namespace bridges
