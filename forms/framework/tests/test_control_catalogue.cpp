// The control catalogue over a class registry of the test's own: the
// controls it lists, their short names and toolbox pictures, and the Insert
// Control dialog's test of the chosen control.
#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/catalogue/larkcontrolcatalogue.h"
#include "forms/framework/catalogue/larkinsertocxdlg.h"
#include "forms/framework/tests/larkclassregistryfixture.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvguid.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The tests pick controls by position: the first three ids are rows 0 to 2, and the test server,
// once added, is row 3. The last id must stay the one that the test library itself serves, or the
// control cannot be made.
constexpr char16_t kPlain[] = u"{11111111-0000-4000-8000-000000000001}";
constexpr char16_t kInproc[] = u"{11111111-0000-4000-8000-000000000002}";
constexpr char16_t kLocal[] = u"{11111111-0000-4000-8000-000000000003}";
constexpr char16_t kNotAControl[] = u"{11111111-0000-4000-8000-000000000004}";
constexpr char16_t kTestServer[] = u"{5A1C0E2B-0000-4000-8000-00000000A003}";

// Fills the private registry with one class for each way a control can be listed or left out, and
// adds helpers that write tile pictures and point a class at them.
class ControlCatalogue : public LarkClassRegistryTest {
protected:
  void SetUp() override {
    // The base has to run first, because it provides the registry and the folder used below.
    LarkClassRegistryTest::SetUp();
    // The classes differ in one point each: no server, a library that does not exist, a local
    // server without a ProgID, and a library without the Control key.
    AddClass(kPlain, u"Plain Control", {{u"Control", u""}, {u"ProgID", u"Forms.TextBox.1"}});
    AddClass(kInproc, u"Inproc Control", {{u"Control", u""}, {u"ProgID", u"Lib.Control.1"}, {u"InprocServer32", u"/opt/lib/ctl.so"}});
    AddClass(kLocal, u"Local Control", {{u"Control", u""}, {u"LocalServer32", u"/opt/bin/ctl"}});
    AddClass(kNotAControl, u"Something Else", {{u"InprocServer32", u"/opt/lib/other.so"}});
    // This one has the Control key but no display name, so it is created directly instead of
    // through AddClass, which takes a name.
    registry_->CreateKey(std::u16string(kPVClassesKey) + u"\\CLSID\\{11111111-0000-4000-8000-000000000005}\\Control");
  }
  // A picture of four 16 x 16 tiles side by side, tile n (from 1) in the colour n * 40.
  std::string WriteTiles(const char* name) {
    LarkPixels pixels;
    pixels.width = 64;
    pixels.height = 16;
    // Pixels are appended row by row, so y has to be the outer loop. At x = 32 the colour is (32 /
    // 16 + 1) * 40 = 120, the third tile.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x) pixels.colors.push_back(LarkColor((x / 16 + 1) * 40));
    CDib dib;
    EXPECT_TRUE(dib.CreateFromPixels(pixels));
    const std::string path = (folder_ / name).string();
    EXPECT_TRUE(dib.WriteFile(path));
    return path;
  }
  // The name is appended to the class's path, so the text ends up in a subkey of the class and not
  // in a named value beside the others.
  void SetToolbox(const char16_t* classId, const char16_t* valueName, const std::string& value) {
    registry_->SetString(std::u16string(kPVClassesKey) + u"\\CLSID\\" + classId + u"\\" + valueName, u"",
                         pvFromUtf8(value));
  }
};

TEST_F(ControlCatalogue, ListsControlsByCategoryWithTheirNamesAndServers) {
  const std::vector<CObjectData> controls = LarkEnumerateControls(*registry_);
  // Fatal, because the checks below index three entries.
  ASSERT_EQ(controls.size(), 3u) << "no class without Control, none without a display name";
  EXPECT_EQ(controls[0].m_strName, u"Plain Control");
  EXPECT_EQ(controls[0].m_clsid, *pvParseGuid(kPlain));
  EXPECT_EQ(controls[0].m_nImage, CObjectData::kControlWithoutServer);
  EXPECT_EQ(controls[0].m_strServerPath, u"");
  EXPECT_EQ(controls[1].m_nImage, CObjectData::kControlWithServer);
  EXPECT_EQ(controls[1].m_strServerPath, u"/opt/lib/ctl.so");
  EXPECT_EQ(controls[2].m_nImage, CObjectData::kControlWithServer) << "a local server counts too";
  EXPECT_EQ(controls[2].m_strProgId, u"");

  // The predicate is given the ProgID and returns true to leave a control out. "Lib.Control.1"
  // goes, and the local control without a ProgID stays, so two remain.
  const auto skipped = LarkEnumerateControls(*registry_, [](std::u16string_view progId) { return progId.starts_with(u"Lib"); });
  EXPECT_EQ(skipped.size(), 2u);
}

