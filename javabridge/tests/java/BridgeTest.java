import com.pv.types.PVDispatch;
import com.pv.types.PVException;
import com.pv.types.PVUnknown;
import com.pv.types.PVVariant;

import java.util.Arrays;
import java.util.concurrent.atomic.AtomicInteger;

// The natives of the bridge driven from Java, a section at a time:
//   BridgeTest variants        the VARIANT natives on their own
//   BridgeTest calls CLSID     calls of the test server's object
//   BridgeTest threads CLSID   two Java threads calling at once
public final class BridgeTest {
  static final int DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4;
  static final int CALL = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
  static final int VT_I4 = 3;
  // The probe's members.
  static final int BOUNDS = 1, MATRIX = 2, RAISE = 3, ORDER = 4, VALUE = 5, ECHO = 6, SELF = 7, COUNT = 8,
      TWICE = 9, TYPE_OF = 10, NOTHING = 11;

  public static void main(String[] args) throws Exception {
    switch (args[0]) {
      case "variants":
        variants();
        break;
      case "calls":
        calls(args[1]);
        break;
      case "threads":
        threads(args[1]);
        break;
      default:
        throw new IllegalArgumentException(args[0]);
    }
    System.exit(Check.exitCode());
  }

  static PVVariant of(int value) {
    PVVariant v = new PVVariant();
    v._CreateAsInt(value);
    return v;
  }

  static PVVariant of(String value) {
    PVVariant v = new PVVariant();
    v._CreateAsString(value);
    return v;
  }

  static void variants() {
    PVVariant text = of("42");
    Check.equal("a string read as an int", 42, text._GetIntVal(text._variantRef));
    Check.equal("and then read as a string", "42", text._GetStringVal(text._variantRef));

    PVVariant five = of(5), zero = of(0);
    Check.that("5 reads as true", five._GetBooleanVal(five._variantRef), "false");
    Check.that("0 reads as false", !zero._GetBooleanVal(zero._variantRef), "true");

    PVVariant truth = new PVVariant();
    truth._CreateAsBoolean(true);
    Check.equal("true is stored as -1", -1, truth._GetIntVal(truth._variantRef));

    PVVariant minusOne = new PVVariant();
    minusOne._CreateAsByte((byte) -1);
    PVVariant asInt = minusOne._CloneVariant(minusOne._variantRef);
    Check.equal("the byte -1 is the unsigned byte 255", 255, asInt._GetIntVal(asInt._variantRef));
    Check.equal("and reads back as -1", (byte) -1, minusOne._GetByteVal(minusOne._variantRef));
    PVVariant back = new PVVariant();
    back._CreateCopy(asInt._variantRef);
    Check.equal("255 read as a byte is -1", (byte) -1, back._GetByteVal(back._variantRef));

    PVVariant nul = of("a\u0000b\u00e9\ud83d\ude00");
    Check.equal("a string keeps its NULs and surrogates", "a\u0000b\u00e9\ud83d\ude00", nul._GetStringVal(nul._variantRef));

    PVVariant shortValue = new PVVariant();
    shortValue._CreateAsShort((short) -12345);
    Check.equal("a short", (short) -12345, shortValue._GetShortVal(shortValue._variantRef));
    PVVariant floatValue = new PVVariant();
    floatValue._CreateAsFloat(1.5f);
    Check.equal("a float read as a double", 1.5, floatValue._GetDoubleVal(floatValue._variantRef));
    PVVariant doubleValue = new PVVariant();
    doubleValue._CreateAsDouble(2.25);
    Check.equal("a double read as a string", "2.25", doubleValue._GetStringVal(doubleValue._variantRef));
    Check.throwsCode("a word read as a number fails with its type change", 0x80020005, () -> {
      PVVariant word = of("word");
      word._GetIntVal(word._variantRef);
    });

    PVVariant destination = of("old");
    destination._Assign(destination._variantRef, of(7)._variantRef);
    Check.equal("an assigned value", 7, destination._GetIntVal(destination._variantRef));

    references();
    arrays();
    badHandles();
  }

