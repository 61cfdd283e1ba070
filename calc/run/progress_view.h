// progress_view.h: the UI side of the calculation module as the reporting routines see it: the progress
// window frmVypocet with its two bars, phase header, info line, remaining-time line, the beep, the modal
// warning and error boxes and the warning list shown at the end of a run. Every call runs on the UI
// thread (UiThread::Synchronize). The terminal view serves runs without a display; a desktop window
// implements the same interface.
#pragma once

#include <string>
#include <vector>

namespace calc {

class ProgressView {
 public:
  virtual ~ProgressView() = default;

  virtual void SetMainProgress(int percent) = 0;             // ProgressBar: the whole calculation
  virtual void SetStepProgress(int percent) = 0;             // ProgressBar1: the running step
  virtual void SetHeader(const std::string& text) = 0;       // lblHeader: the phase
  virtual void SetInfo(const std::string& text) = 0;         // lblInfo: the running step
  virtual void SetRemainingTime(const std::string& text) = 0;  // Label4
  virtual void Beep() = 0;
  // Modal boxes with one OK button; they return when the user confirms.
  virtual void WarningBox(const std::string& text) = 0;  // caption "Warning", warning icon
  virtual void ErrorBox(const std::string& text) = 0;    // caption "Error", error icon
  // End of a run that collected warnings: the window grows to show them under "Upozornění:", the
  // button reads "OK"; returns when the user presses it.
  virtual void ShowWarningsAndWait(const std::vector<std::string>& warnings) = 0;
};

// Texts of the progress window.
inline constexpr const char* kWindowCaption = "Kalorin 2023 OXA : Výpočet";
inline constexpr const char* kInitialInfo = "Tisk parametrů zón do protokolu...";
inline constexpr const char* kInitialHeader = "Hodnocená budova - přípravné kroky";
inline constexpr const char* kMethodNote = "Výpočet s hodinovým krokem podle EN ISO 52016-1.";
// The fixed credit line under the button.
inline constexpr const char* kCreditLine = "Kalorin 2023 pro Linux - výpočetní modul";
inline constexpr const char* kStornoCaption = "Storno";
inline constexpr const char* kStornoHint = "Ukončí předčasně výpočet";
inline constexpr const char* kStepProgressHint = "Ukazuje průběh dílčího kroku výpočtu";
inline constexpr const char* kMainProgressHint = "Ukazuje průběh celého výpočtu";
inline constexpr const char* kWarningsCaption = "Upozornění:";
inline constexpr const char* kRemainingTimeLabel = "Odhad max. zbývající doby výpočtu (h:m:s):";

}  // namespace calc
