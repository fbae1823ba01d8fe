// Switching a running form for another form file, and ending the host
// with a result.
#include "forms/framework/larksettings.h"
#include "forms/framework/viewobs/larkhostapp.h"
#include "forms/runtime/view/larkrunview.h"
#include "forms/runtime/view/run/larkformpath.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// "The form file %1 is not in a customization folder or the forms folder, and is not opened."
constexpr std::uint16_t kMsgFormFileRefused = 28412;

}  // namespace

void CLarkRunView::SaveFormPosition(bool remember) {
  LarkPoint& position = LarkGetSettings()->m_ptFramePosition;
  if (!remember) {
    position = {-1, -1};
    return;
  }
  // The next form window opens a little up and left of this one.
  const LarkPoint origin = GetScreenOrigin();
  position = {origin.x - 2, origin.y - 8};
}

namespace {

// The form file of the path in the form folder; empty when there is none,
// or (reported) when it lies outside the allowed form folders.
std::filesystem::path findAllowedFormFile(const std::string& path) {
  const std::filesystem::path found = LarkFindFormFile(path, LarkGetSettings()->m_strFormDir);
  if (found.empty() || pvIsFormFileAllowed(found)) return found;
  pvUserInterface().ShowMessageBox(pvMessageWith(kMsgFormFileRefused, pvFromUtf8(found.string())), u"",
                                   pvmb::kOk | pvmb::kIconStop);
  return {};
}

}  // namespace

bool CLarkRunView::OpenFormFile(const std::string& path) {
  if (IsTemporaryForm()) return false;
  const std::filesystem::path found = findAllowedFormFile(path);
  const bool opened = !found.empty() && OpenFormDocument(found.string());
  SaveFormPosition(false);
  return opened;
}

bool CLarkRunView::OpenFormDocument(const std::string& /*path*/) { return false; }

bool CLarkRunView::LoadFormDocument(const std::string& /*path*/) { return false; }

bool CLarkRunView::ReplaceForm(const std::string& path) {
  if (IsDesignMode() || path.empty()) return false;
  // Without a main window of several documents every form window is its
  // own single-document host: the form opens as a document of its own.
  if (!LarkIsMDIApp()) return OpenFormFile(path);
  // A frame of several documents: this view stops, takes the other form and runs it.
  const std::filesystem::path found = findAllowedFormFile(path);
  bool started = false;
  if (!found.empty()) {
    Stop(false);
    started = LoadFormDocument(found.string()) && Run(false);
  }
  SaveFormPosition(false);
  return started;
}

bool CLarkRunView::GoToForm(const std::string& path, bool close, PVInt32 result) {
  if (IsDesignMode()) return false;
  if (!path.empty()) {
    SetWaitCursor(true);
    SaveFormPosition(true);
    if (LarkIsMDIApp() && close && HasFormDocument()) {
      if (ReplaceForm(path)) close = false;
    } else if (OpenFormFile(path) && !LarkIsMDIApp()) {
      close = false;
    }
    SetWaitCursor(false);
  }
  if (!close) return false;
  PostFormMessage({kLarkMsgEndForm, PVUInt32(result), 0, {}});
  PostFormMessage({kLarkMsgClose, 0, 0, {}});
  return true;
}