TEST_F(ControlCatalogue, InsertablesAreTheEmbeddableInProcessClasses) {
  EXPECT_TRUE(LarkEnumerateInsertables(*registry_).empty()) << "none here yet";
  // Both servers get the Insertable key, so the server kind alone decides which of them is listed.
  registry_->CreateKey(std::u16string(kPVClassesKey) + u"\\CLSID\\" + kInproc + u"\\Insertable");
  registry_->CreateKey(std::u16string(kPVClassesKey) + u"\\CLSID\\" + kLocal + u"\\Insertable");
  const std::vector<CObjectData> insertables = LarkEnumerateInsertables(*registry_);
  ASSERT_EQ(insertables.size(), 1u) << "a local server cannot be embedded here";
  EXPECT_EQ(insertables[0].m_strName, u"Inproc Control");
  EXPECT_EQ(insertables[0].m_strServerPath, u"/opt/lib/ctl.so");
}

TEST_F(ControlCatalogue, ShortNames) {
  // The part before the first dot is the short name, except that a leading "Forms." is skipped
  // first. "Formsy.Thing" shows that the prefix must match as a whole word, and "Forms" with
  // nothing after it is kept as it is.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"Forms.TextBox.1", u"TextBox"}, {u"Lib.Control.1", u"Lib"}, {u"Plain", u"Plain"},
      {u"", u""},                       {u"Forms", u"Forms"},       {u"Formsy.Thing", u"Formsy"},
  };
  for (const auto& [progId, shortName] : cases) EXPECT_EQ(LarkShortControlName(progId), shortName) << pvToUtf8(progId);
}

TEST_F(ControlCatalogue, ToolboxValues) {
  // Quotes let the path contain a comma, and blanks before the number are skipped. Without quotes
  // the path ends at the first comma, and text after a second comma is ignored.
  const auto quoted = LarkParseToolboxValue(u"\"/opt/my pics, old/tools.png\", 3");
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->path, "/opt/my pics, old/tools.png");
  EXPECT_EQ(quoted->number, 3);
  const auto plain = LarkParseToolboxValue(u"/opt/tools.bmp,2,extra");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->path, "/opt/tools.bmp");
  EXPECT_EQ(plain->number, 2);
  // A value needs both a path and a number: these lack the comma, the number, the path, a numeric
  // number, and the number after a quoted path.
  for (std::u16string_view bad : {u"/opt/tools.bmp", u"/opt/tools.bmp,", u",3", u"/opt/tools.bmp,x", u"\"/opt/a.bmp\""})
    EXPECT_FALSE(LarkParseToolboxValue(bad)) << pvToUtf8(bad);
}

TEST_F(ControlCatalogue, ToolboxPicturesAreTilesOfPictureFilesOnly) {
  const std::string tiles = WriteTiles("tiles.bmp");
  // Tiles count from 1, so number 3 is the columns 32 to 47. Checking two opposite corners catches
  // a cut that is off by one pixel on either side.
  SetToolbox(kPlain, u"ToolboxBitmap32", "\"" + tiles + "\", 3");
  const std::optional<LarkPixels> third = LarkLoadToolboxBitmap(kPlain, *registry_);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->width, 16);
  EXPECT_EQ(third->height, 16);
  EXPECT_EQ(third->At(0, 0), LarkColor(120));
  EXPECT_EQ(third->At(15, 15), LarkColor(120));

  SetToolbox(kInproc, u"ToolboxBitmap", tiles + ",1");
  ASSERT_TRUE(LarkLoadToolboxBitmap(kInproc, *registry_));
  EXPECT_EQ(LarkLoadToolboxBitmap(kInproc, *registry_)->At(3, 3), LarkColor(40)) << "ToolboxBitmap when there is no ToolboxBitmap32";

  // The picture has four tiles, so 0 and 5 lie just outside the range. The library does exist,
  // which shows that the file has to be a picture and not merely be there.
  const std::pair<const char*, std::string> none[] = {
      {"no comma", tiles}, {"number 0", tiles + ",0"}, {"past the last tile", tiles + ",5"},
      {"a library", std::string(QN_COM_TEST_SERVER) + ",1"}, {"a missing file", (folder_ / "gone.png").string() + ",1"},
  };
  for (const auto& [why, value] : none) {
    // The same class is used each time, so every round replaces the value of the one before.
    SetToolbox(kLocal, u"ToolboxBitmap32", value);
    EXPECT_FALSE(LarkLoadToolboxBitmap(kLocal, *registry_)) << why;
  }
  EXPECT_FALSE(LarkLoadToolboxBitmap(kNotAControl, *registry_)) << "no value";
}

