#pragma once

#include "forms/framework/viewobs/larkrunframe.h"
#include "forms/runtime/hosted/document/larkoledocframe.h"

#include <string>

class CLarkOleDoc;
class CLarkOleView;

// What the run frame asks of its window on the toolkit.
class ILarkRunFrameWindow {
public:
  virtual ~ILarkRunFrameWindow() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void PostClose() = 0;
};

// The frame of a form opened for running only: it holds the form's frame
// object (caption and size), is one of the open run frames the forms'
// all-frames operations walk while it exists, and asks its document
// before it closes (a running form records its data changes, without a
// question when the form says so). It has no design side: no tools, no
// rulers, no switch to design mode.
class CLarkFormRunFrame : public ILarkOleDocFrame, public CLarkRunFrame {
public:
  CLarkFormRunFrame(CLarkOleView& view, CLarkOleDoc& doc, ILarkRunFrameWindow& window);
  ~CLarkFormRunFrame() override;
  CLarkFormRunFrame(const CLarkFormRunFrame&) = delete;
  CLarkFormRunFrame& operator=(const CLarkFormRunFrame&) = delete;

  // Opens the form and starts it; false, reported, when it cannot be opened or started.
  bool Open(const std::string& path);
  // Asked before the frame closes: false keeps it open.
  bool CanClose();

  // ILarkOleDocFrame
  CLarkFrameOb* GetFrameObject() const override { return m_pFrameOb; }
  void TakeFrameObject(CLarkFrameOb* frame) override;
  int GetFrameFlag() const override { return m_nFrameFlag; }
  void SetFrameFlag(int flag) override { m_nFrameFlag = flag; }
  bool AnyViewHeld() const override;
  bool AllViewsAgree() override;
  void BroadcastToViews(bool value) override;
  void OnFormSaved(const std::string&) override {}
  void PostClose() override { m_window.PostClose(); }
  void SetWindowTitle(const std::string& title) override { m_window.SetTitle(title); }
  std::optional<std::string> ChooseSavePath(const std::string&) override { return std::nullopt; }
  void AddToRecentFiles(const std::string&) override {}
  ILarkDC* GetPreviewSurface() override { return nullptr; }

  // CLarkRunFrame
  void OnGUIEvent() override {}
  void OnClearData() override {}
  bool IsClosing() const override { return m_bClosing; }
  std::vector<ILarkView*> GetViews() const override;

private:
  CLarkOleView& m_view;
  CLarkOleDoc& m_doc;
  ILarkRunFrameWindow& m_window;
  CLarkFrameOb* m_pFrameOb;  // owned
  int m_nFrameFlag = 0;
  bool m_bClosing = false;
};
