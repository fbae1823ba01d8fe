/*
 * Checks what registering the Automation server leaves in the registry and in its file. The
 * fixture's registry_ is the copy this process works on, and reread() loads a second one from the
 * same path, so a test can tell saved keys from those only the process sees. Registering and
 * unregistering reach the file on their own; recording changes only the memory until Save() is
 * called. The first test relies on the registration the fixture has already made.
 */
#include "automation/pvautomationids.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/com/pvtypelib.h"

namespace {

using Registration = PVAutomationTestRegistry;

// Reads the file as another process would.
std::unique_ptr<PVRegistry> reread(const PVRegistry& registry) {
  // A new object on the same path starts without the first one's unsaved keys, so it shows only
  // what has reached the disk.
  auto copy = std::make_unique<PVRegistry>(registry.GetPath());
  EXPECT_EQ(copy->Load(), PVRegistry::LoadResult::kLoaded);
  return copy;
}

}  // namespace

TEST_F(Registration, WritesBothClassesAndTheLibraryToTheFile) {
  const auto file = reread(*registry_);
  struct Case {
    const char16_t* key;
    const char16_t* value;
  };
  const Case cases[] = {
      {u"Classes\\Quenta.Application", u"Quenta.Application"},
      {u"Classes\\Quenta.Application\\CLSID", u"{3BBEE98D-742B-11D2-BD0A-00A024C36143}"},
      {u"Classes\\Quenta.Global\\CLSID", u"{3BBEE98C-742B-11D2-BD0A-00A024C36143}"},
      {u"Classes\\CLSID\\{3BBEE98D-742B-11D2-BD0A-00A024C36143}", u"Quenta.Application"},
      {u"Classes\\CLSID\\{3BBEE98D-742B-11D2-BD0A-00A024C36143}\\ProgID", u"Quenta.Application"},
      {u"Classes\\CLSID\\{3BBEE98D-742B-11D2-BD0A-00A024C36143}\\VersionIndependentProgID", u"Quenta.Application"},
      {u"Classes\\CLSID\\{3BBEE98D-742B-11D2-BD0A-00A024C36143}\\LocalServer32", kModule},
      {u"Classes\\CLSID\\{3BBEE98C-742B-11D2-BD0A-00A024C36143}\\LocalServer32", kModule},
      {u"Classes\\TypeLib\\{3BBEE982-742B-11D2-BD0A-00A024C36143}\\1.0", u"Quenta"},
      {u"Classes\\TypeLib\\{3BBEE982-742B-11D2-BD0A-00A024C36143}\\1.0\\0\\linux64", kModule},
      {u"Classes\\Interface\\{3BBEE986-742B-11D2-BDDD-00A024C36143}", u"Clipboard"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(file->GetString(c.key, u""), c.value) << std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key));
}

TEST_F(Registration, AClassKeyIsWrittenAfreshAndUnregistrationKeepsTheClsidKey) {
  const std::u16string classKey = u"Classes\\CLSID\\{3BBEE98C-742B-11D2-BD0A-00A024C36143}";
  // A leftover subkey under the class. Registering again must remove it, which shows that the
  // class key is cleared first and not merely added to.
  registry_->SetString(classKey + u"\\InprocServer32", u"", u"/tmp/stale.so");
  // A key of some other class, to show that unregistering removes the server's own classes and
  // leaves its neighbours under CLSID.
  registry_->SetString(u"Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}", u"", u"another class");
  ASSERT_EQ(pvRegisterAutomationServer(u"/usr/local/bin/quenta4", u"Quenta"), S_OK);
  EXPECT_FALSE(reread(*registry_)->HasKey(classKey + u"\\InprocServer32"));
  EXPECT_EQ(reread(*registry_)->GetString(classKey + u"\\LocalServer32", u""), u"/usr/local/bin/quenta4")
      << "the program that ran last";

  ASSERT_EQ(pvUnregisterAutomationServer(u"Quenta"), S_OK);
  const auto file = reread(*registry_);
  for (const char16_t* gone : {u"Classes\\Quenta.Application", u"Classes\\Quenta.Global",
                               u"Classes\\CLSID\\{3BBEE98D-742B-11D2-BD0A-00A024C36143}", classKey.c_str(),
                               u"Classes\\TypeLib\\{3BBEE982-742B-11D2-BD0A-00A024C36143}",
                               u"Classes\\Interface\\{3BBEE986-742B-11D2-BDDD-00A024C36143}"})
    EXPECT_FALSE(file->HasKey(gone)) << std::string(gone, gone + std::char_traits<char16_t>::length(gone));
  EXPECT_TRUE(file->HasKey(u"Classes\\CLSID"));
  EXPECT_TRUE(file->HasKey(u"Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}"));
  ITypeLib* library = nullptr;
  // Without its TypeLib key the library can no longer be found by its id.
  EXPECT_EQ(LoadRegTypeLib(LIBID_Quenta, 1, 0, 0x409, &library), TYPE_E_LIBNOTREGISTERED);
}

TEST_F(Registration, RecordingServesTheProcessAndLeavesTheFileToItsCaller) {
  // Removes the fixture's registration first; otherwise its keys would already be in the file and
  // the check for their absence below would fail.
  ASSERT_EQ(pvUnregisterAutomationServer(u"Quenta"), S_OK);
  ASSERT_EQ(pvRecordAutomationServer(u"/opt/quenta/bin/quenta4", u"Quenta"), S_OK);
  const std::u16string server = u"Classes\\CLSID\\{3BBEE98D-742B-11D2-BD0A-00A024C36143}\\LocalServer32";
  EXPECT_EQ(registry_->GetString(server, u""), u"/opt/quenta/bin/quenta4");
  ITypeLib* library = nullptr;
  ASSERT_EQ(LoadRegTypeLib(LIBID_Quenta, 1, 0, 0x409, &library), S_OK) << "the process finds its library at once";
  // A successful load hands over a reference, which is given back here.
  library->Release();
  EXPECT_FALSE(reread(*registry_)->HasKey(server)) << "the file waits for the caller's save";
  // After the save, the path that was only in memory is found in the file too.
  ASSERT_TRUE(registry_->Save());
  EXPECT_EQ(reread(*registry_)->GetString(server, u""), u"/opt/quenta/bin/quenta4");
}
