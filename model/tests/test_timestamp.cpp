/*
 * Checks PVTimeStamp in both directions: a UTC second is written as local time with its offset,
 * and the text read back must name the same second. The local zone comes from the TZ variable,
 * which the whole process shares, so a guard object sets it for one scope and restores it at the
 * end. Guards nest, because they are destroyed in reverse order.
 */
#include "model/revisions/pvtimestamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Runs the body with TZ set to a POSIX zone rule (no zone database needed).
class ZoneGuard {
public:
  explicit ZoneGuard(const char* zone) {
    // The value is copied because the setenv below may invalidate the pointer from getenv;
    // hadValue_ tells an unset TZ from an empty one.
    if (const char* old = std::getenv("TZ")) saved_ = old, hadValue_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneGuard() {
    if (hadValue_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  std::string saved_;
  bool hadValue_ = false;
};

std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// 2001-02-03T03:05:06Z and 2001-07-03T02:05:06Z.
constexpr std::time_t kWinter = 981169506;
constexpr std::time_t kSummer = 994125906;

// POSIX rules count hours west of Greenwich, so CET-1 gives +0100, and NST3:30 moves 03:05:06Z
// back to 23:35:06 on the day before.
TEST(TimeStamp, FormatUsesTheOffsetOfTheMoment) {
  struct Case {
    const char* zone;
    std::time_t when;
    const char* expected;
  } cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", kWinter, "20010203T040506+0100"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", kSummer, "20010703T040506+0200"},  // summer time
      {"IST-5:30", kWinter, "20010203T083506+0530"},
      {"NST3:30NDT,M4.1.0,M10.5.0", kWinter, "20010202T233506-0330"},
      {"NST3:30NDT,M4.1.0,M10.5.0", kSummer, "20010702T233506-0230"},
      {"UTC0", kWinter, "20010203T030506+0000"},
  };
  for (const Case& c : cases) {
    ZoneGuard zone(c.zone);
    PVTimeStamp stamp;
    stamp.SetFromTime(c.when);
    EXPECT_EQ(narrow(stamp.Format()), c.expected) << c.zone;
    EXPECT_EQ(stamp.ToUtcSeconds(), c.when) << c.zone;
    // Read back in another zone, the stamp names the same second.
    ZoneGuard other("PST8PDT,M4.1.0,M10.5.0");
    PVTimeStamp read;
    ASSERT_TRUE(read.Parse(stamp.Format().c_str()));
    EXPECT_EQ(read.ToUtcSeconds(), c.when) << c.zone;
  }
}

TEST(TimeStamp, ParseForms) {
  PVTimeStamp stamp;
  ASSERT_TRUE(stamp.Parse(u"20010203T040506Z"));
  // One hour after kWinter: 981169506 + 3600.
  EXPECT_EQ(stamp.ToUtcSeconds(), 981173106);
  ASSERT_TRUE(stamp.Parse(u"20010203T040506-0330"));
  // The sign applies to both parts of the offset, not just to the hours.
  EXPECT_EQ(stamp.offsetHours, -3);
  EXPECT_EQ(stamp.offsetMinutes, -30);
  EXPECT_EQ(stamp.fields.tm_isdst, -1);
  ASSERT_TRUE(stamp.Parse(u"20010203T0405060100"));  // sign optional
  EXPECT_EQ(stamp.offsetHours, 1);
  for (const PVWChar* bad : {u"2001023T040506Z", u"20010203 040506Z", u"2001020XT040506Z",
                             u"20010203T040506+01", u""}) {
    EXPECT_FALSE(stamp.Parse(bad));
  }
  EXPECT_FALSE(stamp.Parse(nullptr));
}

}  // namespace
