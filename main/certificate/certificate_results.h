// certificate_results.h: the gate before a certificate or an envelope label is written: the task's
// (or its recommended variant's) results exist, have the current format, come from a calculation of
// the right kind and hold usable totals. Every refusal is explained in an error box; the caller only
// learns that the check failed. The envelope values read on the way are left in CertificateResults.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace certificate {

struct CertificateResults {
  float TiM_mean = 0, Te_design = 0, Uem = 0, Volume = 0, EnvelopeArea = 0, EnergyRelevantArea = 0;
  float UemN20 = 0, Qfuel_Annual = 0;  // read only when the energy-relevant area is above 0
};

enum class ResultsUse { Certificate, Label };

struct ResultsCheck {
  ResultsUse use = ResultsUse::Certificate;
  bool recommendedVariant = false;           // other wording; a zero total fails without a box
  bool requireReferenceAssessment = false;   // the reference building's primary-energy element must exist
  std::string missingReferenceMessage;       // the box when it does not
};

// The check the certificate run makes on its own task.
[[nodiscard]] ResultsCheck CertificateTaskCheck();

// The input values the run found only unusual (the results' list), shown before a document is made;
// true when there are none or the user goes on.
[[nodiscard]] bool ConfirmInputWarnings(vbf::Host& host, const std::string& base);

// Checks "<base>EXM"; true when it failed (its box has been shown). Values read before a failure stay
// in `results`.
[[nodiscard]] bool LoadCertificateResults(vbf::Host& host, const std::string& base, const ResultsCheck& check,
                                          CertificateResults& results);

}  // namespace certificate
