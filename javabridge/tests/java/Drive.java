import com.pv.types.PVDispatch;
import com.pv.types.PVException;
import com.pv.types.PVVariant;

import java.util.HashMap;
import java.util.Map;

// Drives the running editor through the bridge: opens a document, appends a
// text to its first para, saves it and prints what it saw.
//
//   Drive CLSID FILE NAME=DISPID...
//
// The dispatch identifiers come from the editor's type library, by the
// names Documents, Open, ActiveDocument, documentElement, firstChild,
// nextSibling, nodeName, createTextNode, appendChild, Save and Quit.
public final class Drive {
  static final int DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2;

  static Map<String, Integer> ids = new HashMap<>();

  static int id(String name) {
    Integer value = ids.get(name);
    if (value == null) throw new IllegalArgumentException("no dispatch identifier for " + name);
    return value;
  }

  static PVVariant get(PVDispatch object, String member) {
    return object._Invoke(object._dispatchRef, id(member), DISPATCH_PROPERTYGET, new PVVariant[0]);
  }

  static PVVariant call(PVDispatch object, String member, PVVariant... arguments) {
    return object._Invoke(object._dispatchRef, id(member), DISPATCH_METHOD, arguments);
  }

  static PVDispatch object(PVVariant value) {
    if (!value._IsDispatchOK(value._variantRef)) return null;
    PVDispatch made = new PVDispatch();
    made._CreateFromVariant(value._variantRef);
    value._Release(value._variantRef);
    return made;
  }

  static PVVariant text(String value) {
    PVVariant made = new PVVariant();
    made._CreateAsString(value);
    return made;
  }

  static String name(PVDispatch node) {
    PVVariant value = get(node, "nodeName");
    return value._GetStringVal(value._variantRef);
  }

  // The first element of the name below the node, in document order.
  static PVDispatch first(PVDispatch node, String name) {
    for (PVDispatch child = object(get(node, "firstChild")); child != null; ) {
      if (name.equals(name(child))) return child;
      PVDispatch found = first(child, name);
      if (found != null) return found;
      PVDispatch next = object(get(child, "nextSibling"));
      child._Release(child._dispatchRef);
      child = next;
    }
    return null;
  }

  public static void main(String[] args) {
    for (int i = 2; i < args.length; ++i) {
      String[] pair = args[i].split("=");
      ids.put(pair[0], Integer.decode(pair[1]));
    }
    PVDispatch application = new PVDispatch();
    application._CreateInstance(args[0]);
    PVDispatch documents = object(get(application, "Documents"));
    PVDispatch opened = object(call(documents, "Open", text(args[1])));
    PVDispatch document = object(get(application, "ActiveDocument"));
    System.out.println("opened: " + (opened != null) + ", active: " + (document != null));

    PVDispatch root = object(get(document, "documentElement"));
    System.out.println("root: " + name(root));
    PVDispatch para = first(root, "para");
    PVVariant made = call(document, "createTextNode", text("Appended from Java."));
    PVDispatch textNode = object(made);
    PVVariant argument = new PVVariant();
    argument._CreateAsDispatch(textNode);
    call(para, "appendChild", argument);
    call(document, "Save");
    System.out.println("saved");
    System.out.println("interface of the document: " + document._GetInterfaceName(document._dispatchRef));

    try {
      application._Invoke(application._dispatchRef, 0x7ffe, DISPATCH_METHOD, new PVVariant[0]);
      System.out.println("FAIL an unknown member answered");
    } catch (PVException e) {
      System.out.println(String.format("unknown member: 0x%08X", e.getCode()));
    }
    for (PVDispatch each : new PVDispatch[] {textNode, para, root, document, opened, documents})
      each._Release(each._dispatchRef);
    PVVariant discard = new PVVariant();
    discard._CreateAsInt(2);
    call(application, "Quit", discard);
    application._Release(application._dispatchRef);
    System.out.println("done");
  }
}
