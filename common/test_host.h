// test_host.h: a small Host for the tests of common/ and main/taskstore: it answers message boxes from
// a queue, records every box and beep, and fails loudly on a box nobody scripted. It needs no link
// with the host or form libraries (clipboard, printer and modal runs are not available).
// Header-only, used by *_test.cpp files only.
#pragma once

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace common::testing {

struct ShownBox {
  std::string text;
  std::string title;
  vbf::MsgButtons buttons = vbf::MsgButtons::OK;
  vbf::MsgIcon icon = vbf::MsgIcon::None;
};

class TestHost : public vbf::Host {
 public:
  // The answer to the next message box.
  void answer(vbf::MsgResult result) { answers_.push_back(result); }
  // With auto_ok, an unscripted box is answered OK instead of failing.
  void set_auto_ok(bool on) { auto_ok_ = on; }

  const std::vector<ShownBox>& boxes() const { return boxes_; }
  int beeps() const { return beeps_; }
  bool script_used_up() const { return answers_.empty(); }

  vbf::MsgResult msgBox(std::string_view text, vbf::MsgButtons buttons, vbf::MsgIcon icon,
                        std::string_view title) override {
    boxes_.push_back({std::string(text), std::string(title), buttons, icon});
    if (answers_.empty()) {
      if (auto_ok_) return vbf::MsgResult::OK;
      throw std::logic_error("unexpected message box: " + std::string(text));
    }
    const auto a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
  void beep() override { ++beeps_; }
  std::optional<std::string> fileDialog(const vbf::FileDialogSpec&) override { return std::nullopt; }
  std::optional<vbf::FontSpec> fontDialog(const vbf::FontSpec&) override { return std::nullopt; }
  std::optional<vbf::Color> colorDialog(vbf::Color) override { return std::nullopt; }
  std::optional<vbf::PrintSpec> printDialog(const vbf::PrintSpec&, bool) override { return std::nullopt; }
  void runModal(vbf::Form&) override { throw std::logic_error("no modal forms in this host"); }
  void popupMenu(vbf::Form&, vbf::Menu&) override {}
  void doEvents() override {}
  void post(std::function<void()> work) override { work(); }
  vbf::ScreenInfo screen() override { return {}; }
  void runAndWait(const std::vector<std::string>&) override {}
  bool startProcess(const std::vector<std::string>&) override { return false; }
  bool shellOpen(std::string_view) override { return false; }
  void help(vbf::HelpCommand, int) override {}
  vbf::Clipboard& clipboard() override { std::abort(); }
  vbf::Printer& printer() override { std::abort(); }
  [[noreturn]] void exitProcess(int) override { std::abort(); }
  void invokeOnUi(std::function<void()> work) override { work(); }

 private:
  std::deque<vbf::MsgResult> answers_;
  std::vector<ShownBox> boxes_;
  int beeps_ = 0;
  bool auto_ok_ = false;
};

}  // namespace common::testing
