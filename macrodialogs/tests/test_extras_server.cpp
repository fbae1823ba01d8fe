/*
 * Drives the COM objects through IDispatch as a script would, with fake dialogs in place of
 * windows and a registry kept in a temporary file. The fakes and the registry are installed
 * through global setters by the fixtures and taken out again after the test. Calls go by dispatch
 * number, and the tests compare what the dialog was asked with what the object then reports. The
 * registry tests cover class registration and the stored chooser settings.
 */
#include "macrodialogs/colorchooser/pvextrasprofile.h"
#include "macrodialogs/server/pvextrasclasses.h"
#include "macrodialogs/server/pvextrasdialogs.h"
#include "macrodialogs/server/pvextrasobjects.h"
#include "macrodialogs/server/pvextrasregistration.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvcallcancel.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvvariant.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Dialogs that answer as the test tells them and remember what they were asked.
class FakeDialogs final : public PVExtrasDialogs {
public:
  // An empty file answer stands for Cancel.
  std::optional<PVFileDialogAnswer> RunFileDialog(const PVFileDialogRequest& request) override {
    fileRequest = request;
    return file;
  }
  std::optional<std::string> RunFolderDialog(PVFolderDialogKind kind, const std::string& title,
                                             const std::string& initDir) override {
    folderKind = kind;
    folderTitle = title;
    folderInit = initDir;
    return folder;
  }
  // Three outcomes: acceptColor false is Cancel, a set chosenColor is a new choice, and otherwise
  // the initial colour comes back, as when OK is pressed at once.
  std::optional<PVColorEntry> RunColorDialog(const PVColorEntry& initial) override {
    colorShown = initial;
    if (!acceptColor) return std::nullopt;
    return chosenColor ? *chosenColor : initial;
  }

  std::optional<PVFileDialogAnswer> file;
  PVFileDialogRequest fileRequest;
  std::optional<std::string> folder;
  PVFolderDialogKind folderKind{};
  std::string folderTitle, folderInit;
  bool acceptColor = true;
  std::optional<PVColorEntry> chosenColor;
  PVColorEntry colorShown;
};

// The string is allocated here and belongs to whoever holds the VARIANT; Call frees it after use.
VARIANT text(const char16_t* value) {
  VARIANT v{};
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  return v;
}

// Holds one automation object and calls it late bound, checking the result code and the type of
// the answer.
class Object {
public:
  explicit Object(HRESULT (*create)(REFIID, void**)) {
    EXPECT_EQ(create(IID_IDispatch, reinterpret_cast<void**>(dispatch_.Put())), S_OK);
  }
  // Arguments in their declared order; the answer as the caller owns it.
  VARIANT Call(DISPID id, std::vector<VARIANT> args = {}, WORD flags = DISPATCH_METHOD) {
    // Invoke expects the arguments last one first, so the declared order is turned round.
    std::reverse(args.begin(), args.end());
    DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    VARIANT result{};
    EXPECT_EQ(dispatch_->Invoke(id, IID_NULL, 0, flags, &params, &result, nullptr, nullptr), S_OK) << id;
    // The caller keeps ownership of its arguments, so they are cleared only after Invoke has
    // returned.
    for (VARIANT& arg : args) VariantClear(&arg);
    return result;
  }
  LONG Long(DISPID id, std::vector<VARIANT> args = {}) {
    const VARIANT result = Call(id, std::move(args));
    EXPECT_EQ(result.vt, VT_I4);
    return result.lVal;
  }
  std::string Text(DISPID id) {
    VARIANT result = Call(id, {}, DISPATCH_PROPERTYGET);
    EXPECT_EQ(result.vt, VT_BSTR);
    // The text is copied to UTF-8 before VariantClear frees the string it came from.
    const std::string answer = pvToUtf8(pvBstrView(result.bstrVal));
    VariantClear(&result);
    return answer;
  }
  int Short(DISPID id) {
    const VARIANT result = Call(id, {}, DISPATCH_PROPERTYGET);
    EXPECT_EQ(result.vt, VT_I2);
    return result.iVal;
  }

private:
  PVComPtr<IDispatch> dispatch_;
};

// The dialogs setter takes a pointer to a member of the fixture, so TearDown must reset it before
// the fixture is destroyed.
class ExtrasServerTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetExtrasDialogs(&dialogs); }
  void TearDown() override { pvSetExtrasDialogs(nullptr); }
  FakeDialogs dialogs;
};