  static void references() {
    PVVariant intRef = new PVVariant();
    intRef._CreateAsIntRef(7);
    Check.equal("an int by reference", 7, intRef._GetIntRefVal(intRef._variantRef));
    Check.equal("read through as a plain value", 7, intRef._GetIntVal(intRef._variantRef));
    PVVariant boolRef = new PVVariant();
    boolRef._CreateAsBooleanRef(true);
    Check.that("a boolean by reference", boolRef._GetBooleanRefVal(boolRef._variantRef), "false");
    PVVariant doubleRef = new PVVariant();
    doubleRef._CreateAsDoubleRef(0.5);
    Check.equal("a double by reference", 0.5, doubleRef._GetDoubleRefVal(doubleRef._variantRef));
    PVVariant byteRef = new PVVariant();
    byteRef._CreateAsByteRef((byte) -2);
    Check.equal("a byte by reference", (byte) -2, byteRef._GetByteRefVal(byteRef._variantRef));
    PVVariant plain = of(3);
    Check.throwsCode("a plain value is no reference", 0x80020005, () -> plain._GetIntRefVal(plain._variantRef));

    PVVariant inner = of("inside");
    PVVariant variantRef = new PVVariant();
    variantRef._CreateAsVariantRef(inner._variantRef);
    PVVariant read = variantRef._GetVariantRefVal(variantRef._variantRef);
    Check.equal("a variant by reference holds a copy", "inside", read._GetStringVal(read._variantRef));
    variantRef._Release(variantRef._variantRef);
    Check.equal("the copy outlives the reference", "inside", read._GetStringVal(read._variantRef));
    Check.equal("and the original too", "inside", inner._GetStringVal(inner._variantRef));

    PVVariant stringRef = new PVVariant();
    stringRef._CreateAsStringRef("by reference");
    Check.equal("a string by reference", "by reference", stringRef._GetStringRefVal(stringRef._variantRef));
    int handle = stringRef._variantRef;
    stringRef._Release(handle);
    Check.equal("a released VARIANT's handle is 0", 0, stringRef._variantRef);
    Check.throwsMessage("a second release of the same VARIANT", "NULL variant exception", () -> stringRef._Release(handle));
    Check.throwsMessage("a null string by reference", "NULL parameter exception", () -> new PVVariant()._CreateAsStringRef(null));
  }

  static void arrays() {
    PVVariant ints = new PVVariant();
    ints._CreateAsIntArray(new int[] {3, 1, 2});
    Check.that("an int array", Arrays.equals(new int[] {3, 1, 2}, ints._GetIntArray(ints._variantRef)), "differs");
    PVVariant bools = new PVVariant();
    bools._CreateAsBooleanArray(new boolean[] {true, false});
    Check.that("a boolean array", Arrays.equals(new boolean[] {true, false}, bools._GetBooleanArray(bools._variantRef)), "differs");
    PVVariant bytes = new PVVariant();
    bytes._CreateAsByteArray(new byte[] {-1, 0, 127});
    Check.that("a byte array", Arrays.equals(new byte[] {-1, 0, 127}, bytes._GetByteArray(bytes._variantRef)), "differs");
    PVVariant doubles = new PVVariant();
    doubles._CreateAsDoubleArray(new double[] {});
    Check.equal("an empty array", 0, doubles._GetDoubleArray(doubles._variantRef).length);
    PVVariant strings = new PVVariant();
    strings._CreateAsStringArray(new String[] {"a", "", "c\u0000d"});
    Check.that("a string array", Arrays.equals(new String[] {"a", "", "c\u0000d"}, strings._GetStringArray(strings._variantRef)), "differs");
    PVVariant variants = new PVVariant();
    variants._CreateAsVariantArray(new PVVariant[] {of(1), of("two")});
    PVVariant[] read = variants._GetVariantArray(variants._variantRef);
    Check.equal("a variant array", "1,two", read[0]._GetStringVal(read[0]._variantRef) + "," + read[1]._GetStringVal(read[1]._variantRef));

    Check.throwsMessage("a string array read from ints", "Array type mismatch", () -> ints._GetStringArray(ints._variantRef));
    Check.throwsMessage("an int array read from strings", "Array type mismatch", () -> strings._GetIntArray(strings._variantRef));
    PVVariant scalar = of(1);
    Check.throwsMessage("an array read from a value", "Array type mismatch", () -> scalar._GetIntArray(scalar._variantRef));

    PVVariant withNull = new PVVariant();
    Check.throwsMessage("a string array with a null element", "NULL parameter exception",
        () -> withNull._CreateAsStringArray(new String[] {"a", null}));
    Check.equal("and no handle is set", 0, withNull._variantRef);
    Check.throwsMessage("a variant array with a null element", "NULL parameter exception",
        () -> withNull._CreateAsVariantArray(new PVVariant[] {of(1), null}));
    Check.throwsMessage("a variant array with a released element", "NULL variant exception",
        () -> withNull._CreateAsVariantArray(new PVVariant[] {new PVVariant()}));
    Check.throwsMessage("a null array", "NULL parameter exception", () -> withNull._CreateAsIntArray(null));
    Check.equal("still no handle", 0, withNull._variantRef);
  }

