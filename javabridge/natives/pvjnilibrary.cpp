// The library's entry points: what the virtual machine calls when it loads
// and unloads PVJNILib.
#include "javabridge/comthread/pvcomrequests.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/remote/pvautomationclient.h"
#include "platform/registry/pvregistry.h"

#include <jni.h>

#include <memory>

namespace {
// The user's class registry, as the editor leaves it at each start: it names
// the editor as the local server of its classes.
std::unique_ptr<PVRegistry>& classRegistry() {
  static std::unique_ptr<PVRegistry> registry;
  return registry;
}
}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
  classRegistry() = std::make_unique<PVRegistry>(pvDefaultRegistryPath());
  classRegistry()->Read();
  pvSetClassRegistry(classRegistry().get());
  // Creation reaches the user's running editor over its own socket (or
  // starts it); no library is loaded into the virtual machine's process.
  pvUseAutomationServers();
  pvStartBridgeThread();
  return JNI_VERSION_1_8;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
  pvStopBridgeThread();
  pvSetLocalServerActivator(nullptr);
  pvSetClassRegistry(nullptr);
  classRegistry().reset();
}
