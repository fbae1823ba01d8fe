/*
 * Tests script forms end to end on a fake dialog window: a form is designed, saved to bytes,
 * loaded again and then driven by events, commands and timer ticks. The fixture sets up the
 * registry, script engines and forms classes, and collects script errors, which fail the test in
 * teardown. SampleFile and Load form the usual path from designer to bytes to running dialog.
 * scriptAndNameLength gives the offset where the binary part begins: a 4-byte state size, four
 * 4-byte rectangle values, then the form state.
 */
#include "fakeformdlg.h"

#include "base/core/pviofailure.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvtypelib.h"
#include "platform/forms2/pvfmids.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/win/pvvirtualkeys.h"
#include "script/editctrl/sreditcommands.h"
#include "script/engine/slengineerrordlg.h"
#include "script/forms/slformdriver.h"
#include "script/forms/slformfile.h"
#include "script/forms/slformfuncs.h"
#include "script/forms/slformmodule.h"
#include "script/module/slengineclass.h"
#include "script/slarchive.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Each handler leaves a trace a test can read: click and timer change TextBox1, the command
// handler claims 5001 by setting its ID to 0, the update handler answers for 5002 and 5004, and
// OnInitialize replaces the caption. A test that needs the designed caption to survive loading
// must pass another script.
constexpr char16_t kScript[] =
    u"Sub CommandButton1_Click()\r\n"
    u"  TextBox1.Text = \"clicked\"\r\n"
    u"End Sub\r\n"
    u"Sub FormDriver_OnCommand(cmd)\r\n"
    u"  If cmd.ID = 5001 Then cmd.ID = 0\r\n"
    u"End Sub\r\n"
    u"Sub FormDriver_OnCommandUpdateUI(ui)\r\n"
    u"  If ui.ID = 5002 Then ui.Enable False\r\n"
    u"  If ui.ID = 5004 Then\r\n"
    u"    ui.SetCheck 1\r\n"
    u"    ui.SetText \"Checked\"\r\n"
    u"  End If\r\n"
    u"End Sub\r\n"
    u"Sub FormDriver_OnTimer()\r\n"
    u"  TextBox1.Text = TextBox1.Text & \"t\"\r\n"
    u"End Sub\r\n"
    u"Sub FormDriver_OnInitialize()\r\n"
    u"  FormDriver.Sample.Caption = \"Set by the script\"\r\n"
    u"End Sub\r\n";

// A process with its class registry, the script engines and the forms classes.
class FormsTest : public ::testing::Test {
protected:
  // The class registry is installed before the engines and forms classes are registered, and
  // TearDown undoes these steps in reverse. If an ASSERT fails here, the test body is skipped but
  // TearDown still runs.
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) / "forms128";
    std::filesystem::create_directories(dir_);
    registry_ = std::make_unique<PVRegistry>((dir_ / "registry.dat").string());
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
    // Script errors are collected instead of shown, so a failing script does not hold up the run
    // waiting for a user.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      errors_.push_back(pvToUtf8(dialog.GetMessage()));
      return CSLEngineErrorDlg::kEnd;
    });
    pvMessageBoxMode().quiet = true;
    pvSetFormFileFolders({dir_});
  }
  void TearDown() override {
    pvSetFormFileFolders({});
    pvRevokeFormsClasses();
    pvRevokeScriptEngines();
    // The pointer is cleared here because registry_ is destroyed with the fixture, after TearDown
    // has returned.
    pvSetClassRegistry(nullptr);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }

  // A designed form with a text box and a button, its script, as a form file.
  std::vector<PVUInt8> SampleFile(std::u16string_view script = kScript, PVInt32 textHeight = 16) {
    // Design mode is on before the controls are added, and the title and rectangle are set just
    // before saving. The text height decides the stored size: at 16 the width 320 is written as
    // 320 * 100000 / 16 = 2000000.
    FakeFormDlg designer;
    designer.textHeight = textHeight;
    designer.CreateDialogWindow();
    CSLFormModule& module = designer.GetOrCreateModule();
    module.GetScriptText().SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"",
                                        script, u"");
    module.SetFormName(u"Sample");
    EXPECT_TRUE(module.AttachFormWindow(&designer));
    designer.ControlWindow().SetDesignMode(true);
    PVFmForm& form = *designer.GetForm();
    PVFmControl* box = form.Frame().Add(PVFmKind::TextBox);
    box->SetLeft(10);
    box->SetWidth(120);
    PVFmControl* button = form.Frame().Add(PVFmKind::CommandButton);
    button->SetTop(40);
    designer.SetTitle(u"Designed caption");
    designer.rect = {0, 0, 320, 160};
    CSLArchiveWriter writer;
    module.SerializeForm(writer);
    return writer.Bytes();
  }

  // The text height is set before loading because the stored right and bottom edges are scaled by
  // it. A failed load gives null, which callers check before they touch the dialog.
  std::unique_ptr<FakeFormDlg> Load(const std::vector<PVUInt8>& bytes, PVInt32 textHeight = 16) {
    auto dialog = std::make_unique<FakeFormDlg>();
    dialog->textHeight = textHeight;
    if (!dialog->LoadFromBytes(bytes, u"sample.hhf")) return nullptr;
    return dialog;
  }

  std::filesystem::path dir_;
  std::unique_ptr<PVRegistry> registry_;
  // Filled by the runner installed in SetUp; a test that provokes a script error on purpose would
  // have to empty it before TearDown.
  std::vector<std::string> errors_;
};

