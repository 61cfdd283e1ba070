/*
 * Writes progress as lines of text and remembers the last percentage, header and info, so that a
 * change to one of them prints all three again. The step bar is the exception: it stays on an
 * unfinished line, which step_line_open_ records. Whatever prints text after it first calls
 * EndStepLine, or the text would run on behind the bar.
 */
#include "calc/run/terminal_progress_view.h"

#include <iomanip>

namespace calc {

TerminalProgressView::TerminalProgressView(std::ostream& out, std::ostream& err, bool interactive)
    : out_(out), err_(err), interactive_(interactive) {}

void TerminalProgressView::EndStepLine() {
  if (!step_line_open_) return;
  out_ << '\n';
  step_line_open_ = false;
}

void TerminalProgressView::WriteProgressLine() {
  EndStepLine();
  // The width holds for the next number only; 7 is printed as "[  7 %]", which keeps the headers
  // aligned.
  out_ << '[' << std::setw(3) << main_percent_ << " %] " << header_;
  if (!info_.empty()) out_ << " - " << info_;
  out_ << std::endl;
}

void TerminalProgressView::SetMainProgress(int percent) {
  main_percent_ = percent;
  WriteProgressLine();
}

void TerminalProgressView::SetStepProgress(int percent) {
  if (!interactive_) return;
  // The carriage return goes back to the line start, and the fixed width lets 5 overwrite 100
  // without leftover digits. Without a newline the flush is needed to show it.
  out_ << "\r      " << std::setw(3) << percent << " %" << std::flush;
  step_line_open_ = true;
}

void TerminalProgressView::SetHeader(const std::string& text) {
  header_ = text;
  WriteProgressLine();
}

void TerminalProgressView::SetInfo(const std::string& text) {
  info_ = text;
  WriteProgressLine();
}

void TerminalProgressView::SetRemainingTime(const std::string& text) {
  EndStepLine();
  out_ << "       " << text << std::endl;
}

void TerminalProgressView::Beep() { err_ << '\a' << std::flush; }

void TerminalProgressView::WarningBox(const std::string& text) {
  EndStepLine();
  err_ << "Warning: " << text << std::endl;
}

void TerminalProgressView::ErrorBox(const std::string& text) {
  EndStepLine();
  err_ << "Error: " << text << std::endl;
}

void TerminalProgressView::ShowWarningsAndWait(const std::vector<std::string>& warnings) {
  EndStepLine();
  err_ << kWarningsCaption << '\n';
  for (const std::string& line : warnings) err_ << line << '\n';
  err_ << std::flush;
}

}  // namespace calc
