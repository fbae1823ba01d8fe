#pragma once

#include <optional>
#include <string>

class CLarkFrameOb;
class ILarkDC;

// What a form document asks of the frame its primary view sits in. The
// design frame implements it; a document without a frame keeps to itself.
class ILarkOleDocFrame {
public:
  virtual ~ILarkOleDocFrame() = default;
  // The frame object that holds the form's caption; null in a plain run frame.
  virtual CLarkFrameOb* GetFrameObject() const = 0;
  // A frame object read with the form: the frame owns it from now on and
  // lets its old one go.
  virtual void TakeFrameObject(CLarkFrameOb* frame) = 0;
  // The read-only mark of the form's file.
  virtual int GetFrameFlag() const = 0;
  virtual void SetFrameFlag(int flag) = 0;
  // A view of the frame holds data changed while the form runs.
  virtual bool AnyViewHeld() const = 0;
  // Every view commits its data, stopping at the first that fails.
  virtual bool AllViewsAgree() = 0;
  // Every view's modified flag takes the value.
  virtual void BroadcastToViews(bool value) = 0;
  // The form was saved to the path (the frame drops its auto-save copy).
  virtual void OnFormSaved(const std::string& path) = 0;
  virtual void PostClose() = 0;
  virtual void SetWindowTitle(const std::string& title) = 0;
  // The path the user chose to save the form as; none when cancelled.
  virtual std::optional<std::string> ChooseSavePath(const std::string& suggested) = 0;
  virtual void AddToRecentFiles(const std::string& path) = 0;
  // A surface like the view's window, for the preview picture; null: no preview.
  virtual ILarkDC* GetPreviewSurface() = 0;
};
