// certificate_options.h: what belongs to one certificate rather than to the task: asked in the options
// dialog after the task record has been loaded (or its certificate data cleared when there is none).
#pragma once

#include <string>

#include "common/records/task_record.h"

namespace taskwindow {
class MDIchildHestu;
}

namespace certificate {

struct CertificateOptions {
  std::string RecommendedVariantTask;  // empty when none (or 3 characters or fewer)
  std::string PhotoPath;
  bool Confirmed = false;
  std::string RegistrationNumber;      // empty: the task record's number is used
  std::string FirstPageSignature;
  bool LockDocument = false;
  std::string LastPageSignature;
  bool WithoutGreyBackground = false;
};

// Blanks the certificate, project, recommendation and specialist data of a task record in memory
// (feasibility marks 2, the current-date switch on).
void ClearCertificateFields(common::records::TaskRecord& record);

// Loads record 1 of "<base>DT1" into `record` (cleared when it cannot be read), fills and shows the
// options dialog and returns what the user chose.
[[nodiscard]] CertificateOptions ChooseCertificateOptions(taskwindow::MDIchildHestu& window,
                                                          common::records::TaskRecord& record);

}  // namespace certificate
