#pragma once

#include "engine/editor/pvembeddeditems.h"
#include "engine/formats/pvdocformrecords.h"
#include "engine/formats/pvdocformwindow.h"
#include "engine/formats/pvformatrecords.h"
#include "forms/runtime/pviqftform.h"
#include "platform/com/pvunknown.h"

#include <memory>
#include <vector>

class PVDocEditor;
class PVDocFormEditorEvents;
class PVDocFormEventSink;
class PVNode;
class PVQftReplacement;

// A form of the forms toolkit shown inside the document for an element: the
// record of the element's content, or of the part before or after it. The
// host starts the form on its file, puts the element's data into it, commits
// the form's data to the document, and is activated and deactivated as the
// author moves into and out of it. Its form ends with the host, unless the
// form was handed over (TakeForm) to end later.
class PVDocFormHost : public PVControlRecord {
public:
  // Null when the runtime cannot create the form, its file is not found or
  // it does not start: the element is then shown without a form.
  static std::unique_ptr<PVDocFormHost> Create(PVDocEditor& target, PVNode& element, PVQftReplacement& declaration,
                                               PVDocFormRecords::Part part);
  ~PVDocFormHost() override;
  // The hosts of every document, oldest first.
  static const std::vector<PVDocFormHost*>& AllLive();
  static bool AnyLive() { return !AllLive().empty(); }
  PVDocFormHost(const PVDocFormHost&) = delete;
  PVDocFormHost& operator=(const PVDocFormHost&) = delete;

  PVDocEditor& GetTarget() const { return target_; }
  PVNode* GetElement() const { return element_; }
  PVDocFormRecords::Part GetPart() const { return part_; }
  const PVQftReplacement& GetDeclaration() const { return *declaration_; }
  IQFTForm* GetForm() const { return form_.Get(); }
  bool IsActive() const { return active_; }
  // While it exchanges data with the document a host must stay.
  bool IsBusy() const { return syncing_; }

  void Activate();
  void Deactivate();
  // The document's data go into the form (toForm), or the form's data into
  // the document as one undoable command; false when the host cannot now.
  bool SyncWithDocument(bool toForm);
  // Hands the form and its window over; the host is left without them.
  PVComPtr<IQFTForm> TakeForm();
  std::unique_ptr<PVDocFormWindow> TakeWindow() { return std::move(window_); }

  // The form's window inside the display window (null without a window
  // layer), and where the host last put it, in client coordinates.
  PVDocFormWindow* GetWindow() const { return window_.get(); }
  PVInt32 GetPlacedX() const { return placedX_; }
  PVInt32 GetPlacedY() const { return placedY_; }
  // The display's paint passes: a window placed by the box's drawing, or
  // moved with the display's scrolling.
  bool PlaceWindow(const void* surface, PVInt32 x, PVInt32 y) const override;
  void MoveWindowBy(PVInt32 dx, PVInt32 dy);
  bool IsPlacedInPaint() const { return placedInPaint_; }
  void StartPaint() { placedInPaint_ = false; }
  // Printing draws what the window showed when printing began; the picture
  // is let go of when the window is placed on the screen again.
  const PVImage* GetPrintPicture() const override;

private:
  void ConnectEvents();
  void DisconnectEvents();
  void ForceUpdate(bool documentToForm);

  PVDocFormHost(PVDocEditor& target, PVNode& element, PVQftReplacement& declaration, PVDocFormRecords::Part part,
                PVComPtr<IQFTForm> form, PVInt32 width, PVInt32 height);

  PVDocEditor& target_;
  PVNode* element_;
  PVQftReplacement* declaration_;  // one use
  PVDocFormRecords::Part part_;
  PVComPtr<IQFTForm> form_;
  // The form's events reach the editor through the item while the host
  // holds the form.
  PVOleClientItem item_;
  std::unique_ptr<PVDocFormEditorEvents> events_;
  PVComPtr<PVDocFormEventSink> sink_;
  bool active_ = false;
  bool syncing_ = false;
  std::unique_ptr<PVDocFormWindow> window_;
  // Moving the window and keeping a picture of it change no record the
  // layout reads.
  mutable std::shared_ptr<const PVImage> snapshot_;
  mutable PVInt32 placedX_ = 0, placedY_ = 0;
  mutable bool placedInPaint_ = false;
};
