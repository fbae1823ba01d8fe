/*
 * Runs one form in a frame without a designer, tying the view, the document and the frame object
 * together for the frame's lifetime. The constructor connects them and the destructor undoes this,
 * Open loads the form before starting it, and CanClose leaves the decision to the document.
 */
#include "forms/runtime/hosted/frames/larkformrunframe.h"

#include "forms/framework/larksettings.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/ole/larkoleview.h"

#include <algorithm>

CLarkFormRunFrame::CLarkFormRunFrame(CLarkOleView& view, CLarkOleDoc& doc, ILarkRunFrameWindow& window)
    : m_view(view), m_doc(doc), m_window(window),
      m_pFrameOb(static_cast<CLarkFrameOb*>(CLarkFrameOb::kClass.create())) {
  m_view.SetFrameOb(m_pFrameOb);
  m_doc.AddView(&m_view);
  m_doc.SetFrame(this);
  LarkGetSettings()->m_runFrames.push_back(this);
}

CLarkFormRunFrame::~CLarkFormRunFrame() {
  auto& frames = LarkGetSettings()->m_runFrames;
  frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
  // The run is stopped while the view still has its frame object and the document its frame; the
  // object is discarded last, when the view no longer points to it.
  if (!m_view.IsDesignMode()) m_view.Stop(true);
  m_view.SetFrameOb(nullptr);
  m_doc.SetFrame(nullptr);
  m_pFrameOb->Discard();
}

bool CLarkFormRunFrame::Open(const std::string& path) {
  if (!m_doc.OnOpenDocument(path)) return false;
  m_view.SetDesignFlag(false);
  if (!m_view.Run(false)) return false;
  m_doc.UpdateTitle();
  return true;
}

bool CLarkFormRunFrame::CanClose() {
  // The flag is set anew at each request, so a refused close makes IsClosing false again.
  m_bClosing = m_doc.SaveModified();
  return m_bClosing;
}

void CLarkFormRunFrame::TakeFrameObject(CLarkFrameOb* frame) {
  // Taking the object already held must do nothing, as the discard below would destroy the one
  // being kept.
  if (!frame || frame == m_pFrameOb) return;
  m_pFrameOb->Discard();
  m_pFrameOb = frame;
  m_view.SetFrameOb(frame);
}

bool CLarkFormRunFrame::AnyViewHeld() const { return !m_view.IsDesignMode() && m_view.IsModified(); }

bool CLarkFormRunFrame::AllViewsAgree() { return m_view.CommitData(false); }

void CLarkFormRunFrame::BroadcastToViews(bool value) { m_view.SetModified(value); }

std::vector<ILarkView*> CLarkFormRunFrame::GetViews() const { return {&m_view}; }
