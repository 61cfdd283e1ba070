// envelope_label_run.h: the envelope label of the task window's task, from its results to the PDF:
// the checks, the dialog, the recommended variant, the data file "<base>pd2" and the generator.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "main/certificate/envelope_label.h"
#include "main/certificate/certificate_results.h"
#include "platform/host/host.h"

namespace taskwindow {
class MDIchildHestu;
}

namespace certificate {

// What the label's dialog asks.
struct LabelChoice {
  LabelBuildingType type;
  float theta_e, theta_im;   // capped and floored as the label wants them
  std::string variant_path;  // the recommended variant's task file, "" for none
};

// The task's results through the one results check (label mode); nullopt, after the message, when
// they cannot carry a label.
[[nodiscard]] std::optional<CertificateResults> LabelTaskResults(vbf::Host& host, const std::string& base);

// The label's data of the task at `base` for the dialog's choice, dated `today`: the results, the
// recommended variant's values, the envelope elements and the task's texts; nullopt after the
// message when the envelope elements cannot be read.
[[nodiscard]] std::optional<LabelInput> LabelInputOf(vbf::Host& host, const std::string& base,
                                                     const CertificateResults& results, const LabelChoice& choice,
                                                     char separator, std::time_t today);

void GenerateEnvelopeLabel(taskwindow::MDIchildHestu& window);

}  // namespace certificate
