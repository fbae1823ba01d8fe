/*
 * Checks how an entry maps the system and public identifiers of a document type to a result. Each
 * entry holds a pattern for either identifier and a result template; both patterns must accept
 * before the template is expanded. The pattern "!" accepts an identifier whether present or
 * absent, and "~" accepts only an absent one. A null result means no mapping.
 */
#include "base/urls/pvextidentry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::optional<std::u16string> match(const PVExtIdEntry& e, const PVWChar* system, const PVWChar* publicId) {
  const PVWChar* r = e.Match(system, publicId);
  // Keeps a null result apart from an empty string, so the tables can expect either.
  if (!r) return std::nullopt;
  return std::u16string(r);
}

TEST(ExtIdEntry, PatternsAbsentAnyAndWhole) {
  struct Case {
    const char* what;
    const PVWChar *systemPattern, *publicPattern, *result;
    const PVWChar *systemId, *publicId;
    std::optional<std::u16string> expected;
  };
  // In the groups row the system id gives group 1 "v45" and group 2 "docbookx", and the template
  // puts them in reverse order. A group reference needs a system id that was matched; without one
  // the entry gives no result.
  const Case cases[] = {
      {"any system id maps, present", u"!", u"-//A//DTD X//EN", u"x.dtd", u"any.dtd", u"-//A//DTD X//EN", u"x.dtd"},
      {"any system id maps, absent", u"!", u"-//A//DTD X//EN", u"x.dtd", nullptr, u"-//A//DTD X//EN", u"x.dtd"},
      {"public compares without case", u"!", u"-//A//DTD X//EN", u"x.dtd", nullptr, u"-//a//dtd x//en", u"x.dtd"},
      {"public must match whole", u"!", u"-//A//DTD X", u"x.dtd", nullptr, u"-//A//DTD X//EN", std::nullopt},
      {"~ wants the system id absent", u"~", u"-//A//DTD X//EN", u"x.dtd", nullptr, u"-//A//DTD X//EN", u"x.dtd"},
      {"~ refuses a system id", u"~", u"-//A//DTD X//EN", u"x.dtd", u"s.dtd", u"-//A//DTD X//EN", std::nullopt},
      {"~ public wants it absent", u"(.*)\\.dtd", u"~", u"\\1.rlx", u"doc.dtd", nullptr, u"doc.rlx"},
      {"~ public refuses one", u"(.*)\\.dtd", u"~", u"\\1.rlx", u"doc.dtd", u"-//P//EN", std::nullopt},
      {"groups of the system match", u"http://h/(.*)/(.*)\\.dtd", u"!", u"local/\\2-\\1.dtd",
       u"http://h/v45/docbookx.dtd", nullptr, u"local/docbookx-v45.dtd"},
      {"empty template is the whole system id", u"s.*", u"!", u"", u"sys.dtd", nullptr, u"sys.dtd"},
      {"empty template with ! gives \\0", u"!", u"!", u"", u"sys.dtd", nullptr, u"\\0"},
      {"both absent: template as written", u"~", u"!", u"fixed.dtd", nullptr, nullptr, u"fixed.dtd"},
      {"both absent: group reference refused", u"~", u"!", u"\\1.dtd", nullptr, nullptr, std::nullopt},
      {"pattern but no system id", u"s.*", u"!", u"x", nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    PVExtIdEntry entry(c.systemPattern, c.publicPattern, c.result);
    EXPECT_EQ(match(entry, c.systemId, c.publicId), c.expected) << c.what;
  }
}

TEST(ExtIdEntry, LongExpansionsGiveNoResult) {
  // The template doubles the whole system id: 128 characters would expand to 256 and are refused,
  // while 127 expand to 254 and are returned complete, so an expansion is not cut short.
  PVExtIdEntry entry(u"(.*)", u"!", u"\\1\\1");
  const std::u16string half(128, u'a');
  EXPECT_EQ(match(entry, half.c_str(), nullptr), std::nullopt);  // 256 characters
  const std::u16string shorter(127, u'a');
  EXPECT_EQ(match(entry, shorter.c_str(), nullptr), shorter + shorter);
}

TEST(ExtIdEntry, TemplateGroupReferences) {
  EXPECT_TRUE(pvTemplateHasGroupRef(u"a\\1"));
  EXPECT_FALSE(pvTemplateHasGroupRef(u"a\\\\1"));  // an escaped backslash, then the digit
  EXPECT_FALSE(pvTemplateHasGroupRef(u"plain"));
  EXPECT_FALSE(pvTemplateHasGroupRef(nullptr));
}

}  // namespace
