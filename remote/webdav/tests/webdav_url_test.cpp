#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/pvwebdavresource.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

// The parts of a resource's URL that its requests use.

namespace {

class UrlParts final : public PVWebDavResource {
public:
  explicit UrlParts(const char16_t* url) : PVWebDavResource(url, false, false) {}
  PVHttpConnection& GetConnection() override { std::abort(); }
  bool IsReadOnly() const override { return true; }
  bool IsLocked() const override { return false; }
  bool IsMissing() const override { return true; }
  std::optional<std::vector<std::uint8_t>> Get() override { return std::nullopt; }
  void Put(const std::vector<std::uint8_t>&) override {}

  using PVWebDavResource::ObjectPath;
  using PVWebDavResource::Port;
  using PVWebDavResource::ServerName;
};

TEST(WebDavUrl, TheServerPortAndObjectPathAreTakenFromTheUrl) {
  struct Case {
    const char16_t* url;
    const char16_t* server;
    std::uint16_t port;
    const char* object;
  };
  const Case cases[] = {
      {u"http://www.example.com/docs/a.xml", u"www.example.com", 80, "/docs/a.xml"},
      {u"HTTP://host:8080/a%20b.xml?v=1#part", u"host", 8080, "/a%20b.xml?v=1"},
      {u"http://host", u"host", 80, "/"},
      {u"http://host?x", u"host", 80, "/?x"},
      {u"http://user@host:81/a", u"host", 81, "/a"},
      {u"http://[::1]:8080/a", u"[::1]", 8080, "/a"},
      {u"http://[::1]/a", u"[::1]", 80, "/a"},
  };
  for (const Case& c : cases) {
    const UrlParts parts(c.url);
    EXPECT_EQ(parts.ServerName(), c.server) << pvToUtf8(c.url);
    EXPECT_EQ(parts.Port(), c.port) << pvToUtf8(c.url);
    EXPECT_EQ(parts.ObjectPath(), c.object) << pvToUtf8(c.url);
    EXPECT_EQ(parts.GetUrl(), c.url);
  }
}

TEST(WebDavUrl, UrlsThatNameNoHttpServerAreRefused) {
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  for (const char16_t* url : {u"ftp://host/a", u"http:///a", u"http://host:0/a", u"http://host:65536/a",
                              u"http://host:8x/a", u"http://host:/a", u"/local/file.xml", u""}) {
    try {
      UrlParts parts(url);
      ADD_FAILURE() << pvToUtf8(url);
    } catch (const CreationException& failure) {
      EXPECT_EQ(failure.GetMessage(), std::u16string(url) + u" could not be opened.");
      EXPECT_EQ(failure.GetCode(), 1);
    }
  }
}

}  // namespace
