/*
 * Checks how configuration values are expanded, traced, masked and logged. The tests pass settings
 * to InitWith, read variables back with Get, and compare the value as well as the text on stderr
 * or in the trace. Because a second initialisation is refused while the first is active, a test
 * that needs several rounds calls closerc between them. Messages are caught by pairing
 * CaptureStderr with GetCapturedStderr, and captures must not overlap.
 */
#include "base/pvrc/pvconfiglogs.h"
#include "base/pvrc/tests/rctestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <fstream>
#include <sstream>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace {

using ExpandTest = RcTest;

struct ExpandCase {
  const char* value;
  // Null marks the case whose value depends on QN_DATA_DIR and is therefore built in the loop.
  const char16_t* expected;  // with the default "dflt"
  const char* message;       // a part of the error message, or null for none
};

TEST_F(ExpandTest, ValueForms) {
  // An unset name expands to nothing without a message, while a syntax error normally replaces the
  // whole value with the default. An unclosed reference with a name is different: "keep${open"
  // keeps the text before the "$".
  const ExpandCase cases[] = {
      {"$$HOME", u"$HOME", nullptr},
      {"a${other}b", u"aOTHERb", nullptr},
      {"a${unset_one}b", u"ab", nullptr},
      {"${}", u"dflt", "contains ${name} with no name"},
      {"$x", u"dflt", "$ must be followed with $ or {name}"},
      {"tail$", u"dflt", "$ must be followed with $ or {name}"},
      {"ends${", u"dflt", "ends inside ${name} construct"},
      {"keep${open", u"keep", "contains ${name} with no }"},
      {"${PVDIR}\\Rules", nullptr, nullptr},
  };
  for (const ExpandCase& c : cases) {
    SCOPED_TRACE(c.value);
    InitWith(std::string("v = ") + c.value + "\nother = OTHER\n");
    CaptureStderr();
    const std::optional<std::u16string> value = Get(u"v", u"dflt");
    const std::string errors = GetCapturedStderr();
    if (c.expected) EXPECT_EQ(value, c.expected);
    else EXPECT_EQ(value, pvFromUtf8(QN_DATA_DIR) + u"\\Rules");
    if (c.message) EXPECT_THAT(errors, HasSubstr(c.message));
    else EXPECT_EQ(errors, "");
    // A raw lookup returns the text exactly as written, even for the malformed values that gave
    // the default above.
    EXPECT_EQ(Get(u"v", nullptr, kRcRaw), pvFromUtf8(c.value));
    // Without this, the next round could not initialise again.
    closerc();
  }
}

TEST_F(ExpandTest, CyclesYieldTheNestedDefault) {
  // While a is being expanded, the ${a} inside b yields an empty string, so b is empty and a
  // becomes "x" + "" + "y". The longer chain p, q, r, p works the same way and leaves only the
  // brackets of r.
  InitWith("a = x${b}y\nb = ${a}\nself = [${self}]\np = ${q}\nq = ${r}\nr = <${p}>\n");
  CaptureStderr();
  EXPECT_EQ(Get(u"a"), u"xy");
  EXPECT_EQ(Get(u"self", u"d"), u"[]");
  EXPECT_EQ(Get(u"p"), u"<>");
  const std::string errors = GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr("PVCONFIG variable \"a\": value \"x${b}y\" contains itself as ${a}"));
  EXPECT_THAT(errors, HasSubstr("contains itself as ${self}"));
  EXPECT_THAT(errors, HasSubstr("contains itself as ${p}"));
  // The busy marks are cleared: a second lookup behaves the same.
  CaptureStderr();
  EXPECT_EQ(Get(u"a"), u"xy");
  // The text is not needed, but the capture has to be ended before another can start.
  GetCapturedStderr();
}

TEST_F(ExpandTest, DirectSelfReferenceGivesTheDefault) {
  InitWith("loop = ${loop}\n");
  CaptureStderr();
  // The default given to Get is not handed down to the nested lookup, so the inner ${loop} is
  // empty and so is the result.
  EXPECT_EQ(Get(u"loop", u"fallback"), u"");
  GetCapturedStderr();
}

