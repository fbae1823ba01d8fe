#pragma once

// Margins of printed script code, in twips.
struct SRPrintMargins {
  int left = 720;
  int top = 720;
  int right = 720;
  int bottom = 720;
  bool operator==(const SRPrintMargins&) const = default;
};

// What the page set-up chose last; each new script edit control starts with it.
inline SRPrintMargins gScriptPrintMargins;

// The page set-up's margins are thousandths of an inch, rounded to a
// multiple of 10 (a remainder of 5 or more away from zero).
int SRRoundToTen(int thousandths);
int SRTwipsToThousandths(int twips);
int SRThousandthsToTwips(int thousandths);
