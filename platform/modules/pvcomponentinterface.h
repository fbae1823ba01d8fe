#pragma once

// The protocol between the program and its component modules: shared
// libraries that export one entry function, which hands out the module's root
// interface and takes it back. Interfaces are objects whose first operations
// are the same for all of them; they tell what they are by a version string.
// This header is all that a module needs to include.
class PVComponentInterface {
public:
  // An interface of the given version reached from this one.
  virtual int QueryInterface(const char* version, PVComponentInterface** out) = 0;
  virtual const char* GetVersionString() = 0;
  virtual const char* GetDescription() = 0;
  // An operation of the interface with one argument, its meaning the interface's own.
  virtual int Invoke(int operation, void* argument) = 0;
  // The interface through which the module calls back into the program.
  virtual int SetHost(PVComponentInterface* host) = 0;
  // Gives the interface back; the caller must not use it afterwards.
  virtual void Dispose() = 0;

protected:
  ~PVComponentInterface() = default;
};

// The entry function: attach 1 fills *root and returns a status (bit 0 set
// for failure); attach 0 takes the root interface back.
using PVComponentEntry = int (*)(PVComponentInterface** root, int attach);

// The name under which a module exports its entry function.
#define PV_COMPONENT_ENTRY_NAME "pvComponentEntry"

// Status values of the protocol.
enum PVComponentStatus : int {
  kPVComponentOk = 0,
  kPVComponentLoadFailed = 17,
  kPVComponentMissingObject = 0x801,
  kPVComponentMissingArgument = 0x1001,
  kPVComponentUnknownVersion = 0x4001,
};
