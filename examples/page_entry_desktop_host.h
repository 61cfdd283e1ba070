// page_entry_desktop_host.h: the host of the page entry on the Qt desktop. The script still answers
// the question boxes and closes the pages (the scripted host's queue and modal handlers), but every
// form is rendered by the Qt renderer on a real display, and each page that shows is first painted
// and its client area saved as a PNG: one picture per page shown, with the page's designed size.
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
  std::string page;               // the form's name
  std::filesystem::path file;     // the PNG in the pictures folder
  QSize designed;                 // the page's client size in pixels, from its designed size
  QSize saved;                    // the size of the picture written, empty when none was written
};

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
  // Posted work as the script runs it, and the desktop's own events (paints, timers) besides.
  void doEvents() override;

 private:
  void photograph(vbf::Form& form);

  platform::qt::QtHost qt_;
  std::unique_ptr<platform::qt::FormRenderer> renderer_;
  std::filesystem::path folder_;
  std::vector<PagePicture> pictures_;
};

}  // namespace examples::entry
