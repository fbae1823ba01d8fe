// DTDs a user may open that are large or hostile: tables fuller than their
// index counts, entity trees named in attribute defaults, long content
// models and long groups. Each is refused with a numbered message, or read,
// at once; the sizes are made here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "parser/dtd/pventities.h"
#include "parser/dtd/pvruletables.h"
#include "parser/instance/pveventlog.h"
#include "parserfixture.h"

namespace {

std::string repeated(int count, const std::function<std::string(int)>& piece) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece(i);
  return text;
}

std::string document(const std::string& subset, const std::string& root = "<e0/>") {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE e0 [\n" + subset + "]>\n" + root + "\n";
}

std::string elements(int count) {
  return repeated(count, [](int i) { return "<!ELEMENT e" + std::to_string(i) + " EMPTY>\n"; });
}

// e0 is ten "x"; each of e1 ... e(levels-1) names the one before it ten times.
std::string defaultTree(int levels) {
  std::string subset = "<!ENTITY e0 \"xxxxxxxxxx\">\n";
  for (int i = 1; i < levels; ++i)
    subset += "<!ENTITY e" + std::to_string(i) + " \"" +
              repeated(10, [i](int) { return "&e" + std::to_string(i - 1) + ";"; }) + "\">\n";
  return subset + "<!ELEMENT e0 EMPTY>\n<!ATTLIST e0 b CDATA \"&e" + std::to_string(levels - 1) + ";\">\n";
}

// e0's model of optional terms: e0 itself each time, or e1, e2 ... declared EMPTY.
std::string model(int terms, bool distinct) {
  auto term = [distinct](int i) { return distinct ? "e" + std::to_string(i + 1) : std::string("e0"); };
  std::string text = "<!ELEMENT e0 (" + term(0) + "?" + repeated(terms - 1, [&](int i) { return "," + term(i + 1) + "?"; }) + ")>\n";
  if (distinct) text += repeated(terms, [&](int i) { return "<!ELEMENT " + term(i) + " EMPTY>\n"; });
  return text;
}

struct Outcome {
  PVInt32 fatal = 0;
  std::string messages;
};

Outcome parse(const std::string& text, bool validating) {
  PVEventLog log(PVEventLog::kMessagesOnly);
  log.Parse(text, nullptr, validating);
  Outcome outcome{log.FatalCode(), {}};
  for (const std::string& m : log.Messages()) outcome.messages += m + "\n";
  return outcome;
}

struct HostileCase {
  const char* what;
  std::function<std::string()> make;
  PVInt32 fatal;       // 0: read to its end
  const char* says;    // a part of the messages' text
};