TEST_F(ControlCatalogue, TheDialogLoadsOnePicturePerTick) {
  SetToolbox(kInproc, u"ToolboxBitmap32", WriteTiles("tiles.bmp") + ",2");
  CInsertOcxDlg dialog(registry_.get());
  dialog.Open();
  ASSERT_EQ(dialog.GetControls().size(), 3u);
  EXPECT_TRUE(dialog.IsLoadingPictures());
  std::vector<int> rows;
  std::vector<bool> pictures;
  // The limit of ten keeps a dialog that never finishes from hanging the test.
  for (int tick = 0; tick < 10 && dialog.IsLoadingPictures(); ++tick) {
    const CInsertOcxDlg::PictureTick result = dialog.OnTimerTick();
    rows.push_back(result.row);
    pictures.push_back(result.picture.has_value());
  }
  // A row without a picture still takes a tick, and the end is noticed only on the tick after the
  // last row, which reports -1. That makes four ticks for three controls.
  EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, -1}));
  EXPECT_EQ(pictures, (std::vector<bool>{false, true, false, false}));
  dialog.SetImage(1, 8);
  EXPECT_EQ(dialog.GetControls()[1].m_nImage, 8);
  dialog.OnSelect(1);
  EXPECT_EQ(dialog.GetSelectedServerPath(), u"/opt/lib/ctl.so");
}

TEST_F(ControlCatalogue, OKWithoutASelectionOrAServerWarnsAndCancels) {
  CInsertOcxDlg dialog(registry_.get());
  dialog.Open();
  // With nothing selected, OK fails with a warning, and the result fields keep their empty values
  // so the caller cannot take a half-filled answer.
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_FALSE(dialog.IsLoadingPictures()) << "OK stops the loading";
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].style, pvmb::kOk | pvmb::kIconWarning);
  EXPECT_EQ(ui_.shown()[0].text, u"The control could not be created: it is not registered as an in-process server this program can load.");
  EXPECT_EQ(dialog.m_nResultImage, -1);

  dialog.OnSelect(0);  // no server key
  EXPECT_FALSE(dialog.OnOK());
  dialog.OnSelect(1);  // a library that is not there
  EXPECT_FALSE(dialog.OnOK());
  // One warning for each failed OK: no selection, no server, and a library that cannot be loaded.
  EXPECT_EQ(ui_.shown().size(), 3u);
  EXPECT_EQ(dialog.m_resultClsid, GUID_NULL);
}

TEST_F(ControlCatalogue, OKMakesTheChosenControlInProcessAndLetsItGo) {
  const std::string library = QN_COM_TEST_SERVER;
  AddClass(kTestServer, u"Test Server", {{u"Control", u""}, {u"ProgID", u"Forms.Served.1"}, {u"InprocServer32", pvFromUtf8(library)}});
  // The new class is saved before OK because the library's path is looked up in the registry file,
  // not only in the registry object held here.
  ASSERT_TRUE(registry_->Save());
  CInsertOcxDlg dialog(registry_.get());
  dialog.Open();
  ASSERT_EQ(dialog.GetControls().size(), 4u);
  dialog.OnSelect(3);
  ASSERT_TRUE(dialog.OnOK()) << "the private registry file names the library by its full path";
  EXPECT_TRUE(ui_.shown().empty());
  // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process, so
  // the check cannot succeed by its own doing. The handle adds a reference, which is why it is
  // closed again.
  void* loaded = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(loaded, nullptr) << "the library was really loaded";
  if (loaded) ::dlclose(loaded);
  EXPECT_FALSE(dialog.GetControls()[3].HoldsInstance()) << "the instance was let go";
  EXPECT_EQ(dialog.m_resultClsid, *pvParseGuid(kTestServer));
  EXPECT_EQ(dialog.m_strResultName, u"Test Server");
  EXPECT_EQ(dialog.m_strResultShortName, u"Served");
  EXPECT_EQ(dialog.m_nResultImage, CObjectData::kControlWithServer);
  EXPECT_EQ(dialog.m_strResultServerPath, pvFromUtf8(library));

  // Only the ProgID goes; the server path stays, so the control can still be made. A new dialog is
  // needed because it reads the registry when it opens.
  registry_->DeleteKey(std::u16string(kPVClassesKey) + u"\\CLSID\\" + kTestServer + u"\\ProgID");
  CInsertOcxDlg unnamed(registry_.get());
  unnamed.Open();
  unnamed.OnSelect(3);
  ASSERT_TRUE(unnamed.OnOK());
  EXPECT_EQ(unnamed.m_strResultName, u"Test Server");
  EXPECT_EQ(unnamed.m_strResultShortName, u"") << "no ProgID, no short name";
}

}  // namespace
