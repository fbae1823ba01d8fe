#include "forms/framework/tests/larkscriptfixture.h"
#include "forms/framework/tests/larkvarfixture.h"
#include "forms/framework/variables/larkrtequation.h"
#include "forms/framework/variables/larkvaluetext.h"

#include <gtest/gtest.h>

namespace {

using LarkVariableTest = LarkServerTest;

std::string text(const CVarGet& variable, std::string_view format = {}) {
  std::string out;
  return variable.GetValueText(out, format);
}

TEST_F(LarkVariableTest, BooleanTakesOnlyZeroAndOneFromText) {
  auto* flag = Lend(new CVarBool, 1);
  EXPECT_TRUE(flag->SetFromText("1"));
  EXPECT_FALSE(flag->SetFromText("2"));
  EXPECT_TRUE(flag->GetBool(false));
  EXPECT_EQ(text(*flag, "5$"), "  Yes");
  EXPECT_EQ(text(*flag, "-4$"), "Yes ");
  EXPECT_EQ(text(*flag), "1");
  EXPECT_TRUE(flag->SetFromText("0"));
  EXPECT_EQ(text(*flag, "3$"), " No");
}

TEST_F(LarkVariableTest, DoubleScalesWhatTheGuiSees) {
  auto* flow = Lend(new CVarDouble, 2);
  flow->SetScale(10);
  flow->SetValue(1.5);
  EXPECT_EQ(flow->GetDoubleByGUI(false), 15.0);
  EXPECT_EQ(text(*flow), "15.0");
  flow->SetValueByGUI(20);
  EXPECT_EQ(flow->GetDouble(false), 2.0);
  EXPECT_TRUE(flow->SetFromText("35 litres"));
  EXPECT_EQ(flow->GetDouble(false), 3.5);
}

// The value texts of the empty and of given formats.
TEST_F(LarkVariableTest, FormatsValuesByOwnRules) {
  auto* number = Lend(new CVarDouble, 3);
  auto* count = Lend(new CVarLong, 4);
  auto* word = Lend(new CVarDword, 5);
  auto* name = Lend(new CVarString, 6);
  struct Case {
    CVarGet* variable;
    double value;
    const char* format;
    const char* expected;
  } cases[] = {
      {number, 2.5, "", "2.5"},       {number, 3, "", "3.0"},          {number, 2.5, "8.3", "   2.5  "},
      {number, 2.5, "8.05", " 2.50000"}, {number, -0.25, "", "-0.25"},  {number, 1e300, "999", ""},
      {count, -42, "", "-42"},        {count, 7, "04", "0007"},        {count, 7, "-4", "7   "},
      {count, 0, "3$", " No"},        {count, 12, "+d", "12"},         {word, 4294967295.0, "", "4294967295"},
      {word, 3, "5$", "  Yes"},       {number, 1.0, "%n", "1.0"},
  };
  for (const Case& c : cases) {
    if (c.variable == number) number->SetValue(c.value);
    if (c.variable == count) count->SetValue(PVInt32(c.value));
    if (c.variable == word) word->SetValue(PVUInt32(c.value));
    std::string expected = c.expected;
    if (c.variable == number && std::string_view(c.format) == "999") expected = text(*number);  // too wide: plain
    EXPECT_EQ(text(*c.variable, c.format), expected) << c.format << " " << c.value;
  }
  name->SetValue("abcdef");
  EXPECT_EQ(text(*name), "abcdef");
  EXPECT_EQ(text(*name, "8.3"), "     abc");
  EXPECT_EQ(text(*name, "-8"), "abcdef  ");
  name->SetValue(std::string(300, 'x'));
  EXPECT_EQ(text(*name).size(), kLarkValueTextRoom);
}

TEST(LarkVariableSetState, UnchangedVariablesAreNotAvailable) {
  CLarkServer server;
  auto* fresh = new CVarLong;
  auto* aged = new CVarLong;
  server.AddNamedVariable(fresh, 1, "fresh", -1, nullptr);
  server.AddNamedVariable(aged, 2, "aged", 1, nullptr);
  EXPECT_EQ(text(*fresh), "N/A");
  EXPECT_EQ(text(*fresh, "6"), "   N/A");
  EXPECT_EQ(fresh->TimeSinceTouch(), -1);
  aged->SetValue(5);
  EXPECT_EQ(text(*aged), "5");
  fresh->SetValue(1);  // two changes later the aged one is too old
  fresh->SetValue(2);
  EXPECT_EQ(aged->TimeSinceTouch(), 2);
  EXPECT_EQ(text(*aged), "N/A");
  EXPECT_EQ(text(*fresh), "2");
}

TEST_F(LarkVariableTest, ArrayKeepsItsMaximumNumberOfSamplesNewestLast) {
  auto* array = Lend(new CVarDoubleArray, 7);
  array->SetRecording(100, 0, [](CLarkServer&) { return 1; });
  for (int i = 1; i <= 150; ++i) array->SetValue(i);
  ASSERT_EQ(array->GetHistory().size(), 100u);
  EXPECT_EQ(array->GetHistory().front().value, 51);
  EXPECT_EQ(array->GetHistory().back().value, 150);

  // A true Boolean reset variable empties the history before the next sample.
  auto* reset = Lend(new CVarBool, 8);
  array->SetRecording(100, 8, [](CLarkServer&) { return 1; });
  reset->SetValue(1);
  array->SetValue(-1);
  ASSERT_EQ(array->GetHistory().size(), 1u);
  EXPECT_EQ(array->GetHistory().front().value, -1);

  // Without a recording condition nothing is recorded.
  array->SetRecording(100, 0, nullptr);
  array->SetValue(3);
  EXPECT_EQ(array->GetHistory().size(), 1u);
}

TEST_F(LarkVariableTest, BinaryShowsAndTakesHexDigits) {
  auto* bytes = Lend(new CVarBinary, 9);
  EXPECT_FALSE(bytes->SetFromText(""));  // no buffer
  bytes->Allocate(3);
  const PVUInt8 data[] = {0x01, 0xAB, 0xFF};
  bytes->SetData(data);
  EXPECT_EQ(text(*bytes), "01ABFF");
  bytes->Allocate(3);
  EXPECT_TRUE(bytes->SetFromText("01abff"));
  EXPECT_EQ(text(*bytes, "9"), "01ABFF");
  EXPECT_FALSE(bytes->SetFromText("01AB"));
  EXPECT_EQ(text(*bytes), "01ABFF");
}

TEST(LarkRtEquation, ParsesSignVariableAndNumber) {
  using Term = CRtEquation::Term;
  CRtEquation equation;
  equation.SetText("-$");
  EXPECT_EQ(equation.GetTerms(), (std::vector<Term>{{CRtEquation::kVariable, 0}, {CRtEquation::kNegate, 0}}));
  equation.SetText("-2.5");
  EXPECT_EQ(equation.GetTerms(), (std::vector<Term>{{CRtEquation::kConstant, 2.5}, {CRtEquation::kNegate, 0}}));
  EXPECT_EQ(equation.Evaluate(nullptr), -2.5);
  EXPECT_EQ(equation.EvaluateLong(nullptr), -2);
  equation.SetText("-");
  EXPECT_EQ(equation.GetTerms(), (std::vector<Term>{{CRtEquation::kConstant, 0}, {CRtEquation::kNegate, 0}}));
  equation.SetText("");
  EXPECT_TRUE(equation.GetTerms().empty());

  CLarkServer server;
  auto* value = new CVarDouble;
  server.AddNamedVariable(value, 1, "v", -1, nullptr);
  value->SetScale(2);
  value->SetValue(1.25);
  equation.SetText("-$");
  EXPECT_EQ(equation.Evaluate(value), -2.5);
}

class LarkVariableScriptTest : public LarkScriptTest {};

TEST_F(LarkVariableScriptTest, ScriptsReadAndSetVariables) {
  CLarkServer server;
  auto* flow = new CVarDouble;
  auto* fixed = new CGetLong;
  server.AddNamedVariable(flow, 1, "Flow", -1, nullptr);
  server.AttachVariable(fixed, 2);
  flow->SetScale(10);
  flow->SetValue(1.5);
  view_.AddHostObject(u"Flow", flow);
  view_.AddHostObject(u"Fixed", fixed);
  ASSERT_TRUE(view_.StartScript(u"JScript",
                                u"function run() {\n"
                                u"  Host.Log('value ' + Flow.Value + ' gui ' + Flow.ValueByGUI);\n"
                                u"  Flow.ValueByGUI = 20;\n"
                                u"  Host.Log('set ' + Flow.CanSet + ' touched ' + Flow.TimeSinceTouch);\n"
                                u"  Fixed.Value = 9;\n"
                                u"  Host.Log('fixed ' + Fixed.Value + ' ' + Fixed.CanSet + ' id ' + Fixed.GetVarID);\n"
                                u"}\n"));
  ASSERT_EQ(view_.Call("run"), S_OK);
  EXPECT_EQ(log_, (std::vector<std::string>{"value 1.5 gui 15", "set true touched 0", "fixed 0 false id 2"}));
  EXPECT_EQ(flow->GetDouble(false), 2.0);
  view_.StopScript();
  // The dispatch interfaces of the variables and of the server.
  for (IDispatch* object : {static_cast<IDispatch*>(flow), static_cast<IDispatch*>(&server)}) {
    const IID& iid = object == flow ? IID_ILarkVariable : IID_ILarkServer;
    void* answered = nullptr;
    ASSERT_EQ(object->QueryInterface(iid, &answered), S_OK);
    static_cast<IUnknown*>(answered)->Release();
  }
  fixed->Discard();
}

}  // namespace

