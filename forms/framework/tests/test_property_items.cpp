// The property items of form objects: editors, kinds and titles, value
// texts, typed accessors, the choice items and the item lists.
#include "forms/framework/larkob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/props/larkpropbitmap.h"
#include "forms/framework/tests/larktestview.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>

namespace {

// A combo box as the property window's in-place editor is one.
class FakeCombo : public ILarkComboBox {
public:
  // Entries, selection and text are reset together, so a combo filled a second time carries
  // nothing over.
  void Clear() override { entries.clear(), selected = -1, text.clear(); }
  void Append(const std::string& entry, PVInt32 data) override { entries.emplace_back(entry, data); }
  int GetCount() const override { return int(entries.size()); }
  std::string GetString(int index) const override { return entries[std::size_t(index)].first; }
  PVInt32 GetData(int index) const override { return entries[std::size_t(index)].second; }
  int GetSelection() const override { return selected; }
  // As in a real combo box, selecting an entry also puts its text in the edit field. The index
  // must name an existing entry; -1 is not accepted here.
  void Select(int index) override { selected = index, text = entries[std::size_t(index)].first; }
  std::string GetText() const override { return text; }
  // Typed text belongs to no entry, so the selection is dropped even if an entry reads the same.
  void SetText(const std::string& value) override { text = value, selected = -1; }