// The length of the script and the name that begin a form file written by SampleFile.
std::size_t scriptAndNameLength(std::u16string_view script = kScript) {
  CSLModule module(nullptr, &kSLVBScriptEngineClass);
  // The script must be placed exactly as SampleFile places it, or the computed length no longer
  // matches the file.
  module.GetScriptText().SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"",
                                      script, u"");
  CSLArchiveWriter writer;
  // The name follows the module's own data, in the same order as in a saved form, so the byte
  // count is also the offset of the state size.
  module.Serialize(writer);
  writer.WriteString(u"Sample");
  return writer.Bytes().size();
}

// Reads four bytes, low byte first: 80 84 1E 00 gives 2000000. The high byte is made unsigned
// before its shift by 24, which could otherwise reach the sign bit of an int. The caller makes
// sure that at + 3 lies inside the bytes.
PVUInt32 uint32At(const std::vector<PVUInt8>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | PVUInt32(bytes[at + 3]) << 24;
}

// Left and top pass through unscaled. Right and bottom are stored as value * 100000 / height and
// read back as stored * height / 100000, so 1875000 at height 20 gives 375.
TEST(FormFileRect, RightAndBottomFollowTheTextHeight) {
  struct Case {
    SLFormRect stored;
    PVInt32 height;
    SLFormRect loaded;
  };
  // Saved with a text height of 16: 300 and 150 are stored as 1875000 and 937500.
  const Case cases[] = {
      {slFormRectToStored({5, 7, 300, 150}, 16), 20, {5, 7, 375, 187}},  // 150 * 20 / 16 = 187.5
      {slFormRectToStored({5, 7, 300, 150}, 16), 16, {5, 7, 300, 150}},
      {{1, 2, 3, 4}, 20, {1, 2, 3, 4}},           // scaled to 0: the stored values stay
      {{0, 0, 1000000, 0}, 20, {0, 0, 1000000, 0}},  // one of them 0: both stay
      {{0, 0, -100000, 200000}, 20, {0, 0, -20, 40}},
  };
  // In the third case 3 * 20 / 100000 is 0. In the fourth the right edge alone would give 200, but
  // the bottom gives 0, so neither is scaled. In the last, -100000 gives -20: a negative edge is
  // scaled like a positive one.
  for (const Case& c : cases) EXPECT_EQ(slFormRectFromStored(c.stored, c.height), c.loaded) << c.height;
  // The sign is kept on saving too: -7 * 100000 / 2 = -350000.
  EXPECT_EQ(slFormRectToStored({0, 0, -7, 3}, 2).right, -350000);
}

