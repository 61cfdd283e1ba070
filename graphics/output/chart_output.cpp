// chart_output.cpp: copy, save and print of the chart in view, the printer setup and the page setup.
// All take the same picture: the window's chart region (the chart box and the side panel with the
// legend) in the output look, composed from the window's own state with captions, legend texts and
// free labels. Saving writes through a temporary name; print and save failures are reported.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/printing/page_setup_dialog.h"
#include "common/printing/window_helpers.h"
#include "graphics/output/chart_file.h"
#include "graphics/output/print_layout.h"
#include "graphics/window/graphics_window.h"
#include "platform/draw/bmp.h"
#include "platform/forms/runtime.h"
#include "platform/forms/window_grab.h"
#include "platform/host/host.h"

namespace graphics {
namespace {

namespace draw = platform::draw;

constexpr vbf::Color kWhite{0x00FFFFFF};
constexpr vbf::Color kButtonFace{0x8000000F};
// Print dialog options: no selection, no page numbers, no print-to-file box.
constexpr long kPrintOptions = 4 + 8 + 1048576;
constexpr long kPrintSetup = 64;
// Save dialog options: ask before overwriting, no read-only box, the current directory unchanged.
constexpr long kSaveOptions = 2 + 4 + 8;


std::string PrintFailureText() {
  return "Chyba při tisku grafiky.\r\n\r\nPro tisk grafiky použijte prosím následující postup:\r\n"
         "1. Přeneste grafický výstup do schránky Windows\r\n"
         "2. Vložte grafický výstup ze schránky do vhodné aplikace (např. MS Word)\r\n"
         "3. Vytiskněte grafický výstup z této aplikace";
}

printing::PageSetupVariant GraphicsPageSetup() {
  printing::PageSetupTexts texts{"Nastavení stránky", "", "", "", "", "Poloha graf. výstupu (okraje):",
                                 "vlevo:", "vpravo:", "nahoře:", "dole:", "OK", "Storno"};
  return {printing::kGraphicsPrintKeys, std::move(texts), false};
}

}  // namespace

// The output look: the chart-set buttons and their backdrop hidden (or shown again), the borders of
// the chart boxes removed (or back), white (or the normal) backgrounds and the panel's bevels off.
void frmGrafika::SetOutputLook(bool on, bool removeBorders) {
  const bool first = SSTab1.tab() == 0;
  const std::initializer_list<vbf::Control*> firstTab{&cmdKolac, &cmdSloupce, &cmdMesic, &cmdMesic2, &cmdPrimE,
                                                      &cmdBilance, &cmdEPA, &cmdEN, &cmdRocniPrubehy, &Shape1};
  const std::initializer_list<vbf::Control*> secondTab{&cmdMesicRef, &cmdMesic2Ref, &cmdPrimERef, &cmdBilanceRef,
                                                       &cmdEPAref, &cmdENref, &Shape2};
  for (vbf::Control* c : first ? firstTab : secondTab) c->setVisible(!on);
  if (removeBorders) {
    vbf::PictureBox& chartBox = first ? Picture1 : Picture5;
    vbf::PictureBox& drawBox = first ? Picture2 : Picture6;
    chartBox.borderStyle = drawBox.borderStyle = on ? 0 : 1;
  }
  vbf::Panel3D& panel = first ? pnl3D : SSPanel1;
  const vbf::Color background = on ? kWhite : kButtonFace;
  setBackColor(background);
  panel.setBackColor(background);
  SSTab1.setBackColor(background);
  panel.bevelInner = on ? 0 : 1;
  panel.bevelOuter = on ? 0 : 2;
  refresh();
}

draw::Image frmGrafika::GrabChartRegion(bool outputLook, bool removeBorders, bool keepLook) {
  const bool first = SSTab1.tab() == 0;
  vbf::PictureBox* box = nullptr;
  if (first) box = Picture1.visible() ? &Picture1 : Picture2.visible() ? &Picture2 : nullptr;
  else box = Picture5.visible() ? &Picture5 : Picture6.visible() ? &Picture6 : nullptr;
  if (!box) return {};
  if (outputLook) {
    SetOutputLook(true, removeBorders);
    (void)box->setFocus();
  }
  const vbf::Twips top = SSTab1.top() + box->top();
  draw::Image image = vbf::grabClient(*this, vbf::RectTwips{0, top, scaleWidth(), scaleHeight() - top});
  if (outputLook && !keepLook) SetOutputLook(false, removeBorders);
  Picture3.canvas().setPicture(std::make_shared<const draw::Image>(image));
  return image;
}

void frmGrafika::CopyChart() {
  const draw::Image image = GrabChartRegion(true, true);
  if (image.empty()) return;
  vbf::Clipboard& clipboard = host().clipboard();
  clipboard.clear();
  clipboard.setBitmap(vbf::bitmapOf(image));
}

std::string frmGrafika::AskChartFileName() {
  const std::filesystem::path results(results_.resultsPath);
  const std::string name = results.filename().string();
  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Save;
  spec.title = "Uložení grafiky";
  spec.filter = "bitová mapa (*.bmp)|*.bmp|";
  spec.filterIndex = 1;
  spec.flags = kSaveOptions;
  spec.initDir = results.parent_path().string();
  spec.fileName = name.size() >= 3 ? name.substr(0, name.size() - 3) + "bmp" : name;
  return host().fileDialog(spec).value_or("");
}

void frmGrafika::SaveChart() {
  const std::string path = AskChartFileName();
  if (path.empty()) return;
  const draw::Image image = GrabChartRegion(true, true);
  if (image.empty()) return;
  // The bitmap writer goes through a temporary file and renames it; nothing half-written stays.
  // Every failure is told: the file error's own prompt where it has one (a retry writes again), else
  // that the file could not be written (a folder given as the file, a loop of links).
  (void)WriteChartFile(host(), path, [&] { return draw::saveBmp(image, path); });
}

void frmGrafika::LoadPrintSettings() {
  printLayout_ = printing::LoadPrintSettings(context_.store, printing::kGraphicsPrintKeys, host().printer(),
                                             ChartPrintPageLayout);
}

bool frmGrafika::CheckPrintOrientation() {
  return printing::FollowPrinterOrientation(printLayout_, host().printer(), ChartPrintPageLayout);
}

void frmGrafika::PrintCurrentChart() {
  vbf::Printer& printer = host().printer();
  vbf::PrintSpec spec{printer.deviceName, 1, 0, 0, printer.orientation, kPrintOptions};
  spec.title = "Tisk";
  spec.outputFile = printing::PdfBeside(results_.resultsPath);
  const std::optional<vbf::PrintSpec> chosen = host().printDialog(spec, false);
  if (!chosen) return;
  const int copies = std::max(1, chosen->copies);
  (void)CheckPrintOrientation();
  // The window keeps the output look behind the hourglass until the last copy is printed.
  const draw::Image image = GrabChartRegion(true, false, true);
  if (image.empty()) return;
  setMousePointer(vbf::kHourglassPointer);
  const vbf::Bitmap bitmap = vbf::bitmapOf(image);
  const printing::PrintArea& a = printLayout_.area;
  printer.copies = 1;
  bool printed = true;
  try {
    // A copy that fails leaves the remaining copies unprinted.
    for (int copy = 0; copy < copies && printed; ++copy) {
      printer.orientation = printLayout_.orient;
      printer.paintPicture(bitmap, vbf::RectTwips{a.left, a.top, a.width, a.height});
      printed = printer.endDoc();
    }
  } catch (const std::exception&) {
    printed = false;
  }
  if (!printed) {
    host().beep();
    host().msgBox(PrintFailureText(), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Chyba tisku");
  }
  setMousePointer(0);
  SetOutputLook(false, false);
}

void frmGrafika::PrinterSetup() {
  vbf::Printer& printer = host().printer();
  vbf::PrintSpec spec{printer.deviceName, printer.copies, 0, 0, printer.orientation, kPrintSetup};
  spec.title = "Nastavení tiskárny";
  if (!host().printDialog(spec, true)) return;
  (void)CheckPrintOrientation();
}

void frmGrafika::PageSetup() {
  setMousePointer(vbf::kHourglassPointer);
  printing::frmPageSetup dialog(runtime(), GraphicsPageSetup(),
                                printing::PageSetupContext{printLayout_, context_.store, decimalSeparator_});
  if (Picture1.visible() || Picture2.visible()) {
    vbf::PictureBox& box = Picture1.visible() ? Picture1 : Picture2;
    const vbf::Twips top = SSTab1.top() + box.top();
    dialog.Picture2.canvas().setPicture(std::make_shared<const draw::Image>(
        vbf::grabClient(*this, vbf::RectTwips{0, top, scaleWidth(), scaleHeight() - top})));
  } else {
    dialog.Picture2.canvas().setPicture(nullptr);
  }
  setMousePointer(0);
  dialog.open();
}

}  // namespace graphics