  static void badHandles() {
    PVVariant any = new PVVariant();
    Check.throwsMessage("a forged handle", "NULL variant exception", () -> any._GetIntVal(12345));
    Check.throwsMessage("a negative handle", "NULL variant exception", () -> any._GetStringVal(-7));
    Check.throwsMessage("_IsDispatchOK of no handle", "NULL variant exception", () -> any._IsDispatchOK(0));
    PVVariant gone = of(1);
    int stale = gone._variantRef;
    gone._Release(stale);
    PVVariant next = of(2);
    Check.throwsMessage("a stale handle", "NULL variant exception", () -> any._GetIntVal(stale));
    Check.equal("while the new VARIANT is read", 2, next._GetIntVal(next._variantRef));
    Check.throwsMessage("a forged dispatch handle", "NULL IDispatch exception", () -> new PVDispatch()._Release(99));
    Check.throwsMessage("a forged unknown handle", "NULL IUnknown exception", () -> new PVUnknown()._Release(99));
    Check.throwsMessage("a dispatch VARIANT of a wrapper without object", "NULL IDispatch exception",
        () -> new PVVariant()._CreateAsDispatch(new PVDispatch()));
    Check.throwsMessage("a dispatch VARIANT of no wrapper", "NULL parameter exception",
        () -> new PVVariant()._CreateAsDispatch(null));
  }

  static PVDispatch probe(String clsid) {
    PVDispatch probe = new PVDispatch();
    probe._CreateInstance(clsid);
    return probe;
  }

  static PVVariant call(PVDispatch object, int dispid, PVVariant... arguments) {
    return object._Invoke(object._dispatchRef, dispid, CALL, arguments);
  }

  static String text(PVVariant v) {
    return v._GetStringVal(v._variantRef);
  }

  static int number(PVVariant v) {
    return v._GetIntVal(v._variantRef);
  }

