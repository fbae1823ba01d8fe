/*
 * Keeps one process-wide copy of the rules-file functions, null until installed.
 */
#include "model/rules/pvrulesfileio.h"

namespace {
PVRulesFileIO gRulesFileIO;
}

void pvSetRulesFileIO(const PVRulesFileIO& io) { gRulesFileIO = io; }
const PVRulesFileIO& pvRulesFileIO() { return gRulesFileIO; }
