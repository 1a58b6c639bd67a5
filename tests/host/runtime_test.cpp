/*
 * Pins down how the runtime passes arguments, results and memory to a routine. Most tests run a
 * small routine through the runtime, which calls the extend functions itself, and then compare the
 * returned value or the caller's variables.
 */
#include "host/runtime.h"

#include <limits>
#include <stdexcept>

#include "extend/extend.h"
#include "tests/support/routine_test.h"

namespace {

using Runtime = RoutineTest;

void type_of_first() { _retni(static_cast<std::int16_t>(_parinfo(1))); }

TEST_F(Runtime, TellsTheTypeOfAnArgument) {
  const struct {
    Value value;
    int code;
  } cases[] = {
      {Nil{}, 0},
      {""_text, 1},
      {0, 2},
      {false, 4},
      {Opaque::date, 8},
      {Opaque::array, 512},
      {Opaque::code_block, 1024},
  };
  for (auto [value, code] : cases) {
    EXPECT_EQ(runtime.call(type_of_first, {value}), Value(code));
    // Passing by reference adds 32 to the code, so a text gives 33 and an array 544.
    EXPECT_EQ(runtime.call(type_of_first, {by_reference(value)}), Value(code + 32));
  }
}

TEST_F(Runtime, CountsArgumentsAndReadsNothingOutsideThem) {
  const auto routine = [] {
    EXPECT_EQ(_parinfo(0), 2);
    for (const int n : {-1, 3}) EXPECT_EQ(_parinfo(n), 0) << n;
    // Covers both sides of the range as well as the two real arguments, an array and NIL, which
    // are neither text, number nor logical. The store at the end must do no harm in any of these
    // cases.
    for (const int n : {-1, 0, 1, 2, 3}) {
      SCOPED_TRACE(n);
      EXPECT_EQ(_parc(n), nullptr);
      EXPECT_EQ(_parclen(n), 0);
      EXPECT_EQ(_parni(n), 0);
      EXPECT_EQ(_parl(n), 0);
      _storni(1, n);
    }
  };
  runtime.call(routine, {Opaque::array, Nil{}});
}

TEST_F(Runtime, ReadsTheLowSixteenBitsOfAnyNumber) {
  using Limits = std::numeric_limits<double>;
  // The fraction is cut off towards zero, then the low sixteen bits are read as signed: 65535.9
  // becomes 65535 and so -1. The case below -2^63 does not fit a 64-bit integer, and the largest
  // double is a multiple of 65536, hence 0.
  const struct {
    Value number;
    int expected;
  } cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {32768, -32768},
      {-32769, 32767},
      {65535.9, -1},
      {0x1p32 + 5, 5},
      {-0x1p63 - 2048, -2048},
      {Limits::max(), 0},
      {Limits::infinity(), 0},
      {Limits::quiet_NaN(), 0},
  };
  for (auto [number, expected] : cases) {
    EXPECT_EQ(runtime.call([] { _retni(_parni(1)); }, {by_reference(number)}), Value(expected))
        << testing::PrintToString(number);
  }
}

TEST_F(Runtime, ReadsALogicalThroughAReference) {
  Value truth = true;
  EXPECT_EQ(runtime.call([] { _retl(_parl(1)); }, {by_reference(truth)}), Value(true));
}

TEST_F(Runtime, StoresOnlyIntoAReferenceThatHoldsNoArray) {
  Value number;
  Value logical = 5;
  Value array = Opaque::array;
  const auto routine = [] {
    // Argument 3 refers to an array and argument 4 came by value, so neither may change.
    for (const int n : {1, 3, 4}) _storni(64504, n);
    for (const int n : {2, 3, 4}) _storl(2, n);
    _retni(_parni(4));
  };
  EXPECT_EQ(
      runtime.call(routine, {by_reference(number), by_reference(logical), by_reference(array), 7}),
      Value(7));
  // The number keeps its full value and does not wrap to -1032, as it would in sixteen signed
  // bits.
  EXPECT_EQ(number, Value(64504));
  // The variable held the number 5: a store replaces the type along with the value.
  EXPECT_EQ(logical, Value(true));
  EXPECT_EQ(array, Value(Opaque::array));
}

TEST_F(Runtime, ATextStaysPutAndTerminatedUntilTheRoutineReturns) {
  const Value sharer = "abc"_text;
  Value variable = sharer;
  const auto routine = [] {
    const char* const text = _parc(1);
    EXPECT_EQ(_parc(1), text);
    // Overwrites the variable that the text came from. The pointer must still be good for the
    // return below.
    _storni(0, 1);
    _retc(text);
  };
  EXPECT_EQ(runtime.call(routine, {by_reference(variable)}), "abc"_text);
}

TEST_F(Runtime, EachCallStartsWithNoResult) {
  EXPECT_EQ(runtime.call([] { _retc(nullptr); }), ""_text);
  // Were the result of the call before kept, this would give the empty text instead of NIL.
  EXPECT_EQ(runtime.call([] {}), Value());
}

TEST_F(Runtime, LimitsBlocksAndCountsThoseNotReleased) {
  // Static, so that the lambdas can use it without a capture and the block can be released in a
  // later call.
  static void* block = nullptr;
  runtime.call([] {
    // One byte above the largest block that is granted.
    EXPECT_EQ(_xalloc(64505), nullptr);
    block = _xalloc(64504);
  });
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(runtime.blocks_held(), 1);
  runtime.call([] { _xfree(block); });
}

TEST_F(Runtime, RefusesATextTooLongToCount) {
  // Lengths are handed to routines in sixteen bits, where 65536 would become 0.
  EXPECT_THROW(Text(repeat("x", 65536)), std::length_error);
}

TEST_F(Runtime, InnerRoutinesHaveNoName) {
  // SHELL_CHECK is a real function of the program, but cannot be called by name through the
  // runtime. The empty name is refused in the same way.
  for (const char* name : {"_CPXSTRIP", "CPX_FINDSET", "SHELL_CHECK", "SETSHADO", ""}) {
    EXPECT_THROW(runtime.call(name), host::UndefinedFunction) << name;
  }
}

}  // namespace