  static void calls(String clsid) {
    PVDispatch probe = probe(clsid);
    Check.that("the local server's object is created", probe._dispatchRef != 0, "no handle");
    Check.throwsCode("a text that is no class identifier", 0x800401F3, () -> new PVDispatch()._CreateInstance("Quenta.Application"));
    Check.throwsCode("a class nobody registered", 0x80040154,
        () -> new PVDispatch()._CreateInstance("{5E0C2B7A-91D4-4C3E-8F6A-2B7D9E1C4AFF}"));
    Check.throwsCode("a class registered in process only", 0x80040154,
        () -> new PVDispatch()._CreateInstance("{5E0C2B7A-91D4-4C3E-8F6A-2B7D9E1C4A51}"));
    Check.throwsMessage("no class identifier", "NULL parameter exception", () -> new PVDispatch()._CreateInstance(null));

    PVVariant bounds = call(probe, BOUNDS, of(1), of(3));
    Check.that("an array of bounds 1 to 3", Arrays.equals(new int[] {1, 2, 3}, bounds._GetIntArray(bounds._variantRef)),
        Arrays.toString(bounds._GetIntArray(bounds._variantRef)));
    Check.throwsMessage("a string array read from ints", "Array type mismatch", () -> bounds._GetStringArray(bounds._variantRef));
    PVVariant matrix = call(probe, MATRIX);
    Check.throwsMessage("a two-dimensional array", "Array dimension mismatch", () -> matrix._GetStringArray(matrix._variantRef));
    Check.throwsMessage("a two-dimensional int array", "Array dimension mismatch", () -> matrix._GetIntArray(matrix._variantRef));

    PVVariant text = of("42");
    text._GetIntVal(text._variantRef);
    Check.equal("a string read as an int holds VT_I4", VT_I4, number(call(probe, TYPE_OF, text)));

    Check.equal("arguments reach the object last first", "c,b,a", text(call(probe, ORDER, of("a"), of("b"), of("c"))));
    Check.equal("no arguments", 0, number(call(probe, COUNT)));
    probe._Invoke(probe._dispatchRef, VALUE, DISPATCH_PROPERTYPUT, new PVVariant[] {of("put")});
    Check.equal("a property put names its argument", "put",
        text(probe._Invoke(probe._dispatchRef, VALUE, DISPATCH_PROPERTYGET, new PVVariant[0])));

    PVException raised = Check.throwsCode("an automation exception gives its scode", 0x80041234,
        () -> call(probe, RAISE, of(0x80041234), of("it broke")));
    if (raised != null) Check.equal("and its description, filled in late", "it broke", raised.getMessage());
    raised = Check.throwsCode("an automation exception without description", 0x80041235,
        () -> call(probe, RAISE, of(0x80041235), of("")));
    if (raised != null) Check.equal("says so", "No description provided", raised.getMessage());
    Check.throwsCode("an unknown member", 0x80020003, () -> call(probe, 999));
    Check.throwsMessage("a null argument array", "NULL parameter exception",
        () -> probe._Invoke(probe._dispatchRef, ECHO, CALL, null));
    Check.throwsMessage("a null argument", "NULL parameter exception", () -> call(probe, ECHO, of(1), null));
    Check.throwsMessage("a released argument", "NULL variant exception", () -> call(probe, ECHO, new PVVariant()));
    Check.throwsMessage("no object", "NULL parameter exception", () -> probe._Invoke(0, ECHO, CALL, new PVVariant[0]));

    PVVariant intRef = new PVVariant();
    intRef._CreateAsIntRef(21);
    Check.runs("a method writing through a reference", () -> call(probe, TWICE, intRef));
    Check.equal("is seen in the Java argument", 42, intRef._GetIntRefVal(intRef._variantRef));
    PVVariant stringRef = new PVVariant();
    stringRef._CreateAsStringRef("once");
    Check.runs("a method writing a string through a reference", () -> call(probe, TWICE, stringRef));
    Check.equal("is seen in the Java argument", "twice", stringRef._GetStringRefVal(stringRef._variantRef));

    interfaces(probe);
    Check.equal("the object has no type information", null, probe._GetInterfaceName(probe._dispatchRef));
    probe._Release(probe._dispatchRef);
    Check.equal("a released object's handle is 0", 0, probe._dispatchRef);
  }

