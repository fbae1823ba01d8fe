// The server module as the editor meets it: registered by qntool in the
// test's own registry file, created by class id and ProgID, finding the
// program's Application and user interface from inside the module.
#include "forms/runtime/pviqftctrl.h"
#include "forms/runtime/pviqftform.h"
#include "forms/runtime/server/qflib.h"
#include "forms/runtime/server/tests/qftestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvguid.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/com/pvtypelib.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qnbuild {
extern const char QFRUNNER[];  // the forms server of the build
}  // namespace qnbuild

namespace {

// Runs the tool as a separate process and waits for it. The answer is the status from std::system,
// where 0 means success.
int runQntool(const char* verb) {
  const std::string command = std::string(qnbuild::QNTOOL) + " " + verb + " " + qnbuild::QFRUNNER;
  return std::system(command.c_str());
}

// Finds an exported function of the module already in this process. RTLD_NOLOAD does not load it,
// so a test must have created one of its objects first; otherwise the answer is null and the test
// fails. The handle is closed at once, and the function stays usable because the module remains
// loaded.
template <class Entry>
Entry entryOf(const char* name) {
  void* module = dlopen(qnbuild::QFRUNNER, RTLD_NOW | RTLD_NOLOAD);
  EXPECT_TRUE(module) << "the module is loaded";
  Entry entry = module ? reinterpret_cast<Entry>(dlsym(module, name)) : nullptr;
  if (module) dlclose(module);
  return entry;
}

class ServerModuleTest : public ::testing::Test {
protected:
  // Loaded once for the suite, before any test runs.
  static void SetUpTestSuite() { ASSERT_TRUE(pvLoadDefaultResourceCatalog()); }
  void SetUp() override {
    ASSERT_EQ(runQntool("register"), 0);
    // The tool wrote the registry file from another process, so the file has to be read after it
    // has finished.
    ASSERT_EQ(registry_.Load(), PVRegistry::LoadResult::kLoaded);
    path_ = pvFromUtf8(qnbuild::QFRUNNER);
  }
  void TearDown() override {
    // Both are process-wide pointers to objects that end with the test, so the next test must not
    // find them.
    pvSetClassRegistry(nullptr);
    pvSetUserInterface(nullptr);
  }

  std::u16string Value(std::u16string_view key, std::u16string_view name = u"") {
    // The placeholder keeps a missing value apart from one that is present but empty.
    return registry_.GetString(key, name).value_or(u"<none>");
  }

