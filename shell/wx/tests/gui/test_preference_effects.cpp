// Each Preferences setting changed on its page and applied with OK shows in
// the frame or in an open document at once (or at the next start, where it
// says so); Cancel leaves both as they were.
#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvrc.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/settings/pvstartupsettings.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "layout/display/pvdisplay.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxfontfaces.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvresources.h"
#include "shell/docroad/pvdocument.h"
#include "shell/preferences/pvpreferencelayouts.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/wx/bars/pvwxtoolbars.h"
#include "shell/wx/dialogs/pvwxpreferences.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "sourceview/controller/pvsourcecontroller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <wx/aui/auibar.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr char kDocBookExample[] = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
enum SheetPage { kGeneral = 0, kView = 1, kPlainText = 2, kFile = 3 };

void pressIn(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

void checkIn(wxWindow& page, int id, bool value) {
  auto* box = dynamic_cast<wxCheckBox*>(page.FindWindow(id));
  ASSERT_NE(box, nullptr) << id;
  ASSERT_TRUE(box->IsEnabled()) << id;
  box->SetValue(value);
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetInt(value);
  event.SetEventObject(box);
  box->ProcessWindowEvent(event);
}

// Types the text into a combo box as the author does.
void typeIntoCombo(wxWindow& page, int id, const std::u16string& text) {
  auto* combo = dynamic_cast<wxComboBox*>(page.FindWindow(id));
  ASSERT_NE(combo, nullptr) << id;
  combo->SetValue(pvToWx(text));
}

std::u16string comboText(wxWindow& page, int id) {
  auto* combo = dynamic_cast<wxComboBox*>(page.FindWindow(id));
  return combo ? pvFromWx(combo->GetValue()) : u"(no combo)";
}

// The menu entries that carry an image, in the menu and its submenus.
int entriesWithImages(const wxMenu& menu) {
  int count = 0;
  for (const wxMenuItem* item : menu.GetMenuItems()) {
    if (item->GetBitmap().IsOk()) ++count;
    if (const wxMenu* sub = item->GetSubMenu()) count += entriesWithImages(*sub);
  }
  return count;
}

// A setting as the author changes it and what shows of it, as a text.
struct PreferenceEffect {
  const char* name;
  SheetPage page;
  std::function<void(wxWindow&)> change;
  std::function<std::u16string()> observe;
};

std::u16string yesNo(bool value) { return value ? u"yes" : u"no"; }

}  // namespace