// Call 1 takes an open flag, title, filter, start folder, default extension and name. The answer
// "/docs/notes" has no extension and gains ".xml". Its 32 by 32 size is not passed on, because
// this call did not ask for an image.
TEST_F(ExtrasServerTest, FileDlgAddsTheDefaultExtensionAndLeavesTheImageSize) {
  Object fileDlg(pvCreateFileDlg);
  dialogs.file = PVFileDialogAnswer{"/docs/notes", 32, 32};
  EXPECT_EQ(fileDlg.Long(1, {pvVariantLong(0), text(u"Save"), text(u"XML|*.xml||"), text(u"/docs"), text(u"xml"),
                             text(u"notes")}),
            1);
  EXPECT_FALSE(dialogs.fileRequest.open);
  EXPECT_FALSE(dialogs.fileRequest.image);
  EXPECT_EQ(dialogs.fileRequest.defaultExt, "xml");
  EXPECT_EQ(fileDlg.Text(2), "/docs/notes.xml");
  EXPECT_EQ(fileDlg.Text(4), "notes.xml");
  EXPECT_EQ(fileDlg.Text(5), "xml");
  EXPECT_EQ(fileDlg.Text(6), "notes");
  EXPECT_EQ(fileDlg.Short(7), 0);
  EXPECT_EQ(fileDlg.Short(8), 0);

  // The optional arguments' defaults; Cancel keeps the last results.
  dialogs.file.reset();
  // Call 3 asks for an image; with only the open flag given, the filter falls back to all files.
  EXPECT_EQ(fileDlg.Long(3, {pvVariantLong(1)}), 0);
  EXPECT_EQ(dialogs.fileRequest.filter, "All Files (*.*)|*.*||");
  EXPECT_TRUE(dialogs.fileRequest.image);
  EXPECT_EQ(fileDlg.Text(2), "/docs/notes.xml");

  // Now the size is reported, since the request was for an image.
  dialogs.file = PVFileDialogAnswer{"/pics/logo.png", 32, 40};
  EXPECT_EQ(fileDlg.Long(3, {pvVariantLong(1)}), 1);
  EXPECT_EQ(fileDlg.Short(7), 32);
  EXPECT_EQ(fileDlg.Short(8), 40);
}

// Calls 1 and 3 open different kinds of folder dialog but share one result, which a cancelled call
// leaves as it was.
TEST_F(ExtrasServerTest, FolderDlgAnswersTheChosenFolder) {
  Object folderDlg(pvCreateFolderDlg);
  dialogs.folder = "/home/author";
  EXPECT_EQ(folderDlg.Long(1), 1);
  EXPECT_EQ(dialogs.folderTitle, "Select Folder");
  EXPECT_EQ(dialogs.folderKind, PVFolderDialogKind::kFolderFileDialog);
  EXPECT_EQ(folderDlg.Text(2), "/home/author");
  dialogs.folder.reset();
  EXPECT_EQ(folderDlg.Long(3, {text(u"Pick"), text(u"/tmp")}), 0);
  EXPECT_EQ(dialogs.folderKind, PVFolderDialogKind::kBrowseForFolder);
  EXPECT_EQ(dialogs.folderInit, "/tmp");
  EXPECT_EQ(folderDlg.Text(2), "/home/author");
}

// Call 3 takes the colour as text and call 1 as a number. Text that can't be read, such as "#369",
// opens the dialog on black and is not an error.
TEST_F(ExtrasServerTest, ColorChooserStartsOnTheCallersColour) {
  Object chooser(pvCreateColorChooser);
  EXPECT_EQ(chooser.Long(3, {text(u"#336699")}), 1);
  EXPECT_EQ(dialogs.colorShown, PVColorEntry(51, 102, 153));
  EXPECT_EQ(chooser.Text(4), "#336699");
  EXPECT_EQ(chooser.Long(3, {text(u"#369")}), 1);
  EXPECT_EQ(dialogs.colorShown, PVColorEntry(0, 0, 0));

  // The number holds red in its lowest byte: 0x0080FF is red 255, green 128, blue 0, while the
  // text form reads "#FF8000".
  EXPECT_EQ(chooser.Long(1, {pvVariantLong(0x0080FF)}), 1);
  EXPECT_EQ(dialogs.colorShown, PVColorEntry(255, 128, 0));
  EXPECT_EQ(chooser.Text(4), "#FF8000");
  VARIANT color = chooser.Call(2, {}, DISPATCH_PROPERTYGET);
  EXPECT_EQ(color.lVal, 0x0080FF);

  // Cancel returns 0 and keeps the colour chosen before.
  dialogs.acceptColor = false;
  EXPECT_EQ(chooser.Long(1, {pvVariantLong(0x123456)}), 0);
  EXPECT_EQ(chooser.Text(4), "#FF8000");
}

// Asks for a stop from the second poll on and counts the polls.
class StopAfter final : public PVCallCancelQuery {
public:
  bool CancelRequested() override { return ++polls >= 2; }
  int polls = 0;
};

