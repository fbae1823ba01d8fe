/*
 * Loads small test modules built in three forms (good, without an entry function, refusing to
 * attach) and checks statuses, forwarding and clean-up. A second handle on the library reads the
 * module's attach counter from outside, and a probe tells whether a library is still loaded.
 * Further tests follow the reference count of the callback object, forwarding through a delegate
 * and the absent container support.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/modules/pvcallbacksupport.h"
#include "platform/modules/pvcomponentmodule.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

// Widens byte by byte, which gives correct UTF-16 for ASCII paths only.
std::u16string path16(const char* path) { return std::u16string(path, path + std::char_traits<char>::length(path)); }

bool isLoaded(const char* path) {
  // RTLD_NOLOAD gives a handle only when the library is already loaded. That handle adds a
  // reference, so it is closed again.
  void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Keeps a module's library open to read its attach count.
class AttachCount {
public:
  // Opening the same library twice gives the same copy of its variables, so this handle sees the
  // loader's attach calls.
  explicit AttachCount(const char* path) : handle_(dlopen(path, RTLD_NOW)) {}
  ~AttachCount() { dlclose(handle_); }
  int Value() const { return *static_cast<int*>(dlsym(handle_, "pvTestModuleAttached")); }

private:
  void* handle_;
};

TEST(ComponentModules, LoadsAModuleAndForwardsToItsRoot) {
  // Holds the library open beyond module.reset(), so the counter can still be read at the end.
  AttachCount count(PV_TEST_MODULE_good_PATH);
  std::unique_ptr<PVComponentModule> module;
  ASSERT_EQ(pvLoadComponentModule(path16(PV_TEST_MODULE_good_PATH), &module), kPVComponentOk);
  ASSERT_TRUE(module && module->GetRoot());
  EXPECT_EQ(count.Value(), 1);
  EXPECT_STREQ(module->GetVersionString(), "Test.Module.1.0");
  EXPECT_EQ(module->Invoke(21, nullptr), 42);
  PVComponentInterface* found = nullptr;
  EXPECT_EQ(module->QueryInterface("Other.1.0", &found), kPVComponentUnknownVersion);
  EXPECT_TRUE(pvSameVersionString(module->GetVersionString(), "Test.Module.1.0"));
  EXPECT_FALSE(pvSameVersionString("Test.Module.1.0", "Test.Module.1.1"));

  // The module calls back into the program through the callback support.
  std::vector<int> commands;
  // Starts with one reference, which pvReleaseInterface gives back below.
  auto* callbacks = new PVCallbackSupport([&](int command, const std::u16string& value) {
    EXPECT_TRUE(value.empty());
    commands.push_back(command);
  });
  EXPECT_EQ(module->SetHost(callbacks), kPVComponentOk);
  // Operation 7 reaches the callback object as operation 1, which dispatches command 357 with an
  // empty value.
  EXPECT_EQ(module->Invoke(7, nullptr), kPVComponentOk);
  EXPECT_EQ(commands, std::vector<int>{357});
  // The module keeps a bare pointer to its host, so it is cleared before the callback object is
  // deleted.
  module->SetHost(nullptr);
  EXPECT_EQ(pvReleaseInterface(callbacks), kPVComponentOk);

  module.reset();
  EXPECT_EQ(count.Value(), 0);
}

TEST(ComponentModules, FailuresLeaveNothingLoaded) {
  std::unique_ptr<PVComponentModule> module;
  EXPECT_EQ(pvLoadComponentModule(u"", &module), kPVComponentMissingArgument);
  EXPECT_EQ(pvAttachComponentModule(nullptr, &module, true), kPVComponentMissingArgument);
  EXPECT_EQ(pvReleaseInterface(nullptr), kPVComponentMissingArgument);

  EXPECT_EQ(pvLoadComponentModule(u"/no/such/module.so", &module), kPVComponentLoadFailed);
  EXPECT_FALSE(pvComponentModuleError().empty());

  EXPECT_EQ(pvLoadComponentModule(path16(PV_TEST_MODULE_noentry_PATH), &module), kPVComponentLoadFailed);
  // The library did open, so this shows that the failed look-up closed it again.
  EXPECT_FALSE(isLoaded(PV_TEST_MODULE_noentry_PATH));
  EXPECT_EQ(module, nullptr);

  {
    // The inner scope matters: this handle must be closed before the isLoaded check below, or it
    // would keep the library loaded itself.
    AttachCount count(PV_TEST_MODULE_refusing_PATH);
    EXPECT_EQ(pvLoadComponentModule(path16(PV_TEST_MODULE_refusing_PATH), &module), kPVComponentLoadFailed);
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(count.Value(), 0);  // attached, then taken back by the discarded wrapper
  }
  EXPECT_FALSE(isLoaded(PV_TEST_MODULE_refusing_PATH));
}

TEST(ComponentModules, DelegatingInterfaceCountsReferences) {
  // The count starts at 1, AddRef makes it 2 and the successful QueryInterface 3. The two failing
  // queries add nothing, so the releases return 2, 1 and 0.
  auto* callbacks = new PVCallbackSupport(nullptr);
  EXPECT_EQ(callbacks->AddRef(), 2);
  PVComponentInterface* same = nullptr;
  EXPECT_EQ(callbacks->QueryInterface(PVCallbackSupport::kVersion, &same), kPVComponentOk);
  EXPECT_EQ(same, callbacks);
  EXPECT_EQ(callbacks->QueryInterface("x", &same), kPVComponentUnknownVersion);
  EXPECT_EQ(callbacks->QueryInterface("x", nullptr), kPVComponentMissingObject);
  EXPECT_EQ(callbacks->Release(), 2);
  EXPECT_EQ(callbacks->Release(), 1);
  EXPECT_EQ(callbacks->Release(), 0);  // deleted; the sanitizer build checks no use follows

  // A plain delegating object forwards to its delegate.
  struct Plain : PVDelegatingInterface {};
  auto* outer = new Plain;
  auto* inner = new PVCallbackSupport(nullptr);
  // No delegate is set yet, so the call has nowhere to go.
  EXPECT_EQ(outer->Invoke(1, nullptr), kPVComponentMissingObject);
  outer->SetDelegate(inner);
  outer->SetValue(5);
  EXPECT_STREQ(outer->GetVersionString(), PVCallbackSupport::kVersion);
  EXPECT_EQ(outer->GetValue(), 5);
  EXPECT_EQ(outer->GetDelegate(), inner);
  // Releasing the outer object does not release its delegate, so each is given back separately,
  // the delegate last.
  pvReleaseInterface(outer);
  pvReleaseInterface(inner);
}

}  // namespace

#include "platform/modules/pvcontainersupport.h"

namespace {

TEST(ComponentModules, ContainerSupportIsAbsent) {
  std::unique_ptr<PVComponentModule> module;
  // The module name has no slash, so dlopen looks for it in the system's library search path.
  EXPECT_EQ(pvLoadContainerSupport(&module), kPVComponentLoadFailed);
  EXPECT_EQ(module, nullptr);
}

}  // namespace