class PreferenceEffectsTest : public DocWindowsTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists(kDocBookExample)) GTEST_SKIP() << "no DocBook example";
    DocWindowsTest::SetUp();
    std::filesystem::copy_file(kDocBookExample, dir_ + "/test-4.5.xml");
    // An XHTML page with a picture.
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/valid/xhtml.xml", dir_ + "/page.xml");
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/objects/picture.png", dir_ + "/a.png");
    std::filesystem::copy(std::string(QN_DATA_DIR) + "/Display", dir_ + "/Display");
    pvSetShellDialogs(&faces_);
    Start();
  }
  void TearDown() override {
    pvSetShellDialogs(nullptr);
    DocWindowsTest::TearDown();
  }

  // Starts the program on the two documents: the DocBook book and an XHTML page.
  void Start() {
    ASSERT_TRUE(app_->InitApplication({"quenta4", dir_ + "/test-4.5.xml"}));
    ASSERT_TRUE(app_->InitInstance());
    pvguitest::PumpEvents();
    ASSERT_TRUE(app_->OpenRequestedFile(pvFromUtf8(dir_ + "/page.xml")));
    pvguitest::PumpEvents();
    frame_ = front_.GetFrame();
    ASSERT_NE(frame_, nullptr);
    ASSERT_EQ(documents_->GetManager().GetCount(), 2);
  }

  PVDocEditor& Editor(int index) const { return *documents_->GetManager().GetDocument(index)->GetEditor(); }
  PVDocEditor& Book() const { return Editor(0); }
  PVDocEditor& Xhtml() const { return Editor(1); }

  void Dispatch(PVDocEditor& editor, int command) {
    PVCommand run(command, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, run)) << command;
    pvguitest::PumpEvents();
  }

  // The first element of the name in the editor's document.
  PVNode* FindElement(PVDocEditor& editor, std::u16string_view name) const {
    const PVDocType* docType = editor.GetDocType();
    PVNode* root = editor.GetDocument()->GetRoot();
    for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
      const PVWChar* own = node->IsElement() && node->GetElementId() >= 0 ? docType->ElementName(node->GetElementId())
                                                                           : nullptr;
      if (own && name == own) return node;
    }
    return nullptr;
  }

  // Opens Preferences at the page, lets `change` work on it and closes the
  // sheet with the button; whether the sheet applied its settings.
  bool RunSheet(SheetPage page, const std::function<void(wxWindow&)>& change, int button) {
    faces_.onShown = [&](wxWindow& window) {
      auto& dialog = static_cast<PVWxPreferencesDialog&>(window);
      dialog.GetBookCtrl()->SetSelection(static_cast<std::size_t>(page));
      pvguitest::PumpEvents();
      change(*dialog.GetPage(page));
      pressIn(dialog, button);
      // A page that refuses OK keeps the sheet: what it shows is looked at, then it goes.
      if (button == wxID_OK && dialog.IsModal()) {
        if (afterRefusedOk_) afterRefusedOk_(*dialog.GetPage(page));
        pressIn(dialog, wxID_CANCEL);
      }
    };
    const bool applied = faces_.RunPreferences(*app_->GetPreferenceList(), true, true);
    faces_.onShown = nullptr;
    pvguitest::PumpEvents();
    return applied;
  }

  // The tips of the Standard toolbar's plain buttons, joined.
  std::u16string StandardTips() const {
    wxAuiToolBar* standard = frame_->GetToolbars()->FindToolbar(pvLoadMessage(static_cast<PVUInt16>(7100)));
    if (!standard) return u"(no bar)";
    std::u16string tips;
    for (std::size_t i = 0; i < standard->GetToolCount(); ++i) {
      const wxAuiToolBarItem* tool = standard->FindToolByIndex(static_cast<int>(i));
      if (tool->GetKind() == wxITEM_NORMAL && !tool->HasDropDown()) tips += pvFromWx(tool->GetShortHelp());
    }
    return tips;
  }

  int MenuEntriesWithImages() const {
    int count = 0;
    const wxMenuBar* bar = frame_->GetMenuBar();
    for (std::size_t i = 0; bar && i < bar->GetMenuCount(); ++i) count += entriesWithImages(*bar->GetMenu(i));
    return count;
  }

  // The height of a tag label as the book's main view measures it.
  PVInt32 TagLabelHeight() const {
    auto* display = dynamic_cast<PVDocDisplay*>(Book().GetMainDisplay());
    return display ? display->GetSurface().GetTagLabelHeight() : -1;
  }

  // Whether the page's picture shows as its image or as its placeholder.
  std::u16string PictureShown() {
    PVNode* picture = FindElement(Xhtml(), u"img");
    if (!picture) return u"(no img)";
    const auto* record = static_cast<const PVFormatInfo*>(picture->GetPropertyData(kFormatInfoName));
    return yesNo(record && record->GetRecordKind() == PVFormatRecord::kImage);
  }

  std::u16string PlainTextFont() {
    PVSourceController* source = Book().GetSourceController();
    return source ? source->Settings().fontName : u"(no plain-text view)";
  }

  PVWxShellDialogs faces_;
  PVMainFrame* frame_ = nullptr;
  std::function<void(wxWindow&)> afterRefusedOk_;
};

TEST_F(PreferenceEffectsTest, EachSettingShowsAtOnceAfterOkAndNotAfterCancel) {
  // The rules-checking switch is on the page only where the installation shows it.
  setrc(u"rules_checking_always_off_option_shown", u"true");
  Dispatch(Xhtml(), kCmdViewTagsOn);
  ASSERT_FALSE(Xhtml().IsHeadFolded());
  const std::u16string monospace = pvShownFace(u"Courier New", true);
  std::u16string otherMonospace;
  for (const std::u16string& face : pvInstalledFaces(true))
    if (face != monospace && otherMonospace.empty()) otherMonospace = face;

  const PreferenceEffect effects[] = {
      {"tooltips off", kGeneral, [](wxWindow& page) { checkIn(page, 272, false); }, [this] { return StandardTips(); }},
      {"rules checking always off", kGeneral, [](wxWindow& page) { checkIn(page, 276, true); },
       [this] { return yesNo(Book().IsRulesCheckingOn()); }},
      {"inline images off", kView, [](wxWindow& page) { checkIn(page, 529, false); },
       [this] { return PictureShown(); }},
      {"head element off", kView, [](wxWindow& page) { checkIn(page, 532, false); },
       [this] { return yesNo(Xhtml().IsHeadFolded()); }},
      {"minimized tag icons", kView, [](wxWindow& page) { checkIn(page, 536, true); },
       [this] { return Book().GetTagLabel(FindElement(Book(), u"chapter"), true); }},
      {"tag font DejaVu Sans Mono 14", kView,
       [](wxWindow& page) {
         typeIntoCombo(page, 768, u"DejaVu Sans Mono");
         typeIntoCombo(page, 769, u"14");
       },
       [this] { return pvFromUtf8(std::to_string(TagLabelHeight())); }},
  };
  for (const PreferenceEffect& effect : effects) {
    SCOPED_TRACE(effect.name);
    const std::u16string before = effect.observe();
    EXPECT_FALSE(RunSheet(effect.page, effect.change, wxID_CANCEL));
    EXPECT_EQ(effect.observe(), before) << "Cancel changed what shows";
    EXPECT_TRUE(RunSheet(effect.page, effect.change, wxID_OK));
    EXPECT_NE(effect.observe(), before) << "OK left what shows as it was";
  }
  EXPECT_EQ(StandardTips(), u"");
  EXPECT_EQ(PictureShown(), u"no");
  EXPECT_TRUE(Xhtml().IsHeadFolded());
  EXPECT_EQ(Book().GetTagLabel(FindElement(Book(), u"chapter"), true), u"");

  // The plain-text view takes another fixed-pitch face at once.
  if (otherMonospace.empty()) GTEST_SKIP() << "one fixed-pitch face only";
  Dispatch(Book(), kCmdViewPlainText);
  const std::u16string before = PlainTextFont();
  EXPECT_FALSE(RunSheet(kPlainText, [&](wxWindow& page) { typeIntoCombo(page, 784, otherMonospace); }, wxID_CANCEL));
  EXPECT_EQ(PlainTextFont(), before);
  EXPECT_TRUE(RunSheet(kPlainText, [&](wxWindow& page) { typeIntoCombo(page, 784, otherMonospace); }, wxID_OK));
  EXPECT_EQ(PlainTextFont(), otherMonospace);
}

