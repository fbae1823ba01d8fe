/*
 * Moves a URL-map row into the dialog's controls and back. ShowRow fills the fields and the
 * checks, Open or a click then brings the enabled state in line with the checks, and Row reads
 * everything back. The entries of kParts stand in the order of a row's texts, so one index serves
 * both.
 */
#include "remote/sites/manager/pvurlmapentryform.h"

namespace {

struct Part {
  int check, field;
};
constexpr std::array<Part, 3> kParts = {{{PVUrlMapEntryForm::kHttpOn, PVUrlMapEntryForm::kHttp},
                                         {PVUrlMapEntryForm::kFtpOn, PVUrlMapEntryForm::kFtp},
                                         {PVUrlMapEntryForm::kLocalOn, PVUrlMapEntryForm::kLocal}}};

}  // namespace

std::u16string pvUrlMapEntryLabel(std::u16string_view remoteDir) {
  std::u16string label = u"\"";
  if (remoteDir.empty() || remoteDir.front() != u'/') label += u'/';
  label += remoteDir;
  label += u"\"):";
  return label;
}

PVUrlMapEntryForm::PVUrlMapEntryForm(std::u16string label) {
  using K = PVSiteControls::Kind;
  controls_.Declare(kHttpOn, K::kCheck, u"&HTTP folder:");
  controls_.Declare(kHttp, K::kText);
  controls_.Declare(kFtpOn, K::kCheck, u"&FTP folder:");
  controls_.Declare(kFtp, K::kText);
  controls_.Declare(kLabel, K::kLabel, u"below the site's FTP root (");
  controls_.SetText(kLabel, label);
  controls_.Declare(kLocalOn, K::kCheck, u"&Local folder:");
  controls_.Declare(kLocal, K::kText);
  controls_.Declare(kBrowse, K::kButton, u"&Browse...");
}

void PVUrlMapEntryForm::ShowRow(const PVUrlMapRow& row) {
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    controls_.SetText(kParts[i].field, row[i]);
    // Only the check is set here; the fields are enabled or disabled when Open runs, so ShowRow
    // has to come first.
    controls_.SetChecked(kParts[i].check, row[i] != kUrlMapPartOff);
  }
}

void PVUrlMapEntryForm::OnClick(int id) {
  if (id == kHttpOn || id == kFtpOn || id == kLocalOn) EnableParts(true);
}

void PVUrlMapEntryForm::EnableParts(bool clearOff) {
  for (const Part& part : kParts) {
    const bool on = controls_.Checked(part.check);
    controls_.Enable(part.field, on);
    if (part.field == kLocal) controls_.Enable(kBrowse, on);
    // If the marker stayed in a part that is on, Row would return it and the next ShowRow would
    // show that part as off.
    if (clearOff && on && controls_.Text(part.field) == kUrlMapPartOff) controls_.SetText(part.field, {});
  }
}

bool PVUrlMapEntryForm::GivesRow() const {
  bool anyOn = false, anyText = false;
  for (const Part& part : kParts) {
    anyOn = anyOn || controls_.Checked(part.check);
    anyText = anyText || !controls_.Text(part.field).empty();
  }
  return anyOn && anyText;
}

PVUrlMapRow PVUrlMapEntryForm::Row() const {
  PVUrlMapRow row;
  // The text of a part that is off is dropped, whatever its field holds.
  for (std::size_t i = 0; i < kParts.size(); ++i)
    row[i] = controls_.Checked(kParts[i].check) ? controls_.Text(kParts[i].field) : std::u16string(kUrlMapPartOff);
  return row;
}
