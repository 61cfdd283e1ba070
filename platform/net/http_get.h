// http_get.h: one synchronous HTTP GET (the update check asks whether pages exist and judges the
// answer by its status text). Redirects are followed; only http and https addresses are fetched.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

struct HttpResponse {
  int status_code = 0;      // 200, 404, ...
  std::string status_text;  // the server's reason phrase as sent: "OK", "Not Found"; "" when none
  std::string body;
};

struct HttpResult {
  std::optional<HttpResponse> response;  // nothing when no answer came (no connection, bad address, time-out)
  bool timed_out = false;
  std::string error;  // why no answer came
};

// The timeout bounds the whole request, connecting included.
[[nodiscard]] HttpResult http_get(std::string_view url, std::chrono::milliseconds timeout);

}  // namespace platform::net
