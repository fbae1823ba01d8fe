#pragma once

#include "model/nodes/pvnodeobserver.h"

#include <vector>

class PVDocumentObj;

// The automation layer's node observer: it passes the deletion of an
// observed node to every live Document object, whose record drops it. It is
// installed while a Document object lives.
class PVDOMObserver final : public PVNodeObserver {
public:
  void Add(PVDocumentObj* document);
  void Remove(PVDocumentObj* document);
  // Every Document object alive.
  const std::vector<PVDocumentObj*>& Documents() const { return documents_; }
  // Whether some Document object keeps a node object for the node.
  bool HasObjectOf(PVNode* node) const;

  void OnAttributesChanged(PVNode* node) override;
  void OnNodeDestroyed(PVNode* node) override;

private:
  std::vector<PVDocumentObj*> documents_;  // not owned
};

PVDOMObserver& pvDOMObserver();
