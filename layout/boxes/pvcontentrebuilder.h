#pragma once

class PVElementBox;

// What builds the content of an element record again, as the builders
// built it, once the record let it go (PVElementBox::LetContentGo).
class PVContentRebuilder {
public:
  virtual void BuildContentAgain(PVElementBox& record) = 0;

protected:
  ~PVContentRebuilder() = default;
};
