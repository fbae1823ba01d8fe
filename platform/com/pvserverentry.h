#pragma once

// Marks the four entry points of an in-process server (pvclassfactory.h):
// the only names its module exports.
#define PV_SERVER_ENTRY extern "C" __attribute__((visibility("default")))
