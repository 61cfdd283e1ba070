// window_placement.cpp: two small questions every window may ask: is a window loaded, does a web
// address answer.
#include "main/shell/window_placement.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/net/http_get.h"

namespace shell {

bool IsFormLoaded(const vbf::Runtime& runtime, const vbf::Form& form) {
  const auto& forms = runtime.forms();
  return std::find(forms.begin(), forms.end(), &form) != forms.end();
}

bool IsFormLoaded(const vbf::Runtime& runtime, std::string_view name) {
  const auto& forms = runtime.forms();
  return std::any_of(forms.begin(), forms.end(), [name](const vbf::Form* f) { return f->name() == name; });
}

bool UrlExists(std::string_view url, std::chrono::milliseconds timeout) {
  const platform::net::HttpResult result = platform::net::http_get(url, timeout);
  return result.response && result.response->status_text == "OK";
}

}  // namespace shell
