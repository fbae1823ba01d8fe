#pragma once

#include <memory>

class PVStyle;

// The computed styles the records of the layout hold. A record keeps a
// plain pointer to its style, eight bytes where a shared pointer takes
// sixteen in each of the millions of records of a large book; records of
// equal styles share one, so the holders are counted here, once a style,
// and a style lives while any record holds it.
//
// Holds a style for one more record; null stays null.
const PVStyle* pvHoldBoxStyle(std::shared_ptr<const PVStyle> style);
// Lets go of a style a record held; the last record's release frees it.
void pvReleaseBoxStyle(const PVStyle* style) noexcept;