  // Each entry is the text shown and the number stored with it.
  std::vector<std::pair<std::string, PVInt32>> entries;
  int selected = -1;
  std::string text;
};

TEST(PropertyItems, EachClassNamesItsEditorKindAndTitle) {
  LarkTestView view;
  CLarkOb* object = view.Add("Text");
  struct Expected {
    PVUInt32 propId;
    PVUInt32 editor;
    PVInt32 kind;
    PVInt32 title;
  };
  // A title of -1 goes with the items edited in place, by edit box or drop list; those with a
  // button carry a string id.
  const Expected table[] = {
      {27136, kLarkEditBox, kLarkPropLong, -1},      {27142, kLarkEditBox, kLarkPropText, -1},
      {27154, kLarkEditButton, kLarkPropColor, 27151}, {27158, kLarkEditButton, kLarkPropFont, 26653},
      {27382, kLarkDropList, kLarkPropChoice, -1},   {27257, kLarkEditButton, kLarkPropEvent, 27375},
  };
  for (const Expected& row : table) {
    std::unique_ptr<CPropOb> item = object->CreatePropItem(row.propId, false);
    ASSERT_NE(item, nullptr) << row.propId;
    EXPECT_EQ(item->m_nControlId, row.editor) << row.propId;
    EXPECT_EQ(item->m_nKind, row.kind) << row.propId;
    EXPECT_EQ(item->m_nTitleId, row.title) << row.propId;
    EXPECT_EQ(item->GetDispID(), -1);
  }
  PVInt32 colour = 0;
  // The two colour classes take their arguments in opposite order: id first here, member first in
  // CPropColor. Only the first asks for its Apply to be put off.
  EXPECT_TRUE(CPropCustColor(27154, &colour).DefersApply());
  EXPECT_FALSE(CPropColor(&colour, 27154).DefersApply());
  std::string path;
  const CPropFile file(1, &path);
  EXPECT_EQ(file.m_nKind, kLarkPropFile);
  EXPECT_EQ(file.GetTitle(), "File");
  EXPECT_EQ(file.m_nFilterId, 27031u);
  CExtDib picture;
  const CPropBitmap bitmap(1, &picture);
  EXPECT_EQ(bitmap.m_nControlId, kLarkEditButton);
  EXPECT_EQ(bitmap.m_nKind, kLarkPropBitmap);
  EXPECT_EQ(bitmap.GetTitle(), "Bitmap");
}

TEST(PropertyItems, ValueTexts) {
  // -1 is no colour but the mark for the automatic one, which is shown as a word.
  PVInt32 colour = -1;
  CPropColor automatic(&colour, 27154);
  EXPECT_EQ(automatic.GetValueText(), LarkString(kLarkStrAutomatic));
  // Red is the lowest byte: 0xFF is 255, 0x80 is 128 and the top byte is 0. A new item is made for
  // the check, since the one above took its value when it was built.
  colour = 0x0080FF;
  EXPECT_EQ(CPropColor(&colour, 27154).GetValueText(), "255.128.0") << "red, green, blue";

  CLarkFont font;
  EXPECT_EQ(CPropFont(27158, &font).GetValueText(), "(None)") << "height 0: no font";
  ASSERT_TRUE(font.LoadFromResource(26646));
  EXPECT_EQ(CPropFont(27158, &font).GetValueText(), "Courier New");

  std::string path;
  EXPECT_EQ(CPropFile(1, &path).GetValueText(), "(None)");
  path = "/forms/Pictures/Logo.BMP";
  // Only the last part of the path is shown, with its case kept.
  EXPECT_EQ(CPropFile(1, &path).GetValueText(), "Logo.BMP");

  // A picture by its kind: none, pasted, linked to its file.
  CExtDib picture;
  EXPECT_EQ(CPropBitmap(27174, &picture).GetValueText(), "(None)");
  picture.m_nKind = CExtDib::kPasted;
  // The kind is looked at before the name, so a picture can have bits and still show no file.
  EXPECT_EQ(CPropBitmap(27174, &picture).GetValueText(), "(Embedded)");
  picture.m_nKind = CExtDib::kLinked;
  picture.m_strFileName = "/forms/Pictures/Logo.BMP";
  EXPECT_EQ(CPropBitmap(27174, &picture).GetValueText(), "Logo.BMP");

  CLocalFmt locals;
  locals.m_items.resize(3);
  EXPECT_EQ(CPropLocal(&locals, 27279).GetValueText(), "(3 entries)");
  CAnchorFmt anchors;
  EXPECT_EQ(CPropAnchor(27441, &anchors).GetValueText(), LarkString(kLarkStrSet));

  double angle = 2.5;
  EXPECT_EQ(CPropDbl(27049, &angle).GetValueText(), "2.5");

  std::vector<PVUInt8> state;
  EXPECT_EQ(CPropOcx(&state).GetValueText(), "(None)");
  state = {1, 2, 3};
  // Made only after the state was filled, because the item copies the state when built.
  CPropOcx control(&state);
  EXPECT_EQ(control.GetValueText(), LarkString(kLarkStrSet));
  EXPECT_EQ(control.GetLabel(), "Control state");
  EXPECT_EQ(control.m_nKind, kLarkPropControlState);
  // Even compared with itself the item is not equal, so equality cannot be used to tell whether a
  // control's state changed.
  EXPECT_FALSE(control.IsEqual(control)) << "never equal";
  state.push_back(4);
  // The member has grown by a byte since the item was made, yet Refresh reports no change; this
  // class does not follow its member as the number items do.
  EXPECT_FALSE(control.Refresh());
}

// Each accessor returns false when the item holds another type, even for two types that are both
// whole numbers: an int item refuses GetLong and a long item refuses GetInt. Callers must check
// the result before using the output.
TEST(PropertyItems, TypedAccessorsReachTheMemberOfTheirTypeOnly) {
  PVInt32 integer = 1, longValue = 2, colour = 3;
  double real = 4;
  std::string text = "five";
  CLarkFont font;
  CPropInt intItem(1, &integer);
  CPropLong longItem(1, &longValue);
  CPropColor colourItem(&colour, 1);
  CPropDbl realItem(1, &real);
  CPropStr textItem(1, &text);
  CPropFont fontItem(1, &font);
  PVInt32 n = 0;
  double d = 0;
  std::string s;
  EXPECT_TRUE(intItem.GetInt(n) && n == 1);
  EXPECT_FALSE(intItem.GetLong(n));
  EXPECT_TRUE(longItem.GetLong(n) && n == 2);
  EXPECT_FALSE(longItem.GetInt(n));
  // A colour counts as a long.
  EXPECT_TRUE(colourItem.SetLong(0xFF));
  EXPECT_EQ(colour, 0xFF);
  // SetLong went straight to the member without Apply, so the item still holds the 3 it was built
  // with.
  EXPECT_EQ(colourItem.m_value, 3) << "the accessors work on the member, not the value";
  EXPECT_TRUE(realItem.GetDouble(d) && d == 4);
  EXPECT_FALSE(realItem.GetString(s));
  EXPECT_TRUE(textItem.SetString("six"));
  EXPECT_EQ(text, "six");
  // A font travels as one line of text, and text that cannot be read as a font is refused below.
  EXPECT_TRUE(fontItem.SetString("-11,0,0,0,400,0,0,0,0,1,2,1,34,Arial"));
  EXPECT_TRUE(fontItem.GetString(s));
  EXPECT_EQ(s, "-11,0,0,0,400,0,0,0,0,1,2,1,34,Arial");
  EXPECT_FALSE(fontItem.SetString("no font"));
  EXPECT_FALSE(textItem.GetDouble(d));

  // A picture is text only while it is linked to its file.
  CExtDib picture;
  picture.m_nKind = CExtDib::kPasted;
  CPropBitmap pictureItem(1, &picture);
  EXPECT_FALSE(pictureItem.GetString(s));
  // Setting a path turns the pasted picture into a linked one. GetString then gives the whole
  // path, where GetValueText would give only the file's name.
  EXPECT_TRUE(pictureItem.SetString("/forms/logo.bmp"));
  EXPECT_EQ(picture.m_nKind, CExtDib::kLinked);
  EXPECT_TRUE(pictureItem.GetString(s) && s == "/forms/logo.bmp");
}

// Three values are at play: the member, the item's edited value and the one remembered from the
// item's making. The member goes 1, 7, 9 and back to 1, and the remembered 1 is not touched by
// Apply or Refresh.
TEST(PropertyItems, ApplyRevertAndRefreshChangeTheMemberAsTheirContractsSay) {
  LarkTestView view;
  const LarkRect rect{1, 2, 30, 40};
  CLarkOb* object = view.Add("Text", &rect);
  std::unique_ptr<CPropOb> left = object->CreatePropItem(27136, true);
  ASSERT_TRUE(left->SetValueText("7"));
  EXPECT_EQ(object->GetGeometry()->m_rect.left, 1) << "an edited value stays in the item";
  left->Apply();
  EXPECT_EQ(object->GetGeometry()->m_rect.left, 7);
  EXPECT_FALSE(left->Refresh()) << "the member holds the value";
  // Changed behind the item's back, as by another editor; only Refresh brings the new value into
  // the item.
  object->GetGeometry()->m_rect.left = 9;
  EXPECT_TRUE(left->Refresh());
  EXPECT_EQ(left->GetValueText(), "9");
  EXPECT_EQ(object->GetGeometry()->m_rect.left, 9) << "Refresh only reads";
  left->Revert();
  EXPECT_EQ(object->GetGeometry()->m_rect.left, 1) << "the value the item was made with";
  // Item and member now differ, 9 against 1, until the item is refreshed.
  EXPECT_EQ(left->GetValueText(), "9") << "Revert writes the member only";
}

TEST(PropertyItems, RefreshAllRefreshesEveryItem) {
  PVInt32 a = 1, b = 2, c = 3;
  CPropObArray list;
  list.push_back(std::make_unique<CPropLong>(1, &a));
  list.push_back(std::make_unique<CPropLong>(2, &b));
  list.push_back(std::make_unique<CPropLong>(3, &c));
  EXPECT_FALSE(list.RefreshAll());
  a = 10;
  c = 30;
  // The first and third members changed. A loop that stopped at the first true result would leave
  // the third item at 3.
  EXPECT_TRUE(list.RefreshAll());
  EXPECT_EQ(list[0]->GetValueText(), "10");
  EXPECT_EQ(list[2]->GetValueText(), "30") << "items after a changed one are refreshed too";
}

TEST(PropertyItems, AComboValueOutsideItsChoicesShowsEmptyAndCommitsTheFirst) {
  // 99 matches no choice, so there is nothing to show for it.
  PVInt32 member = 99;
  CPropCombo item(27382, &member);
  // A number names a string of the toolkit, here the word False, while text is taken as it is.
  item.AddChoice(27146, 0);
  item.AddChoice("True", 1);
  item.AddChoice(1u, 5);  // the toolkit has no string 1
  EXPECT_EQ(item.m_choices, (CLarkChoiceArray{{"False", 0}, {"True", 1}})) << "a missing string adds nothing";
  EXPECT_EQ(item.GetValueText(), "");
  FakeCombo combo;
  item.FillCombo(combo);
  EXPECT_EQ(combo.entries, (std::vector<std::pair<std::string, PVInt32>>{{"False", 0}, {"True", 1}}));
  // The value has no entry, so the combo falls back to the first one.
  EXPECT_EQ(combo.selected, 0);
  // Taking the selection and applying turns 99 into 0 although nobody picked anything; opening and
  // committing such an item is enough to change the member.
  item.TakeSelection(combo);
  item.Apply();
  EXPECT_EQ(member, 0);

  member = 1;
  CPropCombo known(27382, &member);
  known.AddChoice("False", 0);
  known.AddChoice("True", 1);
  known.FillCombo(combo);
  EXPECT_EQ(combo.selected, 1);
  EXPECT_EQ(known.GetValueText(), "True");
}

TEST(PropertyItems, AnEditComboSelectsItsTextOrShowsIt) {
  std::string member = "Orders";
  CPropEditCombo item(1, &member);
  item.AddChoice("People");
  item.AddChoice("Orders");
  item.AddChoice(1u);
  EXPECT_EQ(item.m_choiceTexts, (std::vector<std::string>{"People", "Orders"}));
  FakeCombo combo;
  item.FillCombo(combo);
  EXPECT_EQ(combo.selected, 1);
  // Set directly, past the choices. An edit combo accepts free text, so it is shown with no entry
  // selected, where the plain combo above would select its first.
  item.m_value = "Elsewhere";
  item.FillCombo(combo);
  EXPECT_EQ(combo.selected, -1);
  EXPECT_EQ(combo.text, "Elsewhere");
  // Filling again replaced the entries; otherwise there would be four.
  EXPECT_EQ(combo.GetCount(), 2);
}

TEST(PropertyItems, AMultipleSelectionAppliesEditedIndexesToAllAndEveryIndexToTheFirst) {
  // One row for each selected object, one column for each property. The items point into this
  // array, so it must outlive the lists.
  PVInt32 members[3][2] = {{1, 2}, {3, 4}, {5, 6}};
  CPropListArray lists;
  for (auto& object : members) {
    auto list = std::make_unique<CPropObArray>();
    list->push_back(std::make_unique<CPropLong>(1, &object[0]));
    list->push_back(std::make_unique<CPropLong>(2, &object[1]));
    lists.push_back(std::move(list));
  }
  // Only the first object's list is edited; its values are what the others receive.
  ASSERT_TRUE((*lists[0])[0]->SetValueText("100"));
  ASSERT_TRUE((*lists[0])[1]->SetValueText("200"));
  // The argument holds one flag for each index, not a list of indexes: index 0 is not edited,
  // index 1 is. So 200 reaches all three objects, while 100 goes to the first alone.
  lists.ApplyMulti({0, 1});
  EXPECT_EQ(members[0][0], 100) << "the first list applies every index";
  EXPECT_EQ(members[0][1], 200);
  EXPECT_EQ(members[1][0], 3) << "the others only the edited ones";
  EXPECT_EQ(members[1][1], 200);
  EXPECT_EQ(members[2][0], 5);
  EXPECT_EQ(members[2][1], 200);
  // Each item goes back to its own starting value, so the objects differ again, as before the
  // common edit.
  lists.RevertAll();
  EXPECT_EQ(members[0][0], 1);
  EXPECT_EQ(members[2][1], 6);
  members[1][0] = 42;
  EXPECT_TRUE(lists.RefreshAll());
  EXPECT_EQ((*lists[1])[0]->GetValueText(), "42");
}

// The item edits its own m_nStorage, a 0 or 1 worked out from the binding when it is built. Apply
// moves the value into that storage, and OnChanged carries it on into the binding.
TEST(PropertyItems, AYesNoItemWritesItsBindingOnEveryCommit) {
  CLarkBinding binding;
  binding.SetConstant(CLarkBinding::kConstant, "0");
  CPropComboBasic off(27150, &binding);
  EXPECT_EQ(off.m_nStorage, 0);
  EXPECT_EQ(off.GetLabel(), "Visible");
  // The binding is shared with the first item, whose storage stays 0 because it was worked out
  // earlier.
  binding.SetCode("x = 1");
  CPropComboBasic script(27150, &binding);
  EXPECT_EQ(script.m_nStorage, 1) << "anything but the constant 0 starts at yes";

  off.m_value = 1;
  off.Apply();
  EXPECT_EQ(off.m_nStorage, 1);
  EXPECT_TRUE(binding.IsScript()) << "Apply writes only the storage";
  // The script is replaced by the constant 1 here, so a commit without OnChanged would leave the
  // binding as it was.
  off.OnChanged();
  EXPECT_EQ(binding.m_nKind, CLarkBinding::kConstant);
  EXPECT_EQ(binding.m_strText, "1");
  // Revert writes the binding as well, from the storage the item began with. The script set in
  // between does not come back.
  off.Revert();
  EXPECT_EQ(off.m_nStorage, 0);
  EXPECT_EQ(binding.m_strText, "0");
}

TEST(PropertyItems, EventItemsLabelsAndPages) {
  LarkTestView view;
  CLarkOb* object = view.Add("Text");
  EXPECT_EQ(object->CreatePropItem(27257, false)->GetPage(), 1) << "events are listed on page 1";
  EXPECT_EQ(object->CreatePropItem(27150, false)->GetPage(), 0) << "a value binding on page 0";

  CLarkBinding binding;
  // The binding's suffix is put after On to make the label.
  binding.m_strEventSuffix = "Ready";
  CPropBasic custom(27395, &binding, kLarkEditButton, kLarkPropEvent, object);
  EXPECT_EQ(custom.GetLabel(), "OnReady");
  // A page set by hand wins over the one that follows from the kind.
  custom.m_nPage = 2;
  EXPECT_EQ(custom.GetPage(), 2);

  PVInt32 value = 0;
  // The id -1 stands for no property, so there is no label to look up.
  CPropLong none(PVUInt32(-1), &value);
  EXPECT_EQ(none.GetLabel(), "");
  CPropLong named(27136, &value);
  // A label set by hand wins over the one found by the id.
  named.m_strLabel = "Edge";
  EXPECT_EQ(named.GetLabel(), "Edge");
}

TEST(PropertyItems, AnObjectNameMustBeFreeInTheView) {
  LarkTestView view;
  // Must come first: the view and frame objects named below are made here.
  view.CreateScriptObjects();
  view.viewOb->m_strName = "TheView";
  view.frameOb->m_strName = "TheFrame";
  CLarkOb* first = view.Add("Text");
  CLarkOb* second = view.Add("Text");
  // The item knows which object it belongs to, and so can leave that object's own name out of the
  // comparison.
  std::unique_ptr<CPropOb> name = second->CreatePropItem(27142, false);
  EXPECT_FALSE(name->Validate(first->m_strName));
  std::string upper = first->m_strName;
  // toupper is undefined for negative values, which a plain char can have, hence the cast.
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_FALSE(name->Validate(upper)) << "names compare without regard to case";
  EXPECT_TRUE(name->Validate(second->m_strName)) << "its own name";
  EXPECT_TRUE(name->Validate("Fresh"));
  // The names of the view and its frame are taken too, not only those of the objects placed on the
  // form.
  EXPECT_FALSE(name->Validate(view.GetViewOb()->m_strName));
  EXPECT_FALSE(name->Validate(view.GetFrameOb()->m_strName));
}

TEST(PropertyItems, AnAngleItemPreviewsItsTurnInTheView) {
  LarkTestView view;
  double angle = 0;
  CPropAngleDbl item(27049, &angle, &view);
  ASSERT_TRUE(item.SetValueText("30.5"));
  item.OnChanged();
  ASSERT_EQ(view.formMessages.size(), 1u);
  EXPECT_EQ(view.formMessages[0].message, 0x8212u);
  EXPECT_EQ(view.formMessages[0].wParam, 0u);
  // The angle travels as the bits of a float in a 32-bit parameter. Converting it to a number
  // instead would lose the half degree.
  EXPECT_EQ(std::bit_cast<float>(view.formMessages[0].lParam), 30.5f);
  // Apply was not called, so the member keeps its 0.
  EXPECT_EQ(angle, 0) << "a preview only";
}

}  // namespace