TEST_F(FormsTest, ScriptsFindTheFormsLibraryOfAControlClass) {
  GUID library{};
  WORD major = 0, minor = 0;
  // The lookup leads from a control's class name to the id and version of its type library, and
  // LoadRegTypeLib must then be able to load exactly that version.
  ASSERT_TRUE(CSLEngine::LookupTypeLibOfClass(u"Forms.TextBox.1", library, major, minor));
  EXPECT_EQ(library, LIBID_PVForms);
  EXPECT_EQ(major, 2);
  PVComPtr<ITypeLib> loaded;
  EXPECT_EQ(LoadRegTypeLib(library, major, minor, 0, loaded.Put()), S_OK);
  // Only the program's own classes are made from a form file.
  CSLFormModule module(&kSLVBScriptEngineClass);
  EXPECT_TRUE(module.MayCreateObject(u"Forms.CommandButton.1"));
  EXPECT_FALSE(module.MayCreateObject(u"Some.Other.Class"));
}

TEST_F(FormsTest, FormFileRoundTripKeepsScriptNameAndRectangleByteForByte) {
  // This script has no handlers, so the title stays as designed; kScript would replace it while
  // the form loads.
  constexpr char16_t kQuiet[] = u"Dim count\r\n";
  const std::vector<PVUInt8> file = SampleFile(kQuiet);
  const std::size_t head = scriptAndNameLength(kQuiet);
  // The checks below read the 20 bytes after head, so a shorter file has to end the test here.
  ASSERT_GT(file.size(), head + 20) << head;
  // The form name follows as a UTF-16 archive string.
  const std::vector<PVUInt8> name = {0xFF, 0xFE, 0xFF, 6, 'S', 0, 'a', 0, 'm', 0, 'p', 0, 'l', 0, 'e', 0};
  // Three marker bytes, the count of 6 characters and 12 bytes of text make 16 bytes, which end
  // exactly at head.
  EXPECT_TRUE(std::equal(name.begin(), name.end(), file.begin() + static_cast<long>(head - name.size())));
  const PVUInt32 size = uint32At(file, head);
  // The state size does not count the 20 header bytes, and the state runs to the end of the file.
  ASSERT_EQ(head + 20 + size, file.size());
  EXPECT_EQ(uint32At(file, head + 4), 0u);
  // The left edge lies at head + 4 and the right one at head + 12, where 320 is stored as 2000000.
  EXPECT_EQ(uint32At(file, head + 12), 320u * 100000 / 16);

  const std::unique_ptr<FakeFormDlg> loaded = Load(file);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->shown);
  EXPECT_EQ(loaded->title, u"Designed caption");
  EXPECT_EQ(loaded->GetForm()->Caption(), u"");
  EXPECT_FALSE(loaded->IsDesignMode());
  EXPECT_EQ(loaded->GetModule()->GetFormName(), u"Sample");
  EXPECT_EQ(loaded->rect, (SLFormRect{0, 0, 320, 160}));

  CSLArchiveWriter again;
  // The form is saved in design mode, as in SampleFile, so both files come from the designed form
  // rather than the running one.
  loaded->ControlWindow().SetDesignMode(true);
  loaded->GetModule()->SerializeForm(again);
  const std::vector<PVUInt8>& second = again.Bytes();
  ASSERT_GE(second.size(), head + 20);
  // Script, name, state size and rectangle must match byte for byte; the state itself is compared
  // further down by restoring both images and saving them again.
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + static_cast<long>(head + 20), second.begin()));
  EXPECT_EQ(second.size(), file.size());
  // The same controls and properties, and the image holds no design mode.
  const PVComPtr<PVFmForm> a = PVFmForm::RestoreState(std::span(file).subspan(head + 20));
  const PVComPtr<PVFmForm> b = PVFmForm::RestoreState(std::span(second).subspan(head + 20));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->SaveState(), b->SaveState());
  EXPECT_EQ(b->Frame().Find(u"TextBox1")->Width(), 120);
  // The script is stopped while the dialog still exists; the dialog is destroyed at the end of the
  // scope.
  loaded->GetModule()->Stop();
}

