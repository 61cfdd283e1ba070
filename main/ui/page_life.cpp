/*
 * Ties a page's load, closing, resize and unload events to the life of its file. The handlers keep
 * a reference to the page, so it must outlive them.
 */
#include "main/ui/page_life.h"

namespace pages {

void WirePageLife(DataPage& page, std::filesystem::path file, std::function<void()> prepare,
                  std::function<bool()> closeChecks) {
  page.Load += [&page, file = std::move(file), prepare = std::move(prepare)] {
    page.LoadPageWidth();
    // Without its file the page skips `prepare`, the first form and the saved geometry.
    if (!page.OpenPageFile(file)) return;
    if (prepare) prepare();
    page.InitFormFile();
    page.LoadPageGeometry();
  };
  page.QueryUnload += [&page, closeChecks = std::move(closeChecks)](bool& cancel) {
    // With no file open there is nothing to store, so closing is never held up.
    if (page.pageFile() == nullptr) return;
    if (closeChecks && !closeChecks()) cancel = true;
    // Checks that stored the form before themselves may have had the user end without it already.
    if (!cancel && !page.closingUnstored() && !page.StoreBeforeClosing()) cancel = true;
  };
  page.Resize += [&page] { page.LayoutPageWindow(); };
  page.Unload += [&page] {
    if (page.pageFile() == nullptr) return;
    // Storing must come before ClosePageFile.
    if (!page.closingUnstored()) page.StoreCurrentForm();
    page.SavePageGeometry();
    page.ClosePageFile();
  };
}

}  // namespace pages
