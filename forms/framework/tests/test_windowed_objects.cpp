// Windowed form objects: their child windows kept in line with the object,
// the message filter, placeholders and the control pictures' helpers.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/objects/larkctrlpictures.h"
#include "forms/framework/objects/larkocx.h"
#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/framework/tests/larkscriptfixture.h"
#include "platform/com/pvstream.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

// A view that records what windowed objects hand to it.
class WindowView : public LarkTestView {
public:
  void PostToViewWindow(PVUInt32 message, PVUInt32, PVInt32) override { toView.push_back(message); }
  void OnObjectMouseDown(CLarkOb& object, int button, int keys, LarkPoint) override {
    input.push_back("down " + object.m_strName + " " + std::to_string(button) + " " + std::to_string(keys));
  }
  void OnObjectMouseUp(CLarkOb& object, int button, int, LarkPoint) override {
    input.push_back("up " + object.m_strName + " " + std::to_string(button));
  }
  void OnObjectDblClick(CLarkOb& object) override { input.push_back("dblclick " + object.m_strName); }
  void OnObjectFocus(CLarkOb& object, bool got) override { input.push_back((got ? "focus " : "blur ") + object.m_strName); }
  void SetPressedObject(CLarkOb* object) override { pressed = object; }
  void ForgetWindow(const void* window) override { forgotten.push_back(window); }
  void HoldControlId(CLarkOb&, PVInt32 id) override { held.push_back(id); }
  bool GetScrollSizes(LarkSize& scroll, LarkSize& client) const override {
    scroll = {1000, 1000};
    client = {200, 100};
    return true;
  }
  void ScrollTo(LarkPoint position) override { scrolledTo.push_back(position); }

  std::vector<PVUInt32> toView;
  std::vector<std::string> input;
  CLarkOb* pressed = nullptr;
  std::vector<const void*> forgotten;
  std::vector<PVInt32> held;
  std::vector<LarkPoint> scrolledTo;
};

// Both casts are unchecked, so T has to derive from CLarkOb. The view numbers the base name: the
// first "Edit" appears as "Edit1" in the expected strings.
template <class T>
T* add(LarkTestView& view, const char* base, const LarkRect& rect = {10, 10, 110, 30}) {
  return static_cast<T*>(view.Adopt(static_cast<CLarkOb*>(T::CreateObject()), base, rect));
}

LarkMemoryChildWindow* windowOf(CLarkCtrl& ctrl) { return static_cast<LarkMemoryChildWindow*>(ctrl.GetChildWindow()); }

class WindowedObjects : public ::testing::Test {
protected:
  // Declared before the view, so it is destroyed after it and still exists while the view goes
  // away.
  LarkMemoryWindowFactory factory_;
  WindowView view_;
};

TEST_F(WindowedObjects, ANewOneIsATabStopOutsideAGroupAndGetsItsWindowInTheDesigner) {
  view_.designMode = true;
  LarkTestEdit* edit = add<LarkTestEdit>(view_, "Edit");
  EXPECT_EQ(edit->m_nTabStop, 0x10000);
  EXPECT_EQ(edit->m_nGroup, 0);
  edit->Update(true, 0);
  ASSERT_EQ(factory_.made.size(), 1u);
  LarkMemoryChildWindow* window = windowOf(*edit);
  EXPECT_EQ(window->style & (kLarkWsChild | kLarkWsTabStop | kLarkWsVisible | kLarkWsBorder),
            kLarkWsChild | kLarkWsTabStop | kLarkWsVisible | kLarkWsBorder);
  EXPECT_EQ(window->rect, (LarkRect{10, 10, 110, 30}));
  edit->SetRect({20, 20, 120, 40});
  EXPECT_EQ(window->rect, (LarkRect{20, 20, 120, 40})) << "the window follows the object";
  EXPECT_EQ(edit->GetDlgCtrlID(), 1200);
}

class WindowedScript : public LarkScriptTest {
protected:
  LarkMemoryWindowFactory factory_;
};

