/*
 * Runs LibreOffice as a child process on a document and lends the resulting .docx to a callback.
 * The program is looked up first, so a missing converter is reported apart from a failed
 * conversion. The temporary folder's lifetime spans both the run and the callback.
 */
#include "wordimport/readers/pvwordconverter.h"

#include "platform/os/pvspawn.h"
#include "wordimport/readers/pvwordreadmessages.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::chrono::seconds kConversionLimit{120};

// Walks the colon-separated folders and skips empty entries: "/usr/bin::/bin" tries two folders.
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string folders(path);
  std::size_t from = 0;
  while (from <= folders.size()) {
    std::size_t colon = folders.find(':', from);
    if (colon == std::string::npos) colon = folders.size();
    std::error_code ignored;
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(from, colon - from)) / program;
    if (colon > from && std::filesystem::is_regular_file(candidate, ignored)) return true;
    from = colon + 1;
  }
  return false;
}

// A private folder (mode 0700) removed with everything in it when it goes.
class PrivateFolder {
public:
  PrivateFolder() {
    std::error_code ignored;
    std::string pattern = (std::filesystem::temp_directory_path(ignored) / "qnwordXXXXXX").string();
    // mkdtemp fills in the pattern in place, so it then holds the real path. On failure path_
    // stays empty, which the caller tests and the destructor respects.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

}  // namespace

bool pvConvertToDocx(const std::string& path, const std::function<bool(const std::string&)>& use,
                     PVWordReadFailure& failure) {
  if (!onPath("soffice")) {
    failure = {kPVWordMsgNoConverter, u""};
    return false;
  }
  PrivateFolder folder;
  if (folder.Path().empty()) {
    failure = {kPVWordMsgConversionFailed, u"no temporary folder could be made."};
    return false;
  }
  // The converter keeps its profile in the private folder, so that it does
  // not wait on an instance the user runs.
  const std::string profile = "-env:UserInstallation=file://" + folder.Path() + "/profile";
  const int status = pvRunProgramWithin({"soffice", profile, "--headless", "--convert-to", "docx", "--outdir",
                                         folder.Path() + "/out", path},
                                        kConversionLimit);
  // The output keeps the input's stem: report.v2.doc becomes report.v2.docx.
  const std::string converted =
      folder.Path() + "/out/" + std::filesystem::path(path).stem().string() + ".docx";
  std::error_code ignored;
  // Exit status 0 alone is not enough; the file must exist as well.
  if (status != 0 || !std::filesystem::is_regular_file(converted, ignored)) {
    failure = {kPVWordMsgConversionFailed, u"LibreOffice did not write the converted file."};
    return false;
  }
  // The folder is removed on return, so the callback must finish with the file before it returns.
  return use(converted);
}
