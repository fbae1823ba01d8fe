#pragma once

class PVElementBox;
class PVLayoutBox;
class PVTableBox;

// What builds the content of an element record again, as the builders
// built it, once the record let it go (PVElementBox::LetContentGo).
class PVContentRebuilder {
public:
  virtual void BuildContentAgain(PVElementBox& record) = 0;
  // The rows, cells and caption of a table record that let them go
  // (PVTableBox::LetContentGo), by the builders' table code.
  virtual void BuildTableContentAgain(PVTableBox& record) = 0;
  // The record's content, built again, would come out as it stands; asked
  // before the content goes.
  virtual bool BuildsAgainAsItStands(PVElementBox& /*record*/) { return true; }
  // Records let their content go after paints too, not only as the whole
  // layout passes them.
  virtual bool LetsContentGoAfterPaints() const { return true; }

protected:
  ~PVContentRebuilder() = default;
};

// The content of a block record (outside table cells) that may go: inline
// only, neither showing nor changing counters, which are counted again
// over the whole tree without it, and what the rebuilder builds again as it
// stands. The display layout lets such content go behind its lines, and a
// box tree built for the lines builds such records without it.
bool pvContentMayGo(PVLayoutBox& record, PVContentRebuilder& rebuilder);
