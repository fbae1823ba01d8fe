#pragma once

#include "layout/flow/pvstructurehead.h"

#include <map>
#include <memory>

// The structure view's heads, one for each distinct row of parts: a view
// shows its elements by the hundred thousand in the few states and with the
// few labels of a document type, so its records borrow one head per row
// from here. The heads live as long as the layout that lends them; a row no
// longer shown keeps its head until then.
class PVStructureHeads {
public:
  PVStructureHeads();
  PVStructureHeads(const PVStructureHeads&) = delete;
  PVStructureHeads& operator=(const PVStructureHeads&) = delete;
  ~PVStructureHeads();

  PVStructureHead* HeadFor(const PVStructureHead::Parts& parts);
  // The head of a row lent before; null when none was.
  const PVStructureHead* Find(const PVStructureHead::Parts& parts) const;

private:
  std::map<PVStructureHead::Parts, std::unique_ptr<PVStructureHead>> heads_;
};
