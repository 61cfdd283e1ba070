// opening_placement.h: the tie between the zone's openings and its opaque constructions (base + "S" +
// NN), which list the ids of the openings placed in them at the front of their OpeningNumbers. The
// windows page marks placed openings by it, and its closing drops the ids that no longer name an
// opening of the same orientation and recomputes the net area of constructions entered as gross area.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"

namespace pages::windows {

// The orientation of the first construction of the file whose placed ids include `id`: of its list as
// many entries from the front as it holds ids above 0 are compared; nullopt when none matches, the
// file is missing or has another length.
[[nodiscard]] std::optional<int16_t> PlacedOrientation(const std::filesystem::path& opaque_file, float id);

// Every opening id of the file with the orientation of the construction listing it (the overview list
// reads the file once).
struct PlacedOpening {
  float id;
  int16_t orientation;
};
[[nodiscard]] std::vector<PlacedOpening> PlacedOpenings(const std::filesystem::path& opaque_file);
[[nodiscard]] bool IsPlaced(const std::vector<PlacedOpening>& placed, float id, int16_t orientation);

// One construction brought up to date with the openings: the ids whose opening is missing or has
// another orientation dropped (the list compacted, -1 behind), and for a gross-area construction the
// net area = width × height − the included openings' areas. Returns the new net area when it is
// negative (the record then holds 0), else nullopt.
std::optional<float> UpdateConstruction(common::records::OpaqueRecord& construction,
                                        const std::vector<common::records::TransparentRecord>& openings);

// The closing's pass over the zone's constructions. `negativeArea` is asked when a construction's net
// area comes out negative: false stops the pass, that construction unwritten. Constructions changed
// before stay written. Returns false when the pass was stopped so.
bool UpdateOpaqueConstructions(const std::filesystem::path& opaque_file,
                               const std::vector<common::records::TransparentRecord>& openings,
                               const std::function<bool()>& negativeArea);

}  // namespace pages::windows
