/*
 * Keeps the list of live Document objects in one shared instance and passes node events from the
 * model to each of them.
 */
#include "automation/dom/pvdomobserver.h"

#include "automation/dom/pvdocumentobj.h"
#include "model/nodes/pvnodeservices.h"

#include <algorithm>

PVDOMObserver& pvDOMObserver() {
  static PVDOMObserver observer;
  return observer;
}

void PVDOMObserver::Add(PVDocumentObj* document) {
  documents_.push_back(document);
  // An observer already installed is left in place; Remove likewise withdraws only this one.
  if (!pvGetNodeObserver()) pvSetNodeObserver(this);
}

void PVDOMObserver::Remove(PVDocumentObj* document) {
  std::erase(documents_, document);
  if (documents_.empty() && pvGetNodeObserver() == this) pvSetNodeObserver(nullptr);
}

bool PVDOMObserver::HasObjectOf(PVNode* node) const {
  return std::any_of(documents_.begin(), documents_.end(),
                     [node](const PVDocumentObj* document) { return document->ObjectOf(node) != nullptr; });
}

void PVDOMObserver::OnNodeDestroyed(PVNode* node) {
  // Runs over the list itself, so no document may be added or removed during the call.
  for (PVDocumentObj* document : documents_) document->OnNodeDeleted(node);
}

void PVDOMObserver::OnAttributesChanged(PVNode* node) {
  for (PVDocumentObj* document : documents_) document->RefreshAttrNodesOf(node);
}