// On a fresh profile the stored faces are not installed here: the combos
// show the faces that stand in for them, and applying leaves the names as
// they were stored.
TEST_F(PreferenceEffectsTest, TheFontCombosShowTheFacesInUse) {
  std::u16string plainText, tags;
  RunSheet(kView, [&](wxWindow& page) { tags = comboText(page, 768); }, wxID_CANCEL);
  RunSheet(kPlainText, [&](wxWindow& page) { plainText = comboText(page, 784); }, wxID_CANCEL);
  EXPECT_EQ(plainText, pvShownFace(u"Courier New", true));
  EXPECT_FALSE(plainText.empty());
  EXPECT_EQ(tags, pvShownFace(u"Arial", false));
  EXPECT_TRUE(RunSheet(kPlainText, [](wxWindow&) {}, wxID_OK));
  EXPECT_EQ(pvSettings().default_font_name, u"Courier New");
}

// A face typed that is not installed gives way to the stand-in, which the
// combo shows; a tag font size outside 4 to 200 keeps the sheet on its page
// with the range message.
TEST_F(PreferenceEffectsTest, ATypedFaceFallsBackAndASizeOutOfRangeIsRefused) {
  std::u16string shown;
  EXPECT_TRUE(RunSheet(kPlainText, [&](wxWindow& page) { typeIntoCombo(page, 784, u"No Such Mono"); }, wxID_OK));
  RunSheet(kPlainText, [&](wxWindow& page) { shown = comboText(page, 784); }, wxID_CANCEL);
  EXPECT_EQ(shown, pvShownFace(u"No Such Mono", true));
  EXPECT_NE(pvSettings().default_font_name, u"No Such Mono");

  for (const char16_t* size : {u"3", u"201", u"big"}) {
    SCOPED_TRACE(pvToUtf8(size));
    ui_.clear();
    const int stored = pvSettings().tag_font_size;
    bool stayed = false;
    afterRefusedOk_ = [&](wxWindow& page) { stayed = page.IsShownOnScreen() || page.IsShown(); };
    EXPECT_FALSE(RunSheet(kView, [&](wxWindow& page) { typeIntoCombo(page, 769, size); }, wxID_OK));
    afterRefusedOk_ = nullptr;
    EXPECT_TRUE(stayed);
    ASSERT_EQ(ui_.shown().size(), 1u);
    EXPECT_EQ(ui_.shown()[0].text, u"Please enter a whole number from 4 to 200.");
    EXPECT_EQ(pvSettings().tag_font_size, stored);
  }
}

// Settings for tools this version lacks are shown greyed with the reason.
TEST_F(PreferenceEffectsTest, TheRemoteEditingFolderIsGreyedWithItsReason) {
  RunSheet(kGeneral,
           [](wxWindow& page) {
             ASSERT_NE(page.FindWindow(323), nullptr);
             EXPECT_FALSE(page.FindWindow(323)->IsEnabled());
             EXPECT_FALSE(page.FindWindow(323 | 0x1000)->IsEnabled());
             auto* note = dynamic_cast<wxStaticText*>(page.FindWindow(kRemoteEditNote));
             ASSERT_NE(note, nullptr);
             EXPECT_EQ(pvFromWx(note->GetLabel()).find(u"Remote editing"), 0u);
           },
           wxID_CANCEL);
}

// Menu images go at the next start, as the restart note says.
TEST_F(PreferenceEffectsTest, IconsInMenusOffTakeEffectAtTheNextStart) {
  const int withImages = MenuEntriesWithImages();
  ASSERT_GT(withImages, 0);
  EXPECT_FALSE(RunSheet(kGeneral, [](wxWindow& page) { checkIn(page, 281, false); }, wxID_CANCEL));
  EXPECT_TRUE(RunSheet(kGeneral, [](wxWindow& page) { checkIn(page, 281, false); }, wxID_OK));
  EXPECT_EQ(MenuEntriesWithImages(), withImages);
  EndApp();
  MakeApp();
  Start();
  EXPECT_FALSE(pvSettings().icons_in_menus);
  EXPECT_EQ(MenuEntriesWithImages(), 0);
}
