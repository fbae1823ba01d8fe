#include "output/runner/pvinstallprobes.h"

#include "platform/com/pvclassobjects.h"
#include "platform/os/pvspawn.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kMaxKeyPath = 255;
constexpr char16_t kSeparator = u'\\';

// The runtimes' keys, in the order they are tried, with their least version.
constexpr std::u16string_view kJavaKeys[] = {
    u"SOFTWARE\\JavaSoft\\Java Runtime Environment",
    u"SOFTWARE\\JavaSoft\\JRE",
    u"SOFTWARE\\JavaSoft\\Java Development Kit",
    u"SOFTWARE\\JavaSoft\\JDK",
};
constexpr char16_t kJavaHomeValue[] = u"JavaHome";
constexpr char16_t kJavaMinimum[] = u"1.3";
constexpr char16_t kReaderKey[] = u"SOFTWARE\\Adobe\\Acrobat Reader";
constexpr char16_t kReaderPathKey[] = u"InstallPath";
constexpr char16_t kReaderMinimum[] = u"4.0";

constexpr const char* kPdfViewers[] = {"evince", "okular", "atril", "qpdfview", "mupdf", "xpdf"};

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::vector<std::string> folders(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool isExecutable(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

bool onPath(const std::string& path, const char* program) {
  for (const std::string& folder : folders(path))
    if (isExecutable(std::filesystem::path(folder) / program)) return true;
  return false;
}

}  // namespace

bool probeRegisteredInstallation(const PVRegistry& registry, std::u16string_view keyPath, std::u16string_view subPath,
                                 std::u16string_view valueName, std::u16string_view minimumVersion) {
  const std::u16string root = std::u16string(kMachineRootKey) + kSeparator;
  const std::u16string key = root + std::u16string(keyPath);
  if (!registry.HasKey(key)) return false;
  for (const std::u16string& name : registry.SubKeys(key)) {
    if (name < minimumVersion) continue;
    std::u16string product = std::u16string(keyPath) + kSeparator + name;
    if (!subPath.empty()) product += kSeparator + std::u16string(subPath);
    if (product.size() > kMaxKeyPath) continue;
    const std::optional<std::u16string> folder = registry.GetString(root + product, valueName);
    std::error_code error;
    if (folder && !folder->empty() && std::filesystem::exists(pvToUtf8(*folder), error)) return true;
  }
  return false;
}

JavaLookup processJavaLookup() {
  JavaLookup lookup;
  lookup.javaHome = environment("JAVA_HOME");
  lookup.path = environment("PATH");
  lookup.registry = pvClassRegistry();
  return lookup;
}

bool javaRuntimeInstalled(const JavaLookup& lookup) {
  if (!lookup.javaHome.empty() && isExecutable(std::filesystem::path(lookup.javaHome) / "bin" / "java")) return true;
  if (onPath(lookup.path, "java")) return true;
  if (!lookup.defaultJava.empty() && isExecutable(std::filesystem::path(lookup.defaultJava) / "bin" / "java"))
    return true;
  if (!lookup.registry) return false;
  for (std::u16string_view key : kJavaKeys)
    if (probeRegisteredInstallation(*lookup.registry, key, u"", kJavaHomeValue, kJavaMinimum)) return true;
  return false;
}

PdfViewerLookup processPdfViewerLookup() {
  PdfViewerLookup lookup;
  std::string answer;
  if (pvRunProgramForOutput({"xdg-mime", "query", "default", "application/pdf"}, answer) == 0) {
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == ' ')) answer.pop_back();
    lookup.defaultApplication = answer;
  }
  lookup.dataHome = environment("XDG_DATA_HOME");
  if (lookup.dataHome.empty() && !environment("HOME").empty()) lookup.dataHome = environment("HOME") + "/.local/share";
  lookup.dataDirs = environment("XDG_DATA_DIRS");
  if (lookup.dataDirs.empty()) lookup.dataDirs = "/usr/local/share:/usr/share";
  lookup.path = environment("PATH");
  lookup.registry = pvClassRegistry();
  return lookup;
}

bool pdfViewerInstalled(const PdfViewerLookup& lookup) {
  const std::string& desktopFile = lookup.defaultApplication;
  if (!desktopFile.empty() && desktopFile.find('/') == std::string::npos) {
    std::vector<std::string> dataFolders = folders(lookup.dataDirs);
    if (!lookup.dataHome.empty()) dataFolders.insert(dataFolders.begin(), lookup.dataHome);
    for (const std::string& folder : dataFolders) {
      std::error_code error;
      if (std::filesystem::is_regular_file(std::filesystem::path(folder) / "applications" / desktopFile, error))
        return true;
    }
  }
  for (const char* viewer : kPdfViewers)
    if (onPath(lookup.path, viewer)) return true;
  return lookup.registry && probeRegisteredInstallation(*lookup.registry, kReaderKey, kReaderPathKey, u"", kReaderMinimum);
}
