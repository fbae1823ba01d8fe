#pragma once

// The main window of the program that runs the forms, as the forms
// toolkit asks it whether it is a frame of several documents.
class ILarkHostFrame {
public:
  virtual ~ILarkHostFrame() = default;
  // The answer to the toolkit's query 0x8217: 0 or more when the window
  // answers it (non-zero: several documents), -1 when it does not.
  virtual int AnswerDocumentFrameQuery() const { return -1; }
  // The window is a frame of several documents.
  virtual bool IsMultiDocumentFrame() const = 0;
};

// The program sets its main window at start-up (none until then); not owned.
void LarkSetHostFrame(ILarkHostFrame* frame);
// False without a main window; else its answer to the query, else whether it is such a frame.
bool LarkIsMDIApp();
// A main window that is not a frame of several documents.
bool LarkIsSDIApp();