TEST_F(FormsTest, FormNameOfEightBitsLoadsAsTheSameText) {
  const std::vector<PVUInt8> file = SampleFile();
  const std::size_t head = scriptAndNameLength();
  // Going back 16 bytes from head drops the UTF-16 name with its prefix. The replacement is a
  // count byte and one byte for each character, where 0xE9 must load as U+00E9.
  std::vector<PVUInt8> narrow(file.begin(), file.begin() + static_cast<long>(head - 16));
  for (PVUInt8 byte : std::vector<PVUInt8>{6, 'S', 0xE9, 'm', 'p', 'l', 'e'}) narrow.push_back(byte);
  narrow.insert(narrow.end(), file.begin() + static_cast<long>(head), file.end());
  const std::unique_ptr<FakeFormDlg> loaded = Load(narrow);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetModule()->GetFormName(), u"S\u00E9mple");
  loaded->GetModule()->Stop();
}

TEST_F(FormsTest, CutOrHostileFilesFailWithTheArchiveErrorAndShowNoForm) {
  const std::vector<PVUInt8> file = SampleFile();
  const std::size_t head = scriptAndNameLength();
  std::vector<PVUInt8> huge = file;
  // The size is the first field at head; with all four bytes 0xFF it reads as 4294967295.
  for (int i = 0; i < 4; ++i) huge[head + i] = 0xFF;  // a state size far beyond the file
  std::vector<PVUInt8> foreign = file;
  // Size and rectangle stay valid here, so only the content of the state can make the load fail.
  for (std::size_t i = head + 20; i < foreign.size(); ++i) foreign[i] = 0x5A;
  const std::vector<std::vector<PVUInt8>> bad = {
      std::vector<PVUInt8>(file.begin(), file.end() - 100),           // cut inside the state
      std::vector<PVUInt8>(file.begin(), file.begin() + static_cast<long>(head + 10)),  // cut inside the rectangle
      huge,
      foreign,
  };
  for (const std::vector<PVUInt8>& bytes : bad) {
    FakeFormDlg dialog;
    EXPECT_FALSE(dialog.LoadFromBytes(bytes, u"bad.hhf")) << bytes.size();
    EXPECT_FALSE(dialog.shown);
  }
  // Failed loads must leave nothing behind that changes how the next form is saved.
  EXPECT_EQ(file.size(), SampleFile().size());
}

