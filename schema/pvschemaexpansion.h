#pragma once

#include <vector>

class PVXmlDomNode;

// Keeps a group definition on the list of those being expanded while its
// reading runs, and takes it off again also when an error passes.
class PVSchemaExpansion {
public:
  PVSchemaExpansion(std::vector<const PVXmlDomNode*>& list, const PVXmlDomNode* node) : list_(list) {
    list_.push_back(node);
  }
  ~PVSchemaExpansion() { list_.pop_back(); }
  PVSchemaExpansion(const PVSchemaExpansion&) = delete;
  PVSchemaExpansion& operator=(const PVSchemaExpansion&) = delete;

private:
  std::vector<const PVXmlDomNode*>& list_;
};
