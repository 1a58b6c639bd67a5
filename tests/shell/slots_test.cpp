/*
 * Tests SETDATA, which returns the old content of a numbered slot and stores a new text in it. One
 * call makes up to three checks: its own, one for the read and one for the write. Read and write
 * can fail separately, so the tests look at the returned text, the flag set by reference and the
 * wire together.
 */
#include "tests/support/shell_test.h"

namespace {

class Slots : public ShellTest {
 protected:
  Value set_data(const host::Argument& slot, const host::Argument& text) {
    // Starting from NIL exposes a call that leaves the flag unset. Memory requests are cleared
    // here because call() clears the wire alone.
    written = Nil{};
    requested.clear();
    return call("SETDATA", {slot, text, by_reference(written)});
  }

  Value written;
};

TEST_F(Slots, ReadsAndThenWritesAsFarAsShellAndMemoryAllow) {
  const Wire read = check() + queries(5, 1, 4);
  const Wire write = check() + send(4, 1, 0x6E, 0, 0) + send(4, 1, 0, 1, 0) + send(4, 1, 0, 2, 1);
  // Without memory the read is skipped along with its check, so the write's check becomes number 2
  // instead of 3, as the last case relies on.
  const struct {
    const char* name;
    std::set<int> missed_checks;
    bool memory_is_short;
    Value result;
    bool written;
    Wire wire;
  } cases[] = {
      {"all is well", {}, false, "o\0d"_text, true, check() + read + write},
      {"no shell", {1, 2, 3}, false, ""_text, false, check()},
      {"gone before the read", {2, 3}, false, ""_text, false, check() + check() + check()},
      {"gone for the read alone", {2}, false, ""_text, true, check() + check() + write},
      {"gone before the write", {3}, false, "o\0d"_text, false, check() + read + check()},
      {"no memory", {}, true, Nil{}, true, check() + write},
      {"no memory, then no shell", {2}, true, Nil{}, false, check() + check()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases overwrite the slot, so it is filled again for each one.
    shell.slots[1] = {'o', '\0', 'd'};
    miss_checks(c.missed_checks);
    memory_is_short = c.memory_is_short;
    EXPECT_EQ(set_data(1, "n\0"_text), c.result);
    EXPECT_EQ(written, Value(c.written));
    EXPECT_EQ(wire, c.wire);
  }
}

TEST_F(Slots, TheLowByteOfTheNumberChoosesSlotAndCapacity) {
  Value three = 3;
  // The fraction is dropped and the low byte kept: -1 gives slot 255 and 300 gives 300 - 256 = 44.
  // What is no number gives slot 0.
  const struct {
    host::Argument number;
    int slot;
    std::uint16_t capacity;
  } cases[] = {
      {1, 1, 6000},        {2.9, 2, 1024},  {by_reference(three), 3, 256},
      {12, 12, 256},       {13, 13, 100},   {127, 127, 100},
      {128, 128, 6000},    {-1, 255, 6000}, {300, 44, 100},
      {"5"_text, 0, 6000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(set_data(c.number, ""_text), ""_text);
    EXPECT_EQ(written, Value(true));
    EXPECT_EQ(wire, check() + check() + query(5, c.slot) + check() + send(4, c.slot, 0, 0, 1));
    EXPECT_EQ(requested, Sizes{c.capacity});
  }
}

TEST_F(Slots, ATextThatFillsItsSlotComesBackWhole) {
  // The text is exactly the 100 bytes that slot 13 holds, and its different last byte shows a cut
  // by one. The read stops there without asking for the end marker.
  const Value full = Text(repeat("x", 99) + "!");
  set_data(13, full);
  EXPECT_EQ(written, Value(true));
  EXPECT_EQ(set_data(13, Nil{}), full);
  EXPECT_EQ(wire, check() + check() + queries(5, 13, 100));
}

TEST_F(Slots, WritesOnlyATextByValueThatFits) {
  shell.slots[13] = "old";
  Value variable = "new"_text;
  // 101 is one byte over the capacity, and 32768 would turn negative in a signed 16-bit length.
  for (const auto& text : Arguments{Text(repeat("x", 101)), Text(repeat("x", 32768)),
                                    by_reference(variable), Nil{}, 5, Opaque::array}) {
    EXPECT_EQ(set_data(13, text), "old"_text);
    EXPECT_EQ(written, Value(false));
    EXPECT_EQ(wire, check() + check() + queries(5, 13, 4));
  }
}

TEST_F(Slots, ATextThatNeverEndsIsCutAtTheCapacity) {
  always_answer('x', 0);
  // No end flag ever comes, so the capacity of slot 2 has to stop the loop.
  EXPECT_EQ(set_data(2, Nil{}), Value(Text(repeat("x", 1024))));
  EXPECT_EQ(wire, check() + check() + queries(5, 2, 1024));
}

}  // namespace
