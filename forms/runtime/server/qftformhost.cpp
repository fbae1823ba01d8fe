/*
 * Runs one started form from the reading of its file to its end. Load creates the view and routes
 * its end and close messages back here, Show puts a window round it, and DoModal can then turn the
 * modeless form into a modal run. Both kinds of ending branch on m_bModeless: when it is set the
 * window is dropped at once, otherwise the modal loop is ended with a result and the window stays
 * with the host. A child form is left running by either.
 */
#include "forms/runtime/server/qftformhost.h"

#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <algorithm>

namespace {

// The frame object's style words: each holds its bit when the box is on.
constexpr PVInt32 kResizableBit = 0x40000;
constexpr PVInt32 kMinimizeBit = 0x20000;
constexpr PVInt32 kMaximizeBit = 0x10000;

constexpr unsigned kMsgFormFileRefused = 28412;

bool isEnabledWindowControl(CLarkOb& object) { return object.IsWindowedControl() && object.IsEnabled(); }

// The first enabled window control whose window is one of the windows; count when none.
std::size_t indexOfFocused(const CLarkObArray& objects, const std::vector<PVInt32>& windows) {
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    const PVInt32 id = objects[i]->GetWindowControlId();
    if (id != 0 && isEnabledWindowControl(*objects[i]) && std::find(windows.begin(), windows.end(), id) != windows.end())
      return i;
  }
  return objects.GetCount();
}

// The enabled window control `position` such controls from the start; null when the walk comes back to it.
CLarkOb* controlAway(const CLarkObArray& objects, std::size_t start, PVInt32 position) {
  const std::size_t count = objects.GetCount();
  // Going back is adding count - 1 modulo count, which keeps the unsigned index from dropping
  // below zero. With 5 enabled controls, start 1 and position 2, the walk visits 0 and then
  // returns the one at 4.
  const std::size_t step = position < 0 ? 1 : count - 1;
  // Widened before the sign is changed, as the lowest PVInt32 has no positive counterpart.
  const long long wanted = position < 0 ? -static_cast<long long>(position) : position;
  long long seen = 0;
  for (std::size_t i = (start + step) % count; i != start; i = (i + step) % count)
    if (isEnabledWindowControl(*objects[i]) && ++seen == wanted) return objects[i];
  return nullptr;
}

}  // namespace

CQftFormHost::CQftFormHost(int runMode, QFLivenessPtr registry, CQFTForm* owner)
    : m_nRunMode(runMode), m_live(std::move(registry), kQFLiveDialog), m_pOwner(owner) {}

CQftFormHost::~CQftFormHost() {
  // The window goes before the view it was built on is shut down, and FormEnded comes last because
  // the view may delete itself there.
  m_live.BeginDestruction();
  m_window.reset();
  if (m_view) {
    m_view->RunView().Shutdown();
    m_view->FormEnded();
  }
}

bool CQftFormHost::Load(const std::string& path, std::u16string& message) {
  if (!pvIsFormFileAllowed(path)) {
    message = pvMessageWith(kMsgFormFileRefused, pvFromUtf8(path));
    return false;
  }
  LarkRegisterFrameworkClasses();
  m_view = QftCreateRunView();
  m_view->SetOwner(m_pOwner, m_nRunMode);
  const QftLoadedForm loaded = QftLoadFormFile(path, m_view->RunView());
  message = loaded.message;
  if (loaded.outcome == QftLoadedForm::kUnreadable) {
    m_view->FormEnded();
    m_view = nullptr;
    return false;
  }
  m_view->SetMessageSink([this](const LarkFormMessage& posted) {
    if (posted.message != kLarkMsgEndForm && posted.message != kLarkMsgClose) return;
    // Handled later: by then the form may have gone.
    const auto end = [this, alive = std::weak_ptr<bool>(m_alive), posted] {
      // m_alive dies with the host, so a call still waiting in the window's queue stops here
      // before it touches this.
      if (!alive.lock()) return;
      if (posted.message == kLarkMsgClose)
        CloseRequest();
      else
        EndOfForm(PVInt32(posted.wParam), posted.lParam);
    };
    if (m_window)
      m_window->Post(end);
    else
      end();
  });
  return true;
}

CLarkFrameOb* CQftFormHost::Frame() const { return m_view ? m_view->RunView().GetFrameObject() : nullptr; }

bool CQftFormHost::Show(void* parent) {
  QFWindowSystem* windows = qfWindowSystem();
  if (!m_view || !windows) return true;
  QFFormWindowSpec spec;
  spec.popup = m_nRunMode == kPopup;
  spec.parent = parent;
  if (const CLarkFrameOb* frame = Frame()) {
    spec.caption = LarkToUtf16(frame->m_strTitle);
    spec.clientWidth = frame->m_nWidth;
    spec.clientHeight = frame->m_nHeight;
    spec.resizable = frame->m_nBorderStyle & kResizableBit;
    spec.minimizeBox = frame->m_nMinimizeBox & kMinimizeBit;
    spec.maximizeBox = frame->m_nMaximizeBox & kMaximizeBit;
  }
  m_window = windows->CreateFormWindow(spec, m_view->RunView(), [this] { CloseRequest(); });
  if (!m_window) return false;
  m_bModeless = true;
  m_window->Show();
  // The view's window is there: its initial update starts the form.
  m_view->RunView().OnInitialUpdate();
  return true;
}

PVInt32 CQftFormHost::DoModal() {
  if (!m_window || m_bEnded) return -1;
  // From here the end of the form and a close request leave the loop through EndModal instead of
  // destroying the window it runs in.
  m_bModeless = false;
  return m_window->RunModal();
}

void CQftFormHost::EndOfForm(PVInt32 result, PVInt32 close) {
  m_bEndRequested = true;
  // Result 2 with close 0 skips the save, while result 2 with close 5, or result 7, saves; a modal
  // run then still reports 7 as Cancel.
  const bool cancelled = result == kCancel && (close == 0 || close == 1);
  if (!cancelled && m_saveToDocument) m_saveToDocument();
  if (m_nRunMode == kChild) return;
  if (m_bModeless)
    Dismiss();
  else if (m_window)
    m_window->EndModal(result == kOk ? kOk : kCancel);
}

void CQftFormHost::CloseRequest() {
  if (m_nRunMode == kChild) return;
  // The flag is set before the save in EndOfForm, so a close arriving during that save leaves the
  // dismissal to it.
  if (m_bModeless && m_bEndRequested) return;
  if (m_bModeless)
    Dismiss();
  else if (m_window)
    m_window->EndModal(kCancel);
}

void CQftFormHost::EndForm() {
  CloseRequest();
  // A dismissed modeless form has no window left here; a modal or child form still has one, and
  // loses only the view's window.
  if (m_window && !m_bEnded) m_window->CloseView();
}

bool CQftFormHost::GetFocusRect(PVInt32 position, LarkRect& screen) const {
  if (!m_view || !m_window || m_bEnded) return false;
  std::vector<PVInt32> focusWindows;
  if (!m_window->FindFocus(screen, focusWindows)) return false;
  if (position == 0) return true;
  const CLarkObArray& objects = m_view->RunView().Objects();
  // The ids run from the focused window outwards, so focus in an inner window of a control still
  // finds that control.
  const std::size_t start = indexOfFocused(objects, focusWindows);
  if (start == objects.GetCount()) return false;
  const CLarkOb* target = controlAway(objects, start, position);
  return target && target->GetWindowControlId() != 0 &&
         m_window->ControlScreenRect(target->GetWindowControlId(), screen);
}

void CQftFormHost::Dismiss() {
  m_bEnded = true;
  m_window.reset();
}
