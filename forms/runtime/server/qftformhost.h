#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"
#include "forms/runtime/server/qfliveness.h"
#include "forms/runtime/server/qftrunview.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CLarkFrameOb;
class CQFTForm;
class QFFormWindow;

// A form the control started: the run view read from the form file, the
// form's window around the view's window, and the modal run. Run mode 0 is
// a popup dialog over the parent, run mode 1 a child panel that never ends
// by closing or by the end of the form.
class CQftFormHost {
public:
  static constexpr int kPopup = 0;
  static constexpr int kChild = 1;
  static constexpr PVInt32 kOk = 1;
  static constexpr PVInt32 kCancel = 2;

  // The owner: the control that started the form (null in tests of the host alone).
  CQftFormHost(int runMode, QFLivenessPtr registry, CQFTForm* owner = nullptr);
  ~CQftFormHost();
  CQftFormHost(const CQftFormHost&) = delete;
  CQftFormHost& operator=(const CQftFormHost&) = delete;

  // Reads the form file into a new run view; false, and no view, when it
  // lies outside the allowed form folders or cannot be read. message: the error, or the warning of a damaged form
  // that still reads.
  bool Load(const std::string& path, std::u16string& message);
  // Makes the form's window (none without a window system) and shows it
  // modelessly; false when the window system cannot make it.
  bool Show(void* parent);
  // The modal run of the shown form: its result, 1 OK or 2 Cancel.
  PVInt32 DoModal();
  // The end of the form (the view's message 0x8218 with the result): the
  // modal run ends with it, a modeless form's window goes (whether the
  // message also asks the window to close makes no difference then). A
  // child form does not end.
  // A Cancel that closes (close 0 or 1) leaves the document as it was;
  // every other end first moves the form's data to the document.
  void EndOfForm(PVInt32 result, PVInt32 close);
  // What moves the form's data to its document at the end of the form.
  void SetSaveToDocument(std::function<void()> save) { m_saveToDocument = std::move(save); }
  // The window's close request (the close box, EndForm): a child form keeps its window.
  void CloseRequest();
  // EndForm: the close request, then the view's window goes.
  void EndForm();

  // The screen rectangle of the focused control (position 0), or of the
  // enabled window control `position` such controls away from it in the
  // view's list: towards its end for a negative position, towards its
  // start for a positive one, wrapping. False when the focus is not in the
  // view, or the count comes back to the focused control.
  bool GetFocusRect(PVInt32 position, LarkRect& screen) const;

  CLarkRunView* View() const { return m_view ? &m_view->RunView() : nullptr; }
  IQftRunView* Link() const { return m_view; }
  CLarkFrameOb* Frame() const;
  QFFormWindow* Window() const { return m_window.get(); }
  bool IsModeless() const { return m_bModeless; }
  // Whether the form's window has gone (a modeless form that ended).
  bool HasEnded() const { return m_bEnded; }

private:
  void Dismiss();

  int m_nRunMode;
  QFLivenessEntry m_live;
  CQFTForm* m_pOwner;
  IQftRunView* m_view = nullptr;  // ends with the host, goes with its last reference
  std::unique_ptr<QFFormWindow> m_window;
  std::function<void()> m_saveToDocument;
  bool m_bModeless = false;
  bool m_bEndRequested = false;
  bool m_bEnded = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // what posted calls check
};
