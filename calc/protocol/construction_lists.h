// construction_lists.h: the lists of constructions that the protocol, the results file and the register
// export read. One row per construction type, group, adjacent environment, zone temperature and set of
// U-values, with the areas and heat transfer coefficients of all its elements summed over the included
// zones; and the register rows: per construction type and included zone the area, split into the
// unchanged and the changed part.
//
// CollectConstructionList builds every row for the evaluated building (after the heat transfer step has
// written its values back into the zone records); CollectConstructionListRef, after both reference
// variants, adds the two reference columns to the existing rows and adds no row. Both read the type
// files (compositions, window types, curtain-wall types) and the zone files, not the hourly model.
// The driver owns the lists for the run and passes them to the protocol and the results writers.
//
// Numbers are held as Singles; a sum is formed in double and stored as a Single, which is what holding
// them as general-form texts and reading them back would give.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "calc/protocol/construction_list_elements.h"

namespace calc {

struct ConstructionRow {
  std::string Group;     // one of the eight group titles
  std::string Name;      // type name; the part rows of a curtain wall carry a suffix
  float Ti = 0;          // Tim of the zone [degC]
  std::string Boundary;  // "EXT", "ZEM", "NEVYT", "SOUS"
  float A = 0, U = 0, Uref = 0, Urq = 0, Urc = 0, Ht = 0;
  int Changed = 0;       // change flag 0/1; the change state 0..3 on the part rows of a curtain wall
  float HtN20 = 0, UN20 = 0;
  float Ht_ref = 0, Ht_ABC = 0;  // filled by the reference pass
  std::string Id;        // "SV1", "VO12", ...; empty on the part rows of a curtain wall
  float Loss = 0;        // annual heat loss
};

struct RegisterRow {
  std::string Name;
  float Area = 0;        // m2
  int Zone = 0;          // ordinal among the included zones, from 1
  float U = 0;
  bool Changed = false;  // "Ano" / "Ne"
  std::string Group;     // group title of the last element met
};

// The ten row codes, whose counters number the rows.
inline constexpr std::array<const char*, 10> kConstructionIdCodes{"SV", "ST", "PO", "KS", "KN",
                                                                  "PZ", "KZ", "SZ", "VO", "LP"};

struct ConstructionLists {
  std::vector<ConstructionRow> Rows;
  std::vector<RegisterRow> Register;
  std::array<int, 10> IdCounters{};
};

// The values of one element as it enters the rows (Ti, the name of the row and the change argument
// already chosen).
struct RowInput {
  std::string Group, Name, Boundary;
  float Ti = 0, A = 0, U = 0, Uref = 0, Urq = 0, Urc = 0, Ht = 0;
  int Changed = 0;
  float UN20 = 0, HtN20 = 0;
  std::string IdCode;
  float Loss = 0;
};

// Merges an element into the last matching row (same trimmed group, name and boundary, Ti within 0.01,
// U values within 0.001, same change argument) or appends a row numbered by its code's counter.
void AddConstructionRow(ConstructionLists& lists, const RowInput& in);
// Adds the two reference coefficients to the last matching row; nothing without a match.
void AddReferenceHeatTransfer(ConstructionLists& lists, const RowInput& in, float ht_ref, float ht_abc);

// The evaluated pass: empties the lists and builds every row and register row. A type file that exists
// but cannot be read throws FatalError with the input-data message, a zone file that cannot be read
// with "Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují.".
void CollectConstructionList(const RunContext& rc, ConstructionLists& lists);
// The reference pass: adds the reference columns to the rows of the evaluated pass.
void CollectConstructionListRef(const RunContext& rc, ConstructionLists& lists);

}  // namespace calc
