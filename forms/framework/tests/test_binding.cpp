/*
 * Checks how a binding, which stands for a constant, a variable, a script or a command, yields its
 * value, its names and its text. The plain tests set the kind and text directly and call Resolve
 * to tie a binding to an owner and an event, from which the handler's name is formed. The
 * ScriptBinding tests go the full way: code is set on an object, the view starts a script engine,
 * and GetLong, GetDouble or GetText runs the handler. A handler that fails must surface as one
 * shared failure object.
 */
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkscript.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/tests/larkscriptfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(Binding, ANewBindingIsTheConstantZero) {
  CLarkBinding binding;
  EXPECT_EQ(binding.m_nKind, CLarkBinding::kConstant);
  EXPECT_EQ(binding.m_strText, "0.0");
  EXPECT_EQ(binding.GetLong(0), 0);
  EXPECT_EQ(binding.GetDouble(0), 0.0);
  EXPECT_TRUE(binding.IsEmpty());
  binding.SetConstant(CLarkBinding::kConstant, "12.75");
  // A constant is cut to a whole number, 12.75 to 12, whereas script results are rounded, as the
  // ScriptBinding tests show.
  EXPECT_EQ(binding.GetLong(0), 12);
  EXPECT_EQ(binding.GetDouble(0), 12.75);
}

TEST(Binding, OnlyScriptWithCodeOrACommandIsNotEmpty) {
  struct Case {
    PVInt32 kind;
    const char* text;
    bool empty;
  };
  // Script counts as empty when only blanks and comments remain, in the comment forms of either
  // language. For commands the text is ignored: the base number itself is empty, and a number
  // above it is a command.
  const Case cases[] = {
      {CLarkBinding::kScript, "", true},
      {CLarkBinding::kScript, "  \r\n\t\n", true},
      {CLarkBinding::kScript, "' a comment\r\n  // another\nRem and one more\n", true},
      {CLarkBinding::kScript, "' comment\nSub A()\nEnd Sub", false},
      {CLarkBinding::kNone, "x", true},
      {CLarkBinding::kConstant, "1", true},
      {PVInt32(CLarkBinding::kCommandBase), "", true},
      {PVInt32(CLarkBinding::kCommandBase + 5), "", false},
      {17, "-", true},  // a variable
  };
  for (const Case& c : cases) {
    CLarkBinding binding;
    binding.m_nKind = c.kind;
    binding.m_strText = c.text;
    EXPECT_EQ(binding.IsEmpty(), c.empty) << c.kind << " " << c.text;
  }
}

TEST(Binding, AVariableWithoutADataServerReadsZeroAndShowsNone) {
  LarkTestView view;
  CLarkOb* object = view.Add("Text");
  CLarkBinding binding;
  binding.SetConstant(17, "-");
  binding.Resolve(object, 27149, 0);
  EXPECT_EQ(binding.m_pTarget, nullptr);
  EXPECT_EQ(binding.GetLong(0), 0);
  EXPECT_EQ(binding.GetDouble(0), 0.0);
  // The text starts as "x" to prove that GetText clears it rather than leaving it alone when there
  // is no value.
  std::string text = "x";
  binding.GetText(text, nullptr, 0);
  EXPECT_EQ(text, "");
  binding.GetDisplayText(text, object);
  EXPECT_EQ(text, "(None)");
}

TEST(Binding, EventNamesAndParameterLists) {
  CLarkBinding binding;
  EXPECT_EQ(binding.GetEventName(27257), "OnClick");
  EXPECT_EQ(binding.GetEventName(0), "");
  // The suffix takes the place of a fixed name only for certain events: 27392 becomes OnSave,
  // while -1 gives the bare On even with the suffix set.
  binding.m_strEventSuffix = "Save";
  EXPECT_EQ(binding.GetEventName(27392), "OnSave");
  EXPECT_EQ(binding.GetEventName(PVUInt32(-1)), "On");

  // A star asks for the event's own parameter list. Any other text is used as given, less ByVal
  // and the As types, since script parameters have no types; the closing bracket is kept.
  binding.m_strParams = "*";
  EXPECT_EQ(binding.GetParamList(27434), "Button, Shift, X, Y");
  EXPECT_EQ(binding.GetParamList(27466), "Data, Effect, Button, Shift, X, Y");
  EXPECT_EQ(binding.GetParamList(60804), "XmlValue");
  EXPECT_EQ(binding.GetParamList(60802), "");
  binding.m_strParams = "ByVal Name As String) As Long";
  EXPECT_EQ(binding.GetParamList(0), "Name)");
}

TEST(Binding, ResolveNamesTheHandlerAsAScriptIdentifier) {
  LarkTestView view;
  CLarkOb* object = view.Add("Button");
  CLarkBinding binding;
  binding.SetCode("Sub Button1_OnClick()\nEnd Sub");
  binding.Resolve(object, 27257, 0);
  EXPECT_EQ(binding.m_strHandler, "Button1_OnClick");
  EXPECT_EQ(binding.m_pOwner, object);
  // A nonzero index is added to the handler's name, and 0 adds nothing. Several bindings of one
  // owner for the same event can thus have different handlers.
  binding.Resolve(object, 27257, 2);
  EXPECT_EQ(binding.m_strHandler, "Button1_OnClick_2");
  // The blank and the hyphen cannot stand in a script identifier and are dropped. The name is
  // built when Resolve runs, so it is called again after renaming the owner.
  object->m_strName = "My Button-1";
  binding.Resolve(object, 27257, 0);
  EXPECT_EQ(binding.m_strHandler, "MyButton1_OnClick");
  binding.Resolve(object, 0, 0);
  EXPECT_EQ(binding.m_strHandler, "MyButton1") << "no event name: the owner's name alone";
  binding.Reset();
  EXPECT_EQ(binding.m_pOwner, nullptr);
}