namespace {

TEST(LarkValueText, FormatsAreBoundedAndTrimmed) {
  LarkValueFormat format;
  EXPECT_TRUE(LarkValueFormat::Parse("-064.17", format));
  EXPECT_TRUE(format.leftAlign && format.zeroPad);
  EXPECT_EQ(format.width, 64);
  EXPECT_EQ(format.precision, 17);
  for (const char* bad : {"65", "1.18", "5d", "%s", "1.2.3", "99999999999"}) EXPECT_FALSE(LarkValueFormat::Parse(bad, format)) << bad;

  const struct {
    const char* text;
    char pad;
    bool dropPoint;
    const char* trimmed;
  } cases[] = {
      {"3.000000", '\0', false, "3.0"}, {"2.500", ' ', false, "2.5  "}, {"3.000", '\0', true, "3"},
      {"3.000", ' ', true, "3    "},    {"120", '\0', false, "120"},    {"0.10  ", '\0', false, "0.1"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(LarkTrimDecimalZeros(text, c.pad, c.dropPoint), c.trimmed) << c.text;
  }
  EXPECT_TRUE(LarkIsFractionFormat("8.05"));
  EXPECT_FALSE(LarkIsFractionFormat("8.3"));
  EXPECT_FALSE(LarkIsFractionFormat("8"));
}

}  // namespace
