/*
 * Exercises the HTTP client from header parsing up to whole transfers against servers started for
 * the test. The parsing and length tests build responses by hand and need no server; the others
 * open a connection, send requests made by a small helper and compare status, fields and bytes,
 * often with the file the server stored. The log-in test installs a scripted user interface before
 * it sends, because the credentials handler looks up the current one at each prompt.
 */
#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/net/tests/lighttpd_server.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"
#include "shell/download/tests/pvtestserver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// The HTTP client against lighttpd with mod_webdav and against the download
// tests' own server, both on 127.0.0.1.

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<std::uint8_t> pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // The i / 251 term breaks the 256-byte period of i * 7: byte 0 is 0, but byte 256 is (1792 + 1)
  // % 256 = 1, so a block that is lost or moved shows up in the comparison.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t((i * 7 + i / 251) % 256);
  return bytes;
}

// A file that cannot be opened reads as empty, so comparing it with a non-empty body fails the
// test.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

PVHttpRequest request(const char* verb, const char* object, std::vector<std::uint8_t> body = {}) {
  PVHttpRequest made;
  made.SetVerb(verb);
  made.SetObject(object);
  made.SetBody(std::move(body));
  return made;
}

// A user who types the name and, at each prompt, the next of the passwords
// given; after the last one the prompt is cancelled.
class TypingUser : public PVHeadlessUserInterface {
public:
  TypingUser(std::u16string user, std::vector<std::u16string> passwords)
      : PVHeadlessUserInterface(false), user_(std::move(user)), passwords_(std::move(passwords)) {}
  std::optional<std::u16string> AskText(std::u16string_view, std::u16string_view, std::u16string_view) override {
    // Counts name prompts alone; a round cancelled at the password has already been counted here.
    ++prompts;
    return user_;
  }
  std::optional<std::u16string> AskPassword(std::u16string_view, std::u16string_view) override {
    if (next_ == passwords_.size()) return std::nullopt;
    return passwords_[next_++];
  }
  int prompts = 0;

private:
  std::u16string user_;
  std::vector<std::u16string> passwords_;
  std::size_t next_ = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ASSERT_TRUE(pvLoadDefaultResourceCatalog()); }
  // The tests install interfaces that live on their own stack, so the global pointer must not
  // outlast the test.
  void TearDown() override { pvSetUserInterface(nullptr); }
};

TEST_F(HttpClientTest, HeaderBlocksAreSplitIntoFields) {
  // The block mixes CRLF, a bare LF and an empty line in the middle; a run of line ends counts as
  // one separator, so the fields after the empty line are still read.
  const PVHttpHeaders fields = pvParseHeaderBlock(
      "HTTP/1.1 200 OK\r\nX-Trim:   padded value \t\r\nX-Space : kept\r\n\r\nX-Twice: first\n"
      "X-Twice: second\r\nno colon here\r\nX-Empty:\r\nX-Colons: a:b\r\n\r\n");
  const PVHttpHeaders expected = {{"X-Trim", "padded value"}, {"X-Space ", "kept"}, {"X-Twice", "second"},
                                  {"X-Empty", ""},          {"X-Colons", "a:b"}};
  EXPECT_EQ(fields, expected);
  EXPECT_EQ(pvFindHeaderNoCase(fields, "x-trim"), "padded value");
  EXPECT_EQ(pvFindHeaderNoCase(fields, "x-space"), "") << "a blank before the colon stays part of the name";

  const PVHttpResponse response(200, "HTTP/1.1 200 OK\r\nAllow: PUT\r\n", {});
  EXPECT_EQ(response.GetHeader("Allow"), "PUT");
  EXPECT_EQ(response.GetHeader("allow"), "");
  EXPECT_EQ(response.FindHeaderNoCase("ALLOW"), "PUT");
  EXPECT_EQ(PVHttpResponse(0, "", {}).GetStatus(), 500) << "no readable status";
}