TEST_F(FormsTest, FormFilesOpenOnlyFromTheFormFolders) {
  const std::vector<PVUInt8> file = SampleFile();
  const std::filesystem::path inside = dir_ / "inside.hhf";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is copied.
  std::ofstream(inside, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  const std::filesystem::path outside = std::filesystem::path(::testing::TempDir()) / "outside.hhf";
  // The copy holds the same valid bytes, so a refusal can only come from where the file lies.
  std::filesystem::copy_file(inside, outside, std::filesystem::copy_options::overwrite_existing);
  FakeFormDlg refused;
  EXPECT_FALSE(refused.LoadFromFile(outside));
  // This path begins with an allowed folder but leads out of it again, so it has to be resolved
  // before it is compared with the folders.
  EXPECT_FALSE(refused.LoadFromFile(dir_ / ".." / "outside.hhf"));
  EXPECT_FALSE(refused.alive);
  FakeFormDlg opened;
  EXPECT_TRUE(opened.LoadFromFile(inside));
  opened.GetModule()->Stop();
}

TEST_F(FormsTest, ScriptsHandleControlEventsCommandsUpdatesAndTheTimer) {
  const std::unique_ptr<FakeFormDlg> dialog = Load(SampleFile());
  ASSERT_TRUE(dialog);
  // OnInitialize set the form's caption: it went to the title, not into the form.
  EXPECT_EQ(dialog->title, u"Set by the script");
  EXPECT_EQ(dialog->GetForm()->Caption(), u"");
  PVFmControl* box = dialog->GetForm()->Frame().Find(u"TextBox1");
  dialog->GetForm()->Frame().Find(u"CommandButton1")->FireEvent(kPVFmEventClick);
  EXPECT_EQ(box->Text(), u"clicked");

  // The second argument is 0 to run a command and -1 to ask for its state; with -1 a state is
  // passed for the script to fill.
  EXPECT_TRUE(dialog->OnCmdMsg(5001, 0, nullptr));   // ID set to 0: handled
  EXPECT_FALSE(dialog->OnCmdMsg(5003, 0, nullptr));  // ID left: routing goes on
  SLCommandState state;
  // Enabled beforehand, so the disabled state seen below must come from the script.
  state.enabled = true;
  EXPECT_TRUE(dialog->OnCmdMsg(5002, -1, &state));
  EXPECT_FALSE(state.enabled);
  SLCommandState checkState;
  EXPECT_TRUE(dialog->OnCmdMsg(5004, -1, &checkState));
  EXPECT_TRUE(checkState.checked);
  EXPECT_EQ(checkState.text, u"Checked");

  // A tick with another timer id is ignored; only the driver's own timer appends the t.
  dialog->OnTimer(2);
  EXPECT_EQ(box->Text(), u"clicked");
  dialog->OnTimer(kSLFormDriverTimer);
  EXPECT_EQ(box->Text(), u"clickedt");

  auto& driver = static_cast<CSLFormWndDriver&>(*dialog->GetDriver());
  driver.SetTimerInterval(250);
  driver.SetTimerInterval(0);
  using Timer = std::pair<char, unsigned>;
  // The interval 250 kills the old timer and starts a new one, while 0 only kills it. That makes
  // kill, start, kill, all for timer 1.
  EXPECT_EQ(dialog->timers, (std::vector<Timer>{{'k', 1}, {'s', 1}, {'k', 1}}));

  // While designed, nothing fires and every member does nothing.
  dialog->ControlWindow().SetDesignMode(true);
  EXPECT_FALSE(dialog->OnCmdMsg(5001, 0, nullptr));
  dialog->OnTimer(kSLFormDriverTimer);
  driver.SetTimerInterval(100);
  // The interval of 100 set in design mode added no entry to the three from before.
  EXPECT_EQ(dialog->timers.size(), 3u);
  EXPECT_EQ(driver.DoModal(), -1);
  EXPECT_FALSE(driver.IsValid());
  dialog->GetModule()->Stop();
}

TEST_F(FormsTest, ClosingAModalDialogEndsWithCancelAndStopsItsScript) {
  const std::unique_ptr<FakeFormDlg> dialog = Load(SampleFile());
  ASSERT_TRUE(dialog);
  auto& driver = static_cast<CSLFormWndDriver&>(*dialog->GetDriver());
  // The extra reference keeps the driver usable after the close has stopped the module, because
  // the second run still calls it.
  driver.AddRef();
  // Runs while the modal loop is active. The close request is claimed there, which ends the loop
  // with the cancel result instead of closing the window directly.
  dialog->duringModalLoop = [&] {
    EXPECT_TRUE(dialog->IsModal());
    EXPECT_TRUE(dialog->OnCloseRequest());
  };
  EXPECT_EQ(driver.DoModal(), kSLFormCancelResult);
  EXPECT_FALSE(dialog->GetModule()->IsRunning());
  // With no modal run left to end, the request is not claimed.
  EXPECT_FALSE(dialog->OnCloseRequest());

  dialog->duringModalLoop = [&] { driver.EndModal(7); };
  // This run starts from the dialog, with the script already stopped; the value given to EndModal
  // becomes the result of DoModal.
  EXPECT_EQ(dialog->DoModal(), 7);
  driver.Release();
}

TEST_F(FormsTest, ControlWindowKeepsTheDesignAndMapsKeysAndCommands) {
  FakeFormDlg dialog;
  dialog.CreateDialogWindow();
  CSLFormCtrlWnd& window = dialog.ControlWindow();
  PVFmForm* form = dialog.GetForm();
  PVFmControl* a = form->Frame().Add(PVFmKind::TextBox);
  PVFmControl* b = form->Frame().Add(PVFmKind::TextBox);
  a->SetLeft(5);
  b->SetWidth(2);

  // Running moves a control; designing again shows it where it was designed.
  window.SetDesignMode(false);
  form->Frame().Find(u"TextBox1")->SetLeft(99);
  window.SetDesignMode(true);
  // The form and its controls are looked up again after the mode changes, since earlier pointers
  // may belong to a form that has been replaced.
  form = dialog.GetForm();
  EXPECT_EQ(form->Frame().Find(u"TextBox1")->Left(), 5);

  a = form->Frame().Find(u"TextBox1");
  b = form->Frame().Find(u"TextBox2");
  form->Frame().Select(a);
  form->Frame().Select(b, true);
  // The second argument tells that Ctrl is held: the arrow then resizes every selected control by
  // 1, so b grows from 2 to 3.
  EXPECT_TRUE(window.HandleDesignKey(pvvk::kRight, true));
  EXPECT_EQ(a->Width(), 73);
  EXPECT_EQ(b->Width(), 3);
  // The width of b goes 3, 2, 1 and then stays at 1, the smallest a key can make it.
  for (int i = 0; i < 4; ++i) window.HandleDesignKey(pvvk::kLeft, true);
  EXPECT_EQ(b->Width(), 1);
  // Without Ctrl the arrow moves the selection, also by 1.
  EXPECT_TRUE(window.HandleDesignKey(pvvk::kDown, false));
  EXPECT_EQ(a->Top(), 1);
  // One selected control with the focus takes the arrows itself.
  form->Frame().Select(a);
  dialog.focused = a;
  EXPECT_FALSE(window.HandleDesignKey(pvvk::kRight, false));
  EXPECT_EQ(a->Left(), 5);
  EXPECT_EQ(window.GetSelectedObjectName(), u"TextBox1");
  EXPECT_FALSE(window.HandleDesignKey('A', false));

  // Running: copy, cut and paste reach the focused control; the rest are disabled.
  window.SetDesignMode(false);
  dialog.focused = dialog.GetForm()->Frame().Find(u"TextBox1");
  // Each command is translated to the control's own number, and the fake records them in the order
  // of this loop.
  for (int id : {srcmd::kEditCopy, srcmd::kEditCut, srcmd::kEditPaste}) {
    SLCommandState state;
    EXPECT_TRUE(window.OnUpdateCommand(id, state));
    EXPECT_TRUE(state.enabled) << id;
    EXPECT_TRUE(window.OnCommand(id));
  }
  EXPECT_EQ(dialog.controlCommands, (std::vector<ULONG>{kPVFmCmdCopy, kPVFmCmdCut, kPVFmCmdPaste}));
  for (int id : {srcmd::kEditUndo, srcmd::kEditRedo, srcmd::kEditClear, srcmd::kEditSelectAll}) {
    // Starts enabled and checked, so a call that left the state untouched would fail. The result
    // is still true: the command is answered, only with a disabled state.
    SLCommandState state{true, true, {}};
    EXPECT_TRUE(window.OnUpdateCommand(id, state));
    EXPECT_FALSE(state.enabled) << id;
  }
  EXPECT_EQ(window.GetSelectedObjectName(), u"");
  EXPECT_FALSE(window.HandleDesignKey(pvvk::kDelete, false));
  dialog.alive = false;
}

TEST_F(FormsTest, DesignClicksPostShowCodeAndPickThePopup) {
  FakeFormDlg dialog;
  dialog.CreateDialogWindow();
  dialog.ControlWindow().SetDesignMode(true);
  PVFmControl* box = dialog.GetForm()->Frame().Add(PVFmKind::TextBox);
  // Popup 1 serves a form with nothing selected, 0 a selected control, and -1 means no menu
  // because the form is running.
  EXPECT_EQ(dialog.ContextMenuPopup(), 1);
  dialog.GetForm()->Frame().Select(box);
  EXPECT_EQ(dialog.ContextMenuPopup(), 0);
  EXPECT_TRUE(dialog.OnDesignDoubleClick());
  EXPECT_EQ(dialog.posted, std::vector<int>{kSLFormShowCodeCommand});
  dialog.ControlWindow().SetDesignMode(false);
  EXPECT_FALSE(dialog.OnDesignDoubleClick());
  EXPECT_EQ(dialog.ContextMenuPopup(), -1);
}

// Two running forms of documents, by path.
class TwoDocuments final : public SLFormDocuments {
public:
  // Borrows the driver without a reference of its own; the test holds one until the lookups are
  // over.
  explicit TwoDocuments(IDispatch* driver) : driver_(driver) {}
  std::size_t Count() const override { return 2; }
  // The second path ends in 1, so that the name "1" and the number 1 lead to different documents.
  std::u16string PathOf(std::size_t index) const override { return index == 0 ? u"/forms/A.hhf" : u"/forms/1"; }
  bool IsRunning(std::size_t) const override { return true; }
  IDispatch* DriverOf(std::size_t index) const override {
    IDispatch* d = index == 0 ? driver_ : nullptr;
    // The caller receives a reference of its own and must release it.
    if (d) d->AddRef();
    return d;
  }
  int Open(std::u16string_view) override { return -1; }
  std::u16string MakeAbsolute(std::u16string_view name) const override { return u"/forms/" + std::u16string(name); }

private:
  IDispatch* driver_;
};

TEST_F(FormsTest, FormFuncsFindsFormsByIndexAndByNameAndTellsSetObjects) {
  auto* funcs = new CSLFormFuncs();
  funcs->AddRef();
  VARIANT one = pvVariantLong(1);
  VARIANT text;
  text.vt = VT_BSTR;
  text.bstrVal = pvAllocBstr(u"1");
  // Without form documents: nothing.
  EXPECT_EQ(funcs->FormCount(), 0);
  EXPECT_EQ(funcs->GetForm(one), nullptr);
  EXPECT_EQ(funcs->CreateForm(u"A.hhf"), nullptr);
  EXPECT_EQ(funcs->GetOrCreateForm(u"A.hhf"), nullptr);

  auto* driver = new CSLFormWndDriver();
  driver->AddRef();
  TwoDocuments documents(driver);
  funcs->SetFormDocuments(&documents);
  EXPECT_EQ(funcs->FormCount(), 2);
  // Numbers count from 1, so 1 means document index 0, which has the driver. The string "1"
  // becomes /forms/1 and matches document index 1, which has no driver, hence null.
  IDispatch* byIndex = funcs->GetForm(one);
  IDispatch* byName = funcs->GetForm(text);  // the document whose path is /forms/1
  EXPECT_EQ(byIndex, driver);
  EXPECT_EQ(byName, nullptr);
  // Gives back the reference added by DriverOf; byName is null and holds none.
  byIndex->Release();

  VARIANT empty;
  VariantInit(&empty);
  VARIANT nothing;
  nothing.vt = VT_DISPATCH;
  nothing.pdispVal = nullptr;
  VARIANT object;
  object.vt = VT_DISPATCH;
  object.pdispVal = driver;
  VARIANT reference;
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = &object;
  // Only a dispatch pointer that is not null counts as set, also when it is reached through a
  // reference; an empty variant, a null pointer and a number do not.
  EXPECT_FALSE(CSLFormFuncs::IsObjectSet(empty));
  EXPECT_FALSE(CSLFormFuncs::IsObjectSet(nothing));
  EXPECT_FALSE(CSLFormFuncs::IsObjectSet(one));
  EXPECT_TRUE(CSLFormFuncs::IsObjectSet(object));
  EXPECT_TRUE(CSLFormFuncs::IsObjectSet(reference));
  // Messages reach only the program's own form windows.
  EXPECT_EQ(CSLFormFuncs::SendMessage(0x1234, 0x0010, 0, 0), 0);
  VariantClear(&text);
  driver->Release();
  // funcs was given the address of documents, a local that lives to the end of the test, so it is
  // released first.
  funcs->Release();
}

}  // namespace
