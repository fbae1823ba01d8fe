// The combo and edit kinds on a view with in-memory controls: values,
// selections and items, styles and sizes, limit checks, line queries,
// the help button and window methods without a window.
#include "base/core/pvfailure.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkhelp.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkdataexchange.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindsupport.h"
#include "forms/kinds/larkmledit.h"
#include "forms/kinds/tests/kindtestsupport.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <cstdint>

namespace {

void* data(PVUInt32 value) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value)); }

// Every test starts with a registered combo that has a window and three items, whose values 1 to 3
// differ from their positions 0 to 2, so mixing up value and index shows. ReleaseBindings(false)
// creates the window and fills it from m_items; ReleaseBindings(true) takes it away.
class ComboModel : public KindTest {
protected:
  void SetUp() override {
    combo_ = static_cast<CComboRt*>(view_.Adopt(static_cast<CLarkOb*>(CComboRt::CreateObject()), "Combo", {10, 10, 130, 34}));
    // The items must be in place before the registration on the next line, which loads them into
    // the window.
    combo_->m_items.m_items = {{"Red", 1}, {"Green", 2}, {"Blue", 3}};
    combo_->ReleaseBindings(false);
    // Changes counted during the setup are dropped, so the tests can expect exact numbers from 0.
    view_.valueChanges.clear();
  }
  LarkMemoryChildWindow& window() { return WindowOf(*combo_); }
  CComboRt* combo_ = nullptr;
};

TEST_F(ComboModel, TheWindowHoldsTheItemsWithTheirValues) {
  ASSERT_EQ(window().list.GetCount(), 3);
  // A row carries the item's value as its data pointer, and this link is what later lookups by
  // value rely on.
  EXPECT_EQ(window().list.entries[1], (std::pair<std::string, void*>{"Green", data(2)}));
  EXPECT_EQ(window().spec.kind, LarkChildKind::ComboBox);
  EXPECT_EQ(window().spec.style & 3, 3u) << "a drop-down list";
  EXPECT_EQ(window().spec.controlId, combo_->GetControlID());
  EXPECT_GE(combo_->GetControlID(), 0x6F00) << "the id the view gave";
}

TEST_F(ComboModel, AValueNoItemCarriesClearsTheSelectionAndStillRunsOnChange) {
  combo_->SetValue(2);
  EXPECT_EQ(window().list.selection, 1);
  EXPECT_EQ(combo_->m_strText, "Green");
  EXPECT_EQ(view_.valueChanges[combo_], 1);
  // Setting the value already selected is no change, so the count stays at 1.
  combo_->SetValue(2);
  EXPECT_EQ(view_.valueChanges[combo_], 1) << "the selection has that value already";
  // An unknown value is not refused: the selection becomes -1 and the value kNoValue, and since
  // that differs from 2 it counts as a change.
  combo_->SetValue(99);
  EXPECT_EQ(window().list.selection, -1);
  EXPECT_EQ(window().list.GetCount(), 3) << "the list keeps its items";
  EXPECT_EQ(combo_->m_nSelValue, CComboOb::kNoValue);
  EXPECT_EQ(combo_->m_strText, window().text);
  EXPECT_EQ(view_.valueChanges[combo_], 2);
}

TEST_F(ComboModel, ASelectionByScriptRunsNoOnChangeAndAUsersDoes) {
  // The argument is a position, so 2 selects Blue with value 3. In contrast to SetValue, no
  // OnChange runs although the value changes.
  combo_->SetSelection(2);
  EXPECT_EQ(combo_->GetValue(), 3u);
  EXPECT_EQ(combo_->m_nSelValue, 3u);
  EXPECT_EQ(view_.valueChanges[combo_], 0);
  window().UserPick(0);
  EXPECT_EQ(combo_->m_nSelValue, 1u);
  EXPECT_EQ(combo_->m_strText, "Red");
  EXPECT_EQ(view_.valueChanges[combo_], 1);
}