TEST(Binding, CopiesAndComparisonsLeaveTheResolvedStateOut) {
  LarkTestView view;
  CLarkOb* object = view.Add("Text");
  CLarkBinding binding;
  binding.SetCode("Sub Text1_OnClick()\nEnd Sub");
  binding.m_bCustom = true;
  binding.m_strEventSuffix = "Save";
  binding.m_items = {{1, 2, 3}};
  binding.Resolve(object, 27392, 0);
  CLarkBinding copy;
  copy = binding;
  // Equality holds although one side is resolved and the other is not. The owner and handler
  // belong to the place where a binding is used, so a copy must be resolved for its own owner
  // before it can run a handler.
  EXPECT_TRUE(copy.IsEqual(binding));
  EXPECT_EQ(copy.m_items, binding.m_items);
  EXPECT_EQ(copy.m_pOwner, nullptr);
  EXPECT_TRUE(copy.m_strHandler.empty());
  copy.m_strParams = "X";
  EXPECT_TRUE(copy.IsNotEqual(binding));
}

class ScriptBinding : public LarkScriptTest {};

TEST_F(ScriptBinding, ScriptResultsRoundHalfUpInBothLanguages) {
  struct Case {
    const char16_t* language;
    const char* code;
    PVInt32 expected;
  };
  // Halves go up, towards the larger number: 2.5 gives 3 and -2.5 gives -2. VBScript's own CInt
  // would give 2 for the first, so the rounding cannot be left to the language.
  const Case cases[] = {
      {u"VBScript", "Function Text1_Enable()\n  Text1_Enable = 2.5\nEnd Function", 3},
      {u"VBScript", "Function Text1_Enable()\n  Text1_Enable = -2.5\nEnd Function", -2},
      {u"VBScript", "Function Text1_Enable()\n  Text1_Enable = \"42\"\nEnd Function", 42},
      {u"JScript", "function Text1_Enable() { return 2.5; }", 3},
      {u"JScript", "function Text1_Enable() { return -2.5; }", -2},
      {u"JScript", "function Text1_Enable() { return 7; }", 7},
  };
  CLarkOb* object = view_.Add("Text");
  for (const Case& c : cases) {
    // The code must be set before StartScript, which loads it and resolves the handler's name.
    // StopScript at the end of the loop lets the next case start with another language.
    object->m_bindEnable.SetCode(c.code);
    ASSERT_TRUE(view_.StartScript(c.language, u"")) << c.code;
    EXPECT_EQ(object->m_bindEnable.m_strHandler, "Text1_Enable");
    EXPECT_EQ(object->m_bindEnable.GetLong(0), c.expected) << c.code;
    EXPECT_EQ(object->IsEnabled(), c.expected != 0) << c.code;
    view_.StopScript();
  }
}

TEST_F(ScriptBinding, ScriptResultsAsDoublesAndText) {
  CLarkOb* object = view_.Add("Text");
  object->m_bindVisible.SetCode("Function Text1_Visible()\n  Text1_Visible = 2.25\nEnd Function");
  ASSERT_TRUE(view_.StartScript(u"VBScript", u""));
  EXPECT_EQ(object->m_bindVisible.GetDouble(0), 2.25);
  std::string text;
  // 2.25 is exact in binary, so "%.1f" meets a true tie and takes the even digit, giving 2.2. The
  // half-up rounding of GetLong does not apply to text.
  object->m_bindVisible.GetText(text, "%.1f", 0);
  EXPECT_EQ(text, "2.2");
}

TEST_F(ScriptBinding, AFailingHandlerRaisesTheOneNotSupportedFailure) {
  CLarkOb* object = view_.Add("Text");
  object->m_bindEnable.SetCode("Function Text1_Enable()\n  Text1_Enable = 1 / 0\nEnd Function");
  ASSERT_TRUE(view_.StartScript(u"VBScript", u""));
  // The failure is a single object for the whole process, caught by pointer. A second run shows
  // that discarding it neither destroyed it nor stopped the binding from raising it again.
  for (int run = 0; run < 2; ++run) {
    try {
      object->m_bindEnable.GetLong(0);
      FAIL() << "no failure";
    } catch (Failure* failure) {
      EXPECT_TRUE(LarkIsNotSupported(failure));
      EXPECT_EQ(std::u16string(failure->GetDescription()), u"An unsupported scripting operation was attempted.");
      pvDiscardFailure(failure);  // the process-wide object stays for the next run
    }
  }
  EXPECT_EQ(object->m_bindEnable.m_strHandler, "Text1_Enable") << "the binding is unchanged";
  EXPECT_EQ(pvGetFailure(), &gDefaultFailure);
}

}  // namespace
