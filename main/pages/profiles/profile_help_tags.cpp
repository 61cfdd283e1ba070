// profile_help_tags.cpp: the help indexes of the usage-profile page's input controls. The field help and
// the help topics find their entries in the help database by the index each control carries in its tag.
#include "main/pages/profiles/frm_filebox32.h"

#include <string>
#include <string_view>

namespace pages {
namespace {

struct NumberHelp {
  int first, last, index;
};

// Number boxes by their element; box 48 has no help entry.
constexpr NumberHelp kNumberHelp[] = {
    {0, 0, 387},     {1, 1, 656},     {2, 2, 658},     {3, 3, 657},     {4, 4, 660},     {5, 5, 663},
    {6, 6, 661},     {7, 7, 662},     {8, 20, 664},    {21, 21, 665},   {22, 33, 517},   {34, 34, 353},
    {35, 35, 174},   {36, 47, 519},   {49, 49, 670},   {50, 61, 671},   {62, 62, 668},   {63, 63, 669},
    {64, 64, 677},   {78, 78, 677},   {65, 76, 673},   {79, 90, 673},   {77, 77, 17},    {91, 91, 16},
    {92, 103, 675},  {104, 104, 682}, {105, 116, 683}, {117, 129, 684}, {130, 130, 685}, {131, 142, 686},
    {143, 155, 687}, {156, 168, 526}, {169, 181, 527}, {182, 182, 691}, {183, 194, 692}, {195, 207, 797},
    {208, 208, 388}, {209, 209, 708}, {210, 210, 710}, {211, 222, 711}, {223, 223, 843}, {224, 235, 844},
    {236, 236, 845}, {237, 248, 846},
};

struct NamedHelp {
  std::string_view control;
  int index;
};

constexpr NamedHelp kNamedHelp[] = {
    {"txtString", 655},           {"cmbPritomnost", 659},       {"cmbTiVyt", 659},
    {"cmbTiChlaz", 659},          {"cmbPrirozVetr", 659},       {"cmbNucVetr", 659},
    {"cmbZiskyOsoby", 659},       {"cmbZiskySpotr", 659},       {"cmbOsvetleni", 659},
    {"cmbVlhkost", 659},          {"cmbTV", 659},               {"cmbTypVetrani", 836},
    {"cmbMetodaPrirozVetr", 667}, {"cmbMetodaNucVetr", 672},    {"cmbMetodaZiskyOsoby", 681},
    {"cmbMetodaVlhkost", 690},    {"cmbVychTV", 707},           {"cmbRocniSpotrebaTV", 837},
    {"cmbMetodaRHPlus", 841},     {"cmbMetodaRHMinus", 842},    {"cmbOsvetl", 864},
    {"chkRovnotlak", 676},        {"chkAbsence", 862},          {"chkPlosVyuziti", 863},
    {"chkPrisavani", 871},
};

}  // namespace

void frmFilebox32::AssignHelpTags() {
  for (const NumberHelp& h : kNumberHelp)
    for (int box = h.first; box <= h.last; ++box)
      if (vbf::Control* c = findControl("txtNumber", box)) c->setTag(std::to_string(h.index));
  for (const NamedHelp& h : kNamedHelp)
    if (vbf::Control* c = findControl(h.control)) c->setTag(std::to_string(h.index));
}

}  // namespace pages
