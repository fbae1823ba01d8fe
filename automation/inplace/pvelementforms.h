#pragma once

#include "platform/com/pvcomtypes.h"

class IQFTForm;
class IQFTMapper;
class PVDocEditor;
class PVDocumentObj;
class PVNode;
class PVReplacement;

// What an open document answers for the forms and controls its document
// type declares for elements.

// A form by its override rule: "Always" and "ByXPath" yes; "ByScript" what
// the override script (run in its language with an InPlaceControl object for
// the element) leaves as the object's should-create flag; no rule or any
// other no. A control by its "<prefix>_OnShouldCreate" macro in the same
// way (the object carrying the declaration's user data), yes without one.
bool pvShouldCreateForElement(PVDocEditor* target, PVNode* element, const PVReplacement& declaration);
// The form maps its fields to the element's DOM node; the form's answer.
HRESULT pvBindFormToElement(PVDocumentObj& document, PVNode* element, IQFTForm& form);
// The form's data go into the element through the mapper; true when that
// failed or the element has no DOM node.
bool pvCommitFormToElement(PVDocumentObj& document, PVNode* element, IQFTForm& form, IQFTMapper& mapper);
// The form's ForceUpdate event: the mapper puts the element's data into the
// form (documentToForm) or the form's into the element as one undo step;
// the mapper's answer, a failure without a DOM node.
HRESULT pvForceUpdateElementForm(PVDocumentObj& document, PVNode* element, IQFTForm& form, IQFTMapper& mapper,
                                 bool documentToForm);
