// The macros' say before a view changes and before a preview opens.
#include "engine/editor/pvdoceditor.h"
#include "automation/document/pvcustomproperties.h"
#include "shell/views/pvviewchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The question travels through a property: it is set to "true", the macro runs and may change it,
// the result is read, and the property is removed whatever the macro left.
TEST(ViewChange, TheMacrosAnswerDecidesAndThePropertyIsGoneAfterwards) {
  struct Case {
    const char16_t* left;  // what the macro leaves, null: it removes the property
    bool allowed;
  };
  // "No" and "FALSE" refuse in either case of letters, but only as whole words, so "nope" passes.
  // Other texts, an empty one and a removed property all allow the change.
  const Case cases[] = {{u"No", false},  {u"FALSE", false}, {u"no", false},  {u"true", true},
                        {u"maybe", true}, {u"", true},       {nullptr, true}, {u"nope", true}};
  for (const Case& c : cases) {
    PVCustomProperties properties;
    std::vector<std::u16string> ran;
    std::u16string seen;
    // Stands in for the macro runner; returning true reports that a macro of that name ran.
    const bool allowed = pvViewChangeAllowed(&properties, [&](std::u16string_view name) {
      ran.emplace_back(name);
      seen = properties.Find(u"PVViewChangeIsOK").value_or(u"(none)");
      if (c.left) properties.Set(u"PVViewChangeIsOK", c.left);
      else properties.Remove(u"PVViewChangeIsOK");
      return true;
    });
    const std::u16string what = c.left ? c.left : u"(removed)";
    EXPECT_EQ(allowed, c.allowed) << std::string(what.begin(), what.end());
    EXPECT_EQ(ran, std::vector<std::u16string>{u"On_Before_View_Change"});
    EXPECT_EQ(seen, u"true");
    EXPECT_FALSE(properties.Find(u"PVViewChangeIsOK"));
  }
}

TEST(ViewChange, OtherPropertiesStayAndADocumentWithoutPropertiesRunsNothing) {
  PVCustomProperties properties;
  properties.Set(u"Author", u"me");
  // No macro of that name exists here, and the change is allowed by default.
  EXPECT_TRUE(pvViewChangeAllowed(&properties, [](std::u16string_view) { return false; }));
  EXPECT_EQ(properties.Find(u"Author"), u"me");
  // Names are compared exactly.
  EXPECT_FALSE(properties.Find(u"author"));

  bool ran = false;
  // The assignment inside the return notes the call and reports success, so a wrongly started
  // macro would show in ran.
  EXPECT_TRUE(pvViewChangeAllowed(nullptr, [&](std::u16string_view) { return ran = true; }));
  EXPECT_FALSE(ran);
}

TEST(PreviewAddress, AMacroMayChangeTheAddressAndWithoutOneTheWrittenFileOpens) {
  PVDocEditor editor;
  // A leftover from an earlier preview; the macro must find it emptied.
  editor.SetPreviewSecondValue(u"old");
  const std::u16string written = u"file:///tmp/preview/a.xml";
  // The checks sit inside the macro because the editor has to hold the new address before it runs.
  auto changing = [&](std::u16string_view name) {
    EXPECT_EQ(name, u"On_Before_Document_Preview");
    EXPECT_EQ(editor.GetPreviewAddress(), written);
    EXPECT_TRUE(editor.GetPreviewSecondValue().empty());
    editor.SetPreviewAddress(u"file:///tmp/other.html");
    return true;
  };
  // The address the macro leaves wins. The next call returns the written one, so other.html from
  // this run does not linger.
  EXPECT_EQ(pvPreviewAddress(editor, written, changing), u"file:///tmp/other.html");
  // No macro of that name: the address as written.
  EXPECT_EQ(pvPreviewAddress(editor, written, [](std::u16string_view) { return false; }), written);
  // Nothing written: nothing runs.
  bool ran = false;
  EXPECT_TRUE(pvPreviewAddress(editor, u"", [&](std::u16string_view) { return ran = true; }).empty());
  EXPECT_FALSE(ran);
}

}  // namespace
