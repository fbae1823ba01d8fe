/*
 * Holds one shared log window rectangle and moves it between memory and the profile, checking
 * values only on the way in.
 */
#include "remote/ftp/log/pvftplogplacement.h"

#include "platform/registry/pvappprofile.h"

namespace {

constexpr std::u16string_view kSection = u"FX Chooser";

// The range test runs on the 64-bit value, so a huge number cannot wrap into range when narrowed
// to int. A stored right edge of 2500 comes back as 400, while 2000 is kept.
int checked(std::int64_t value, int replacement) {
  return value < 0 || value > 2000 ? replacement : int(value);
}

}  // namespace

PVFtpLogRect& pvFtpLogPlacement() {
  static PVFtpLogRect placement;
  return placement;
}

void pvReadFtpLogPlacement(const PVAppProfile& profile) {
  PVFtpLogRect& r = pvFtpLogPlacement();
  r.left = checked(profile.GetInt(kSection, u"FTP Log x1", r.left), 0);
  r.right = checked(profile.GetInt(kSection, u"FTP Log x2", r.right), 400);
  r.top = checked(profile.GetInt(kSection, u"FTP Log y1", r.top), 0);
  r.bottom = checked(profile.GetInt(kSection, u"FTP Log y2", r.bottom), 400);
}

void pvWriteFtpLogPlacement(PVAppProfile& profile) {
  const PVFtpLogRect& r = pvFtpLogPlacement();
  profile.WriteInt(kSection, u"FTP Log x1", r.left);
  profile.WriteInt(kSection, u"FTP Log x2", r.right);
  profile.WriteInt(kSection, u"FTP Log y1", r.top);
  profile.WriteInt(kSection, u"FTP Log y2", r.bottom);
}
