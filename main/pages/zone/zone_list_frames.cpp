// zone_list_frames.cpp: which list each frame Shape5(i) surrounds, and the frames' places.
#include "main/pages/zone/zone_list_frames.h"

#include <algorithm>

namespace pages::zone {
namespace {

// Every drop-down list of a setting has its frame; the counts of systems and tanks, small number
// choices on their count line, have none.
constexpr ListFrame kFrames[] = {
    {0, "cmbTypZony", -1},
    {1, "cmbTypVetrani", -1},
    {2, "cmbTridy", -1},
    {3, "cmbTypVZT", 0},  // warm-air device of heating system 1
    {4, "cmbTypTesnosti", -1},
    {5, "cmbTypCerpadel", 0},
    {6, "cmbTypCerpadel", 1},
    {7, "cmbTypCerpadel", 2},
    {8, "cmbTypCerpadelTV", 0},
    {9, "cmbTypCerpadelTV", 1},
    {10, "cmbTypVZT", 1},  // cold-air device of cooling system 1
    {11, "cmbTypCerpadelTV", 2},
    {12, "cmbTypCerpadel", 3},
    {13, "cmbTypCerpadel", 4},
    {14, "cmbTypCerpadel", 5},
    {15, "cmbVypocetFV", -1},
    {16, "cmbTypCerpSK", -1},
    {17, "cmbVyuzitiFV", -1},
    {18, "cmbVypocetSolKol", -1},
    {19, "cmbUcelFV", 0},
    {20, "cmbUcelFV", 1},
    {21, "cmbUcelFV", 2},
    {22, "cmbUcelFV", 3},
    {23, "cmbKolUcel", 0},
    {24, "cmbVyuzitiKog", -1},
    {25, "cmbUcelFV", 4},
    {26, "cmbUcelKVET", 0},
    {27, "cmbUcelKVET", 1},
    {28, "cmbUcelKVET", 2},
    {29, "cmbUcelKVET", 3},
    {30, "cmbOdpad", 0},
    {31, "cmbOdpad", 1},
    {32, "cmbKolUcel", 1},
    {33, "cmbVyrobaElektrinyZeSite", 1},  // the generator
    {34, "cmbUcelKVET", 4},
    {35, "cmbVyrobaElektrinyZeSite", 0},
    {36, "cmbTypSystemuRH", 0},
    {37, "cmbTypSystemuRH", 1},
    {38, "cmbRozdeleni", 0},
    {39, "cmbRozdeleni", 1},
};
static_assert(std::size(kFrames) == kListFrameCount);

}  // namespace

std::span<const ListFrame> ListFrames() { return kFrames; }

std::optional<int> ListFrameOf(std::string_view control, int index) {
  for (const ListFrame& f : kFrames)
    if (f.control == control && f.controlIndex == index) return f.index;
  return std::nullopt;
}

void AddListFramePlaces(std::vector<vbf::ControlPlacement>& places) {
  const std::size_t designed = places.size();
  for (const ListFrame& f : kFrames) {
    const auto list = std::find_if(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(designed),
                                   [&](const vbf::ControlPlacement& p) { return p.control == f.control && p.index == f.controlIndex; });
    if (list == places.begin() + static_cast<std::ptrdiff_t>(designed)) continue;
    const vbf::ControlPlacement around{"Shape5", f.index, list->left - kListFrameMargin, list->top - kListFrameMargin,
                                       list->width + 2 * kListFrameMargin, list->height + 2 * kListFrameMargin,
                                       list->tabPage};
    places.push_back(around);
  }
}

}  // namespace pages::zone