TEST_F(ExtrasServerTest, GoToSleepEndsWhenTheScriptMustStop) {
  Object methods(pvCreateMethods);
  methods.Call(1, {pvVariantLong(0)});
  StopAfter stop;
  // The setter hands back the query that was installed before. It must be restored, because stop
  // is a local object.
  PVCallCancelQuery* outer = pvSetCallCancelQuery(&stop);
  // An hour's pause ends at the script's stop.
  methods.Call(1, {pvVariantLong(3600 * 1000)});
  pvSetCallCancelQuery(outer);
  // Two polls show that the pause ended at the first request to stop.
  EXPECT_EQ(stop.polls, 2);
}

// Gives class registration a registry of its own, so the tests don't touch the real one.
class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetClassRegistry(&registry); }
  void TearDown() override { pvSetClassRegistry(nullptr); }
  PVRegistry registry{testing::TempDir() + "/pvextras-registry.dat"};
};

// Three of the four classes are listed under both categories, and CLSID_Methods must stay out of
// them. A host reads these categories to decide whether a page may create and script an object.
TEST_F(RegistryTest, TheDialogClassesAreSafeAndMethodsIsNot) {
  ASSERT_EQ(pvRegisterExtras(u"/opt/quenta/lib/PVExtras.so"), S_OK);
  for (const GUID& category : {CATID_SafeForScripting, CATID_SafeForInitializing}) {
    const std::vector<CLSID> safe = pvClassesImplementing(category);
    EXPECT_EQ(safe.size(), 3u);
    for (const CLSID& clsid : {CLSID_FileDlg, CLSID_FolderDlg, CLSID_ColorChooser})
      EXPECT_NE(std::find(safe.begin(), safe.end(), clsid), safe.end());
    EXPECT_EQ(std::find(safe.begin(), safe.end(), CLSID_Methods), safe.end());
  }
  EXPECT_EQ(pvCategoryDescription(CATID_SafeForScripting, 1033), u"Controls safely scriptable!");
  EXPECT_EQ(registry.GetString(pvClassKey(CLSID_Methods) + u"\\InprocServer32", u"ThreadingModel"), u"both");
  EXPECT_FALSE(registry.HasKey(pvProgIdKey(u"PVExtras.ColorChooser") + u"\\CurVer"));
  CLSID found{};
  EXPECT_EQ(CLSIDFromProgID(u"PVExtras.Methods", &found), S_OK);
  EXPECT_EQ(found, CLSID_Methods);

  // Unregistering removes the classes from the category but keeps the category's description,
  // which other classes may share.
  ASSERT_EQ(pvUnregisterExtras(), S_OK);
  EXPECT_TRUE(pvClassesImplementing(CATID_SafeForScripting).empty());
  EXPECT_TRUE(pvCategoryDescription(CATID_SafeForScripting, 1033).has_value());
}

// Writes bad values by hand, then reads them. Sort key 9 is beyond the six keys and becomes 0, and
// the palette list ends at the unclosed name "b", so current number 4 falls back to 0.
TEST_F(RegistryTest, ProfileValuesOutOfRangeReadAsDefaults) {
  const std::u16string settings = u"Software/Parvello/Quenta 2.0/PVExtras/Settings";
  registry.SetNumber(settings, u"SortColor1", 9);
  registry.SetNumber(settings, u"SortDirection2", 0);
  registry.SetNumber(settings, u"NumSys", 1);
  registry.SetString(u"Software/Parvello/Quenta 2.0/PVExtras/UserPalette", u"PaletteColors", u"@a@FF0000@b");
  registry.SetNumber(u"Software/Parvello/Quenta 2.0/PVExtras/UserPalette", u"PaletteCurrentNum", 4);
  const PVColorChooserSettings read = pvReadColorChooserSettings(registry);
  EXPECT_EQ(read.sortColor1, 0);
  // Directions are stored the other way round from the field: 0 means ascending and 1 descending.
  // Stored names count from 1, the array from 0, so SortDirection2 is ascending[1].
  EXPECT_TRUE(read.ascending[1]);
  EXPECT_FALSE(read.ascending[0]);
  EXPECT_EQ(read.numberSystem, PVNumberSystem::kHexadecimal);
  const PVCustomPalettes palettes = pvReadCustomPalettes(registry);
  ASSERT_EQ(palettes.Palettes().size(), 1u);
  EXPECT_EQ(palettes.Current(), 0);

  PVColorChooserSettings written;
  written.advanced = true;
  written.sortColor1 = 4;
  pvWriteColorChooserSettings(registry, written);
  EXPECT_EQ(registry.GetNumber(settings, u"Advanced"), 1);
  EXPECT_EQ(registry.GetNumber(settings, u"SortDirection3"), 1);
  EXPECT_EQ(pvReadColorChooserSettings(registry).sortColor1, 4);
}

}  // namespace