  PVRegistry registry_{pvDefaultRegistryPath()};
  std::u16string path_;
};

// The form class is registered as an insertable control, the other class as a plain programmable
// object. Unregistering must take away the class keys, the ProgID keys and the type library.
TEST_F(ServerModuleTest, RegistrationWritesTheControlsKeysAndUnregistrationRemovesThem) {
  const std::u16string form = pvClassKey(CLSID_QFTForm);
  const std::u16string ctrl = pvClassKey(CLSID_QFTCtrl);
  EXPECT_EQ(Value(u"Classes\\QF.QFTForm.1"), u"QFTForm Class");
  EXPECT_EQ(Value(u"Classes\\QF.QFTForm.1\\CLSID"), u"{275D66EC-D94E-4F2F-B00E-F865067B2665}");
  EXPECT_EQ(Value(u"Classes\\QF.QFTForm"), u"QFTForm Class");
  EXPECT_EQ(Value(u"Classes\\QF.QFTForm\\CLSID"), u"{275D66EC-D94E-4F2F-B00E-F865067B2665}");
  EXPECT_EQ(Value(u"Classes\\QF.QFTForm\\CurVer"), u"QF.QFTForm.1");
  EXPECT_EQ(Value(form), u"QFTForm Class");
  EXPECT_EQ(Value(form + u"\\ProgID"), u"QF.QFTForm.1");
  EXPECT_EQ(Value(form + u"\\VersionIndependentProgID"), u"QF.QFTForm");
  for (const char16_t* flag : {u"\\Programmable", u"\\Control", u"\\Insertable"})
    EXPECT_TRUE(registry_.HasKey(form + flag)) << pvToUtf8(flag);
  // The server path has to be exactly the built module, since creation by class id loads whatever
  // stands here.
  EXPECT_EQ(Value(form + u"\\InprocServer32"), path_);
  EXPECT_EQ(Value(form + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
  // The module's path followed by a resource number, all in one string.
  EXPECT_EQ(Value(form + u"\\ToolboxBitmap32"), path_ + u", 102");
  EXPECT_EQ(Value(form + u"\\MiscStatus"), u"0");
  EXPECT_EQ(Value(form + u"\\MiscStatus\\1"), u"131473");
  EXPECT_EQ(Value(form + u"\\TypeLib"), u"{1F073773-56A9-4E56-BEC0-B2E164068373}");
  EXPECT_EQ(Value(form + u"\\Version"), u"1.0");

  EXPECT_EQ(Value(u"Classes\\QF.QFTCtrl\\CurVer"), u"QF.QFTCtrl.1");
  EXPECT_EQ(Value(ctrl), u"QFTCtrl Class");
  EXPECT_EQ(Value(ctrl + u"\\ProgID"), u"QF.QFTCtrl.1");
  EXPECT_EQ(Value(ctrl + u"\\InprocServer32"), path_);
  EXPECT_EQ(Value(ctrl + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
  EXPECT_EQ(Value(ctrl + u"\\TypeLib"), u"{1F073773-56A9-4E56-BEC0-B2E164068373}");
  EXPECT_EQ(Value(ctrl + u"\\Version"), u"1.0");
  EXPECT_TRUE(registry_.HasKey(ctrl + u"\\Programmable"));
  // Checked to be absent, so that the second class is not offered as a control.
  for (const char16_t* control : {u"\\Control", u"\\Insertable", u"\\ToolboxBitmap32", u"\\MiscStatus"})
    EXPECT_FALSE(registry_.HasKey(ctrl + control)) << pvToUtf8(control);
  EXPECT_TRUE(registry_.HasKey(u"Classes\\TypeLib\\{1F073773-56A9-4E56-BEC0-B2E164068373}"));

  ASSERT_EQ(runQntool("unregister"), 0);
  // Without reading the file again, registry_ would still show the keys from before the tool ran.
  ASSERT_EQ(registry_.Load(), PVRegistry::LoadResult::kLoaded);
  for (const std::u16string& key :
       {form, ctrl, std::u16string(u"Classes\\QF.QFTForm"), std::u16string(u"Classes\\QF.QFTForm.1"),
        std::u16string(u"Classes\\QF.QFTCtrl"), std::u16string(u"Classes\\QF.QFTCtrl.1"),
        std::u16string(u"Classes\\TypeLib\\{1F073773-56A9-4E56-BEC0-B2E164068373}")})
    EXPECT_FALSE(registry_.HasKey(key)) << pvToUtf8(key);
}

TEST_F(ServerModuleTest, TheEditorsCreationFindsTheClassAndTheModuleFindsTheHostsApplication) {
  // Creation looks classes up in this registry, so it must be set before the first lookup.
  pvSetClassRegistry(&registry_);
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  FakeApplication application(0);

  CLSID byName{};
  ASSERT_EQ(CLSIDFromProgID(kQFTFormProgId, &byName), S_OK);
  EXPECT_EQ(byName, CLSID_QFTForm);
  {
    // As the editor's form runner asks for it.
    PVComPtr<IQFTForm> form;
    ASSERT_EQ(CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_ALL, IID_IQFTForm, form.PutVoid()), S_OK);
    // Exactly one: creating the control asked the host's class object for one Application, across
    // the border of the module.
    EXPECT_EQ(application.made, 1) << "the module reached the host's class object";
    EXPECT_EQ(application.handleReads, 1);
    LONG width = -1;
    EXPECT_EQ(form->get_Width(&width), S_OK);
    // With no form started the width is 0 and the call still succeeds. The -1 before it shows that
    // the value was written.
    EXPECT_EQ(width, 0);

    // A part of another object is asked for its identity.
    IUnknown* asPart = nullptr;
    // COM lets an object be created as a part of another only when IUnknown is asked for. The same
    // outer object is therefore refused here and accepted in the next call.
    EXPECT_EQ(CoCreateInstance(CLSID_QFTForm, form.Get(), CLSCTX_ALL, IID_IQFTForm, reinterpret_cast<void**>(&asPart)),
              CLASS_E_NOAGGREGATION);
    ASSERT_EQ(CoCreateInstance(CLSID_QFTForm, form.Get(), CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&asPart)),
              S_OK);
    asPart->Release();

    PVComPtr<IQFTCtrl> ctrl;
    ASSERT_EQ(CoCreateInstance(CLSID_QFTCtrl, nullptr, CLSCTX_INPROC_SERVER, IID_IQFTCtrl, ctrl.PutVoid()), S_OK);
    PVComPtr<IQFTItem> item;
    // A null control still yields an item; the failure comes later, when the item is asked for
    // something that needs the control.
    EXPECT_EQ(ctrl->SetControl(nullptr, 0, item.Put()), S_OK);
    EXPECT_TRUE(item);
    BSTR path = nullptr;
    EXPECT_LT(item->get_XPath(&path), 0) << "no control to ask";
    EXPECT_EQ(path, nullptr);
  }

  using CanUnload = HRESULT (*)();
  const auto canUnload = entryOf<CanUnload>("DllCanUnloadNow");
  ASSERT_TRUE(canUnload);
  // The block above has released its objects, so S_FALSE cannot come from one that is still in
  // use.
  EXPECT_EQ(canUnload(), S_FALSE) << "once loaded the module stays, with no object alive";
  EXPECT_TRUE(ui.shown().empty());
}

// There is no FakeApplication in this test. The class is found and its module loaded, but creation
// fails and the pointer stays empty.
TEST_F(ServerModuleTest, WithoutTheEditorsApplicationTheClassFactoryMakesNoControl) {
  pvSetClassRegistry(&registry_);
  PVComPtr<IQFTForm> form;
  EXPECT_LT(CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_ALL, IID_IQFTForm, form.PutVoid()), 0);
  EXPECT_FALSE(form);
  using CanUnload = HRESULT (*)();
  const auto canUnload = entryOf<CanUnload>("DllCanUnloadNow");
  ASSERT_TRUE(canUnload);
  EXPECT_EQ(canUnload(), S_FALSE);
}

TEST_F(ServerModuleTest, AModuleThatCannotAttachSaysSoThroughTheHostsInterface) {
  pvSetClassRegistry(&registry_);
  FakeApplication application(0);
  PVComPtr<IQFTForm> form;
  // Creates and drops a control just to get the module loaded, which entryOf relies on.
  ASSERT_EQ(CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_INPROC_SERVER, IID_IQFTForm, form.PutVoid()), S_OK);
  form.Reset();

  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  // Takes the class registry away after the module was loaded. The next call into the module then
  // fails to attach and reports it through the user interface set above.
  pvSetClassRegistry(nullptr);
  using GetClassObject = HRESULT (*)(REFCLSID, REFIID, void**);
  const auto getClassObject = entryOf<GetClassObject>("DllGetClassObject");
  ASSERT_TRUE(getClassObject);
  // Starts as a non-null value, so that the null below proves the failed call cleared it.
  void* factory = reinterpret_cast<void*>(1);
  EXPECT_LT(getClassObject(CLSID_QFTForm, IID_IClassFactory, &factory), 0);
  EXPECT_EQ(factory, nullptr);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, u"AfxOleInit() - FAILED");
}

