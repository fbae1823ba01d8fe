#pragma once

#include <string>
#include <string_view>

// The server's own string table, by the numbers its classes use.
enum PVImportString : int {
  kStrInitError = 110,
  kStrOpenCaption = 206,
  kStrNoWordProcessor = 300,
  kStrOldWordProcessor = 301,
  kStrWordFiles = 302,
  kStrSelectFile = 303,
  kStrErrorPosition = 304,
  kStrParagraphsProcessed = 306,
  kStrNoWordApplication = 307,
  kStrNoWordDocument = 308,
  kStrNoQnApplication = 309,
  kStrNoQnDocument = 310,
  kStrOpenCancelled = 311,
  kStrAllFiles = 312,
  kStrRunTimeError = 313,
  kStrErrorRunning = 314,
  kStrFunctionUndefined = 315,
  kStrSyntaxError = 316,
  kStrText = 317,
  kStrViewSource = 318,
  kStrProcessing = 319,
  kStrProcessed = 320,
  kStrItemError = 335,
};

// The text of a string; empty for a number the table lacks.
std::u16string_view pvImportString(int id);

// The label of an item kind shown in the progress dialog ("ERROR" for a
// kind without one).
std::u16string_view pvImportItemLabel(long kind);

// "Error: Line: %ld Column: %ld" filled in.
std::u16string pvImportErrorPosition(long line, long column);
// "%d of %d Paragraphs Processed" filled in.
std::u16string pvImportParagraphsProcessed(long position, long total);