  static void interfaces(PVDispatch probe) {
    PVVariant self = call(probe, SELF);
    Check.that("an object result is a dispatch", self._IsDispatchOK(self._variantRef), "not OK");
    PVDispatch again = new PVDispatch();
    again._CreateFromVariant(self._variantRef);
    Check.equal("and can be called", "x", text(call(again, ECHO, of("x"))));
    PVDispatch third = new PVDispatch();
    third._CreateFromDispatch(again._dispatchRef);
    again._Release(again._dispatchRef);
    Check.equal("a shared object outlives the other wrapper", "y", text(call(third, ECHO, of("y"))));

    PVVariant asArgument = new PVVariant();
    asArgument._CreateAsDispatch(third);
    PVVariant echoed = call(probe, ECHO, asArgument);
    Check.that("an object passed as an argument comes back", echoed._IsDispatchOK(echoed._variantRef), "not OK");

    PVVariant dispatchRef = new PVVariant();
    dispatchRef._CreateAsDispatchRef(third._dispatchRef);
    Check.that("a dispatch by reference is not OK", !dispatchRef._IsDispatchOK(dispatchRef._variantRef), "OK");
    PVDispatch fromRef = dispatchRef._GetDispatchRefVal(dispatchRef._variantRef);
    Check.equal("the object behind a reference", "z", text(call(fromRef, ECHO, of("z"))));
    dispatchRef._Release(dispatchRef._variantRef);

    PVVariant nothing = call(probe, NOTHING);
    Check.that("a dispatch holding no object is not OK", !nothing._IsDispatchOK(nothing._variantRef), "OK");
    Check.throwsMessage("a wrapper of no object", "NULL IDispatch exception", () -> new PVDispatch()._CreateFromVariant(nothing._variantRef));
    Check.throwsMessage("a wrapper of no VARIANT", "NULL variant exception", () -> new PVDispatch()._CreateFromVariant(0));

    PVVariant objects = new PVVariant();
    objects._CreateAsDispatchArray(new PVDispatch[] {third, fromRef});
    PVDispatch[] read = objects._GetDispatchArray(objects._variantRef);
    Check.equal("an array of objects", "w", text(call(read[1], ECHO, of("w"))));
    Check.throwsMessage("an array of released objects", "NULL IDispatch exception",
        () -> new PVVariant()._CreateAsDispatchArray(new PVDispatch[] {new PVDispatch()}));

    PVUnknown unknown = new PVUnknown();
    unknown._CreateFromVariant(self._variantRef);
    int handle = unknown._unknownRef;
    PVVariant unknownValue = new PVVariant();
    unknownValue._CreateAsUnknown(unknown);
    PVDispatch asked = new PVDispatch();
    asked._CreateFromVariant(unknownValue._variantRef);
    Check.equal("an unknown object asked for its dispatch", "v", text(call(asked, ECHO, of("v"))));
    unknown._Release(handle);
    Check.throwsMessage("a second release of an unknown object", "NULL IUnknown exception", () -> unknown._Release(handle));
    for (PVDispatch each : new PVDispatch[] {third, fromRef, read[0], read[1], asked}) each._Release(each._dispatchRef);
  }

  // Each thread echoes its own numbers through the object and reads them back.
  static void threads(String clsid) throws InterruptedException {
    PVDispatch probe = probe(clsid);
    AtomicInteger wrong = new AtomicInteger(), done = new AtomicInteger();
    Thread[] threads = new Thread[2];
    for (int t = 0; t < threads.length; ++t) {
      final int base = (t + 1) * 100000;
      threads[t] = new Thread(() -> {
        for (int i = 0; i < 300; ++i) {
          PVVariant sent = of(base + i);
          PVVariant got = call(probe, ECHO, sent);
          if (got._GetIntVal(got._variantRef) != base + i) wrong.incrementAndGet();
          sent._Release(sent._variantRef);
          got._Release(got._variantRef);
          done.incrementAndGet();
        }
      });
    }
    for (Thread thread : threads) thread.start();
    for (Thread thread : threads) thread.join();
    Check.equal("every call of both threads ran", 600, done.get());
    Check.equal("and each saw its own result", 0, wrong.get());
    probe._Release(probe._dispatchRef);
  }
}
