/*
 * Keeps the borrowed host pointer, standing in a default object whenever none is lent.
 */
#include "automation/application/pvapplicationhost.h"

namespace {

PVApplicationHost gNoHost;
PVApplicationHost* gHost = &gNoHost;

}  // namespace

PVApplicationHost& pvApplicationHost() { return *gHost; }

void pvSetApplicationHost(PVApplicationHost* host) { gHost = host ? host : &gNoHost; }
