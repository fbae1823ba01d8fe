package com.pv.types;

// A failure of a native: a message of the bridge, or the result code of a
// COM call with the called object's description when it gave one.
public class PVException extends RuntimeException {
  private final int code;

  public PVException(String message) {
    super(message);
    code = 0;
  }

  public PVException(int code) {
    super(String.format("HRESULT 0x%08X", code));
    this.code = code;
  }

  public PVException(int code, String description) {
    super(description);
    this.code = code;
  }

  public int getCode() {
    return code;
  }
}
