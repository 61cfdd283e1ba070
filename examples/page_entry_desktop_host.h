// page_entry_desktop_host.h: the host of the page entry on the Qt desktop. The script still decides:
// its queue answers the message boxes and its modal handlers close the pages. But every form is
// rendered by the Qt renderer on a real display, each page that shows is first painted and its client
// area saved as a PNG (one picture per page shown, with the page's designed size), and each message box
// is the desktop's own: shown, saved as a picture and answered by pressing the script's button.
#pragma once

#include <QSize>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/scripted_host.h"
#include "platform/qt/qt_host.h"

namespace platform::qt {
class FormRenderer;
}
namespace vbf {
class Runtime;
}

namespace examples::entry {

// One picture taken when a page showed.
struct PagePicture {
  std::string page;               // the form's name, kMessageBoxPicture for a message box
  std::filesystem::path file;     // the PNG in the pictures folder
  QSize designed;                 // the page's client size in pixels, from its designed size
  QSize saved;                    // the size of the picture written, empty when none was written
};

inline constexpr const char* kMessageBoxPicture = "MsgBox";

class DesktopEntryHost final : public vbf::ScriptedHost {
 public:
  // Pictures go to `pictures` ("01-frmFilebox1.png", ...), which is emptied first.
  DesktopEntryHost(FailureSink onFailure, std::filesystem::path pictures);
  ~DesktopEntryHost() override;

  // The renderer of the runtime that uses this host; without it no picture is taken.
  void attach(vbf::Runtime& runtime);

  [[nodiscard]] const std::vector<PagePicture>& pictures() const { return pictures_; }

  // The page painted and photographed, then handed to the script's handler inside the renderer's modal
  // run, so that its window blocks the others as it does for a user.
  void runModal(vbf::Form& form) override;
  // The script's answer, given on the desktop's own box by pressing its button.
  vbf::MsgResult msgBox(std::string_view text, vbf::MsgButtons buttons, vbf::MsgIcon icon,
                        std::string_view title) override;
  // Posted work as the script runs it, and the desktop's own events (paints, timers) besides.
  void doEvents() override;

 private:
  void photograph(vbf::Form& form);
  // The shown message box saved as a picture and its button of `answer` pressed.
  void answerShownBox(vbf::MsgButtons buttons, vbf::MsgResult answer, int attempts);
  [[nodiscard]] std::filesystem::path nextPicture(const std::string& name) const;

  FailureSink failure_;
  platform::qt::QtHost qt_;
  std::unique_ptr<platform::qt::FormRenderer> renderer_;
  std::filesystem::path folder_;
  std::vector<PagePicture> pictures_;
};

}  // namespace examples::entry