namespace {

TEST(PropertyItems, ANameTakenInAnyCaseIsRefusedWithItsMessageAndTheOldNameStays) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  LarkTestView view;
  CLarkOb* first = view.Add("Text");
  first->m_strName = "Button1";
  CLarkOb* edited = view.Add("Text");
  edited->m_strName = "Label1";
  CPropCodeStr item(27142, &edited->m_strName, edited);
  struct Case {
    const char* entered;
    bool accepted;
  };
  // Capitals are ignored, and the blank in the second name is dropped before comparing, so both
  // meet Button1. The third is the object's own name and the fourth is free.
  const Case cases[] = {{"BUTTON1", false}, {"Button 1", false}, {"Label1", true}, {"Caption", true}};
  for (const Case& c : cases) {
    // Cleared each time round, so the count below belongs to this name alone.
    ui.clear();
    EXPECT_EQ(item.Validate(c.entered), c.accepted) << c.entered;
    ASSERT_EQ(ui.shown().size(), c.accepted ? 0u : 1u) << c.entered;
    if (!c.accepted) {
      // For BUTTON1 the message gives the name as the other object spells it, not as it was typed.
      EXPECT_EQ(ui.shown()[0].text, u"The name \"Button1\" is already in use in this form.\nChoose another name.");
      // Masked so that only the icon is checked; other bits of the style may be set as well.
      EXPECT_EQ(ui.shown()[0].style & pvmb::kIconWarning, pvmb::kIconWarning);
    }
  }
  // Validate only judges; even the accepted names were not written.
  EXPECT_EQ(edited->m_strName, "Label1");
  // The blank and the exclamation mark are dropped, and the member is written at once, without
  // Apply.
  ASSERT_TRUE(item.SetString("New name!"));
  EXPECT_EQ(edited->m_strName, "Newname") << "kept as an identifier";
  pvSetUserInterface(nullptr);
}

}  // namespace
