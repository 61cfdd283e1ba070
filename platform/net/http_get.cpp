// http_get.cpp: http_get over libcurl. HTTP/1.1 is asked for so that the server's reason phrase (the
// status text) is there to report; HTTP/2 has none.
#include "platform/net/http_get.h"

#include <curl/curl.h>
#include <memory>

namespace platform::net {
namespace {

// The function-local static runs curl_global_init once, at the first call, and keeps its outcome:
// after a failed start each later http_get reports the library as unavailable without trying
// again.
bool curl_ready() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == 0;
  return ready;
}

struct EasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// libcurl hands the body over in pieces of size * count bytes and ends the transfer with a write
// error when the return value differs from that number.
std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Takes the reason phrase from every status line; after redirects the last one stands.
std::size_t read_status_line(char* data, std::size_t size, std::size_t count, void* user) {
  // The header bytes carry no terminating zero, so the view takes its length from the arguments.
  const std::string_view line(data, size * count);
  if (line.substr(0, 5) == "HTTP/") {
    auto& text = *static_cast<std::string*>(user);
    // Emptied before parsing: when a redirect's "Found" is followed by a status line without a
    // reason, the result is "" and not the older text.
    text.clear();
    const std::size_t code_start = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the first blank is at 8 and the second at 12, so the reason
    // starts at 13.
    const std::size_t reason_start = code_start == std::string_view::npos ? code_start : line.find(' ', code_start + 1);
    if (reason_start != std::string_view::npos) {
      std::string_view reason = line.substr(reason_start + 1);
      while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.remove_suffix(1);
      text.assign(reason);
    }
  }
  return size * count;
}

}  // namespace

HttpResult http_get(std::string_view url, std::chrono::milliseconds timeout) {
  HttpResult result;
  if (!curl_ready()) {
    result.error = "HTTP library not available";
    return result;
  }
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) {
    result.error = "HTTP library not available";
    return result;
  }
  // The view need not end in a zero, while libcurl reads a C string; the copy supplies one.
  const std::string address(url);
  HttpResponse response;
  char error_text[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // libcurl takes 0 here as no limit, not as an immediate end.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, append_body);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, read_status_line);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.status_text);

  const CURLcode code = curl_easy_perform(c);
  // A 404 or 500 still counts as CURLE_OK; what ends here is a failed transfer, and any partial
  // body is dropped with it.
  if (code != CURLE_OK) {
    result.timed_out = code == CURLE_OPERATION_TIMEDOUT;
    result.error = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
    return result;
  }
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  response.status_code = static_cast<int>(status);
  result.response = std::move(response);
  return result;
}

}  // namespace platform::net
