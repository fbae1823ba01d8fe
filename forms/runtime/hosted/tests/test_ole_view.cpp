/*
 * Tests how objects leave one design view and arrive in another by copy, cut, paste and drag, and
 * how a view handles text, pictures and damaged data from elsewhere. A source and a target view
 * share one in-memory host that acts as clipboard and drag partner. CopySelection turns the
 * selection into transfer data whose objects, text and bitmap parts are each optional, and the
 * paste and drop calls build new objects from whichever parts are present. Further tests cover
 * command states, the bitmap file header, and what the view registers and declares for scripts.
 */
#include "forms/framework/ole/larkoleob.h"
#include "forms/runtime/hosted/ole/larkolescripts.h"
#include "forms/runtime/hosted/tests/larkoletestview.h"
#include "forms/runtime/script/larkcompiletext.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A 256-colour bitmap of 4 x 2 pixels from its header on: 40-byte header,
// 256 colour entries, 8 bytes of bits.
std::vector<PVUInt8> dib256() {
  // 1072 bytes in all, zeroed, so header fields not set below read as 0, among them the
  // compression and the number of colours used. A row of 4 one-byte pixels already fills 4 bytes
  // and needs no padding, so 2 rows make the 8 bytes of bits.
  std::vector<PVUInt8> dib(40 + 1024 + 8, 0);
  auto put32 = [&](std::size_t at, PVUInt32 v) {
    // Lowest byte first, the byte order of bitmap headers, whatever the machine's own order is.
    for (int i = 0; i < 4; ++i) dib[at + std::size_t(i)] = PVUInt8(v >> (8 * i));
  };
  put32(0, 40), put32(4, 4), put32(8, 2);
  // Planes and bits per pixel are 16-bit fields. Both values fit in the low byte, and the high
  // byte is already 0.
  dib[12] = 1, dib[14] = 8;
  put32(20, 8);
  return dib;
}

// The counterpart of put32. Each byte is widened before it is shifted, so the top one cannot run
// into a sign bit; at + 3 must still lie inside the vector.
PVUInt32 read32(const std::vector<PVUInt8>& bytes, std::size_t at) {
  return PVUInt32(bytes[at]) | PVUInt32(bytes[at + 1]) << 8 | PVUInt32(bytes[at + 2]) << 16 |
         PVUInt32(bytes[at + 3]) << 24;
}

// The clipboard and the drags of the tests: what the view put there and dragged.
class LarkOleTestHost : public ILarkOleTransferHost {
public:
  bool SetClipboard(const LarkTransferData& data, const std::vector<CLarkOb*>& objects) override {
    clipboard = data;
    // Bare pointers, kept to compare which objects were passed and in what order. The tests do not
    // follow them.
    pictured = objects;
    return true;
  }
  LarkTransferData GetClipboard(bool contents) override {
    ++reads;
    if (contents) return clipboard;
    // Without contents the answer names the formats alone: each part on the clipboard is present
    // but empty. A caller has to ask whether a part is there, not whether it has any bytes.
    LarkTransferData offered;
    if (clipboard.objects) offered.objects.emplace();
    if (clipboard.text) offered.text.emplace();
    if (clipboard.dib) offered.dib.emplace();
    return offered;
  }
  // Returns at once without dropping anywhere, so a drag is over by the time the view's mouse
  // handler goes on.
  void DragCopy(const LarkTransferData& data, const std::vector<CLarkOb*>&) override { dragged.push_back(data); }

  LarkTransferData clipboard;
  std::vector<CLarkOb*> pictured;
  std::vector<LarkTransferData> dragged;
  int reads = 0;
};

class OleViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    LarkRegisterFormClass(LarkOleTestText::kClass);
    LarkRegisterFormClass(LarkOleTestPicture::kClass);
    for (LarkOleTestView* view : {&source_, &target_}) {
      view->CreateViewOb();
      view->SetDesignFrame(&frame_);
      view->SetPropertyWindow(&properties_);
      view->SetDesignWindow(&window_);
      view->RegisterObjectKinds();
      // The paste tests read captions and image bytes back through these two test classes, so
      // pasted text and pictures must be created as them.
      view->RegisterKind(CLarkOleView::kTextKind, LarkOleTestText::kClass);
      view->RegisterKind(CLarkOleView::kPictureKind, LarkOleTestPicture::kClass);
      view->SetTransferHost(&host_);
      view->OnSize({400, 300}, false);  // a window of its own
    }
  }
  void TearDown() override {
    source_.Shutdown();
    target_.Shutdown();
    // The readers installed by the tests refer to a local variable of the test, so they must be
    // gone before another test asks for a key.
    LarkSetKeyStateReader(nullptr);
  }
  LarkOleTestText* AddText(LarkOleTestView& view, const char* name, const char* text, LarkRect rect) {
    auto* object = static_cast<LarkOleTestText*>(LarkOleTestText::CreateObject());
    object->m_strName = name;
    object->m_strCaption = text;
    view.AddObject(object);
    object->SetRect(rect);
    return object;
  }
  void Select(CLarkView& view, std::vector<CLarkOb*> objects) {
    view.ClearSelection(false);
    for (std::size_t i = 0; i < objects.size(); ++i) view.AddToSelection(*objects[i], i == 0);
  }
  // Texts come in the view's own object order. Tests that paste several objects sort them first,
  // because that order is not what they check.
  std::vector<std::string> Captions(CLarkView& view) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < view.GetObjectCount(); ++i) {
      std::string text;
      view.GetObjectAt(i)->GetText(text);
      out.push_back(text);
    }
    return out;
  }

  LarkTestDesignFrame frame_;
  LarkTestPropertyWindow properties_;
  LarkTestDesignWindow window_;
  LarkOleTestHost host_;
  LarkOleTestView source_, target_;
};

