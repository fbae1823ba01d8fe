// The run-time text: its value from a variable formatted by its format,
// "N/A" for nothing, the format's length limit and the one-variable record.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larktextrt.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

// Variables are lent to the fixture under a number, and a text finds its variable by that number
// once ResolveBindings has run.
class TextRtModel : public KindTest {
protected:
  CTextRt* Text() {
    // The object goes in as its base class, and what Adopt returns is cast back to the type just
    // created.
    return static_cast<CTextRt*>(view_.Adopt(static_cast<CLarkOb*>(CTextRt::CreateObject()), "Value", {10, 10, 110, 30}));
  }
};

TEST_F(TextRtModel, ADoubleShowsInItsFormatAndNothingShowsAsNotAvailable) {
  auto* number = Lend(new CVarDouble, 50);
  number->SetValue(3.14159);
  auto* empty = Lend(new CVarString, 51);
  CTextRt* text = Text();
  EXPECT_EQ(text->m_strText, "[#]") << "before it runs";
  // The constant 50 is the number the double was lent under. PumpData then reports true when the
  // shown text changed and false on a second call with the same value.
  text->m_bindValue.SetConstant(50, "$");
  text->m_strFormat = "8.3";
  text->ResolveBindings();
  EXPECT_TRUE(text->PumpData());
  std::string expected;
  number->GetValueText(expected, "8.3");
  EXPECT_EQ(text->m_strText, expected);
  // The comparison above would also pass if both sides were wrong alike, so the rounded digits are
  // checked as well: 3.14159 with three decimals is 3.142.
  EXPECT_NE(text->m_strText.find("3.142"), std::string::npos) << text->m_strText;
  EXPECT_FALSE(text->PumpData()) << "unchanged";

  text->m_bindValue.SetConstant(51, "$");
  text->m_strFormat.clear();
  text->ResolveBindings();
  // The variable itself gives an empty string, so the "N/A" below comes from the text object.
  ASSERT_EQ(empty->GetString(expected, false), "");
  EXPECT_TRUE(text->PumpData());
  EXPECT_EQ(text->m_strText, "N/A");
}

TEST_F(TextRtModel, AValuesAmpersandsAreShownAsTheyAre) {
  auto* name = Lend(new CVarString, 52);
  name->SetFromText("Fish & Chips");
  CTextRt* text = Text();
  text->m_bindValue.SetConstant(52, "$");
  text->ResolveBindings();
  ASSERT_TRUE(text->PumpData());
  LarkRecordingDC dc;
  text->DrawObject(dc);
  const std::vector<std::string> drawn = dc.CallsStartingWith("DrawText");
  ASSERT_FALSE(drawn.empty());
  // The recorded call holds the flags as one decimal number before the text. Without the no-prefix
  // flag, DrawText would take "&" as a mnemonic mark and not show it.
  const std::string flags = std::to_string(kLarkTextWordBreak | kLarkTextCenter | kLarkTextNoPrefix);
  EXPECT_NE(drawn.back().find(" " + flags + " Fish & Chips"), std::string::npos) << drawn.back();
}

TEST_F(TextRtModel, TheFormatItemRefusesElevenCharacters) {
  CTextRt* text = Text();
  const std::unique_ptr<CPropOb> item = text->CreatePropItem(CTextRt::kPropFormat, false);
  ASSERT_NE(item, nullptr);
  // Ten characters are the most that pass; the eleventh is refused.
  EXPECT_TRUE(item->Validate("0123456789"));
  EXPECT_FALSE(item->Validate("0123456789A"));
  EXPECT_EQ(text->CreatePropItem(CTextOb::kPropText, false), nullptr) << "its text is computed";
  EXPECT_NE(text->CreatePropItem(CTextRt::kPropValue, false), nullptr);
}

TEST_F(TextRtModel, AnOldRecordHoldsOneVariableNumber) {
  CTextRt* source = Text();
  CSLArchiveWriter writer;
  // The qualified call writes the base class's part alone. The section after it is put together by
  // hand: a tag of version 0, the variable number and the format.
  source->CTextOb::Serialize(writer);
  CLarkSectionTag(writer, "CTextRt", 0).WriteTag();
  writer.WriteUInt32(77);
  writer.WriteString8("5.1");
  auto* text = static_cast<CTextRt*>(CTextRt::CreateObject());
  ASSERT_TRUE(LoadRecord(*text, writer.Bytes()));
  EXPECT_EQ(text->m_bindValue.m_nKind, 77);
  EXPECT_EQ(text->m_bindValue.m_strText, "$");
  EXPECT_EQ(text->m_strFormat, "5.1");
  // The second trip stores the loaded object in today's layout, which must keep the number and the
  // format too.
  auto* copy = static_cast<CTextRt*>(CTextRt::CreateObject());
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*text)));
  EXPECT_EQ(copy->m_bindValue.m_nKind, 77);
  EXPECT_EQ(copy->m_strFormat, "5.1");
  delete copy;
  delete text;
}

}  // namespace