TEST_F(ExpandTest, TraceLinesForLookups) {
  InitWith("editor.width = 10\n*.height = 5\nplain = p\n", {"-pvtrace", "1"});
  // A plain name is tried with the program name first: width is found as editor.width, height
  // through the wildcard line, and plain only without a qualifier.
  Get(u"width");
  Get(u"height");
  Get(u"plain");
  Get(u"missing", u"the default");
  const std::string trace = TraceSinceStart();
  EXPECT_THAT(trace, HasSubstr("PV Trace: \nReading from PVCONFIG file:\n\"" + Path("test.ini") + "\"\n"));
  EXPECT_THAT(trace, HasSubstr("PV Trace: \nPVCONFIG: Retrieving variable \"editor.width\"\nfrom \"" +
                               Path("test.ini") + "\";\nvalue is \"10\"\n"));
  EXPECT_THAT(trace, HasSubstr("PVCONFIG: \"*.height\" matches \"editor.height\""));
  EXPECT_THAT(trace, HasSubstr("PVCONFIG: Retrieving variable \"plain\""));
  EXPECT_THAT(trace, HasSubstr("Looked for PVCONFIG variable\n\"editor.missing\" or \"missing\"\n"
                               "but found neither.  Using default value:\n\"the default\"\n"));
  // Level 1 leaves out the definitions that level 2 shows.
  EXPECT_THAT(trace, Not(HasSubstr("PVCONFIG variable \"editor.width\" =")));
}

TEST_F(ExpandTest, FullTraceAndLevelChanges) {
  InitWith("a = 1\n", {"-pvtrace", "full"});
  pvSetTrace(0);
  const std::string trace = TraceSinceStart();
  EXPECT_THAT(trace, HasSubstr("PVCONFIG variable \"a\" =\n\"1\"\n"));
  EXPECT_THAT(trace, HasSubstr("PVCONFIG tracing turned off\nprevious value: on\n"));
}

TEST_F(ExpandTest, TraceLevelFromTheConfiguration) {
  InitWith("PVTRACE = on\n");
  EXPECT_EQ(pvGetTraceLevel(), 1);
  closerc();
  CaptureStderr();
  // Full tracing is refused when the configuration file asks for it and the level stays 0, though
  // the command line option may ask for it.
  InitWith("PVTRACE = full\n");
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("can't give full (\"full\") tracing;"));
  EXPECT_EQ(pvGetTraceLevel(), 0);
  closerc();
  CaptureStderr();
  InitWith("", {"-pvtrace", "sometimes"});
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("unknown value \"sometimes\" for environment variable PVTRACE"));
}

TEST_F(ExpandTest, SecretsAreMaskedInTraceAndMessages) {
  // The values reach the output by different routes: a duplicate that is overridden, a name in
  // mixed case, a malformed value quoted in an error message, and a variable from the environment.
  InitWith("db_password = hunter2\nPassWd_old = hunter3\npassword = $bad hunter4\n"
           "db_password = hunter5\n",
           {"-pvtrace", "2"});
  setenv("QN_TEST_PASSWORD", "hunter6", 1);
  CaptureStderr();
  // Of two definitions with the same name the later one counts.
  EXPECT_EQ(Get(u"db_password"), u"hunter5");
  EXPECT_EQ(Get(u"PassWd_old"), u"hunter3");
  Get(u"password", u"dflt");
  Get(u"QN_TEST_PASSWORD");
  const std::string errors = GetCapturedStderr();
  unsetenv("QN_TEST_PASSWORD");
  const std::string trace = TraceSinceStart();
  for (const char* secret : {"hunter2", "hunter3", "hunter4", "hunter5", "hunter6"}) {
    EXPECT_THAT(trace, Not(HasSubstr(secret)));
    EXPECT_THAT(errors, Not(HasSubstr(secret)));
  }
  EXPECT_THAT(trace, HasSubstr("value is \"********\""));
  EXPECT_THAT(errors, HasSubstr("value \"********\": $ must be followed"));
}

TEST_F(ExpandTest, VariableNamesAreLoggedWhileTracing) {
  // No line defines the nested name, so it can reach the log only through the lookup made while a
  // is expanded.
  InitWith("a = ${nested_name_for_log}\n", {"-pvtrace", "1"});
  Get(u"a");
  std::ifstream in(rcVariableLogPath());
  std::ostringstream log;
  log << in.rdbuf();
  EXPECT_THAT(log.str(), HasSubstr("nested_name_for_log\n"));
}

}  // namespace
