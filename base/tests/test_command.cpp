#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvinputevent.h"
#include "base/encoding/pvqname.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

PVInputEvent typed(PVWChar c, PVUInt16 modifiers = 0) {
  return PVInputEvent{PVInputEvent::kTypedCharacter, c, modifiers};
}

}  // namespace

TEST(Command, TypedCharacterComesFromTheEvent) {
  const PVInputEvent key = typed(u'x');
  const PVCommand typedChar(PVCommand::kTypedCharacter, &key);
  EXPECT_EQ(typedChar.GetValueKind(), PVCommand::kChar);
  EXPECT_TRUE(typedChar.HasValue());
  EXPECT_EQ(typedChar.GetChar(), u'x');

  const PVCommand other(421, &key);  // another id reports a typed character's code
  EXPECT_EQ(other.GetValueKind(), PVCommand::kNone);
  EXPECT_EQ(other.GetChar(), u'x');

  const PVInputEvent click{1, u'y', 0};
  const PVCommand mouse(421, &click);
  EXPECT_EQ(mouse.GetChar(), 0);
  EXPECT_EQ(mouse.GetEventKind(), 1);
}

TEST(Command, ModifiersNeedAnEvent) {
  const PVCommand none(100, nullptr);
  EXPECT_EQ(none.GetEventKind(), PVCommand::kNoEventKind);
  EXPECT_FALSE(none.IsShiftDown() || none.IsCtrlDown() || none.IsAltDown() || none.HasEventFlag64());
  EXPECT_EQ(none.GetChar(), 0);

  const PVInputEvent key = typed(u'a', PVInputEvent::kShift | PVInputEvent::kAlt | PVInputEvent::kFlag64);
  const PVCommand withKey(100, &key);
  EXPECT_TRUE(withKey.IsShiftDown());
  EXPECT_FALSE(withKey.IsCtrlDown());
  EXPECT_TRUE(withKey.IsAltDown());
  EXPECT_TRUE(withKey.HasEventFlag64());
}

TEST(Command, TypedValuesAnswerOnlyForTheirKind) {
  int object = 0;
  PVCommand command(5, &object, nullptr);
  EXPECT_EQ(command.GetValueKind(), PVCommand::kPointer);
  EXPECT_EQ(command.GetPointer(), &object);
  EXPECT_EQ(command.GetString(), nullptr);
  command.SetInt(-7);
  EXPECT_EQ(command.GetInt(), -7);
  EXPECT_EQ(command.GetPointer(), nullptr);
  command.SetUShort(65535);
  EXPECT_EQ(command.GetUShort(), 65535);
  command.SetByte(1);
  EXPECT_EQ(command.GetByte(), 1);
  command.SetString(u"text");
  EXPECT_EQ(std::u16string(command.GetString()), u"text");
  command.SetQNameFromText(u"xs:element");
  ASSERT_NE(command.GetQName(), nullptr);
  EXPECT_EQ(command.GetQName()->GetLocalName(), u"element");
  command.SetQName(*command.GetQName());  // from the name it holds
  EXPECT_EQ(command.GetQName()->GetPrefix(), u"xs");
  command.ClearValue();
  EXPECT_FALSE(command.HasValue());
  EXPECT_EQ(command.GetQName(), nullptr);
  command.SetFlag(3);
  EXPECT_EQ(command.GetFlag(), 3);
  command.Init(7, nullptr);
  EXPECT_EQ(command.GetFlag(), 0);
  EXPECT_EQ(command.GetCommandId(), 7);
}

TEST(Command, ArgsReplacesAnotherValue) {
  int object = 0;
  PVCommand command(5, &object, nullptr);
  PVCommandArgs& args = command.Args();
  EXPECT_TRUE(command.HasArgs());
  EXPECT_EQ(command.GetArgs(), &args);
  EXPECT_EQ(command.GetPointer(), nullptr);
  EXPECT_TRUE(args.AtEnd());
  EXPECT_EQ(args.GetName(), nullptr);
  EXPECT_EQ(&command.Args(), &args);  // made once

  command.AddIntArg(3);
  command.AddQNameArg(PVQName(u"urn:x", u"p:q"));
  args.Rewind();
  EXPECT_EQ(args.NextInt(), 3);
  const PVQName* name = args.NextQName();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetNamespace(), u"urn:x");

  command.SetArgs(std::make_unique<PVCommandArgs>(u"replacement"));  // the old list is freed
  EXPECT_EQ(std::u16string(command.GetArgs()->GetName()), u"replacement");
  command.SetArgs(nullptr);
  EXPECT_FALSE(command.HasArgs());
}

