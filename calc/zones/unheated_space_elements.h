// unheated_space_elements.h: one record of an unheated space (a Z record of a zone) as elements of the
// hourly model of that space, solved as an unconditioned zone. The elements are appended to the run's
// lists of the space being solved (rc.unheated); the hourly solution of the space clears the counts and
// calls the builder for every detailed record of the space, so the lists end up holding the union of
// its records: interior constructions and openings towards each adjoining zone (far side: that zone's
// previous-step temperature), the exterior ones (the hour's external air) and the ground-contact ones
// (the ground temperature of the month).
#pragma once

#include <string>

#include "calc/model/run_context.h"
#include "common/records/unheated_space_record.h"

namespace calc {

// Appends the elements of `record` (held in the Z file of `zone`) for building variant 1..3, month
// 1..12 and the external air temperature `theta_e` [degC] of the hour. The reference variants change
// only the U of the interior constructions and openings. A slot whose type is not found, or whose
// area, count or U is not above 0, yields no element. A 201st opaque or 301st transparent element of
// the space stops the run with the limit message naming the space.
void BuildUnheatedZoneElements(RunContext& rc, const common::records::UnheatedSpaceRecord& record, int zone,
                               int variant, int month, float theta_e);

// The messages of the element limits of a space.
[[nodiscard]] std::string UnheatedOpaqueLimitMessage(const std::string& space_name);
[[nodiscard]] std::string UnheatedTransparentLimitMessage(const std::string& space_name);

}  // namespace calc