TEST_F(ComboModel, ItemsAreEditedAndDeletedByTheirValueNotTheirPlace) {
  // After these lines the window holds First, Red, Green, Blue and Loose, so Red is row 1 in the
  // window but item 0 in m_items.
  combo_->AddString("Loose");  // a row of the window only: the list positions no longer match the window's
  window().list.InsertString(0, "First");
  window().list.SetItemData(0, data(0));
  combo_->SetValue(2);
  // Green is selected, so the deletion is refused in both places: five rows remain, and Blue keeps
  // index 2 in m_items for the check below.
  combo_->DeleteItem(2);
  EXPECT_EQ(window().list.GetCount(), 5) << "the selected value's row stays";
  // Value 3 is found at window row 3 and at item 2, and the text changes in both while the value
  // stays.
  combo_->EditItem("Cyan", 3);
  EXPECT_EQ(window().list.entries[3].first, "Cyan");
  EXPECT_EQ(window().list.entries[3].second, data(3));
  EXPECT_EQ(combo_->m_items.m_items[2].m_strText, "Cyan");
  combo_->DeleteItem(1);
  EXPECT_EQ(window().list.GetString(1), "Green") << "Red's row went";
  // No row carries 77, so nothing goes and the count stays at the 4 left after Red.
  combo_->DeleteItem(77);
  EXPECT_EQ(window().list.GetCount(), 4);
  combo_->AddItem("Black", 4);
  EXPECT_EQ(combo_->m_items.m_items.back().m_strText, "Black");
  EXPECT_EQ(window().list.entries.back().second, data(4));
}

TEST_F(ComboModel, ReRegisteringReloadsTheChoiceListOnly) {
  // AddString reaches only the window, AddItem also m_items. As the new window is filled from
  // m_items, "Lost" disappears and "Kept" returns.
  combo_->AddString("Lost");
  combo_->AddItem("Kept", 9);
  combo_->ReleaseBindings(true);
  EXPECT_EQ(combo_->GetChildWindow(), nullptr);
  combo_->ReleaseBindings(false);
  std::vector<std::string> texts;
  for (const auto& entry : window().list.entries) texts.push_back(entry.first);
  EXPECT_EQ(texts, (std::vector<std::string>{"Red", "Green", "Blue", "Kept"}));
}

