// zone_construction_list.h: the overview of a zone's envelope on the zone page: every construction the
// envelope pages hold for the zone (openings O, opaque constructions S, ground contact P, unheated
// spaces Z, curtain walls C, in that order and in record order), one line of ten columns each, and
// the total area of the included ones. The list is read from the per-zone files each time and keeps
// no link to their records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/host/host.h"

namespace pages::zone {

struct ConstructionLine {
  std::string text;                  // type name, " : " and the comment when there is one
  std::array<std::string, 9> cells;  // columns 2..10
  bool included = false;
  vbf::Color colour{0};              // the kind's colour, grey when not included
  float area = 0;                    // the area of column 5
};

struct ConstructionList {
  std::vector<ConstructionLine> lines;
  float totalArea = 0;  // of the included lines
  bool complete = false;  // false: a file could not be read; the label stays empty
};

// Reads the zone's files. A file of the wrong length gets its check's warning and then 17570; one
// that cannot be opened a beep and 3065 (both critical, title 28); the kinds after it stay out.
[[nodiscard]] ConstructionList ReadZoneConstructions(vbf::Host& host, const std::string& task_base, int16_t zone,
                                                     char separator);

// The caption of lblObalPlocha: "Celk. obal. plocha: 12.3 m2".
[[nodiscard]] std::string ConstructionAreaCaption(float total, char separator);

// The description of a requirement-type code ("WallExtH11" -> "stěna vnější těžká ..."), "" for a
// code without one.
[[nodiscard]] std::string RequirementTypeText(const std::string& code);

}  // namespace pages::zone
