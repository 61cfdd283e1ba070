// reference_protocol.h: the protocol of the reference building of CSN 73 0540-2 (2011): the envelope
// constructions of the last calculation with their areas, required U-values, temperature reduction
// factors and heat losses, the thermal bridge allowance, and the required average thermal
// transmittance for the building type and design temperatures the user confirms. Written as the small
// RTF file base + "REF" and shown in the protocol viewer.
#pragma once

#include <string>
#include <vector>

namespace taskwindow {

class MDIchildHestu;

// One envelope row of the results.
struct ReferenceEnvelopeRow {
  std::string name;
  std::string group_code;
  float area = 0;  // A [m2]
  float un20 = 0;  // UN,20 [W/(m2K)]
  float htn = 0;   // A * UN,20 * b [W/K]
};

// What the protocol takes from the XML results.
struct ReferenceBuildingData {
  std::string building_name;
  float te_design = 0, tim_mean = 0;
  std::vector<ReferenceEnvelopeRow> constructions;
  // The openings beyond 50 % of the facades and the walls replacing them; both only when the area of
  // the openings is not 0.
  std::vector<ReferenceEnvelopeRow> replaced_openings;
  float uem_n20 = 0;
  float envelope_area = 0;
  float volume = 0;
};

// The user's confirmation in the dialog, limits applied (Te at most -12, Tim above 10).
struct ReferenceBuildingChoice {
  float te = -12;
  float tim = 20;
  bool new_residential = true;
};

// Uem,N: Uem,N,20 limited by the building type (and A/V for other buildings), corrected for a Tim
// outside 18..22. Only meaningful for a volume above 0.
[[nodiscard]] float RequiredAverageTransmittance(const ReferenceBuildingData& data,
                                                 const ReferenceBuildingChoice& choice);

// The lines of the protocol file (UTF-8; the file is written in code page 1250).
[[nodiscard]] std::vector<std::string> ReferenceProtocolLines(const ReferenceBuildingData& data,
                                                              const ReferenceBuildingChoice& choice,
                                                              char decimal_separator);

// The calculation menu's command on the active task window: reads the results, asks for the building
// type and temperatures, writes base + "REF" and shows it; every refusal ends with its message.
void WriteReferenceBuildingProtocol(MDIchildHestu& window);

}  // namespace taskwindow