TEST_F(ComboModel, WindowMethodsWithoutAWindowAnswerMinusOneOrNothing) {
  combo_->ReleaseBindings(true);
  EXPECT_EQ(combo_->AddString("x"), -1);
  EXPECT_EQ(combo_->DeleteString(0), -1);
  EXPECT_EQ(combo_->GetNumItems(), -1);
  EXPECT_EQ(combo_->GetItemText(0), "");
  // Without a window the selection is answered from the stored index, not with -1 like the other
  // queries.
  EXPECT_EQ(combo_->GetSelection(), combo_->m_nSelIndex);
  // The edit is dropped altogether, so m_items does not run ahead of a window that is not there.
  combo_->EditItem("y", 1);
  EXPECT_EQ(combo_->m_items.m_items[0].m_strText, "Red");
  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none{};
  DISPID id = 0;
  // The same call by name, as a script makes it: the name is turned into an id, then invoked. A
  // missing window is no call error, so the result is S_OK and the -1 arrives as the value.
  LPOLESTR name = const_cast<LPOLESTR>(u"GetNumItems");
  ASSERT_EQ(combo_->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
  ASSERT_EQ(combo_->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, -1);
}

TEST_F(ComboModel, TheDropDownRowsLengthenTheWindow) {
  combo_->m_nDropRows = 1000;
  combo_->m_nTextHeight = 16;
  const LarkRect draw = combo_->GetDrawRect(nullptr);
  const LarkRect window = combo_->GetWindowRect();
  // The window rectangle includes the opened list: 1000 rows of 16 pixels are 16000, and 8 more
  // pixels are added. The drawn rectangle stays one line high.
  EXPECT_EQ(window.Height() - draw.Height(), 16008);
}

TEST_F(ComboModel, HeightStaysOneLineWhileResizing) {
  combo_->ComputeMetrics();
  const PVInt32 minimum = combo_->GetGeometry()->m_nMinHeight;
  // The minimum is the text height plus 8, here 24, and the rectangles below are held to it.
  EXPECT_EQ(minimum, 16 + 8) << "the 3D look";
  LarkRect rect{0, 0, 100, 60};
  // The side being dragged gives way: handle 6 keeps the top and brings the bottom back from 60 to
  // 24, while handle 1 keeps the bottom and moves the top down to 36.
  EXPECT_FALSE(combo_->ConstrainTrackRect(6, rect));
  EXPECT_EQ(rect, (LarkRect{0, 0, 100, minimum}));
  rect = {0, 0, 100, 60};
  EXPECT_FALSE(combo_->ConstrainTrackRect(1, rect));
  EXPECT_EQ(rect, (LarkRect{0, 60 - minimum, 100, 60}));
  EXPECT_TRUE(combo_->ConstrainTrackRect(7, rect));
}

TEST_F(ComboModel, TheHelpButtonNarrowsTheComboAndAsksForTheVariablesHelp) {
  const LarkRect wide = combo_->GetDrawRect(nullptr);
  combo_->m_nButtonMode = 1;
  // The help button takes 25 pixels from the combo's own width, so hit testing and drawing must
  // both start from the reduced rectangle.
  EXPECT_EQ(combo_->GetDrawRect(nullptr).Width(), wide.Width() - 25);
  combo_->BuildHotSpots();
  ASSERT_EQ(combo_->GetHotSpots()->GetCount(), 1u);
  std::vector<PVUInt32> asked;
  LarkSetHelpHook([&](PVUInt32 context) { asked.push_back(context); });
  CHotSpotOb& spot = (*combo_->GetHotSpots())[0];
  // The help context is 0x30000 plus the variable's id. No id is set yet, so the plain base is
  // asked for; id 5 then gives 0x30005.
  EXPECT_EQ(combo_->OnHotSpotClick(spot.GetId(), spot, 0, 0, 513), 1);
  combo_->m_nValueID = 5;
  // 513 is the left button press and 512 a mouse move, which must not open help.
  EXPECT_EQ(combo_->OnHotSpotClick(spot.GetId(), spot, 0, 0, 512), 0) << "only a left press";
  combo_->OnHotSpotClick(spot.GetId(), spot, 0, 0, 513);
  // The hook holds a reference to the local vector, so it has to go before the test ends. Its
  // removal also prepares the notice checked last.
  LarkSetHelpHook(nullptr);
  EXPECT_EQ(asked, (std::vector<PVUInt32>{0x30000, 0x30005}));
  combo_->OnHotSpotClick(spot.GetId(), spot, 0, 0, 513);
  ASSERT_EQ(ui_.shown().size(), 1u) << "without help a notice";
}

TEST_F(ComboModel, TheAcceleratorMovesInTheView) {
  combo_->SetAccelerator('A');
  EXPECT_EQ(view_.accelerators['A'], combo_);
  combo_->SetAccelerator('B');
  // A key has one owner at a time: taking B must give up A, or the old key would still lead to
  // this combo.
  EXPECT_EQ(view_.accelerators['A'], nullptr);
  EXPECT_EQ(view_.accelerators['B'], combo_);
}

TEST_F(ComboModel, TheDesignPictureShowsTextButtonAndArrow) {
  // The mode has to be set before Update, which then hides the window so that it does not cover
  // the picture.
  view_.designMode = true;
  combo_->Update(false, 0);
  EXPECT_FALSE(window().IsShown()) << "the picture stands for the window in design mode";
  combo_->m_strText = "Green";
  LarkRecordingDC dc;
  combo_->Draw(dc);
  // All calls are joined into one text, so the check does not depend on which call writes the word
  // or on the order of drawing.
  std::string drawn;
  for (const std::string& call : dc.calls) drawn += call + "\n";
  EXPECT_NE(drawn.find("Green"), std::string::npos) << drawn;
}

// ---------------------------------------------------------------- edits

class EditModel : public KindTest {};

TEST_F(EditModel, ACentredOneLineEditIsMadeMultiLineForItsAlignment) {
  auto* centred = Place<CEditCtrlOb>();
  auto* left = Place<CEditCtrlOb>();
  centred->m_nAlign = 1;
  // 0x0004 is the multi-line style and 0x1000 the one that lets Return enter a line break. The
  // second edit, left aligned, must have neither.
  EXPECT_EQ(centred->GetWindowStyle() & 0x1004, 0x1004u);
  EXPECT_EQ(left->GetWindowStyle() & 0x1004, 0u);
  auto* multi = Place<CMLEditOb>();
  EXPECT_EQ(multi->GetWindowStyle() & 0x201004, 0x201004u) << "a vertical scroll bar";
  EXPECT_EQ(WindowOf(*left).spec.editFormat, 7);
}

TEST_F(EditModel, AFlatBorderPutsTheWindowTwoPixelsInsideAndTheObjectDrawsTheFrame) {
  // The look is set before the edit is placed because the window's rectangle and styles follow
  // from it; that is also why the sunken case below uses a new edit.
  view_.look3D = false;
  auto* edit = Place<CEditCtrlOb>({10, 10, 110, 34});
  LarkMemoryChildWindow& window = WindowOf(*edit);
  // Two pixels on each side stay free for the frame, and the window has no border style that would
  // draw a second one.
  EXPECT_EQ(window.rect, (LarkRect{12, 12, 108, 32}));
  EXPECT_EQ(window.style & kLarkWsBorder, 0u);
  EXPECT_FALSE(edit->PaintsItself());
  view_.look3D = true;
  auto* sunken = Place<CEditCtrlOb>({10, 10, 110, 34});
  EXPECT_EQ(WindowOf(*sunken).rect, (LarkRect{10, 10, 110, 34}));
  // In the 3D look the client edge belongs to the window, so the window takes the full rectangle.
  EXPECT_EQ(WindowOf(*sunken).spec.exStyle, kLarkWsExClientEdge);
  EXPECT_TRUE(sunken->PaintsItself());
}

TEST_F(EditModel, ADecimalVariableShowsWithoutTrailingZerosInTheDecimalBoxOnly) {
  auto* text = Lend(new CVarString, 20);
  text->SetFromText("3.1400");
  auto* plain = Place<CEditCtrlOb>();
  auto* decimal = Place<CEditDblOb>();
  // Both boxes read the same variable, so the difference in their texts comes from the kind of box
  // alone.
  plain->m_nValueID = decimal->m_nValueID = 20;
  plain->ResolveBindings();
  decimal->ResolveBindings();
  EXPECT_EQ(plain->m_strText, "3.1400");
  EXPECT_EQ(decimal->m_strText, "3.14");
  // One decimal always stays, so "2.000" becomes "2.0" and not "2". Without a decimal point
  // nothing is cut, or "10" would turn into "1".
  for (auto [in, out] : {std::pair{"1.500", "1.5"}, {"2.000", "2.0"}, {"10", "10"}, {"0.25", "0.25"}}) {
    std::string cleaned = in;
    decimal->CleanVariableText(cleaned);
    EXPECT_EQ(cleaned, out) << in;
  }
  // Blanks and tabs at the end are removed in the plain box as well, and the window receives the
  // trimmed text.
  text->SetFromText("padded \t ");
  plain->ResolveBindings();
  EXPECT_EQ(plain->m_strText, "padded");
  EXPECT_EQ(WindowOf(*plain).text, "padded");
}

TEST_F(EditModel, TheIntegerBoxChecksTheWholeTextAgainstItsLimits) {
  // The expected messages come from the resource catalogue, so the test stops here if it cannot be
  // loaded.
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  auto* number = Place<CEditLongOb>();
  struct Case {
    const char* text;
    bool passes;
  };
  // An empty text and a lone minus pass, since a number being typed goes through them. 4294967346
  // is 2^32 + 50: cut to 32 bits it would be 50 and pass, so the check must be made on the full
  // number. The limits themselves are allowed, as 100 shows.
  for (const Case& c : {Case{"150", false}, {"-", true}, {"", true}, {"100", true}, {"-1", false},
                        {"99999999999999999999999", false}, {"4294967346", false}, {"  7", true}}) {
    EXPECT_EQ(number->CheckLimits(c.text).empty(), c.passes) << c.text;
  }
  EXPECT_EQ(number->CheckLimits("150"), "Please enter an integer between 0 and 100.");
  auto* decimal = Place<CEditDblOb>();
  decimal->SetMaximumEq(2.5);
  EXPECT_TRUE(decimal->CheckLimits("2.5").empty());
  EXPECT_EQ(decimal->CheckLimits("2.51"), "Please enter a number between 0 and 2.5.");
  // 1e999 is beyond the range of a double and must be refused rather than read as some number.
  EXPECT_FALSE(decimal->CheckLimits("1e999").empty());
}

TEST_F(EditModel, AFailedRangeCheckEndsTheExchangeBeforeAnyValueMoves) {
  // The last argument is the variable's group, 2 here and 4 for the text, and the exchange reports
  // these as bits.
  auto* count = Lend(new CVarLong, 30, 2);
  count->SetValue(5);
  auto* name = Lend(new CVarString, 31, 4);
  name->SetFromText("before");
  auto* number = Place<CEditLongOb>();
  number->m_nValueID = 30;
  auto* text = Place<CEditCtrlOb>();
  text->m_nValueID = 31;
  number->ResolveBindings();
  text->ResolveBindings();
  WindowOf(*text).UserType(" after");
  // The box already shows 5, so typing two zeros makes 500, above the limit of 100.
  WindowOf(*number).UserType("00");  // 500
  EXPECT_THROW(LarkExchangeObjectData(view_, true), Failure*);
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(pvToUtf8(ui_.shown()[0].text), "Please enter an integer between 0 and 100.");
  EXPECT_TRUE(WindowOf(*number).focused);
  std::string value;
  // The text box held a valid change, yet its variable is untouched: one failing box stops the
  // whole exchange, so the variables are never half updated.
  EXPECT_EQ(name->GetString(value, false), "before");
  EXPECT_EQ(count->GetLong(false), 5);

  WindowOf(*number).SetText("42");
  // " after" is still waiting in the other box, so both variables are written now and the result
  // is 6.
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 2 | 4) << "the OR of the groups written";
  EXPECT_EQ(count->GetLong(false), 42);
  EXPECT_EQ(name->GetString(value, false), "before after");
  // Only boxes that differ from their variable are written, so repeating the exchange reports no
  // group.
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 0) << "nothing differs now";
}

