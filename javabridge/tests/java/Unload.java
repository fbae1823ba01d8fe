import java.io.IOException;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

// The bridge's COM thread ends when the virtual machine unloads the library:
// the classes are loaded by a loader of their own, used to call an object
// of the test server, and let go.
//
//   Unload CLASSES_DIR CLSID
public final class Unload {
  static final String THREAD_NAME = "pv-com-apt";

  static int bridgeThreads() throws IOException {
    int count = 0;
    try (DirectoryStream<Path> tasks = Files.newDirectoryStream(Paths.get("/proc/self/task"))) {
      for (Path task : tasks) {
        try {
          if (Files.readString(task.resolve("comm")).trim().equals(THREAD_NAME)) ++count;
        } catch (IOException ended) {
          // the thread ended while the list was read
        }
      }
    }
    return count;
  }

  // Calls the server's object through classes of the loader's own.
  static WeakReference<ClassLoader> useTheBridge(String classes, String clsid) throws Exception {
    URLClassLoader loader = new URLClassLoader(new URL[] {Paths.get(classes).toUri().toURL()}, null);
    Class<?> dispatchClass = loader.loadClass("com.pv.types.PVDispatch");
    Class<?> variantClass = loader.loadClass("com.pv.types.PVVariant");
    Object probe = dispatchClass.getConstructor().newInstance();
    dispatchClass.getMethod("_CreateInstance", String.class).invoke(probe, clsid);
    int handle = dispatchClass.getField("_dispatchRef").getInt(probe);
    Object arguments = java.lang.reflect.Array.newInstance(variantClass, 0);
    Method invoke = dispatchClass.getMethod("_Invoke", int.class, int.class, int.class, arguments.getClass());
    Object count = invoke.invoke(probe, handle, 8, 1, arguments);
    variantClass.getMethod("_Release", int.class).invoke(count, variantClass.getField("_variantRef").getInt(count));
    dispatchClass.getMethod("_Release", int.class).invoke(probe, handle);
    loader.close();
    return new WeakReference<>(loader);
  }

  public static void main(String[] args) throws Exception {
    WeakReference<ClassLoader> loader = useTheBridge(args[0], args[1]);
    Check.equal("the bridge runs one COM thread", 1, bridgeThreads());
    // Generous limits that only a hang reaches.
    for (int i = 0; i < 600 && (loader.get() != null || bridgeThreads() != 0); ++i) {
      System.gc();
      Thread.sleep(50);
    }
    Check.that("the classes' loader went", loader.get() == null, "still reachable");
    Check.equal("and the unloaded library's COM thread ended", 0, bridgeThreads());
    System.exit(Check.exitCode());
  }
}
