#pragma once

class PVXmlElement;
class PVXmlMarkup;
class PVXmlNode;
class PVXmlText;

// The visitor of PVXmlDocument::Walk. Element answers: 0 visit its
// children, 1 stop the walk, 2 skip its children. The other answers: 1
// stops the walk, anything else goes on.
class PVXmlHandler {
public:
  enum : int { kVisit = 0, kStop = 1, kSkip = 2 };

  virtual ~PVXmlHandler() = default;
  // False: no walk at all (and no End).
  virtual bool Begin(PVXmlNode* /*start*/, int /*skip*/) { return true; }
  virtual void End() {}
  virtual int EnterElement(PVXmlElement*) { return kVisit; }
  virtual int LeaveElement(PVXmlElement*) { return kVisit; }
  virtual int OnText(PVXmlText*) { return kVisit; }
  virtual int OnMarkup(PVXmlMarkup*) { return kVisit; }
};
