#pragma once

#include "engine/caret/pvcaretpos.h"

#include <string>
#include <vector>

class PVDocRoot;

// A caret position kept under a name (a bookmark), live in its document so
// that edits keep it current. When its text leaves the document (into an
// operation's scratch document) the name leaves the editor's table and is
// remembered; when the text comes back the position is stored again under
// that name.
class PVNamedPosition : public PVCaretPos {
public:
  // At the editor's selection, attached.
  explicit PVNamedPosition(PVDocEditor* editor);
  PVNamedPosition(const PVNamedPosition& other);
  PVNamedPosition* Clone() const override { return new PVNamedPosition(*this); }

  // Attached, nothing remembered, at the editor's selection.
  void Reset();
  void SetRoot(PVDocRoot* root) override;

  bool IsAttached() const { return attached_; }
  void SetAttached(bool on) { attached_ = on; }

private:
  bool attached_ = true;
  PVDocRoot* rememberedRoot_ = nullptr;  // not owned
  std::u16string rememberedName_;
};

// The editor's names of positions, in the order they were stored. It owns
// nothing: the editor makes positions and whoever takes one out deletes it.
class PVNamedPositionTable {
public:
  PVNamedPosition* At(const PVWChar* name) const;
  const PVWChar* NameOf(const PVNamedPosition* position) const;
  // The new entry's index, or -1 when the name is taken.
  PVInt32 Add(PVNamedPosition* position, const PVWChar* name);
  // The position under the name, out of the table; null when absent.
  PVNamedPosition* Remove(const PVWChar* name);
  PVInt32 Count() const { return static_cast<PVInt32>(entries_.size()); }
  const PVWChar* NameAt(PVInt32 index) const;
  PVInt32 IndexOf(const PVWChar* name) const;

private:
  struct Entry {
    std::u16string name;
    PVNamedPosition* position;  // not owned
  };
  std::vector<Entry> entries_;
};