TEST_F(ServerModuleTest, TheModuleOpensFormsOnlyFromTheFoldersTheHostAllows) {
  pvSetClassRegistry(&registry_);
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  FakeApplication application(0);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qft-module-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "broken.qft";
  // The temporary stream is closed at the end of the statement, so the content is on disk before
  // the control looks at it.
  std::ofstream(file) << "not a form";
  const std::u16string name = pvFromUtf8(file.string());
  PVComPtr<IQFTForm> form;
  ASSERT_EQ(CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_INPROC_SERVER, IID_IQFTForm, form.PutVoid()), S_OK);
  // Starts the form as a popup and returns its message. If there was not exactly one, the count
  // comes back in brackets, such as <0>, so that a failed comparison shows what happened.
  const auto start = [&] {
    ui.clear();
    BSTR path = pvAllocBstr(name);
    PVComPtr<IDispatch> view;
    EXPECT_EQ(form->StartForm(path, 0, view.Put()), S_FALSE);
    SysFreeString(path);
    return ui.shown().size() == 1 ? ui.shown()[0].text : u"<" + pvFromUtf8(std::to_string(ui.shown().size())) + u">";
  };
  // The file exists but no folder is allowed yet, so it is turned away before its content matters.
  EXPECT_EQ(start(), u"The form file " + name +
                         u" is not in a customization folder or the forms folder, and is not opened.");
  // The host's folders, seen from inside the module: the file is opened, and cannot be read.
  pvSetFormFileFolders({folder});
  // The same file and the same control as before: the changed message shows that the new folder
  // list took effect without a new control.
  EXPECT_EQ(start(), u"Can not open file \"" + name + u"\".");
  // The folder list is global to the process and would otherwise carry over into later tests.
  pvSetFormFileFolders({});
  form.Reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