TEST(Command, CopyFromLeavesArgumentListsBehind) {
  PVCommand source(20, nullptr);
  source.AddStringArg(u"s");
  source.SetFlag(9);
  PVCommand target(1, nullptr);
  target.SetInt(42);
  target.CopyFrom(source);
  EXPECT_EQ(target.GetCommandId(), 20);
  EXPECT_EQ(target.GetFlag(), 9);
  EXPECT_FALSE(target.HasArgs());
  EXPECT_EQ(target.GetInt(), 42);  // kept

  source.SetQNameFromText(u"a:b");
  target.CopyFrom(source);
  ASSERT_NE(target.GetQName(), nullptr);
  EXPECT_NE(target.GetQName(), source.GetQName());  // a copy of its own
  EXPECT_EQ(target.GetQName()->GetQualifiedName(), u"a:b");

  const PVInputEvent key = typed(u'k');
  const PVCommand typedChar(PVCommand::kTypedCharacter, &key);
  target.CopyFrom(typedChar);
  EXPECT_EQ(target.GetValueKind(), PVCommand::kChar);
  EXPECT_EQ(target.GetChar(), u'k');
  EXPECT_EQ(target.GetEvent(), &key);

  target.CopyFrom(PVCommand(3, nullptr));
  EXPECT_FALSE(target.HasValue());
}

TEST(CommandArgs, TypedReadsMoveOnEvenWhenTheKindDiffers) {
  PVCommandArgs args(u"find");
  args.Append(PVCommandArg::MakeInt(3));
  args.Append(PVCommandArg::MakeString(u"s"));
  args.Rewind();
  EXPECT_TRUE(args.IsNextInt());
  EXPECT_FALSE(args.IsNextString());
  EXPECT_EQ(args.NextString(), nullptr);  // an integer: null, and the cursor moves on
  EXPECT_TRUE(args.IsNextString());
  EXPECT_EQ(args.NextInt(), 0);  // a string: 0
  EXPECT_TRUE(args.AtEnd());
  EXPECT_EQ(args.NextArg(), nullptr);
  args.ExpectEnd();
  EXPECT_EQ(std::u16string(args.GetName()), u"find");
}

TEST(CommandArgs, LeftoverArgumentsAbortSilently) {
  PVCommandArgs args;
  args.Append(PVCommandArg::MakeBool(true));
  args.Append(PVCommandArg::MakeObject(&args));
  args.SetHandlerWord(5);
  args.Rewind();
  EXPECT_EQ(args.GetHandlerWord(), 0);
  EXPECT_TRUE(args.NextBool());
  try {
    args.ExpectEnd();
    FAIL() << "not raised";
  } catch (Failure* f) {
    EXPECT_EQ(f, &gDefaultFailure);
  }
  EXPECT_EQ(args.NextObject(), &args);
  args.ExpectEnd();
  pvSetFailure(nullptr);
}

TEST(CommandArgs, AppendingAfterTheLastReadIsSeen) {
  PVCommandArgs args;
  args.Append(PVCommandArg::MakeInt(1));
  EXPECT_EQ(args.NextInt(), 1);
  EXPECT_TRUE(args.AtEnd());
  args.Append(PVCommandArg::MakeInt(2));
  EXPECT_FALSE(args.AtEnd());
  EXPECT_EQ(args.NextInt(), 2);
  try {
    args.Append(nullptr);  // an argument that could not be made
    FAIL() << "not raised";
  } catch (Failure* f) {
    EXPECT_EQ(f->GetKind(), Failure::kOutOfMemory);
    if (f != &gOutOfMemoryFailure) delete f;
  }
  pvSetFailure(nullptr);
}

TEST(CommandArgs, LongListsAreFreedWithoutDeepRecursion) {
  auto args = std::make_unique<PVCommandArgs>();
  for (int i = 0; i < 200000; ++i) args->Append(PVCommandArg::MakeInt(i));
  args.reset();
}
