// output_buttons.h: what the output buttons of the task window do besides the calculation and the
// protocols: the certificate and the envelope energy label, and the two PDF files the outside PDF
// generator made of them.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace taskwindow {

class MDIchildHestu;

// The PDF files of the certificate and of the envelope energy label: task stem + suffix.
inline constexpr const char* kCertificatePdfSuffix = "_PENB_vyhl264.PDF";
inline constexpr const char* kEnvelopeLabelPdfSuffix = "_EŠOB_ČSN730540.PDF";

// Hands stem + suffix to the desktop to open when it exists (the desktop's answer is not examined);
// otherwise a beep and the missing text (string `missing_text`) in an error box.
void ShowTaskPdf(vbf::Host& host, const std::string& task_stem, const char* suffix, int missing_text);

// The certificate of the window's task, made by the certificate command of the task menus.
void CreateCertificateFromButton(MDIchildHestu& window);
// The envelope energy label in the Czech variant; in any other a notice that it is not supported yet.
void CreateEnvelopeLabelFromButton(MDIchildHestu& window);

}  // namespace taskwindow