TEST_F(WindowedScript, TabStopSetToZeroByAScriptLeavesTheWindowAtOnceAndKeepsItShown) {
  auto* edit = static_cast<LarkTestEdit*>(
      view_.Adopt(static_cast<CLarkOb*>(LarkTestEdit::CreateObject()), "Edit", {10, 10, 110, 30}));
  // The window has to exist before the script runs, because the test is about changing the style
  // of a live window and logging its id.
  ASSERT_TRUE(edit->CreateControlWindow());
  ASSERT_TRUE(view_.StartScript(u"VBScript", u"Sub Main()\n  Edit1.TabStop = 0\n  Host.Log Edit1.GetDlgCtrlID\n"
                                             u"  Edit1.SetFocus\nEnd Sub"));
  ASSERT_EQ(view_.Call("Main"), S_OK);
  LarkMemoryChildWindow* window = windowOf(*edit);
  EXPECT_EQ(window->style & kLarkWsTabStop, 0u);
  EXPECT_NE(window->style & kLarkWsVisible, 0u);
  EXPECT_EQ(window->invalidations, 1);
  EXPECT_TRUE(window->focused);
  EXPECT_EQ(log_, std::vector<std::string>{"1200"});
}

TEST_F(WindowedObjects, InTheDesignerClicksNeverReachTheControlAndDoubleClicksGoToTheView) {
  view_.designMode = true;
  LarkTestEdit* edit = add<LarkTestEdit>(view_, "Edit");
  struct Case {
    PVUInt32 message;
    bool consumed;
    bool toView;
  };
  // Plain clicks, moves and commands are swallowed without a trace. The double click, the cursor
  // request and 0x0100 are kept from the control too, but posted to the view. Setting the focus is
  // the one message here that passes through to the control.
  const Case cases[] = {{kLarkMsgLButtonDown, true, false}, {kLarkMsgLButtonUp, true, false},
                        {kLarkMsgMouseMove, true, false},   {kLarkMsgCommand, true, false},
                        {kLarkMsgLButtonDblClk, true, true}, {kLarkMsgSetCursor, true, true},
                        {0x0100, true, true},               {kLarkMsgSetFocus, false, false}};
  for (const Case& c : cases) {
    view_.toView.clear();
    EXPECT_EQ(edit->FilterChildMessage(c.message, 0, 0), c.consumed) << c.message;
    EXPECT_EQ(!view_.toView.empty(), c.toView) << c.message;
  }
  EXPECT_TRUE(view_.input.empty()) << "no event of the form runs while it is designed";
}

TEST_F(WindowedObjects, InARunningFormTheWindowsMessagesRunTheObjectsEvents) {
  LarkTestEdit* edit = add<LarkTestEdit>(view_, "Edit", {150, 80, 250, 120});
  edit->CreateControlWindow();
  EXPECT_FALSE(edit->FilterChildMessage(kLarkMsgLButtonDown, kLarkMkControl, 0)) << "the control sees it too";
  EXPECT_FALSE(edit->FilterChildMessage(kLarkMsgLButtonUp, 0, 0));
  EXPECT_FALSE(edit->FilterChildMessage(kLarkMsgRButtonDown, kLarkMkShift, 0));
  EXPECT_FALSE(edit->FilterChildMessage(kLarkMsgLButtonDblClk, 0, 0));
  EXPECT_FALSE(edit->FilterChildMessage(kLarkMsgSetFocus, 0, 0));
  EXPECT_FALSE(edit->FilterChildMessage(kLarkMsgKillFocus, 0, 0));
  // A "down" entry ends with the button and the key flags: "1 8" is the left button with Ctrl, "2
  // 4" the right one with Shift. "up" has no flags because WindowView leaves them out.
  EXPECT_EQ(view_.input, (std::vector<std::string>{"down Edit1 1 8", "up Edit1 1", "down Edit1 2 4", "dblclick Edit1",
                                                    "focus Edit1", "blur Edit1"}));
  EXPECT_EQ(view_.pressed, edit);
  ASSERT_EQ(view_.scrolledTo.size(), 1u) << "taking the focus scrolls the object into sight";
  EXPECT_EQ(view_.scrolledTo[0], (LarkPoint{50, 20}));
}

