// type_page_registration.h: a type page in the program's table of pages: shown modally for a task on
// the type the hand-over names (by name, else by number), at its remembered place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/ui/type_page_support.h"
#include "platform/text/fixed_text.h"

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/ui/show_page.h"
#include "platform/forms/runtime.h"

namespace pages {

// Where a type page keeps its types: the task file's suffix and a type's name in its record.
template <class Layout>
struct TypeFile {
  const char* suffix;
  std::string (*nameOf)(const common::records::Record<Layout>&);
};

// The form (1-based) of the type named `name` in the task's type file, names compared as the type
// pages compare them; 0 when no type has that name or the file cannot be read.
template <class Layout>
[[nodiscard]] int32_t FormOfTypeNamed(const std::filesystem::path& taskBase, TypeFile<Layout> file,
                                      std::string_view name) {
  namespace rec = common::records;
  if (platform::text::trim_blanks(name).empty()) return 0;
  const auto types = rec::read_records<Layout>(rec::task_file_path(taskBase, file.suffix));
  if (!types) return 0;
  for (std::size_t i = 0; i < types->size(); ++i)
    if (SameTypeName(file.nameOf((*types)[i]), name)) return static_cast<int32_t>(i + 1);
  return 0;
}

// The form a type page opens on: the type named by name, else the one named by number, else the first.
template <class Layout>
[[nodiscard]] int32_t StartFormOf(const std::string& base, const PageHandOver& handOver, TypeFile<Layout> file) {
  if (const int32_t named = FormOfTypeNamed<Layout>(base, file, handOver.typeName); named > 0) return named;
  return handOver.typeNumber > 0 ? handOver.typeNumber : 1;
}

// `Context` has taskBase and startForm; `complete` fills what else the page needs. The page's types are
// the records of `file`.
template <class Page, class Context, class Layout>
void RegisterTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers, const std::string& page,
                      const std::string& key, TypeFile<Layout> file, std::function<void(Context&)> complete = {}) {
  openers.Register(page, [&rt, &services, key, file, complete](const std::string& base, const PageHandOver& handOver) {
    Context context;
    if (complete) complete(context);
    context.taskBase = base;
    context.startForm = StartFormOf<Layout>(base, handOver, file);
    Page shown(rt, services, std::move(context));
    ShowPageModally(shown, services, key);
    return PageShown{};
  });
}

}  // namespace pages
