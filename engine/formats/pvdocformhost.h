#pragma once

#include "engine/formats/pvdocformrecords.h"
#include "engine/formats/pvformatrecords.h"
#include "forms/runtime/pviqftform.h"
#include "platform/com/pvunknown.h"

#include <memory>

class PVDocEditor;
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
  // Whether any document has a form now.
  static bool AnyLive() { return liveCount_ > 0; }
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
  // Hands the form over; the host is left without one.
  PVComPtr<IQFTForm> TakeForm();

private:
  PVDocFormHost(PVDocEditor& target, PVNode& element, PVQftReplacement& declaration, PVDocFormRecords::Part part,
                PVComPtr<IQFTForm> form, PVInt32 width, PVInt32 height);

  PVDocEditor& target_;
  PVNode* element_;
  PVQftReplacement* declaration_;  // one use
  PVDocFormRecords::Part part_;
  PVComPtr<IQFTForm> form_;
  bool active_ = false;
  bool syncing_ = false;
  static inline int liveCount_ = 0;
};
