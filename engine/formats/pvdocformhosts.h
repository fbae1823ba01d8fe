#pragma once

#include "engine/formats/pvdocformrecords.h"

class PVDocEditor;
class PVDocFormHost;
class PVNode;
class PVSpan;

// The in-document forms of the open documents: the records the layout asks
// for (a PVDocFormHost for an element whose form declaration of run mode
// "Embedded" the document accepts), each document's active form, and the
// forms of deleted elements, which end at the next idle or when their
// document closes.
class PVDocFormHosts : public PVDocFormRecords {
public:
  PVFormatInfo* MakeRecord(PVDocEditor& target, PVNode* node, Part part, PVFormatInfo* old) override;
  bool CanReuse(const PVFormatInfo& record, Part part) const override;
};

// Installs the hosts as the editor's form records, and the in-document
// commit of command 473; pvShutdownFormsHost removes them.
void pvInstallFormsHost();
void pvShutdownFormsHost();

// The host of a node's content, or with all first of its part before, then
// after it; null when none.
PVDocFormHost* pvGetDocFormHost(const PVNode* node, bool all);

// The per-document state: the element whose form has the focus (null when
// none), and whether data may pass between forms and the document (on, off
// while a form starts or a host is deleted).
PVNode* pvActiveFormNode(const PVDocEditor& target);
bool pvIsFormSyncOn(const PVDocEditor& target);
class PVFormSyncPause {
public:
  explicit PVFormSyncPause(PVDocEditor& target);
  PVFormSyncPause(const PVFormSyncPause&) = delete;
  PVFormSyncPause& operator=(const PVFormSyncPause&) = delete;
  ~PVFormSyncPause();

private:
  PVDocEditor& target_;
  bool wasOn_;
};

// Document-level operations. The first four do nothing while one of them
// runs, without form sync, or (refreshes) while the refresh switch is off.
// The active form's data go into the document.
void pvRefreshDocFormHost(PVDocEditor& target);
// The active form loses the focus.
void pvCloseDocFormHost(PVDocEditor& target);
// Every form shows the document's current data.
void pvRefreshAllDocFormHosts(PVDocEditor& target);
// The active form node; without one, the first form from the selection up
// becomes active.
PVNode* pvActivateDocFormHost(PVDocEditor& target);
// A click made the host's element the active one: its element is selected,
// and a form before or after it is activated.
void pvMakeDocFormHostActive(PVDocFormHost& host);

// Deletes the hosts of the node and of the nodes after it in its subtree
// (the content of a form shown in place of its element is skipped). The
// active form is deactivated and its form kept until the next idle.
void pvRemoveDocFormHosts(PVDocEditor& target, PVNode* node);
// The same for each node the span covers: its content is about to leave
// the document. Nothing is walked while no document has a form.
void pvRemoveDocFormHostsOfSpan(PVDocEditor& target, const PVSpan& span);
// After a command of the target ran: undo and redo show every form the
// document's data again; a selection that left the active form takes the
// form's data into the document and closes it, and the form the selection
// is in becomes active.
void pvDocFormHostsAfterCommand(PVDocEditor& target, PVInt32 commandId);
// Ends the kept forms: at every idle and at shutdown every one; when a
// document closes, that document's.
void pvDeletePendingItems();
void pvForgetDocFormHosts(PVDocEditor& target);
