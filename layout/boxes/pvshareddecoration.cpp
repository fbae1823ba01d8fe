/*
 * Swaps decorations for small numbers and back through one process-wide table, built on first use
 * with Init's decoration as entry 0, the one a default-constructed object names.
 */
#include "layout/boxes/pvshareddecoration.h"

#include "layout/boxes/pvsharedrecords.h"

namespace {

PVSharedRecords<PVTextDecoration>& decorationTable() {
  static auto* decorations = new PVSharedRecords<PVTextDecoration>([] {
    PVTextDecoration none;
    none.Init();
    return none;
  }());  // never destroyed: boxes may outlive statics
  return *decorations;
}

}  // namespace

PVSharedDecoration::PVSharedDecoration(const PVTextDecoration& decoration)
    : index_(decorationTable().NumberOf(decoration)) {}

const PVTextDecoration& PVSharedDecoration::Get() const { return decorationTable().At(index_); }
