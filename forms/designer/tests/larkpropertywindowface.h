#pragma once

// A design view's property windows in memory for tests: the window's
// messages queued until the test delivers them, the window recording how
// the view shows it, and a design window that makes such windows with the
// logic the view asks for.
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/properties/larkpropertyowner.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/tests/larkproptestcontrols.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larksharedpropertybar.h"

#include <deque>
#include <functional>
#include <memory>

// The messages the window posts reach the view when the test lets them.
class QueuedOwner : public ILarkPropertyOwner {
public:
  explicit QueuedOwner(CLarkView& view) : m_view(view) {}
  void PostViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override {
    posted.push_back([=, this] { m_view.OnViewMessage(message, wParam, lParam); });
  }
  void SendViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override {
    m_view.OnViewMessage(message, wParam, lParam);
  }
  void PostViewCommand(PVUInt32 id) override {
    posted.push_back([=, this] { m_view.OnDesignCommand(id); });
  }
  void SelectionChanged() override { m_view.SelectionChanged(); }
  bool HasWindow() const override { return true; }
  void Deliver() {
    while (!posted.empty()) {
      auto next = std::move(posted.front());
      posted.pop_front();
      next();
    }
  }
  std::deque<std::function<void()>> posted;

private:
  CLarkView& m_view;
};

// A property window that records how the view shows it; modal, it runs the test's script.
class RecordingFace : public ILarkPropertyWindowFace {
public:
  RecordingFace(QueuedOwner& owner, std::function<int(CLarkPropertyDlg&, FakeWindowControls&)> modal,
                const LarkPropertyDlgMaker& maker)
      : m_pDialog(maker ? maker(controls, editors, &owner) : std::make_unique<CLarkPropertyDlg>(controls, editors, &owner)),
        m_modal(std::move(modal)) {}
  ~RecordingFace() override { ++*closes; }
  CLarkPropertyDlg& Dialog() override { return *m_pDialog; }
  void Open() override {
    ++opens;
    m_pDialog->OnInitDialog();
  }
  bool IsShown() const override { return shown; }
  void Show(bool activate) override {
    shown = true;
    ++showings;
    activated = activated || activate;
  }
  void Hide() override { shown = false; }
  void MoveTo(LarkPoint screen) override { movedTo = screen; }
  int RunModal() override {
    Open();
    return m_modal ? m_modal(*m_pDialog, controls) : kEndCancel;
  }

  FakeWindowControls controls;
  FakeEditors editors;
  int opens = 0, showings = 0;
  int* closes = nullptr;
  bool shown = false, activated = false;
  LarkPoint movedTo{-1, -1};

private:
  std::unique_ptr<CLarkPropertyDlg> m_pDialog;
  std::function<int(CLarkPropertyDlg&, FakeWindowControls&)> m_modal;
};

class PropertyDesignWindow : public LarkTestDesignWindow {
public:
  explicit PropertyDesignWindow(QueuedOwner& owner) : m_owner(owner) {}
  std::unique_ptr<ILarkPropertyWindowFace> MakePropertyWindow(CLarkView&, bool modal,
                                                              const LarkPropertyDlgMaker& maker) override {
    ++made;
    auto face = std::make_unique<RecordingFace>(m_owner, modal ? modalScript : nullptr, maker);
    face->closes = &closed;
    last = face.get();
    return face;
  }
  std::function<int(CLarkPropertyDlg&, FakeWindowControls&)> modalScript;
  RecordingFace* last = nullptr;
  int made = 0, closed = 0;

private:
  QueuedOwner& m_owner;
};

// The hosting application's shared property bar with one recording window in it.
class RecordingSharedBar : public ILarkSharedPropertyBar {
public:
  explicit RecordingSharedBar(QueuedOwner& owner) : m_owner(owner) {}
  ILarkPropertyWindowFace* Window() override { return face.get(); }
  ILarkPropertyWindowFace* MakeWindow(CLarkView&) override {
    ++made;
    face = std::make_unique<RecordingFace>(m_owner, nullptr, nullptr);
    face->closes = &closed;
    return face.get();
  }
  CLarkView* OwnerView() const override { return owner; }
  void SetOwnerView(CLarkView* view) override { owner = view; }
  bool IsBarShown() const override { return shown; }
  void ShowBar(bool show) override { shown = show; }

  std::unique_ptr<RecordingFace> face;
  CLarkView* owner = nullptr;
  bool shown = true;
  int made = 0, closed = 0;

private:
  QueuedOwner& m_owner;
};

// The row of the item with the label id; -1 when the window shows none.
inline int LarkPropertyRowOf(CLarkPropertyDlg& window, PVUInt32 propId) {
  for (std::size_t row = 0; row < window.GetRows().size(); ++row)
    if ((*window.GetList())[std::size_t(window.RowToItem(int(row)))]->m_nPropId == propId) return int(row);
  return -1;
}

// Clicks the row's value, types the text into its edit box and leaves it, as the user does.
inline void LarkTypeIntoPropertyRow(CLarkPropertyDlg& window, FakeWindowControls& controls, PVUInt32 propId,
                                    const std::string& text) {
  const int row = LarkPropertyRowOf(window, propId);
  ASSERT_GE(row, 0) << propId;
  controls.row = row;
  window.OnRowSelected(false);
  ASSERT_EQ(window.GetActiveEditor(), kLarkEditBox);
  controls.texts[kLarkEditBox] = text;
  window.OnEditorLostFocus();
}
