/*
 * Runs http_get against a real HTTP server that lives on a thread of the test process, so no
 * outside network is needed. Each test gets its own server through the fixture, asks it for a path
 * and checks the status, reason phrase, body or failure that comes back. The server takes one
 * connection at a time: it waits for a client, reads the request head, picks the reply by path and
 * closes, except for the path it leaves unanswered. The test thread and the server thread share a
 * stop flag, which the server looks at between connections.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/net/http_get.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;

// A small HTTP server on 127.0.0.1 that this test starts and stops. Paths: /ok, /missing, /moved
// (redirect to /ok), /no-reason (a status line without reason phrase), /silent (never answers).
class LoopbackServer {
 public:
  // The socket is bound and listening before the thread starts, so a request sent right after
  // construction waits in the backlog instead of being refused.
  LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then tells which one, for url() to
    // use.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  // The thread must have ended before the listener is closed, since it polls that descriptor; with
  // no client being served it sees the flag within about 20 ms.
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void serve() {
    std::vector<int> held;
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      const std::string request = read_request(client);
      // "GET /ok HTTP/1.1" has its path at index 4 and the next blank at 7, so substr(4, 3) gives
      // "/ok".
      const std::string path = request.substr(4, request.find(' ', 4) - 4);
      if (path == "/silent") {
        held.push_back(client);  // keep the connection open and say nothing
        continue;
      }
      const std::string reply = answer(path);
      [[maybe_unused]] const ssize_t n = ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
    // The silent connections are closed only when the server stops, so a client waiting on one
    // meets its own time-out and not a closed connection.
    for (int fd : held) ::close(fd);
  }

  static std::string read_request(int client) {
    std::string request;
    char buffer[1024];
    // One recv may bring only part of the head; the blank line that ends it is the sign that the
    // request is complete.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    return request.size() > 4 ? request : "GET / ";
  }

  std::string answer(const std::string& path) const {
    auto reply = [](const std::string& status, const std::string& body, const std::string& extra = "") {
      return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
             "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    };
    if (path == "/ok" || path == "/versions/Kalorin2023_4_OXA.html") return reply("200 OK", "<html>ok</html>");
    if (path == "/moved") return reply("302 Found", "", "Location: " + url("/ok") + "\r\n");
    // The blank after 200 stays in the status line, so the parser finds a reason that is there but
    // empty.
    if (path == "/no-reason") return reply("200 ", "x");
    return reply("404 Not Found", "missing");
  }

  int listener_ = -1;
  int port_ = 0;
  // Atomic because the destructor writes it while the server thread reads it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class HttpGetTest : public ::testing::Test {
 protected:
  // libcurl takes proxies from these variables; one set on the machine could send the loopback
  // requests elsewhere.
  HttpGetTest() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
      ::unsetenv(name);
    }
  }
  LoopbackServer server_;
};

TEST_F(HttpGetTest, OkAndNotFoundWithStatusTextAndBody) {
  struct Case {
    std::string path;
    int code;
    std::string text, body;
  };
  // The /moved case must show the second answer alone: 200 and "OK" with the body of /ok, and
  // nothing left of the 302.
  for (const Case& c : {Case{"/versions/Kalorin2023_4_OXA.html", 200, "OK", "<html>ok</html>"},
                        Case{"/versions/Kalorin2023OXA_upgrade.html", 404, "Not Found", "missing"},
                        Case{"/moved", 200, "OK", "<html>ok</html>"},
                        Case{"/no-reason", 200, "", "x"}}) {
    const HttpResult result = http_get(server_.url(c.path), 5s);
    ASSERT_TRUE(result.response) << c.path << ": " << result.error;
    EXPECT_EQ(result.response->status_code, c.code) << c.path;
    EXPECT_EQ(result.response->status_text, c.text) << c.path;
    EXPECT_EQ(result.response->body, c.body) << c.path;
    EXPECT_FALSE(result.timed_out);
  }
}

TEST_F(HttpGetTest, NoAnswerWithinTheTimeout) {
  const HttpResult result = http_get(server_.url("/silent"), 300ms);
  EXPECT_FALSE(result.response);
  EXPECT_TRUE(result.timed_out);
  EXPECT_FALSE(result.error.empty());
}

// These failures must come from the refusal itself: timed_out has to stay false, though a limit of
// 2 s is set.
TEST_F(HttpGetTest, NoConnectionOrUnfetchableAddressGivesNoResponse) {
  // A port that was just free on the loopback address: nobody listens there.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  const std::string closed = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  for (const std::string& url : {closed, std::string("file:///etc/hostname"), std::string("not a url"),
                                 std::string("")}) {
    const HttpResult result = http_get(url, 2s);
    EXPECT_FALSE(result.response) << url;
    EXPECT_FALSE(result.timed_out) << url;
    EXPECT_FALSE(result.error.empty()) << url;
  }
}

}  // namespace
}  // namespace platform::net
