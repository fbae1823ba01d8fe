#pragma once

#include "engine/caret/pvcaretpos.h"
#include "engine/operations/pvgroupoperation.h"

#include <optional>

class PVDocEditor;
class PVNode;
class PVReplacement;

// Command 473: a form of the forms toolkit declared for an element, run
// modally (or, from an in-document form, its data committed to the element)
// as one undo step of the element's document. Its argument list holds the
// element and the declaration as objects, then the modal flag. A form that
// could not run, was cancelled or changed nothing ends the command silently,
// without an undo entry and with the selection as it was.
class PVRunFormOperation : public PVGroupOperation {
public:
  static constexpr PVInt32 kCommandId = 473;

  explicit PVRunFormOperation(PVDocEditor* target);
  // Releases the use of the declaration it holds.
  ~PVRunFormOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;

private:
  // Set failed_ after showing their message.
  void RunModal();
  void CommitInDocument();

  PVDocEditor* target_;                  // not owned
  PVNode* element_ = nullptr;            // not owned
  PVReplacement* declaration_ = nullptr; // one use
  bool modal_ = false;
  bool failed_ = false;
  std::optional<PVCaretPos> selectionBefore_;
};

// The in-document refresh of command 473 without the modal flag: puts the
// data of the element's in-document form into the document; answers true
// when that failed (no host, no form, or the commit failed). The in-document
// form hosts install it; without them every refresh fails.
using PVInDocumentFormCommit = bool (*)(PVDocEditor& target, PVNode* element);
void pvSetInDocumentFormCommit(PVInDocumentFormCommit commit);

// Dispatches command 473 to the target for the element and declaration;
// answers what the dispatch answers.
bool pvDispatchFormCommand(PVDocEditor& target, PVNode* element, PVReplacement* declaration, bool modal);

// The modes of the form command: a view's double click, else its command.
inline constexpr PVInt32 kFormDoubleClickMode = 2;

// The form command of a view: from the node of the selection up to the
// root, the first form declaration of run mode "ModalDouble" (mode 2) or
// "Modal" (any other mode) that the document accepts is run by command 473.
// Answers the document's acceptance (false when no declaration applies).
bool pvRunFormForElement(PVDocEditor* view, PVInt32 mode);
// Whether such a declaration lies on the way up (the document is not asked).
bool pvHasFormForElement(PVDocEditor* view, PVInt32 mode);
