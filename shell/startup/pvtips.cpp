/*
 * Reads tips from a text file one line at a time and keeps the byte position between sessions in
 * the profile. The constructor opens the file and fetches the first tip, NextTip moves on and
 * wraps round at the end, and the destructor writes the position back, so the profile must outlive
 * the object. Errors are not returned: their text takes the tip's place.
 */
#include "shell/startup/pvtips.h"

#include <sys/stat.h>

#include <ctime>
#include <string_view>

#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/registry/pvappprofile.h"

namespace {

constexpr std::u16string_view kSection = u"Tip";
constexpr std::u16string_view kTroubleReading = u"Trouble reading the tips file";
constexpr int kMissingFileMessage = 8836;
constexpr int kNoTipsMessage = 8837;

std::u16string messageOr(int number, std::u16string_view fallback) {
  const PVWChar* const text = pvLoadMessage(static_cast<PVUInt16>(number));
  return text && *text ? std::u16string(text) : std::u16string(fallback);
}

bool isSkipped(const char* line) {
  return *line == ' ' || *line == '\t' || *line == '\n' || *line == '\r' || *line == ';';
}

std::string withoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

PVTipsFile::PVTipsFile(PVAppProfile& profile, const std::string& path) : profile_(profile) {
  showAtStartup_ = ShowsAtStartup(profile_);
  Open(path);
}

// The stored value is inverted: 0 or no entry means that tips are shown, any other number that
// they are not.
bool PVTipsFile::ShowsAtStartup(const PVAppProfile& profile) { return profile.GetInt(kSection, u"StartUp", 0) == 0; }

PVTipsFile::~PVTipsFile() {
  if (!file_) return;
  const long position = std::ftell(file_.get());
  if (position >= 0) profile_.WriteInt(kSection, u"FilePos", position);
}

void PVTipsFile::Open(const std::string& path) {
  const std::int64_t position = profile_.GetInt(kSection, u"FilePos", 0);
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) {
    tip_ = messageOr(kMissingFileMessage, u"Tips file does not exist in the prescribed directory");
    return;
  }
  const std::u16string stamp = TimeStampOf(path);
  long start = static_cast<long>(position);
  if (stamp != profile_.GetString(kSection, u"TimeStamp", u"")) {
    profile_.WriteString(kSection, u"TimeStamp", stamp);
    start = 0;
  }
  // A position past the end still seeks without error; the first read then fails and NextTip wraps
  // to the start.
  if (start < 0 || std::fseek(file_.get(), start, SEEK_SET) != 0) {
    tip_ = kTroubleReading;
    return;
  }
  NextTip();
}

bool PVTipsFile::ReadTipLine() {
  // Room for 1000 bytes and the terminator; a longer line comes in pieces.
  char line[kMaxTipLength + 1];
  while (std::fgets(line, sizeof line, file_.get())) {
    if (isSkipped(line)) continue;
    tip_ = pvFromUtf8(withoutLineEnd(line));
    return true;
  }
  return false;
}

void PVTipsFile::NextTip() {
  // Without a file, the message that Open stored stays in place.
  if (!file_ || ReadTipLine()) return;
  // At the end: once round to the file's start.
  if (std::fseek(file_.get(), 0, SEEK_SET) != 0) {
    tip_ = kTroubleReading;
    return;
  }
  std::clearerr(file_.get());
  // This pass starts at the top, so when it fails too there is no tip to find, and the search
  // ends.
  if (!ReadTipLine()) tip_ = messageOr(kNoTipsMessage, u"The tips file holds no tips.");
}

void PVTipsFile::StoreShowAtStartup() { profile_.WriteInt(kSection, u"StartUp", showAtStartup_ ? 0 : 1); }

std::u16string PVTipsFile::TimeStampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  std::tm local {};
  localtime_r(&status.st_mtime, &local);
  char text[32];
  // %e pads a one-digit day with a blank, which keeps the columns fixed. The time is local, so a
  // changed time zone also looks like a replaced file.
  std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
  std::string stamp(text);
  while (!stamp.empty() && stamp.back() == ' ') stamp.pop_back();
  return pvFromUtf8(stamp);
}