TEST_F(WindowedObjects, TheFocusScrollStaysInsideTheScrolledArea) {
  // The arguments are the scroll position, the client size, the scroll size and the object's
  // rectangle relative to the client area. The far edges stick out here: 250 - 200 = 50 and 120 -
  // 100 = 20.
  EXPECT_EQ(LarkFocusScrollPosition({0, 0}, {200, 100}, {1000, 1000}, {150, 80, 250, 120}), (LarkPoint{50, 20}));
  // An object sticking out at the near edges moves the position back by the overhang: 100 - 30 =
  // 70 and 100 - 20 = 80.
  EXPECT_EQ(LarkFocusScrollPosition({100, 100}, {200, 100}, {1000, 1000}, {-30, -20, 10, 10}), (LarkPoint{70, 80}));
  // Unclamped this would be (700, 800); the limits are 250 - 200 = 50 and 120 - 100 = 20.
  EXPECT_EQ(LarkFocusScrollPosition({0, 0}, {200, 100}, {250, 120}, {150, 80, 900, 900}), (LarkPoint{50, 20}))
      << "clamped to scroll size - client size";
  // 10 - 50 is below zero and stops at 0, while 0 to 20 lies within the client height, so y keeps
  // its 10.
  EXPECT_EQ(LarkFocusScrollPosition({10, 10}, {200, 100}, {1000, 1000}, {-50, 0, 20, 20}), (LarkPoint{0, 10}));
}

TEST_F(WindowedObjects, PrintingDrawsEveryWindowedObjectAsItsPlaceholder) {
  view_.designMode = true;
  LarkTestEdit* edit = add<LarkTestEdit>(view_, "Edit");
  LarkTestCheckBox* check = add<LarkTestCheckBox>(view_, "Check", {10, 40, 110, 60});
  LarkRecordingDC screen;
  edit->Draw(screen);
  EXPECT_TRUE(screen.calls.empty()) << "on the screen the window paints itself";
  LarkRecordingDC printer(true);
  edit->Draw(printer);
  check->Draw(printer);
  // Two objects were printed but there is one DrawText, so the check box did not fall back on the
  // placeholder text.
  ASSERT_EQ(printer.CallsStartingWith("DrawText").size(), 1u);
  EXPECT_NE(printer.CallsStartingWith("DrawText")[0].find("Embedded Win/OCX Control:\nEdit1"), std::string::npos);
  EXPECT_FALSE(printer.CallsStartingWith("TextOut").empty()) << "the check box's own picture with its caption";
  EXPECT_FALSE(view_.IsUpdateLocked()) << "the update lock comes back";
}

TEST_F(WindowedObjects, ReleasingTheFormHandsBackTheWindowsIds) {
  LarkTestEdit* edit = add<LarkTestEdit>(view_, "Edit");
  edit->CreateControlWindow();
  edit->ReleaseBindings(false);
  EXPECT_EQ(view_.held, std::vector<PVInt32>{1200});
  // Fetched now because the object answers null after the next call. From then on the pointer
  // serves for comparison alone and must not be followed.
  const void* window = edit->GetChildWindow();
  edit->ReleaseBindings(true);
  EXPECT_EQ(view_.ReleasedWindows(), std::vector<PVInt32>{1200});
  EXPECT_EQ(view_.ReleasedControls(), std::vector<PVInt32>{1200});
  EXPECT_EQ(edit->GetChildWindow(), nullptr);
  EXPECT_EQ(view_.forgotten, std::vector<const void*>{window});
  EXPECT_EQ(edit->GetDlgCtrlID(), -1);
}

TEST_F(WindowedObjects, TheRecordHoldsGroupAndTabStopAndTheItemsOfferTheirBits) {
  LarkTestEdit* edit = add<LarkTestEdit>(view_, "Edit");
  // Both values differ from a new object's 0 and 0x10000, so the checks after reading cannot pass
  // on defaults alone.
  edit->m_nGroup = 0x20000;
  edit->m_nTabStop = 0;
  CSLArchiveWriter writer;
  edit->Serialize(writer);
  const std::vector<PVUInt8> bytes = writer.Bytes();
  ASSERT_GE(bytes.size(), 8u);
  // The record ends with the two values as 32-bit little-endian numbers, the group first: 0x20000
  // is 0, 0, 2, 0, then come four zeros for the tab stop. A change of their order or width fails
  // here.
  EXPECT_EQ(std::vector<PVUInt8>(bytes.end() - 8, bytes.end()), (std::vector<PVUInt8>{0, 0, 2, 0, 0, 0, 0, 0}));
  LarkTestEdit* read = add<LarkTestEdit>(view_, "Edit");
  CSLArchiveReader reader(bytes);
  read->Serialize(reader);
  EXPECT_EQ(read->m_nGroup, 0x20000);
  EXPECT_EQ(read->m_nTabStop, 0);
  std::unique_ptr<CPropOb> item = edit->CreatePropItem(CLarkCtrl::kPropTabStop, true);
  auto* combo = dynamic_cast<CPropCombo*>(item.get());
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->m_choices.size(), 2u);
  EXPECT_EQ(combo->m_choices[1].value, 0x10000);
}

