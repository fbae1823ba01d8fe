/*
 * Converts print margins between twips, 1440 to the inch, and rounded thousandths of an inch.
 */
#include "script/editctrl/srprintmargins.h"

int SRRoundToTen(int thousandths) {
  // The remainder keeps the sign: -37 leaves -7 and becomes -40.
  const int remainder = thousandths % 10;
  if (remainder >= 5) return thousandths - remainder + 10;
  if (remainder <= -5) return thousandths - remainder - 10;
  return thousandths - remainder;
}

int SRTwipsToThousandths(int twips) {
  return SRRoundToTen(static_cast<int>(static_cast<long long>(twips) * 1000 / 1440));
}

int SRThousandthsToTwips(int thousandths) {
  return static_cast<int>(static_cast<long long>(SRRoundToTen(thousandths)) * 1440 / 1000);
}
