/*
 * Checks how a LOCK reply is turned into token, timeout text and seconds, how the LOCK request
 * body is written, and how long to wait between refreshes. The replies are built as strings and
 * handed straight to the parser, so no server takes part. The cases cover replies with and without
 * a namespace prefix, missing or unreadable parts, foreign elements and external entities.
 */
#include "platform/text/pvutf.h"
#include "remote/webdav/locking/pvlockreply.h"
#include "remote/webdav/locking/pvwebdavlockingresource.h"

#include <gtest/gtest.h>

// What lock replies say, read without the network.

namespace {

using Outcome = PVLockReply::Outcome;

// Builds a lock reply in which a null timeout or token leaves out the whole element, while an
// empty or blank string keeps the element with that text.
std::string reply(const char* prefix, const char* timeout, const char* token = "urn:uuid:abc") {
  const std::string p = *prefix ? std::string(prefix) + ":" : "";
  // An empty prefix declares DAV: as the default namespace, so the same elements appear without a
  // prefix.
  const std::string ns = *prefix ? " xmlns:" + std::string(prefix) + "=\"DAV:\"" : " xmlns=\"DAV:\"";
  std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + p + "prop" + ns + "><" + p + "lockdiscovery><" +
                     p + "activelock>";
  if (timeout) body += "<" + p + "timeout>" + timeout + "</" + p + "timeout>";
  if (token) body += "<" + p + "locktoken><" + p + "href>" + token + "</" + p + "href></" + p + "locktoken>";
  return body + "</" + p + "activelock></" + p + "lockdiscovery></" + p + "prop>";
}

// The outcome depends on the token first: without one, or with a blank one, the timeout is not
// reported even when the reply holds Second-900. With a token, an unreadable time keeps its text
// (soon) but gives 0 seconds and kUnusable.
TEST(LockReply, TokenAndTimeoutAreReadWithAndWithoutAPrefix) {
  struct Case {
    std::string body;
    Outcome outcome;
    const char16_t* token;
    const char16_t* timeout;
    int seconds;
  } cases[] = {
      {reply("D", "Second-900"), Outcome::kRead, u"urn:uuid:abc", u"900", 900},
      {reply("lp1", "Second-600"), Outcome::kRead, u"urn:uuid:abc", u"600", 600},
      {reply("", "Second-900"), Outcome::kRead, u"urn:uuid:abc", u"900", 900},
      // A granted lock whose reply names no time is held for the time asked for.
      {reply("D", nullptr), Outcome::kRead, u"urn:uuid:abc", u"900", 900},
      {reply("", nullptr), Outcome::kRead, u"urn:uuid:abc", u"900", 900},
      {reply("D", "Infinite"), Outcome::kRead, u"urn:uuid:abc", u"Infinite", PVLockReply::kInfinite},
      // A time that cannot be read: the lock cannot be kept.
      {reply("D", "Second-soon"), Outcome::kUnusable, u"urn:uuid:abc", u"soon", 0},
      {reply("D", "Second-900", nullptr), Outcome::kNoToken, u"", u"", 0},
      {reply("D", "Second-900", "  "), Outcome::kNoToken, u"", u"", 0},
      {"not xml", Outcome::kNoToken, u"", u"", 0},
      {"", Outcome::kNoToken, u"", u"", 0},
  };
  // The body is printed with each check, since the cases share one loop and a failure would not
  // tell which row it came from.
  for (const Case& c : cases) {
    const PVLockReply read = pvParseLockReply(c.body);
    EXPECT_EQ(read.outcome, c.outcome) << c.body;
    EXPECT_EQ(read.token, c.token) << c.body;
    EXPECT_EQ(read.timeout, c.timeout) << c.body;
    EXPECT_EQ(read.seconds, c.seconds) << c.body;
  }
}

TEST(LockReply, ElementsOfOtherNamespacesAreNotTaken) {
  // The prefix of the root is taken to mean "DAV:", as the lock reply's elements are.
  const std::string body = "<D:prop xmlns:D=\"DAV:\" xmlns:x=\"urn:x\"><D:lockdiscovery><D:activelock>"
                           "<x:timeout>Second-1</x:timeout><D:timeout>Second-30</D:timeout>"
                           "<D:locktoken><D:href>\n  opaquelocktoken:1\n</D:href></D:locktoken>"
                           "</D:activelock></D:lockdiscovery></D:prop>";
  // The foreign timeout stands first and says 1 second, so a parser that looked at local names
  // alone would answer 1 instead of 30. The line breaks and spaces around the token must be
  // trimmed.
  const PVLockReply read = pvParseLockReply(body);
  EXPECT_EQ(read.token, u"opaquelocktoken:1");
  EXPECT_EQ(read.seconds, 30);
}

TEST(LockReply, EntitiesAndDtdsAreNotLoaded) {
  const std::string body = "<!DOCTYPE D:prop SYSTEM \"file:///etc/passwd\" [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
                           "<D:prop xmlns:D=\"DAV:\"><D:lockdiscovery><D:activelock><D:timeout>Second-60</D:timeout>"
                           "<D:locktoken><D:href>t&e;</D:href></D:locktoken></D:activelock></D:lockdiscovery></D:prop>";
  // The document type and the entity both point at local files. The reply is still parsed, but the
  // reference &e; adds nothing, which leaves just the letter before it.
  const PVLockReply read = pvParseLockReply(body);
  EXPECT_EQ(read.token, u"t") << "the entity's text is not read in";
}

TEST(LockReply, TheOwnerIsEscapedInTheLockBody) {
  // The owner is free text placed inside XML; unescaped, its angle brackets would open an element
  // and break the body.
  const std::string body = PVWebDavLockingResource::LockBody(u"a<b>&c");
  // The body is searched for the owner and then compared at position 0 for its fixed beginning, so
  // text between the two parts is left open.
  EXPECT_NE(body.find("<Dav:owner>a&lt;b&gt;&amp;c</Dav:owner>"), std::string::npos) << body;
  EXPECT_EQ(body.rfind("<?xml version=\"1.0\"?>\n<Dav:lockinfo xmlns:Dav=\"DAV:\">\n"
                       "  <Dav:lockscope><Dav:exclusive/></Dav:lockscope>\n",
                       0),
            0u);
}

// A tenth in whole seconds is taken off: 900 - 90 = 810 and 600 - 60 = 540. The division rounds
// down, so 19 loses 1 and gives 18, while 5 loses 0 and waits the full 5 seconds.
TEST(LockReply, RefreshesComeATenthBeforeTheTimeout) {
  EXPECT_EQ(PVWebDavLockingResource::RefreshWait(900), std::chrono::milliseconds(810000));
  EXPECT_EQ(PVWebDavLockingResource::RefreshWait(600), std::chrono::milliseconds(540000));
  EXPECT_EQ(PVWebDavLockingResource::RefreshWait(5), std::chrono::milliseconds(5000));
  EXPECT_EQ(PVWebDavLockingResource::RefreshWait(19), std::chrono::milliseconds(18000));
}

}  // namespace
