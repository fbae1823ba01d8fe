// pvjniprobe: a local automation server for the Java bridge's tests, in
// place of the editor (whose socket it takes in the tests' own runtime
// folder). Its one class, JniProbe.Probe, answers what the editor's objects
// do not: arrays of other bounds and dimensions, automation exceptions,
// named property puts, arguments written through references.
//
//   pvjniprobe -RegServer    registers the class in the user's class registry
//   pvjniprobe -Automation   serves until it is stopped
#include "javabridge/tests/probe/pvjniprobeobject.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/remote/pvautomationserver.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace {

// The objects' thread: runs the posted calls in order.
class CallThread final : public PVAutomationCallQueue {
public:
  CallThread() : thread_([this] { Run(); }) {}
  ~CallThread() {
    Post({});
    thread_.join();
  }
  void Post(std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    ready_.notify_one();
  }

private:
  void Run() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !work_.empty(); });
        work = std::move(work_.front());
        work_.pop_front();
      }
      if (!work) return;
      work();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> work_;
  std::thread thread_;
};

class ProbeClass final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* made = new PVJniProbeObject;
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

std::u16string ownPath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? pvFromUtf8(std::string(path, static_cast<std::size_t>(length))) : u"";
}

int registerServer() {
  PVRegistry registry(pvDefaultRegistryPath());
  registry.Read();
  registry.SetString(pvClassKey(kJniProbeClass) + u"\\LocalServer32", u"", ownPath());
  registry.SetString(pvClassKey(kJniProbeInprocClass) + u"\\InprocServer32", u"", u"/nonexistent/libJniProbe.so");
  registry.SetString(pvProgIdKey(u"JniProbe.Probe") + u"\\CLSID", u"", pvFormatGuid(kJniProbeClass));
  if (!registry.Save()) return 1;
  chmod(pvDefaultRegistryPath().c_str(), 0600);
  return 0;
}

int serve() {
  CallThread calls;
  DWORD cookie = 0;
  if (FAILED(CoRegisterClassObject(kJniProbeClass, new ProbeClass, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie)))
    return 1;
  PVAutomationServer server(calls, PVAutomationServer::Options{});
  std::string error;
  if (!server.Start(pvAutomationSocketPath(&error), &error)) {
    std::fprintf(stderr, "pvjniprobe: %s\n", error.c_str());
    return 1;
  }
  // The test that started it stops it.
  for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "-RegServer") return registerServer();
  if (mode == "-Automation") return serve();
  std::fprintf(stderr, "usage: pvjniprobe -RegServer | -Automation\n");
  return 64;
}
