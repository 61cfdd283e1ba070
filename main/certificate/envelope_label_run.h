// envelope_label_run.h: the envelope label of the task window's task, from its results to the PDF:
// the checks, the dialog, the recommended variant, the data file "<base>pd2" and the generator.
#pragma once

namespace taskwindow {
class MDIchildHestu;
}

namespace certificate {

void GenerateEnvelopeLabel(taskwindow::MDIchildHestu& window);

}  // namespace certificate