TEST(ControlHelpers, MnemonicsAndCharacterChoices) {
  EXPECT_EQ(LarkGetMnemonic("&Save"), 'S');
  // A doubled ampersand stands for a literal one and is skipped, so the Q after the single one is
  // found. With no single one left the answer is 0, as in the next case.
  EXPECT_EQ(LarkGetMnemonic("Save && &Quit"), 'Q');
  EXPECT_EQ(LarkGetMnemonic("Fish && Chips"), 0);
  EXPECT_EQ(LarkGetMnemonic(""), 0);
  // The bits under the mask 0x0F give way to 0x05 and the others stay: 0xF0 | 0x05 = 0xF5.
  EXPECT_EQ(LarkMergeFlags(0xFF, 0x0F, 0x05), 0xF5);
  PVInt32 value = 0;
  CPropCombo item(1, &value);
  // Printable ASCII from the blank to '~' has 95 characters; without the 26 small letters 69
  // remain.
  EXPECT_EQ(LarkAddCharChoices(item), 69);
  ASSERT_EQ(item.m_choices.size(), 69u);
  EXPECT_EQ(item.m_choices.front().text, " ");
  std::string all;
  for (const auto& [text, code] : item.m_choices) {
    EXPECT_EQ(text, std::string(1, char(code)));
    all += text;
  }
  EXPECT_NE(all.find("ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"), std::string::npos);
  EXPECT_EQ(all.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  EXPECT_EQ(all.substr(all.size() - 4), "{|}~");
}

TEST_F(WindowedObjects, AHostedControlsStateOf300BytesIsWrittenBackAsRead) {
  auto* ocx = add<CLarkOcx>(view_, "Ocx");
  // The cast keeps the low byte, so 37 * 7 = 259 becomes 3. As 7 is odd, the first 256 entries
  // hold each byte value once, zero included, and 300 is more than a one-byte count can hold.
  for (int i = 0; i < 300; ++i) ocx->m_ocx.m_state.push_back(PVUInt8(i * 7));
  CSLArchiveWriter writer;
  ocx->Serialize(writer);
  auto* read = add<CLarkOcx>(view_, "Ocx");
  CSLArchiveReader reader(writer.Bytes());
  read->Serialize(reader);
  // The reader has to consume exactly what was written, or whatever follows in an archive would be
  // read from the wrong place.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(read->m_ocx.m_state, ocx->m_ocx.m_state);
  CSLArchiveWriter again;
  read->Serialize(again);
  EXPECT_EQ(again.Bytes(), writer.Bytes()) << "byte for byte";
  EXPECT_FALSE(read->CreateControlWindow()) << "no such control runs here";
  // With no running control there is nothing newer to save, so the call fails and must leave the
  // bytes that were read alone; otherwise writing the form again would lose them.
  EXPECT_FALSE(read->SaveControlState(nullptr));
  EXPECT_EQ(read->m_ocx.m_state.size(), 300u) << "the bytes stay";
  EXPECT_FALSE(read->LoadControlState(nullptr));
  IStream* stream = read->GetStateStream();
  ASSERT_NE(stream, nullptr);
  STATSTG size;
  // STATFLAG_NONAME leaves the name out, so no string is allocated that the caller would have to
  // free.
  stream->Stat(&size, STATFLAG_NONAME);
  EXPECT_EQ(size.cbSize.QuadPart, 300u);
  stream->Release();
  LarkRecordingDC screen;
  read->Draw(screen);
  EXPECT_EQ(screen.CallsStartingWith("DrawText").size(), 1u) << "its placeholder on the screen too";
}

}  // namespace
