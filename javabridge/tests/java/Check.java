import com.pv.types.PVException;

// The checks of the bridge's test programs: each prints "ok NAME" or
// "FAIL NAME: why"; the program's exit code tells whether all held.
final class Check {
  private static int failures = 0;

  interface Body {
    void run() throws Exception;
  }

  static void that(String name, boolean held, Object detail) {
    if (held) {
      System.out.println("ok " + name);
    } else {
      System.out.println("FAIL " + name + ": " + detail);
      ++failures;
    }
  }

  static void equal(String name, Object expected, Object actual) {
    that(name, expected == null ? actual == null : expected.equals(actual), "expected " + expected + ", got " + actual);
  }

  // The body throws a PVException with the message.
  static void throwsMessage(String name, String message, Body body) {
    try {
      body.run();
      that(name, false, "nothing was thrown");
    } catch (PVException e) {
      equal(name, message, e.getMessage());
    } catch (Exception e) {
      that(name, false, e);
    }
  }

  // The body throws a PVException with the code, and the exception.
  static PVException throwsCode(String name, int code, Body body) {
    try {
      body.run();
      that(name, false, "nothing was thrown");
    } catch (PVException e) {
      that(name, e.getCode() == code, String.format("code 0x%08X (%s)", e.getCode(), e.getMessage()));
      return e;
    } catch (Exception e) {
      that(name, false, e);
    }
    return null;
  }

  static void runs(String name, Body body) {
    try {
      body.run();
      that(name, true, null);
    } catch (Exception e) {
      that(name, false, e);
    }
  }

  static int exitCode() {
    System.out.println(failures == 0 ? "all checks held" : failures + " checks failed");
    return failures == 0 ? 0 : 1;
  }
}
