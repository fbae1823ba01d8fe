#include "engine/host/pvodma.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <optional>

namespace {

constexpr int kStatusUnavailable = 3;
constexpr std::size_t kShownNameLength = 60;

struct OdmaState {
  bool initialised = false;
  bool tried = false;
  bool registered = false;
  int status = 0;
  std::optional<std::u16string> menuLabel;
};

OdmaState& state() {
  static OdmaState odma;
  return odma;
}

void showError(PVUInt16 message) {
  std::u16string text;
  pvFormatMessageString(text, message);
  pvErrorBox(text.c_str());
}

}  // namespace

bool PVOdmaDocument::SetDocumentId(std::u16string id) {
  if (id.size() > kMaxIdLength) return false;
  id_ = std::move(id);
  return true;
}

bool PVOdmaDocument::SetSaveText(std::u16string text) {
  if (text.size() > kMaxIdLength) return false;
  saveText_ = std::move(text);
  return true;
}

std::u16string PVOdmaDocument::GetDisplayName() const {
  // The prefix is skipped only when the id starts with it.
  std::u16string_view text = id_;
  const std::u16string prefix = pvGetOdmaPrefix();
  if (text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix))
    text.remove_prefix(prefix.size());
  if (const std::size_t slash = text.find_last_of(u'\\'); slash != std::u16string_view::npos)
    text.remove_prefix(slash + 1);
  std::u16string_view ellipsis;
  if (text.size() > kShownNameLength) {
    text.remove_prefix(text.size() - kShownNameLength);
    ellipsis = u"...";
  }
  return std::u16string(ellipsis) + std::u16string(text) + u" (" + pvGetDmsName() + u")";
}

int PVOdmaDocument::Close() {
  id_.clear();
  return 0;
}

int PVOdmaDocument::Open() const { return pvOdmaCheckUsable(); }

int PVOdmaDocument::BeginSelection() {
  saveText_.clear();
  return 0;
}

int PVOdmaDocument::Select() { return BeginSelection(); }

bool pvOdmaLoadLibrary() {
  // No document-management connection library exists for this platform.
  showError(3601);
  return false;
}

int pvOdmaInit() {
  OdmaState& odma = state();
  if (odma.initialised || odma.tried) return odma.status;
  odma.tried = true;
  if (!pvOdmaLoadLibrary()) {
    odma.status = kStatusUnavailable;
    return odma.status;
  }
  return odma.status;
}

void pvOdmaShutdown() { state() = OdmaState(); }

bool pvOdmaIsRegistered() { return state().registered; }

int pvOdmaCheckUsable() {
  if (pvSettings().access_dms_files && state().registered) return 0;
  pvOdmaReportStatus(kStatusUnavailable);
  return kStatusUnavailable;
}

void pvOdmaReportStatus(int status) {
  PVUInt16 message = 3614;
  switch (status) {
    case 0: case 2: case 6: return;
    case 3: message = 3606; break;
    case 4: message = 3609; break;
    case 5: message = 3610; break;
    case 7: message = 3612; break;
    case 8: message = 3613; break;
    case 15: message = 3611; break;
    default: break;
  }
  showError(message);
}

void pvOdmaActivate() {
  // Nothing to bring forward without a connected system.
}

bool pvOdmaCommandEnabled(int commandId) {
  switch (commandId) {
    case 51: case 53: case 54: case 56: case 58:
      return pvSettings().access_dms_files && state().registered;
    default:
      return true;
  }
}

std::u16string pvGetDmsName() {
  PVWChar* value = pvGetIniString(u"dms_name_for_menu_items", u"DMS");
  std::u16string name(value && *value ? pvU16View(value) : std::u16string_view(u"DMS"));
  pvFree(value);
  return name;
}

std::u16string pvGetDmsMenuLabel() {
  std::optional<std::u16string>& label = state().menuLabel;
  if (!label) {
    std::u16string text;
    label = pvFormatMessageString(text, 3595, pvGetDmsName().c_str());
  }
  return *label;
}

std::u16string pvGetOdmaPrefix() { return u"::ODMA\\DMS\\"; }

bool pvSameOdmaDocument(const PVOdmaDocument& a, const PVOdmaDocument& b) {
  const char16_t* x = a.GetDocumentId();
  const char16_t* y = b.GetDocumentId();
  return pvEqualNoCase(x ? x : u"", y ? y : u"");
}
