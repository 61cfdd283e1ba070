// element_u_values.h: the U values the calculation takes for the task's opaque constructions. A
// construction of a zone (the S files) stores its own U beside the name of its composition; the
// calculation, the XML results and the certificate use that stored U, which may differ from the U the
// composition's layers give today (a U entered at the construction, or one stored before the
// composition changed). The constructions protocol shows it beside the composition's own U.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "main/protocols/input/protocol_frame.h"

namespace protocols {

class ElementUValues {
 public:
  void Add(std::string_view composition, float u);
  // The distinct stored U values (to 0.001) of the constructions using the composition, ascending.
  [[nodiscard]] std::set<float> Of(std::string_view composition) const;

 private:
  std::map<std::string, std::set<float>> by_name_;
};

// The stored U of every opaque construction of the zones, by the name of its composition.
[[nodiscard]] ElementUValues ReadElementUValues(const ProtocolRun& run);

}  // namespace protocols
