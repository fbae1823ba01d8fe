/*
 * Swaps caret metrics for small numbers through one table made on first use, whose all-zero first
 * record matches the index 0 of a default-constructed object.
 */
#include "layout/boxes/pvsharedmetrics.h"

#include "layout/boxes/pvsharedrecords.h"

namespace {

PVSharedRecords<PVCaretMetrics>& metricsTable() {
  static auto* metrics = new PVSharedRecords<PVCaretMetrics>(PVCaretMetrics{});  // never destroyed: boxes may outlive statics
  return *metrics;
}

}  // namespace

PVSharedMetrics::PVSharedMetrics(const PVCaretMetrics& metrics) : index_(metricsTable().NumberOf(metrics)) {}

const PVCaretMetrics& PVSharedMetrics::Get() const { return metricsTable().At(index_); }