TEST_F(HttpClientTest, AnnouncedLengthsThatCannotBeHeldAreRefused) {
  // Each length fails in its own way: "-1" because an unsigned parse takes no sign, "abc" for want
  // of digits, "12x" for what is left over, the twenty nines because they overflow 64 bits, and
  // 4294967296000 because it parses but exceeds the limit of 268435456 bytes.
  for (const char* length : {"-1", "abc", "12x", "99999999999999999999", "4294967296000"}) {
    const PVHttpResponse response(200, std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + length + "\r\n", {1, 2});
    EXPECT_THROW(response.ReadBody(), IOException) << length;
  }
  // The lower-case name shows that ReadBody finds the length whatever its spelling.
  const PVHttpResponse fine(200, "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n", {1, 2});
  EXPECT_EQ(fine.ReadBody(), (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(HttpClientTest, WebDavServerAnswersEveryVerb) {
  LighttpdServer server;
  ASSERT_TRUE(server.Running());
  const auto connection = pvOpenHttpConnection(u"127.0.0.1", std::uint16_t(server.Port()));
  // 2 << 20 is 2097152 bytes, two mebibytes.
  const std::vector<std::uint8_t> big = pattern(2 << 20);

  // The order matters: the first PUT creates the file and gives 201, the second finds it there and
  // gives 204, and the requests after them read what was stored.
  EXPECT_EQ(connection->Send(request("PUT", "/big.bin", big)).GetStatus(), 201);
  EXPECT_EQ(fileBytes(server.File("big.bin")), big);
  EXPECT_EQ(connection->Send(request("PUT", "/big.bin", big)).GetStatus(), 204) << "written over";

  const PVHttpResponse got = connection->Send(request("GET", "/big.bin"));
  EXPECT_EQ(got.GetStatus(), 200);
  EXPECT_EQ(got.ReadBody(), big);

  const PVHttpResponse head = connection->Send(request("HEAD", "/big.bin"));
  EXPECT_EQ(head.GetStatus(), 200);
  // The announced length is that of the file although no body comes with it; ReadBody must accept
  // this and give an empty body.
  EXPECT_EQ(head.FindHeaderNoCase("content-length"), std::to_string(big.size()));
  EXPECT_TRUE(head.ReadBody().empty());

  const PVHttpResponse options = connection->Send(request("OPTIONS", "/big.bin"));
  EXPECT_EQ(options.GetStatus(), 200);
  EXPECT_NE(options.FindHeaderNoCase("DAV").find('1'), std::string::npos);

  // A PUT without a body must still create the file, with zero bytes.
  EXPECT_EQ(connection->Send(request("PUT", "/empty.xml")).GetStatus(), 201);
  EXPECT_EQ(std::filesystem::file_size(server.File("empty.xml")), 0u);
  EXPECT_EQ(connection->Send(request("GET", "/missing.xml")).GetStatus(), 404);
}

TEST_F(HttpClientTest, LogInPromptsDecideWhetherA401IsSentAgain) {
  LighttpdServer server;
  ASSERT_TRUE(server.Running());
  const std::vector<std::uint8_t> body = pattern(1000);

  PVHeadlessUserInterface headless(false);
  pvSetUserInterface(&headless);
  // Each case opens its own connection, because credentials are kept per connection and would
  // otherwise carry over to the next case.
  const auto refused = pvOpenHttpConnection(u"127.0.0.1", std::uint16_t(server.Port()));
  refused->SetAuthHandler(std::make_unique<PVUiHttpAuthHandler>());
  EXPECT_EQ(refused->Send(request("PUT", "/private/doc.xml", body)).GetStatus(), 401);
  EXPECT_FALSE(std::filesystem::exists(server.File("private/doc.xml")));

  // The first round sends "wrong" and gets another 401; the second asks for the name, finds no
  // password left and cancels, so Send returns the 401 and the count is 2.
  TypingUser forgetful(u"tester", {u"wrong"});
  pvSetUserInterface(&forgetful);
  const auto giving = pvOpenHttpConnection(u"127.0.0.1", std::uint16_t(server.Port()));
  giving->SetAuthHandler(std::make_unique<PVUiHttpAuthHandler>());
  EXPECT_EQ(giving->Send(request("PUT", "/private/doc.xml", body)).GetStatus(), 401);
  EXPECT_EQ(forgetful.prompts, 2) << "asked again after the wrong password, then cancelled";

  TypingUser right(u"tester", {u"wrong", u"secret"});
  pvSetUserInterface(&right);
  const auto connection = pvOpenHttpConnection(u"127.0.0.1", std::uint16_t(server.Port()));
  connection->SetAuthHandler(std::make_unique<PVUiHttpAuthHandler>());
  // Two 401 answers are spent before "secret" is accepted, and the stored file must still equal
  // the whole body, so the body has to be sent again in full with each attempt.
  EXPECT_EQ(connection->Send(request("PUT", "/private/doc.xml", body)).GetStatus(), 201);
  EXPECT_EQ(fileBytes(server.File("private/doc.xml")), body);
  EXPECT_EQ(right.prompts, 2);
  EXPECT_EQ(connection->Send(request("GET", "/private/doc.xml")).ReadBody(), body);
  EXPECT_EQ(right.prompts, 2) << "the connection keeps the credentials";
}

TEST_F(HttpClientTest, BodiesAndFieldsOfTheTestServer) {
  TestServer server("http_test_server.py");
  ASSERT_NE(server.Port(), 0);
  const auto connection = pvOpenHttpConnection(u"127.0.0.1", std::uint16_t(server.Port()));

  const PVHttpResponse chunked = connection->Send(request("GET", "/chunked/200000"));
  EXPECT_EQ(chunked.GetStatus(), 200);
  EXPECT_EQ(chunked.FindHeaderNoCase("transfer-encoding"), "chunked");
  const std::vector<std::uint8_t> body = chunked.ReadBody();
  ASSERT_EQ(body.size(), 200000u);
  // The server's bytes count up to 250 and start again at 0; ASSERT stops at the first wrong one
  // instead of reporting up to 200000.
  for (std::size_t i = 0; i < body.size(); ++i) ASSERT_EQ(body[i], i % 251) << i;

  const PVHttpResponse fields = connection->Send(request("GET", "/headers"));
  EXPECT_EQ(fields.GetHeader("X-Trim"), "padded value");
  // The name is looked up with its trailing blank, as GetHeader matches exactly.
  EXPECT_EQ(fields.GetHeader("X-Space "), "kept");
  EXPECT_EQ(fields.GetHeader("X-Twice"), "second");

  const Bytes agent = connection->Send(request("GET", "/agent")).ReadBody();
  EXPECT_EQ(std::string(agent.begin(), agent.end()), "HttpClient Test");
  EXPECT_EQ(connection->Send(request("GET", "/redirect")).ReadBody().size(), 100u) << "GET follows a redirection";
  // A redirection to a file address must end as a failed transfer, not as a response with a
  // status.
  EXPECT_THROW(connection->Send(request("GET", "/to-file")), IOException) << "to http: only";
  EXPECT_EQ(connection->Send(request("PUT", "/redirect")).GetStatus(), 403) << "PUT follows none";
  // Send and ReadBody stand in one expression, so the test passes whichever of them rejects the
  // negative length.
  EXPECT_THROW(connection->Send(request("GET", "/length/-5")).ReadBody(), IOException);
}

TEST_F(HttpClientTest, AnUnreachableServerIsNamedInTheMessage) {
  EXPECT_EQ(pvHttpServerAddress(u"host", 80), u"http://host");
  EXPECT_EQ(pvHttpServerAddress(u"host", 8080), u"http://host:8080");
  // The message of a failed request on a port where nothing listens.
  const auto failure = [](std::uint16_t port) {
    // A request that is answered throws nothing and falls through to the "answered" text below,
    // which the port 80 case relies on.
    try {
      pvOpenHttpConnection(u"127.0.0.1", port)->Send(request("HEAD", "/"));
    } catch (const IOException& failure) {
      EXPECT_EQ(failure.GetCode(), 1);
      return pvToUtf8(failure.GetMessage());
    }
    return std::string("answered");
  };
  const int port = LighttpdServer::FreePort();
  const std::string text = failure(std::uint16_t(port));
  // rfind with position 0 can match only at the start, so this tests a prefix; the rest of the
  // message is the transport's own reason and is left open.
  EXPECT_EQ(text.rfind("http://127.0.0.1:" + std::to_string(port) + " could not be reached: ", 0), 0u) << text;
  const std::string onPort80 = failure(80);
  // Port 80 is fixed, not picked as free, so the machine may have a server there; the test is then
  // skipped. Otherwise the address must appear without ":80".
  if (onPort80 == "answered") GTEST_SKIP() << "a server listens on port 80 here";
  EXPECT_EQ(onPort80.rfind("http://127.0.0.1 could not be reached: ", 0), 0u) << onPort80;
}

}  // namespace