TEST_F(EditModel, TheLineQueriesAnswerWholeLines) {
  auto* multi = Place<CMLEditOb>();
  // 300 characters make sure that a long line comes back whole and is not cut at a short buffer.
  const std::string longLine(300, 'x');
  multi->SetWindowText("first\r\n" + longLine + "\r\nlast");
  EXPECT_EQ(multi->GetLineCount(), 3);
  EXPECT_EQ(multi->GetLineOfText(1), longLine);
  // Lines count from 0, so the last one is 2, and asking beyond it gives an empty text.
  EXPECT_EQ(multi->GetLineOfText(3), "");
  multi->SetCurrentLine(2);
  EXPECT_EQ(multi->GetCurrentLine(), 2);
  multi->SetCurrentColumn(2);
  EXPECT_EQ(multi->GetCurrentColumn(), 2);
  WindowOf(*multi).edit.SetSel(0, 5);
  EXPECT_EQ(multi->GetSelectedText(), "first");
  // From here numbers answer -1 and texts are empty. The text itself is taken over from the window
  // before it goes, which the last check shows.
  multi->ReleaseBindings(true);
  EXPECT_EQ(multi->GetLineCount(), -1);
  EXPECT_EQ(multi->GetCurrentLine(), -1);
  EXPECT_EQ(multi->GetCurrentColumn(), -1);
  EXPECT_EQ(multi->GetLineOfText(0), "");
  EXPECT_EQ(multi->GetSelectedText(), "");
  EXPECT_EQ(multi->m_strText, "first\r\n" + longLine + "\r\nlast") << "leaving keeps the window's text";
}

