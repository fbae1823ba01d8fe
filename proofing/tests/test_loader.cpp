// The language module's file: the dialect table, the three tries and the folders loaded from.
#include "proofing/speller/svlasterror.h"
#include "proofing/speller/svmoduleloader.h"
#include "proofing/speller/svrequestblock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace sv {
namespace {

// Checks how a dialect becomes a list of module files to try, which folders a module may come
// from, and how operating system errors become the library's own codes. No module is loaded: the
// opener handed to svLoadModule only notes the paths and fails, and the folder checks ask about a
// file that is not there.
TEST(ModuleLoader, DialectsMapToTheirLanguages) {
  const std::pair<const char*, const char*> cases[] = {{"US", "EN"}, {"UK", "EN"}, {"CE", "EN"}, {"EJ", "EN"},
                                                        {"OZ", "EN"}, {"FR", "FR"}, {"CF", "FR"}, {"DE", "DE"},
                                                        {"SD", "DE"}, {"BR", "PO"}, {"PO", "PO"}, {"ES", "ES"},
                                                        {"EA", "ES"}, {"XY", "XY"}};
  for (const auto& [dialect, language] : cases)
    EXPECT_EQ(svLanguageOfDialect(block::twoLetters(dialect[0], dialect[1])), block::twoLetters(language[0], language[1]))
        << dialect;
  EXPECT_EQ(svModuleName(block::twoLetters('E', 'N')), "libSV10LDEN.so");
}

TEST(ModuleLoader, TriesTheFolderTheRegistryThenTheTemplate) {
  std::vector<std::string> tried;
  // Returning null for each path makes svLoadModule go on to its next candidate, so tried ends up
  // holding the whole list in order.
  const SVModuleOpener recording{[&](const std::string& path) -> void* {
                                   tried.push_back(path);
                                   return nullptr;
                                 },
                                 [](void*, const char*) -> void* { return nullptr; }, [](void*) {}};
  SVLoadedModule loaded;
  // XY has no language of its own and stands for itself, which gives LDXY in the given folder,
  // LDXY in the registry's folder, then the template LDXX in the given folder. With all three
  // failing the answer is 25.
  EXPECT_EQ(svLoadModule("/usr/lib", std::string("/usr/share/"), block::twoLetters('X', 'Y'), recording, loaded), 25);
  EXPECT_EQ(tried, (std::vector<std::string>{"/usr/lib/libSV10LDXY.so", "/usr/share/libSV10LDXY.so",
                                             "/usr/lib/libSV10LDXX.so"}));
  // A folder that ends with its separator keeps it as it is.
  EXPECT_EQ(svModuleCandidates("/usr/lib/", std::nullopt, block::twoLetters('U', 'K')),
            (std::vector<std::string>{"/usr/lib/libSV10LDEN.so", "/usr/lib/libSV10LDXX.so"}));
  // A dialect of 0 answers 24, which tells it apart from the 25 of a module that no path gave.
  EXPECT_EQ(svLoadModule("/usr/lib", std::nullopt, 0, recording, loaded), 24);
}

TEST(ModuleLoader, LoadsOnlyFromAbsolutePathsInFoldersNoOneElseCanWrite) {
  const std::filesystem::path shared = std::filesystem::temp_directory_path() / ("sv-shared-" + std::to_string(::getpid()));
  std::filesystem::create_directories(shared);
  ::chmod(shared.c_str(), 0777);
  // Nothing is created inside the folder, so the answer turns on the folder's mode: 0777 is
  // refused and 0700 accepted for the same path.
  EXPECT_FALSE(svMayLoadModuleFrom((shared / "libSV10LDEN.so").string()));
  ::chmod(shared.c_str(), 0700);
  EXPECT_TRUE(svMayLoadModuleFrom((shared / "libSV10LDEN.so").string()));
  EXPECT_FALSE(svMayLoadModuleFrom("libSV10LDEN.so"));
  EXPECT_FALSE(svMayLoadModuleFrom("lib/libSV10LDEN.so"));
  EXPECT_FALSE(svMayLoadModuleFrom("/" + std::string(300, 'a') + "/libSV10LDEN.so"));
  std::filesystem::remove_all(shared);
}

TEST(LastError, OperatingSystemErrorsMapToInternalCodes) {
  // Two errors may share a code: EACCES and EPERM both give 259, and EIO and EEXIST both give 262.
  const std::pair<int, int> cases[] = {{0, 0},       {ENOENT, 257}, {ENOTDIR, 258}, {EACCES, 259},
                                       {EPERM, 259}, {ENOMEM, 2},   {EIO, 262},     {EEXIST, 262}};
  for (const auto& [os, code] : cases) EXPECT_EQ(svErrorCode(os), code) << os;
  // A message of 400 characters is kept, but cut to 260.
  svRecordFailure(ENOENT, std::string(400, 'x'));
  EXPECT_EQ(svLastError().code, 257);
  EXPECT_EQ(svLastError().severity, 2);
  EXPECT_EQ(svLastError().message.size(), 260u);
}

}  // namespace
}  // namespace sv