TEST(HostileDtds, RefusedOrReadAtOnce) {
  const HostileCase cases[] = {
      {"32,769 element types", [] { return document(elements(32769)); }, 198, "element table can hold at most 32767"},
      {"32,767 element types, the most the table holds", [] { return document(elements(32767)); }, 0, ""},
      {"350 elements of 100 attributes each",
       [] {
         return document(repeated(350, [](int e) {
           const std::string name = "e" + std::to_string(e);
           return "<!ELEMENT " + name + " EMPTY>\n<!ATTLIST " + name +
                  repeated(100, [](int a) { return " a" + std::to_string(a) + " CDATA #IMPLIED"; }) + ">\n";
         }));
       },
       198, "attribute table can hold at most 32767"},
      {"one ATTLIST of 32,767 attributes",
       [] {
         return document("<!ELEMENT e0 EMPTY>\n<!ATTLIST e0" +
                         repeated(32767, [](int a) { return " a" + std::to_string(a) + " CDATA #IMPLIED"; }) + ">\n");
       },
       0, ""},
      {"4,096 notations",
       [] {
         return document("<!ELEMENT e0 EMPTY>\n" + repeated(4096, [](int i) {
                           return "<!NOTATION n" + std::to_string(i) + " SYSTEM \"n\">\n";
                         }));
       },
       198, "notation table can hold at most 4095"},
      {"65,536 entities",
       [] {
         return document("<!ELEMENT e0 EMPTY>\n" + repeated(65536, [](int i) {
                           return "<!ENTITY x" + std::to_string(i) + " \"v\">\n";
                         }));
       },
       198, "entity table can hold at most 65535"},
      {"an attribute default naming ten levels of ten references", [] { return document(defaultTree(10)); }, 202,
       "Entity references expand the document beyond the limit"},
      {"an attribute default naming a chain of 20,000 entities",
       [] {
         std::string subset = "<!ENTITY c0 \"x\">\n" + repeated(19999, [](int i) {
                                return "<!ENTITY c" + std::to_string(i + 1) + " \"&c" + std::to_string(i) + ";\">\n";
                              });
         return document(subset + "<!ELEMENT e0 EMPTY>\n<!ATTLIST e0 b CDATA \"&c19999;\">\n");
       },
       0, ""},
      {"a model of 2,000 optional terms", [] { return document(model(2000, false)); }, 0, ""},
      {"a model of 300 optional elements", [] { return document(model(300, true)); }, 198,
       "DTran table can hold at most 32767"},
      {"a model of 250 optional elements", [] { return document(model(250, true)); }, 0, ""},
      {"an enumeration of 100,000 values and one again",
       [] {
         return document("<!ELEMENT e0 EMPTY>\n<!ATTLIST e0 b (" +
                         repeated(100000, [](int i) { return "v" + std::to_string(i) + "|"; }) + "v7) #IMPLIED>\n");
       },
       0, "\"v7\""},
  };
  for (const HostileCase& c : cases)
    for (const bool validating : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (validating ? ", validating" : ", not validating"));
      const Outcome outcome = parse(c.make(), validating);
      // A validating parse that reported problems ends with 105 once read.
      const PVInt32 fatal = c.fatal == 0 && validating && outcome.fatal == 105 ? 0 : outcome.fatal;
      EXPECT_EQ(fatal, c.fatal) << outcome.messages.substr(0, 2000);
      EXPECT_NE(outcome.messages.find(c.says), std::string::npos) << outcome.messages.substr(0, 2000);
    }
}

// Defaults that name one tree many times are each counted: the budget is
// the parse's, as for references in content.
TEST(HostileDtds, DefaultsShareTheExpansionBudget) {
  // Six levels open 111,111 entities; ten defaults more that name the top
  // one pass the budget of a million.
  EXPECT_EQ(parse(document(defaultTree(6)), false).fatal, 0);
  std::string many = defaultTree(6);
  for (int i = 0; i < 10; ++i) many += "<!ATTLIST e0 c" + std::to_string(i) + " CDATA \"&e5;\">\n";
  EXPECT_EQ(parse(document(many), false).fatal, 202);
  // Checked once, the entities still refuse "<" and loops however often named.
  const std::string lt = "<!ENTITY l \"<\"><!ENTITY m \"&l;&l;\"><!ELEMENT e0 EMPTY>";
  EXPECT_EQ(parse(document(lt + "<!ATTLIST e0 b CDATA \"&m;\" c CDATA \"&m;\">"), false).fatal, 202);
  EXPECT_EQ(parse(document(lt + "<!ATTLIST e0 b CDATA \"ok\">"), false).fatal, 0);
}

class EntitySetLimit : public ParserFixture {};

TEST_F(EntitySetLimit, RefusesTheSetPastTheStackIndex) {
  makeEntitySets();
  while (generalEntitySetCount() < kEntitySetLimit) addEntitySet(nullptr, u"set");
  EXPECT_EQ(fatalCodeOf([] { addEntitySet(nullptr, u"one more"); }), 198);
  ASSERT_FALSE(messages().empty());
  EXPECT_NE(messages().back().extra.find(u"entity set table"), std::u16string::npos);
  freeEntitySets();
}

}  // namespace
