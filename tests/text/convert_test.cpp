/*
 * Compares _CPXCHANGE, which recodes Polish letters between six numbered tables, with a slow
 * search written for the tests and with answers worked out by hand. expect_conversion() makes the
 * call and checks the result, the reported growth and the untouched argument. Tests that care
 * about memory then read `requested`, which it clears before the call. A conversion that cannot be
 * done must give the text back unchanged and a growth of 0.
 */
#include <numeric>
#include <string>
#include <utility>

#include "tests/support/iconv.h"
#include "tests/support/routine_test.h"

namespace {

// The order of these 18 letters is the order of the tables below; a letter is recognised by its
// place, so both must change together.
std::string letters_in(const char* code_page) {
  return Iconv("UTF-8", code_page).convert("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
}

// The conversion done the slow and obvious way, with the letters from iconv wherever it has them.
std::string convert_by_search(const std::string& text, std::size_t source, std::size_t target) {
  // The index is the table number, and the empty entry fills the unused 0. Table 3 holds only the
  // marks, and the letters under them come from table 4.
  static const std::string tables[] = {
      "",
      "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1",
      letters_in("CP852"),
      ",',/''''',',/'''''",
      "acelnoszzACELNOSZZ",
      letters_in("ISO-8859-2"),
      letters_in("CP1250"),
  };
  std::string result;
  for (const char byte : text) {
    // find() gives the first match, so a byte that a table repeats stands for its lowest place.
    const std::size_t place = tables[source].find(byte);
    if (place == std::string::npos) {
      result += byte;
    } else {
      // Target 3 writes the plain letter, a backspace and then the mark, so A5 from table 2, at
      // place 0, becomes "a", backspace, "," and the text grows by two bytes.
      if (target == 3) result += {tables[4][place], '\b'};
      result += tables[target][place];
    }
  }
  return result;
}

class Convert : public RoutineTest {
 protected:
  void expect_conversion(const std::string& text, const Value& source, const Value& target,
                         const std::string& expected) {
    SCOPED_TRACE(testing::PrintToString(std::pair(source, target)));
    // The text is passed by value and compared again after the call, since a conversion done in
    // place would change it.
    const Value argument = Text(text);
    Value added;
    requested.clear();
    EXPECT_EQ(runtime.call("_CPXCHANGE", {argument, source, target, by_reference(added)}),
              Value(Text(expected)));
    EXPECT_EQ(added, Value(static_cast<int>(expected.size() - text.size())));
    EXPECT_EQ(argument, Value(Text(text)));
  }
};

TEST_F(Convert, EveryByteBetweenEveryPairOfTables) {
  std::string every_byte(256, '\0');
  std::iota(every_byte.begin(), every_byte.end(), '\0');
  for (std::uint8_t source = 1; source <= 6; ++source) {
    // A table paired with itself is included, and for table 3 this is no plain copy: a mark turns
    // into three bytes.
    for (std::uint8_t target = 1; target <= 6; ++target) {
      expect_conversion(every_byte, source, target, convert_by_search(every_byte, source, target));
    }
  }
}

TEST_F(Convert, KnownAnswers) {
  // In table 4 "z" stands at places 7 and 8 and "Z" at 16 and 17, so they become AB and 8D, the
  // letters at places 7 and 16 of table 2.
  const struct {
    const char* name;
    std::string text;
    int source, target;
    std::string expected;
  } cases[] = {
      {"overstrike", "k\xA5", 2, 3, "ka\b,"},
      {"no byte is converted twice", "\xA5\x86", 2, 1, "\x86\x8D"},
      {"a repeated plain letter means its lowest place", "zZ", 4, 2, "\xAB\x8D"},
      {"a repeated mark means its lowest place", ",'/", 3, 2, "\xA5\x86\x88"},
      {"marks overstruck", ",'/", 3, 3, "a\b,c\b'l\b/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_conversion(c.text, c.source, c.target, c.expected);
  }
}

// The buffer has no slack, so AddressSanitizer sees any write past the end of the result.
TEST_F(Convert, EveryMixOfLettersInAShortTextFillsOneExactBuffer) {
  for (std::size_t length = 0; length <= 9; ++length) {
    // Each bit of `letters` decides one character, which gives every mix for the length, from no
    // letters at all to nothing but letters.
    for (unsigned letters = 0; letters < 1U << length; ++letters) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += (letters >> i & 1U) != 0 ? '\x88' : 'k';
      for (const std::uint8_t target : {std::uint8_t{3}, std::uint8_t{6}}) {
        const std::string expected = convert_by_search(text, 2, target);
        expect_conversion(text, 2, target, expected);
        // One request of exactly the final size is expected, even a request for 0 bytes when the
        // text is empty.
        EXPECT_EQ(requested, Sizes{static_cast<std::uint16_t>(expected.size())});
      }
    }
  }
}

TEST_F(Convert, LongTextsUpToTheLargestBlock) {
  // The largest result is 64504 bytes: 1 + 3 * 21501 just fits and 2 + 3 * 21501 does not. 10000 +
  // 3 * 20000 is 70000, which 16 bits would cut to 4464, so the size must be compared before it is
  // narrowed.
  const struct {
    const char* name;
    std::size_t others, letters;
    std::uint8_t target;
    bool fits;
  } cases[] = {
      {"letters beyond position 32767", 39990, 10, 3, true},
      {"the largest count, 43002", 1, 21501, 3, true},
      {"an overstrike form one byte too long", 2, 21501, 3, false},
      {"a length that would wrap to 4464", 10000, 20000, 3, false},
      {"the longest text", 0, 64504, 1, true},
      {"a text one byte too long", 0, 64505, 1, false},
      {"the longest text of the run time", 0, 65535, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = repeat("k", c.others) + repeat("\xA5", c.letters);
    expect_conversion(text, 2, c.target, c.fits ? convert_by_search(text, 2, c.target) : text);
    // A result that is too long is refused before memory is asked for.
    EXPECT_EQ(requested.size(), c.fits ? 1U : 0U);
  }
}

TEST_F(Convert, NumbersThatNameNoTableLeaveTheTextUnchanged) {
  const std::string text("\xA5\0z,", 4);
  // 258 has the low byte 2, so a number narrowed to a byte too early would pass for table 2.
  for (const Value& number : std::vector<Value>{0, 7, -1, 258, -32768, Nil{}, true, "2"_text}) {
    expect_conversion(text, number, 3, text);
    EXPECT_EQ(requested, Sizes{});
    expect_conversion(text, 2, number, text);
    EXPECT_EQ(requested, Sizes{});
  }
}

TEST_F(Convert, WithoutMemoryTheTextComesBackUnchanged) {
  memory_is_short = true;
  const std::string text("k\0\xA5", 3);
  expect_conversion(text, 2, 3, text);
  expect_conversion(text, 2, 6, text);
}

TEST_F(Convert, WhatIsNoTextCountsAsEmpty) {
  Value added;
  EXPECT_EQ(runtime.call("_CPXCHANGE", {5, 2, 3, by_reference(added)}), ""_text);
  EXPECT_EQ(added, Value(0));
  EXPECT_EQ(runtime.call("_CPXCHANGE"), ""_text);
}

TEST_F(Convert, OneVariableMayBeBothTextAndCount) {
  Value both = "k\xA5"_text;
  // The count overwrites the variable that held the text, so the conversion must be finished
  // before the count is stored.
  EXPECT_EQ(runtime.call("_CPXCHANGE", {by_reference(both), 2, 3, by_reference(both)}),
            "ka\b,"_text);
  EXPECT_EQ(both, Value(2));
}

}  // namespace