TEST_F(EditModel, TheReadOnlyStyleFollowsWithAndWithoutAWindow) {
  auto* edit = Place<CEditCtrlOb>();
  edit->SetReadOnly(true);
  EXPECT_TRUE(WindowOf(*edit).edit.readOnly);
  EXPECT_TRUE(edit->GetReadOnly());
  // With the window gone the state is answered from the object, so the setting made through the
  // window must have been stored as well.
  edit->ReleaseBindings(true);
  EXPECT_TRUE(edit->GetReadOnly());
  edit->SetReadOnly(false);
  EXPECT_EQ(edit->m_nReadOnly, 0);
}

TEST_F(EditModel, APasswordIsDrawnAsBullets) {
  view_.designMode = true;
  auto* edit = Place<CEditCtrlOb>();
  // The password setting shares its member with the letter case, so an edit holds one or the
  // other.
  edit->m_nCase = CEditCtrlL0::kPassword;
  edit->m_strText = "secret";
  LarkRecordingDC dc;
  edit->Draw(dc);
  std::string drawn;
  for (const std::string& call : dc.calls) drawn += call + "\n";
  EXPECT_EQ(drawn.find("secret"), std::string::npos) << drawn;
  // Six bullets stand for the six letters of the text. 0x95 is the bullet in the Windows Western
  // code page, one byte for each character.
  EXPECT_NE(drawn.find("\x95\x95\x95\x95\x95\x95"), std::string::npos) << drawn;
}

TEST_F(EditModel, TheToolTableCreatesOnlyItsKinds) {
  // These tool ids have no class, and the lookup must answer null for them instead of a
  // neighbouring kind.
  for (PVUInt16 none : {60455, 60470, 60474, 60475, 60476, 60477, 60447}) EXPECT_EQ(LarkToolClass(none), nullptr) << none;
  EXPECT_EQ(LarkToolTable().size(), 28u);
  EXPECT_EQ(LarkToolClass(60461), &CComboRt::kClass);
  EXPECT_EQ(LarkToolClass(60453), &CEditCtrlOb::kClass);
  EXPECT_EQ(LarkToolClass(60456), &CEditLongOb::kClass);
  EXPECT_EQ(LarkToolClass(60457), &CEditDblOb::kClass);
  EXPECT_EQ(LarkToolClass(60468), &CMLEditOb::kClass);
  std::string name;
  // The call goes through the base pointer, as a caller that knows only the base would make it,
  // and must still give the decimal box's own name.
  static_cast<CLarkBaseOb*>(Place<CEditDblOb>())->GetDefaultName(name);
  EXPECT_EQ(name, "EditDblBox");
}

}  // namespace
