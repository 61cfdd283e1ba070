/*
 * Builds a callback that only shows a message; it holds the runtime by reference, so the runtime
 * must outlive it.
 */
#include "main/dialogs/import_hook.h"

#include "common/string_table.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace dialogs {

std::function<void()> ImportHook(vbf::Runtime& rt) {
  return [&rt] {
    rt.host().msgBox(kZorodorImportUnavailable, vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(28));
  };
}

}  // namespace dialogs
