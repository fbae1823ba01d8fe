#pragma once

#include "platform/com/pvdispatch.h"

class PVNodeLock;

// One transfer between the data-bound items of a running form (its
// dispatch interface, which answers IQFTForm and IQFTItems) and the nodes
// below a context node (any object answering the editor's DOMNode):
// `toDocument` moves the form's values into the document, otherwise the
// document's into the form. 1 when the items were processed, 0 when the
// transfer did nothing: a transfer already under way in this process, no
// usable node, the lock not had within its bound, mapping switched off, or
// the editor's application not reached.
int pvTransferFormData(bool toDocument, IDispatch* form, IDispatch* node, PVNodeLock& lock);