TEST_F(OleViewTest, TwoCopiedTextObjectsPasteIntoAnotherViewAsTwoNewSelectedObjects) {
  CLarkOb* first = AddText(source_, "Text1", "one", {10, 10, 60, 30});
  CLarkOb* second = AddText(source_, "Text2", "two", {10, 40, 60, 60});
  Select(source_, {first, second});
  const LarkTransferData copied = source_.CopySelection();
  ASSERT_TRUE(copied.objects);

  ASSERT_TRUE(target_.Paste(copied));
  EXPECT_EQ(target_.GetObjectCount(), 2u);
  EXPECT_EQ(source_.GetObjectCount(), 2u);
  auto captions = Captions(target_);
  std::sort(captions.begin(), captions.end());
  EXPECT_EQ(captions, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(target_.GetSelection().size(), 2u);
  ASSERT_TRUE(target_.GetUndoTop());
  EXPECT_EQ(target_.GetUndoTop()->GetCommandId(), kLarkUndoPaste);
  // There is a top step while the list holds none, so the two objects came in as a single step.
  EXPECT_EQ(target_.GetUndoListSize(), 0u);
  EXPECT_TRUE(target_.IsModified());
}

TEST_F(OleViewTest, TheCopyAndPasteCommandsGoThroughTheClipboardWithAPictureOfTheCopiedObjects) {
  EXPECT_EQ(source_.QueryDesignCommand(CLarkRunView::kCmdEditCopy), LarkCommandState{});
  EXPECT_EQ(target_.QueryDesignCommand(CLarkRunView::kCmdEditPaste), LarkCommandState{}) << "an empty clipboard";
  CLarkOb* first = AddText(source_, "Text1", "one", {10, 10, 60, 30});
  CLarkOb* second = AddText(source_, "Text2", "two", {10, 40, 60, 60});
  // Selected in the reverse of the order they were added, so the later check on pictured shows
  // that the selection's order is passed on, not the view's.
  Select(source_, {second, first});
  EXPECT_TRUE(source_.QueryDesignCommand(CLarkRunView::kCmdEditCopy)->enabled);
  EXPECT_TRUE(source_.OnDesignCommand(CLarkRunView::kCmdEditCopy));
  ASSERT_TRUE(host_.clipboard.objects);
  EXPECT_EQ(LarkObjectCount(*host_.clipboard.objects), 2u);
  EXPECT_EQ(host_.pictured, (std::vector<CLarkOb*>{second, first})) << "the picture shows what was copied";

  // Remembered so that the next query can be shown to read the clipboard again instead of
  // answering from an earlier state.
  const int reads = host_.reads;
  EXPECT_TRUE(target_.QueryDesignCommand(CLarkRunView::kCmdEditPaste)->enabled);
  EXPECT_GT(host_.reads, reads) << "the rule asks the clipboard";
  EXPECT_TRUE(target_.OnDesignCommand(CLarkRunView::kCmdEditPaste));
  auto captions = Captions(target_);
  std::sort(captions.begin(), captions.end());
  EXPECT_EQ(captions, (std::vector<std::string>{"one", "two"}));

  // On a layer that cannot be edited, or in run mode, nothing is pasted.
  target_.ApplyMode(false);
  // The clipboard still holds both objects, so the refusal comes from the mode and not from
  // missing data.
  EXPECT_FALSE(target_.Paste());
  EXPECT_EQ(target_.GetObjectCount(), 2u);
}

TEST_F(OleViewTest, CutCopiesTheSelectionThenDeletesItAsOneStep) {
  CLarkOb* first = AddText(source_, "Text1", "one", {10, 10, 60, 30});
  AddText(source_, "Text2", "two", {10, 40, 60, 60});
  Select(source_, {first});
  EXPECT_TRUE(source_.QueryDesignCommand(CLarkRunView::kCmdEditCut)->enabled);
  EXPECT_TRUE(source_.OnDesignCommand(CLarkRunView::kCmdEditCut));
  ASSERT_TRUE(host_.clipboard.objects);
  EXPECT_EQ(LarkObjectCount(*host_.clipboard.objects), 1u);
  EXPECT_EQ(Captions(source_), std::vector<std::string>{"two"});
  ASSERT_TRUE(source_.GetUndoTop());
  // The newest step is the deletion; the copying half of the cut leaves no step above it.
  EXPECT_EQ(source_.GetUndoTop()->GetCommandId(), kLarkUndoDelete);
  // The object has already left the source view, so the paste must work from the copied bytes
  // alone.
  EXPECT_TRUE(target_.OnDesignCommand(CLarkRunView::kCmdEditPaste));
  EXPECT_EQ(Captions(target_), std::vector<std::string>{"one"});
}

TEST_F(OleViewTest, AnAltPressDragsACopyOfTheSelectionAndAPlainPressDoesNot) {
  bool alt = false;
  // alt is captured by reference: changing the variable later presses or releases the key without
  // a new reader.
  LarkSetKeyStateReader([&](PVUInt32 key) { return key == kLarkVkMenu && alt; });
  CLarkOb* text = AddText(source_, "Text1", "one", {10, 10, 60, 30});
  Select(source_, {text});
  // The point 20, 20 lies inside the object's rectangle of 10, 10 to 60, 30, so the plain press
  // does hit the selected object and still starts no drag.
  source_.OnLButtonDown(0, {20, 20});
  source_.OnLButtonUp(0, {20, 20});
  EXPECT_TRUE(host_.dragged.empty());
  alt = true;
  EXPECT_TRUE(source_.OnLButtonDown(0, {20, 20}));
  ASSERT_EQ(host_.dragged.size(), 1u);
  ASSERT_TRUE(host_.dragged[0].objects);
  EXPECT_EQ(LarkObjectCount(*host_.dragged[0].objects), 1u);
  EXPECT_EQ(source_.GetObjectCount(), 1u) << "a copy drag leaves the objects where they are";
}

// A connector dragged alone lands on the anchor the pointer marks; other
// drags mark none.
TEST_F(OleViewTest, ADraggedConnectorMarksTheAnchorUnderThePointerAndDropsOnIt) {
  auto* connector = static_cast<CLarkOb*>(LarkTestConnector::CreateObject());
  source_.AddObject(connector);
  connector->SetRect({0, 0, 40, 20});
  Select(source_, {connector});
  const LarkTransferData dragged = source_.CopySelection();

  auto* box = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
  target_.AddObject(box);
  box->SetRect({100, 100, 160, 140});
  box->m_anchors.SetStandardAnchors(1);
  LarkPoint anchor;
  PVInt32 index = 0, colour = 0;
  // The anchor's position is taken from the box itself, so the pointer positions below stay right
  // if the standard anchors are placed differently.
  box->m_anchors.CalcPoint(anchor, index, colour, true);
  target_.SetAnchorDisplay(true);

  // The pointer is 2 off in both directions, so being near the anchor is enough to mark it.
  EXPECT_EQ(target_.OnDragEnter(dragged, 0, {anchor.x + 2, anchor.y + 2}), CLarkOleView::kDropMove);
  EXPECT_TRUE(target_.HasAnchorFeedback());
  EXPECT_TRUE(target_.IsAnchorHighlighted());
  // Holding Control turns the offered effect from move to copy; the drag is otherwise the same.
  EXPECT_EQ(target_.OnDragOver(dragged, CLarkOleView::kDragKeyControl, {anchor.x + 1, anchor.y}),
            CLarkOleView::kDropCopy);
  ASSERT_TRUE(target_.OnDrop(dragged, CLarkOleView::kDropCopy, {anchor.x + 1, anchor.y}));
  EXPECT_FALSE(target_.IsAnchorHighlighted());
  ASSERT_EQ(target_.GetObjectCount(), 2u);
  // The drop was 1 to the right of the anchor, yet the start point equals the anchor exactly: the
  // connector is pulled onto the mark, not left at the pointer.
  EXPECT_EQ(target_.GetCurrentObject()->GetConnection()->GetStartPoint(), anchor) << "its start on the anchor";

  // Two objects, or text, mark nothing; leaving clears the mark.
  Select(source_, {connector, AddText(source_, "Text1", "one", {0, 40, 40, 60})});
  target_.OnDragEnter(source_.CopySelection(), 0, {anchor.x + 2, anchor.y + 2});
  EXPECT_FALSE(target_.HasAnchorFeedback());
  EXPECT_FALSE(target_.IsAnchorHighlighted());
  // The mark is set again first, so that OnDragLeave has something to clear.
  target_.OnDragEnter(dragged, 0, {anchor.x + 2, anchor.y + 2});
  target_.OnDragLeave();
  EXPECT_FALSE(target_.HasAnchorFeedback());
  EXPECT_FALSE(target_.IsAnchorHighlighted());
  // Before the drop a drag from another program shows only its formats.
  LarkTransferData offered;
  // The part is present but empty, as while hovering. The drop is still offered, but nothing shows
  // that it is a lone connector, so no anchor is marked.
  offered.objects.emplace();
  EXPECT_EQ(target_.OnDragEnter(offered, 0, {anchor.x + 2, anchor.y + 2}), CLarkOleView::kDropMove);
  EXPECT_FALSE(target_.HasAnchorFeedback());
}

TEST_F(OleViewTest, OutsideDesignModeDragsAreTheRunViewsTextDrags) {
  target_.ApplyMode(false);
  LarkTransferData picture;
  picture.dib = dib256();
  EXPECT_EQ(target_.OnDragEnter(picture, 0, {5, 5}), CLarkOleView::kDropNone) << "the run view takes only text";
  LarkTransferData text;
  text.text = u"x";
  EXPECT_EQ(target_.OnDragOver(text, CLarkOleView::kDragKeyControl, {5, 5}), CLarkOleView::kDropCopy)
      << "the form's drag event";
  // The result is left unchecked. What counts is that no text object appears, as one would from
  // the same text in design mode.
  target_.OnDrop(text, CLarkOleView::kDropCopy, {5, 5});
  EXPECT_EQ(target_.GetObjectCount(), 0u) << "a running form's drop makes no objects";
}

TEST_F(OleViewTest, CancelEditingGivesTheTabOrderModeEscapeAndIsTakenWithoutIt) {
  target_.ApplyMode(true);
  // The command reports itself handled in both cases; the recorded keys tell whether the Escape
  // was passed on. The list is still empty here, so the single Escape found later belongs to the
  // second call.
  EXPECT_TRUE(target_.OnDesignCommand(CLarkOleView::kCmdCancelEditing));
  EXPECT_TRUE(target_.tabOrderKeys.empty()) << "the tab-order mode is off";
  target_.StartTabOrder();
  EXPECT_TRUE(target_.OnDesignCommand(CLarkOleView::kCmdCancelEditing));
  EXPECT_EQ(target_.tabOrderKeys, (std::vector<PVUInt32>{kLarkVkEscape}));
}

TEST_F(OleViewTest, DroppedObjectsAreCentredOnTheDropPoint) {
  CLarkOb* first = AddText(source_, "Text1", "one", {10, 10, 60, 30});
  CLarkOb* second = AddText(source_, "Text2", "two", {30, 50, 80, 70});
  Select(source_, {first, second});
  const LarkPoint drop{200, 100};
  // The drop point is what separates this from a plain paste. The group is placed as a whole, so
  // the two objects keep their distance from each other.
  ASSERT_TRUE(target_.PasteFromDataObject(source_.CopySelection(), &drop));
  LarkRect bounds = target_.GetObjectAt(0)->GetDrawRect(nullptr).Union(target_.GetObjectAt(1)->GetDrawRect(nullptr));
  // Centred on the point, its corner on the grid the view shows.
  const PVInt32 sx = target_.GetShownGridStepX(), sy = target_.GetShownGridStepY();
  // Putting the corner on the grid moves the group by up to half a step from the exact centre, so
  // equality would be too strict.
  EXPECT_LE(std::abs(bounds.Center().x - drop.x), sx / 2);
  EXPECT_LE(std::abs(bounds.Center().y - drop.y), sy / 2);
  EXPECT_EQ(bounds.left % sx, 0);
  EXPECT_EQ(bounds.top % sy, 0);
  // The sources span 10 to 60 and 30 to 80 across, together 10 to 80, hence 70. Any other width
  // would mean that the two had moved against each other.
  EXPECT_EQ(bounds.Width(), 70);
}

TEST_F(OleViewTest, ADragStartsOnlyWithACurrentObjectAndAltHeld) {
  bool alt = false;
  LarkSetKeyStateReader([&](PVUInt32 key) { return key == kLarkVkMenu && alt; });
  EXPECT_FALSE(source_.CanStartDrag());
  Select(source_, {AddText(source_, "Text1", "one", {10, 10, 60, 30})});
  // There is a current object now, but the key is up. Each condition is missing once before both
  // are met.
  EXPECT_FALSE(source_.CanStartDrag());
  alt = true;
  EXPECT_TRUE(source_.CanStartDrag());
}

TEST_F(OleViewTest, ATooltextDropMakesAnObjectOfThatKindAtTheDropPointAndNoText) {
  LarkTransferData dropped;
  // An exclamation mark and a number: the digits are read as the tool's id, 60448.
  dropped.text = u"!60448";
  const LarkPoint drop{40, 50};
  ASSERT_TRUE(target_.CreateFromForeignData(dropped, &drop));
  ASSERT_EQ(target_.createdAt.size(), 1u);
  EXPECT_EQ(target_.createdAt[0].tool, 60448u);
  EXPECT_EQ(target_.createdAt[0].at, drop);
  EXPECT_EQ(frame_.sent, (std::vector<PVUInt32>{60448}));
  // No object exists yet, because the drop only sends the tool's command and notes the place.
  EXPECT_EQ(target_.GetObjectCount(), 0u);

  // Pasted rather than dropped, the same text is a text object.
  ASSERT_TRUE(target_.Paste(dropped));
  // No drop point is passed here, and without one the text is taken literally, exclamation mark
  // included.
  EXPECT_EQ(Captions(target_), (std::vector<std::string>{"!60448"}));
}

TEST_F(OleViewTest, TextAndAPictureTogetherMakeATextObjectAndAPictureObject) {
  LarkTransferData both;
  both.text = u"hello";
  both.dib = dib256();
  ASSERT_TRUE(target_.Paste(both));
  ASSERT_EQ(target_.GetObjectCount(), 2u);
  int pictures = 0;
  for (std::size_t i = 0; i < 2; ++i)
    if (auto* picture = dynamic_cast<LarkOleTestPicture*>(target_.GetObjectAt(i))) {
      ++pictures;
      // The reads below reach up to byte 13, so the image must have at least the 14 bytes of a
      // file header.
      ASSERT_GE(picture->m_image.size(), 14u);
      // The field at 10 says where the pixels begin: 14 for the file header, 40 for the info
      // header and 1024 for the colours give 1078. The field at 2 is the whole size, 8 more, 1086.
      EXPECT_EQ(read32(picture->m_image, 10), 14u + 40u + 1024u);
      EXPECT_EQ(read32(picture->m_image, 2), 14u + 40u + 1024u + 8u);
    }
  EXPECT_EQ(pictures, 1);
}

TEST_F(OleViewTest, TheDibFileHeaderCountsTheColourTable) {
  struct Case {
    PVUInt16 bits;
    PVUInt32 used;
    PVUInt32 offset;
  };
  // A table entry takes 4 bytes. With 0 colours used the depth decides: 256 entries or 1024 bytes
  // at 8 bits, 2 entries or 8 bytes at 1 bit. A count of 16 gives 64 bytes. At 24 bits, and at 16
  // even with a count of 5, no table is added.
  for (const Case c : {Case{8, 0, 14 + 40 + 1024}, Case{8, 16, 14 + 40 + 64}, Case{1, 0, 14 + 40 + 8},
                       Case{24, 0, 14 + 40}, Case{16, 5, 14 + 40}}) {
    // Each case starts from the same 1072 bytes. That is at least as long as every header tried
    // here asks for, so none is turned down for being short.
    std::vector<PVUInt8> dib = dib256();
    dib[14] = PVUInt8(c.bits);
    for (int i = 0; i < 4; ++i) dib[32 + std::size_t(i)] = PVUInt8(c.used >> (8 * i));
    const std::vector<PVUInt8> image = LarkDibFileImage(dib);
    ASSERT_FALSE(image.empty()) << c.bits;
    EXPECT_EQ(image[0], 'B');
    EXPECT_EQ(image[1], 'M');
    EXPECT_EQ(read32(image, 10), c.offset) << c.bits << " " << c.used;
  }
  // An uncompressed picture without its size field: its rows give the size.
  std::vector<PVUInt8> unsized = dib256();
  // Bytes 20 to 23 hold the size of the bits. With 0 there, 4 pixels of 8 bits make a row of 4
  // bytes, and 2 rows give the same 8 as before.
  for (std::size_t i = 20; i < 24; ++i) unsized[i] = 0;
  EXPECT_EQ(read32(LarkDibFileImage(unsized), 2), 14u + 40u + 1024u + 8u);
  // Shorter than the header says, or not a 40-byte header: no image.
  std::vector<PVUInt8> shortDib = dib256();
  // Header and colour table are complete and just the 8 bytes of bits are cut off.
  shortDib.resize(40 + 1024);
  EXPECT_TRUE(LarkDibFileImage(shortDib).empty());
  EXPECT_TRUE(LarkDibFileImage(std::vector<PVUInt8>(12, 0)).empty());
}

TEST_F(OleViewTest, PrivateDataFromAnotherProgramWithABrokenCountPastesNothing) {
  CLarkOb* first = AddText(source_, "Text1", "one", {10, 10, 60, 30});
  Select(source_, {first});
  LarkTransferData data = source_.CopySelection();
  ASSERT_TRUE(data.objects);
  for (const PVUInt16 count : {PVUInt16(2), PVUInt16(0xFFFF)}) {
    // The private data begins with its object count in two bytes, low byte first. The true count
    // is 1, so 2 asks for one object more than follows, and 0xFFFF is the largest the field can
    // hold.
    LarkTransferData broken = data;
    (*broken.objects)[0] = PVUInt8(count), (*broken.objects)[1] = PVUInt8(count >> 8);
    EXPECT_FALSE(target_.Paste(broken)) << count;
  }
  LarkTransferData truncated = data;
  truncated.objects->resize(truncated.objects->size() / 2);
  EXPECT_FALSE(target_.Paste(truncated));
  // Here the part is present but has no bytes at all, not even the count.
  EXPECT_FALSE(target_.Paste(LarkTransferData{std::vector<PVUInt8>{}, std::nullopt, std::nullopt}));
  EXPECT_EQ(target_.GetObjectCount(), 0u);
  // The refused pastes leave no undo step either, so a failure part of the way through must not
  // show in the view or its history.
  EXPECT_FALSE(target_.GetUndoTop());
}

TEST_F(OleViewTest, ANamedEmbeddedObjectIsDeclaredToTheScripts) {
  CLarkOleOb* chart = target_.CreateOleObject();
  chart->m_strName = "Chart1";
  target_.AddObject(chart);
  CLarkOleOb* unnamed = target_.CreateOleObject();
  target_.AddObject(unnamed);
  // Cleared after adding, so the name is empty whatever AddObject did with it.
  unnamed->m_strName.clear();
  AddText(target_, "Text1", "one", {10, 10, 60, 30});

  CLarkOleScripts scripts(target_);
  LarkCompileText text;
  std::vector<LarkNameEntry> table;
  ASSERT_TRUE(scripts.BuildNameTable(table, &text, true));
  // One line for three objects: the unnamed embedded object and the text object add none. The
  // declared name is the object's name with _X behind it.
  EXPECT_EQ(text.Text(), u"Dim Chart1_X\r\n");
  EXPECT_EQ(scripts.LineCount(), 1);
  // Only counted when there is no compile text to write to.
  CLarkOleScripts counting(target_);
  std::vector<LarkNameEntry> other;
  ASSERT_TRUE(counting.BuildNameTable(other, nullptr, true));
  // Without a compile text the name table is still built, but the line count stays at 0.
  EXPECT_EQ(counting.LineCount(), 0);
}

TEST_F(OleViewTest, TheOleCommandsAreOffAndPasteFollowsWhatIsOffered) {
  // Design mode is switched on first, so these commands are shown to be off even where editing is
  // allowed.
  target_.ApplyMode(true);
  for (const PVUInt32 id : {CLarkOleView::kCmdInsertObject, CLarkOleView::kCmdPasteSpecial,
                            CLarkOleView::kCmdObjectProperties})
    EXPECT_EQ(target_.QueryDesignCommand(id), LarkCommandState{}) << id;
  LarkTransferData text;
  text.text = u"x";
  EXPECT_TRUE(target_.QueryPaste(text).enabled);
  // Empty braces make transfer data with none of its parts present, so there is nothing to paste.
  EXPECT_FALSE(target_.QueryPaste({}).enabled);
  target_.ApplyMode(false);
  EXPECT_FALSE(target_.QueryPaste(text).enabled);
}

TEST_F(OleViewTest, TheViewRegistersTheEmbeddedKindAndAttachOle) {
  EXPECT_EQ(target_.Kinds().at(CLarkOleView::kOleObjectKind), &CLarkOleOb::kClass);
  // SetUp registered the object kinds but not the script functions, which take a call of their
  // own.
  target_.RegisterScriptFunctions();
  ASSERT_EQ(target_.ScriptFunctions().size(), 1u);
  // The function is fetched by name and called as a script would call it. The target view holds no
  // object named Chart1, and the answer is 0.
  EXPECT_EQ(target_.ScriptFunctions().at("AttachOLE")("Chart1"), 0);
}

}  // namespace
