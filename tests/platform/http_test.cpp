/*
 * Runs the client against a local server, to which the fixture points the platform. Fetch sends
 * one request, polls until nothing is in flight and insists on exactly one answer. Answers come
 * only while polling, which the callback test relies on too.
 */
#include "platform/http.h"

#include "platform/platform.h"
#include "support/http_server.h"
#include "support/test_support.h"

namespace platform::http {
namespace {

class Http : public testing::Test {
 protected:
  Http() { SetServerUrl(server.Url()); }

  static Response Fetch(Request request) {
    std::vector<Response> answers;
    Send(std::move(request), [&](const Response& response) { answers.push_back(response); });
    // No answer may arrive from within Send, not even for a request that is bound to fail.
    EXPECT_TRUE(answers.empty());
    test::PollUntilIdle();
    EXPECT_EQ(answers.size(), 1);
    return answers.at(0);
  }

  // Redirects to whatever stands in the query: /go?/data leads to /data.
  test::HttpServer server{[](const test::HttpServer::Request& request) {
    return test::HttpServer::Response{302, "", {{"Location", request.query}}};
  }};
};

TEST_F(Http, DownloadsThroughARedirectWithProgress) {
  // Zero bytes throughout, so a body cut at the first one would be noticed.
  const std::string body(300'000, '\0');
  server.Serve("/data", body);
  float progress = 0;
  const Response response = Fetch({.url = server.Url() + "/go?/data", .onProgress = [&](float p) { progress = p; }});
  EXPECT_TRUE(response.Ok() && response.body == body) << response.error;
  EXPECT_EQ(progress, 1);
}

TEST_F(Http, FailsOnAnErrorStatusAnOversizedBodyAndOtherProtocols) {
  server.Serve("/broken", "sorry", 500);
  // One byte more than the limit of 100 used below.
  server.Serve("/big", std::string(101, 'x'));
  const Response broken = Fetch({.url = server.Url() + "/broken"});
  EXPECT_EQ(broken.error, "HTTP 500");
  EXPECT_EQ(broken.body, "sorry");
  // The comm file is far shorter than 100 bytes, so it is the protocol that is refused, both
  // directly and after a redirect.
  for (const std::string& url :
       {server.Url() + "/big", server.Url() + "/go?file:///proc/self/comm", std::string("file:///proc/self/comm")}) {
    const Response response = Fetch({.url = url, .maxResponseSize = 100});
    EXPECT_FALSE(response.Ok()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(Http, WithoutAServerNothingTouchesTheNetwork) {
  SetServerUrl("");
  EXPECT_FALSE(Fetch({.url = server.Url()}).Ok());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Http, ACallbackMayCancelSendAndThrowWithoutDisturbingTheOthers) {
  server.Serve("/form", "");
  SetServerUrl("");
  RequestId cancelled = 0;
  int answers = 0;
  // With no server set, these requests fail, but only once polled, so `cancelled` is filled in
  // before this callback reads it. The exception must not keep the form or the third request from
  // being answered, which makes two answers.
  Get("", [&](const Response&) {
    Cancel(cancelled);
    SetServerUrl(server.Url());
    PostForm(server.Url() + "/form", {{"a", "1&2"}}, [&](const Response&) { ++answers; });
    throw std::runtime_error("careless callback");
  });
  cancelled = Get("", [](const Response&) { ADD_FAILURE() << "A cancelled request was answered"; });
  Get("", [&](const Response&) { ++answers; });
  test::ExpectException("careless");
  test::PollUntilIdle();
  EXPECT_EQ(answers, 2);
  // The & inside the value is escaped, or it would begin another field.
  EXPECT_EQ(server.Requests().at(0).body, "a=1%262");
}

}  // namespace
}  // namespace platform::http
