/*
 * Runs the update check over real HTTP requests against a small server on the loopback address, so
 * no outside network is needed. Each test sets how the server answers, runs the check through the
 * fixture, then looks at the returned notice, the status panels and the number of requests served.
 * The server works on its own thread, so the request counter and the stop flag it shares with the
 * test are atomic.
 */
#include "main/shell/update_check.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "main/shell/window_placement.h"
#include "platform/forms/bars.h"
#include "platform/forms/form.h"
#include "testsupport/headless_host.h"

namespace shell {
namespace {

// A web site on the loopback address: the root answers "200 OK"; the version page answers
// "200 OK" or "404 Not Found" as the test says; every request is counted.
class LoopbackSite {
 public:
  LoopbackSite(bool version_page_present, const char* root_status = "200 OK")
      : present_(version_page_present), rootStatus_(root_status) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the zeroed address is 0, so the system picks a free one; getsockname then reads
    // back which port it was, for url() to name.
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 8);
    // Started last, once the socket is listening and the port is known; a request sent before the
    // first accept waits in the queue.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackSite() {
    stop_ = true;
    // Wakes an accept that is blocked in Serve; it then fails and Serve returns. Without this the
    // join below could wait forever.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int requests() const { return requests_; }

 private:
  // Takes one connection at a time: reads a request, answers it with an empty body and closes.
  void Serve() {
    while (!stop_) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096] = {};
      const ssize_t got = recv(client, buffer, sizeof buffer - 1, 0);
      const std::string request(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
      // Counted before the reply goes out, so a test that has its answer finds the request already
      // in requests().
      ++requests_;
      // Skips the four characters of "GET " and takes what stands before the next blank: in "GET /
      // HTTP/1.1" that blank is at 5, so one character, "/", is left.
      const std::string path = request.substr(4, request.find(' ', 4) - 4);
      std::string status = rootStatus_;
      // Only the root gets rootStatus_. The upgrade page is answered with 404 even when present_
      // is true.
      if (path != "/") status = path == std::string(kVersionPagePath) && present_ ? "200 OK" : "404 Not Found";
      const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      send(client, reply.data(), reply.size(), 0);
      close(client);
    }
  }

  bool present_;
  std::string rootStatus_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  // Declared last, so the flag and the counters that Serve uses are initialised before a thread
  // can run.
  std::thread thread_;
};

class UpdateCheckTest : public testsupport::HeadlessTest {
 protected:
  UpdateNotice Check(const std::string& site) {
    return CheckForUpdate(status, site, [](const std::string& url) {
      return UrlExists(url, std::chrono::seconds(5));
    });
  }
  // The form stands before the status bar because the bar is constructed from it.
  vbf::Form form{rt, "MDIKalorin"};
  vbf::StatusBar status{form, "Status"};
  UpdateCheckTest() {
    // The check looks its panels up by these keys, so they are added before any test body runs.
    for (const char* key : {"PNLUPG1", "PNLUPG2", "PNLUPG3"}) status.addPanel(key);
  }
};

TEST_F(UpdateCheckTest, VersionPagePresentMeansCurrent) {
  LoopbackSite site(true);
  EXPECT_EQ(Check(site.url()), UpdateNotice::Current);
  // The root and the version page; the upgrade page is not asked when the version is current.
  EXPECT_EQ(site.requests(), 2);
  EXPECT_EQ(status.panel("PNLUPG1").width, 1);
  EXPECT_EQ(status.panel("PNLUPG2").width, 1);
  EXPECT_EQ(status.panel("PNLUPG3").text, "  Stav programu: verze 2023.4 OXA, program je aktuální.  ");
  EXPECT_EQ(status.panel("PNLUPG3").toolTipText, "Neexistuje novější verze programu.");
}

TEST_F(UpdateCheckTest, VersionPageMissingMeansAnUpdateWithThePictureOnBothSides) {
  LoopbackSite site(false);
  EXPECT_EQ(Check(site.url()), UpdateNotice::UpdateAvailable);
  // Root, version page and upgrade page, the last one asked although its answer changes nothing.
  EXPECT_EQ(site.requests(), 3);
  EXPECT_EQ(status.panel("PNLUPG1").width, 1000);
  EXPECT_EQ(status.panel("PNLUPG1").picture, "5");
  EXPECT_EQ(status.panel("PNLUPG3").picture, "5");
  EXPECT_EQ(status.panel("PNLUPG2").text, "  Program není aktuální, k dispozici je bezplatný update.  ");
  EXPECT_EQ(status.panel("PNLUPG2").toolTipText, "Proveďte prosím aktualizaci programu.");
  EXPECT_EQ(status.panel("PNLUPG2").bevel, 0);
}

TEST_F(UpdateCheckTest, ASiteThatDoesNotAnswerOrAnswersBadlyMeansOffline) {
  std::string closed_site;
  {
    LoopbackSite gone(true);
    // The address outlives the server: the inner block ends, the listener is closed, and nobody is
    // left to accept on that port.
    closed_site = gone.url();
  }
  EXPECT_EQ(Check(closed_site), UpdateNotice::Offline);
  EXPECT_EQ(status.panel("PNLUPG3").text,
            "  Není možné zkontrolovat verzi programu - stránka " + closed_site.substr(7) + " není dostupná.  ");
  EXPECT_EQ(status.panel("PNLUPG3").toolTipText, "Připojení k síti není pravděpodobně k dispozici.");

  // The version page would answer "200 OK" here, so the Offline result comes from the root's
  // status alone, and the check stops after that one request.
  LoopbackSite failing(true, "500 Internal Server Error");
  EXPECT_EQ(Check(failing.url()), UpdateNotice::Offline);
  EXPECT_EQ(failing.requests(), 1);
}

TEST(UpdateSite, TheDefaultSiteIsNoReachableHost) {
  // The top-level name "invalid" is reserved and never resolves, so the default cannot reach a
  // real server by accident.
  EXPECT_NE(std::string(kUpdateSiteKey.deflt).find(".invalid"), std::string::npos);
  EXPECT_EQ(HostOfUrl("http://www.example.cz:8080/versions/x.html"), "www.example.cz:8080");
}

}  // namespace
}  // namespace shell
