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
  // The whole content of a container record (its child records and
  // theirs) may go once every block of it went with gone runs, as the
  // whole layout passes it; asked before the content goes.
  virtual bool ContainerContentMayGo(PVElementBox& /*record*/) { return false; }
  // The record's content goes whole, its child records with it, once all
  // its blocks went (ContainerContentMayGo), never behind the lines of its
  // own line alone: those lines wait for nothing.
  virtual bool ContentGoesWhole(PVLayoutBox& /*record*/) { return false; }
  // A gone run begun at a block record's start goes on into the block
  // begun at another's: runs that keep to containers let whole containers
  // go, their runs joined into one.
  virtual bool RunGoesOn(PVLayoutBox& /*first*/, PVLayoutBox& /*record*/) { return true; }

protected:
  ~PVContentRebuilder() = default;
};

// The content of a block record (outside table cells) that may go: inline
// only, neither showing nor changing counters, which are counted again
// over the whole tree without it, and what the rebuilder builds again as it
// stands. The display layout lets such content go behind its lines, and a
// box tree built for the lines builds such records without it.
bool pvContentMayGo(PVLayoutBox& record, PVContentRebuilder& rebuilder);
// A block record whose content holds the records of block children (it has
// not let them go): a container whose whole content may go.
bool pvIsOpenContainer(PVLayoutBox& record);
