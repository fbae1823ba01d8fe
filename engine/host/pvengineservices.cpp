/*
 * Keeps the nesting counts for busy and update brackets, reads the start-up settings and builds
 * the application customization on top of PVDocListEngine. The busy count is shared by the whole
 * process, while each engine object has its own update depth. Both counts tell the outside only
 * about the outermost pair: the host for the wait cursor, the update listeners for updates.
 */
#include "engine/host/pvengineservices.h"

#include "base/core/pvmessages.h"
#include "base/pvrc/pvrc.h"
#include "engine/settings/pvmanagedappcustomization.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvloginname.h"
#include "engine/host/pvshellfolders.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvutf.h"
#include "platform/win/pvwindowmessages.h"

namespace {

constexpr std::uint16_t kMsgRecordingMacro = 3703;

constexpr char kServicesOptions[] = "i:I:n:N:s:S:r:R:qvpetlQVPETL";
constexpr char kServicesUsage[] =
    "[-v] [-r name] [[-i | -n] filename]\n"
    "          -v just print version information\n"
    "          -r use name for accessing resource file settings\n"
    "          -i import the named file\n"
    "          -n create a new file with named rules file\n";

// The busy bracket of the process: how deep, and whether the wait cursor shows.
struct BusyState {
  int depth = 0;
  bool waitCursorShown = false;
};
BusyState gBusy;

}  // namespace

PVEngineServices::PVEngineServices(PVEngineHost* host, int argc, char** argv)
    : PVDocListEngine(host, argc, argv),
      // Clipboard formats and registered messages share one numbering.
      clipboardFormat_(pvRegisterWindowMessage(u"Quenta Document Format")),
      macros_(host),
      docTypeSources_(host) {
  // Set in the constructor so that options and usage text are in place before ReadStartupSettings
  // calls ParseCommandLine.
  SetCommandLine(kServicesOptions, kServicesUsage);
}

PVEngineServices::~PVEngineServices() {
  // With the rc store not initialised, nothing is written back.
  if (rcIsInitialised()) {
    const PVStartupSettings& settings = pvSettings();
    setrc(u"draw_grid_on_borderless_tables", settings.draw_grid_on_borderless_tables ? u"true" : u"false");
    setrc(u"show_tooltips", settings.show_tooltips ? u"true" : u"false");
  }
  updateListeners_.Clear();
  helpHandlers_.Clear();
  imageUrlResolvers_.Clear();
  docMgmtObservers_.Clear();
}

bool PVEngineServices::IsBusy() { return gBusy.depth > 0; }

// Two nested brackets take the depth through 1, 2, 1, 0, and the host hears one BeginWaitCursor
// and one EndWaitCursor.
void PVEngineServices::SetBusy(bool on) {
  PVEngineHost* host = GetHost();
  if (on) {
    ++gBusy.depth;
    if (!gBusy.waitCursorShown) {
      // Set before the host is called, so a SetBusy(true) made from inside that call only raises
      // the depth.
      gBusy.waitCursorShown = true;
      if (host) host->BeginWaitCursor();
    }
    return;
  }
  // A surplus SetBusy(false) leaves the depth at 0, and the cleared flag keeps the host from
  // hearing a second end.
  if (gBusy.depth > 0) --gBusy.depth;
  if (gBusy.depth == 0 && gBusy.waitCursorShown) {
    gBusy.waitCursorShown = false;
    if (host) host->EndWaitCursor();
  }
}

void PVEngineServices::BeginUpdate() {
  if (updateDepth_ < 0) updateDepth_ = 0;
  if (++updateDepth_ == 1) updateListeners_.ForEach([](PVUpdateListener& l) { l.BeginUpdate(); });
}

void PVEngineServices::EndUpdate() {
  // An EndUpdate without its BeginUpdate must not reach the listeners.
  if (updateDepth_ <= 0) {
    updateDepth_ = 0;
    return;
  }
  // The depth is already 0 while the listeners run, and OnUpdateDone follows only after they have
  // all heard the end.
  if (--updateDepth_ == 0) {
    updateListeners_.ForEach([](PVUpdateListener& l) { l.EndUpdate(); });
    OnUpdateDone();
  }
}

// Drops every open bracket at once without running OnUpdateDone; EndUpdate calls still to come
// from those brackets find depth 0 and return.
void PVEngineServices::ResetUpdate() {
  updateDepth_ = 0;
  updateListeners_.ForEach([](PVUpdateListener& l) { l.ResetUpdate(); });
}

PVSettingsContext PVEngineServices::MakeSettingsContext() const {
  const PVEngineHost* host = GetHost();
  return {pvFromUtf8(pvGetDocumentsDir()), GetProductName(),
          host ? host->GetProductText(PVEngineHost::kDdeAppName) : std::u16string(), pvLoginName(),
          host ? host->GetProductText(PVEngineHost::kRulesFile) : std::u16string()};
}

void PVEngineServices::ReadStartupSettings(int argc, char** argv) {
  PVDocListEngine::ReadStartupSettings(argc, argv);
  PVStartupSettings& settings = pvSettings();
  pvReadServicesSettings(settings, MakeSettingsContext());
  GetMacroRecording().SetMacroLanguage(settings.default_macro_language.value_or(u"VBScript"));
  // When ParseCommandLine gives false, the late settings stay unread, but the services settings
  // and macro language are already in force.
  if (!ParseCommandLine(argc, argv)) return;
  pvReadLateServicesSettings(settings);
}

void PVEngineServices::SetStatusText(const PVWChar* text) {
  // Null counts as empty here; outside a recording it is passed on unchanged.
  if ((!text || !*text) && GetMacroRecording().IsRecordingOn()) text = pvLoadMessage(kMsgRecordingMacro);
  pvShowStatusText(text);
}

std::unique_ptr<PVAppCustomization> PVEngineServices::CreateCustomization() {
  pvReadUserIdentity(pvSettings(), pvLoginName());
  auto customization = std::make_unique<PVManagedAppCustomization>();
  if (PVEngineHost* host = GetHost()) customization->SetResourceServer(host->GetResourceServer());
  return customization;
}
