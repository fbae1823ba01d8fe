import com.pv.types.PVDispatch;
import com.pv.types.PVVariant;

// Times property gets of the editor's Application through the bridge.
//
//   BenchInvoke CLSID DISPID COUNT
public final class BenchInvoke {
  public static void main(String[] args) {
    PVDispatch application = new PVDispatch();
    application._CreateInstance(args[0]);
    int dispid = Integer.decode(args[1]), count = Integer.parseInt(args[2]);
    PVVariant[] none = new PVVariant[0];
    for (int i = 0; i < 100; ++i) get(application, dispid, none);
    long start = System.nanoTime();
    for (int i = 0; i < count; ++i) get(application, dispid, none);
    long elapsed = System.nanoTime() - start;
    System.out.println(elapsed / 1000000);
    application._Release(application._dispatchRef);
  }

  static void get(PVDispatch object, int dispid, PVVariant[] none) {
    PVVariant value = object._Invoke(object._dispatchRef, dispid, 2, none);
    value._Release(value._variantRef);
  }
}
