#include "platform/net/pvcurllibrary.h"

#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <string>

// libcurl is opened when a transfer first needs it; a library that cannot be
// opened, or is not libcurl, is told rather than taken.
TEST(CurlLibrary, OpensTheSystemLibraryAndRefusesOthersWithTheirReason) {
  std::string why;
  const PVCurlLibrary* library = pvCurlLibrary(&why);
  ASSERT_NE(library, nullptr) << why;
  CURL* handle = library->easyInit();
  ASSERT_NE(handle, nullptr);
  library->easyCleanup(handle);

  struct Case {
    const char* file;
    const char* reason;
  };
  const Case refused[] = {{"libquenta-no-such-library.so.9", "libquenta-no-such-library.so.9"},
                          {"libz.so.1", "curl_global_init is missing from the library"}};
  for (const Case& c : refused) {
    std::string reason;
    EXPECT_FALSE(PVCurlLibrary::Open(c.file, &reason)) << c.file;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
}

TEST(CurlLibrary, AMissingLibraryGivesItsNumberedMessage) {
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  const std::string text = pvCurlMissingMessage("no such file");
  EXPECT_NE(text.find("could not be loaded (no such file)"), std::string::npos) << text;
  EXPECT_NE(text.find("libcurl"), std::string::npos) << text;
}
