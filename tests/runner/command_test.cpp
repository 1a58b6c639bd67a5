/*
 * Runs the command line runner on in-memory streams and compares exit status, output and error
 * text as one value, so unexpected output fails a test just as missing output does. Statements go
 * in through run(), either as arguments or as lines of input, and prints() and fails() build the
 * two usual outcomes. Status 0 means that the statements ran or help was asked for, 1 that a
 * statement was faulty, and 2 that an option was unknown. Variables and the simulated shell last
 * for one run, so a case that needs earlier state carries the statements that set it up.
 */
#include "runner/command.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/routine_test.h"

namespace {

using namespace std::string_literals;

struct Outcome {
  int status;
  std::string out;
  std::string err;

  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup. Passing the texts through PrintToString
// quotes and escapes them, so a stray line break or control byte shows up in a failure.
void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "status " << outcome.status << ", out " << testing::PrintToString(outcome.out) << ", err "
       << testing::PrintToString(outcome.err);
}

Outcome run(const std::vector<std::string_view>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runner::run(arguments, {in, out, err});
  return {status, out.str(), err.str()};
}

// Adds the last newline only; a case that prints several values separates them with its own
// newlines.
Outcome prints(const std::string& lines) { return {0, lines + "\n", ""}; }

// Unlike the argument of prints(), printed_before must bring its own newline, because a fault may
// come before anything is printed.
Outcome fails(const std::string& message, const std::string& printed_before = "") {
  return {1, printed_before, "ledger-call: " + message + "\n"};
}

TEST(Runner, PrintsLiteralsThatCanBeTypedBack) {
  // The 5 stands at the 324th decimal place, so this is -5e-324, which reads as the negative
  // double nearest to zero. It must come back in full, without an exponent, since the parser takes
  // none.
  const std::string smallest = "-0." + repeat("0", 323) + "5";
  const struct {
    std::string typed, printed;
  } cases[] = {
      {"007", "7"},
      {"-2.90", "-2.9"},
      {"5.0", "5"},
      {"-0", "0"},
      {"1000000000000000000000", "1000000000000000000000"},
      {smallest, smallest},
      {".t.", ".T."},
      {" \t.F. ", ".F."},
      {"nil", "NIL"},
      {R"("")", R"("")"},
      {R"("\\x41\x41\"")", R"("\\x41A\"")"},
      {R"("\x1f\x20\x7e\x7f\xa55")", R"("\x1F ~\x7F\xA55")"},
      {"\"\0\t\r\n\xFF, @)\""s, R"-("\x00\x09\x0D\x0A\xFF, @)")-"},
      {'"' + repeat("\x01", 65535) + '"', '"' + repeat("\\x01", 65535) + '"'},
  };
  for (const auto& [typed, printed] : cases) {
    EXPECT_EQ(run({typed}), prints(printed));
    // What was printed goes back in as a line of input and must print unchanged: "007" gives 7,
    // and 7 gives 7 again. This works for texts with line breaks because those are printed as \x0D
    // and \x0A. The input has no final newline, so an unterminated last line is covered too.
    EXPECT_EQ(run({}, printed), prints(printed));
  }
}

TEST(Runner, PassesArgumentsAndKeepsVariables) {
  // Assignments print nothing, so in the second case SETDISPLAY(5) sets 5 silently. The empty
  // parentheses then answer 5 and change nothing, the lone comma answers 5 but passes NIL, which
  // sets 0, and the last call answers that 0. In the SETSHADOW cases the new byte is the first
  // colour plus 16 times the second: 4 * 16 is 0x40, "@", and 1 + 2 * 16 is 0x21, "!".
  const struct {
    const char* name;
    std::vector<std::string_view> statements;
    std::string printed;
  } cases[] = {
      {"names match in any case", {"nile_2:=7", "setKeyb ( NILE_2 )", "SETKEYB()"}, "0\n7"},
      {"empty parentheses pass nothing, an empty argument passes NIL",
       {"x := SETDISPLAY(5)", "SETDISPLAY( )", "SETDISPLAY(,)", "SETDISPLAY()"},
       "5\n5\n0"},
      {"an empty argument keeps its place", {R"(SETSHADOW("ab", , 4))"}, R"("a@")"},
      {"references follow in order, and are created as NIL",
       {"n := 3", "SETDATA(@N, @fresh, @ok)", "OK"},
       "\"\"\nN = 3\nfresh = NIL\nok = .F.\n.F."},
      {"an assignment prints no reference", {R"(x := SETDATA(1, "a", @ok))", "ok"}, ".T."},
      {"assignment shares a text",
       {R"(a := "x.")", "b := a", "c := SETSHADOW(a, 1, 2)", "b"},
       R"("x!")"},
      {"a reference gets a text of its own",
       {R"(a := "x.")", "b := a", "SETSHADOW(@a, 1, 2)", "b"},
       "\"x!\"\na = \"x!\"\n\"x.\""},
  };
  for (const auto& [name, statements, printed] : cases) {
    EXPECT_EQ(run(statements), prints(printed)) << name;
  }
}

TEST(Runner, SaysWhereAndWhatIsWrong) {
  const std::string bad_escape = R"(bad escape; the escapes are \xHH, \\ and \")";
  // Each message begins with the column, counted from 1. A fault at the end of the statement is
  // placed one past its last byte, so "x := " with five bytes gives 6. An unclosed text is
  // reported at its opening quote, but a bad escape at its backslash.
  const struct {
    std::string statement, message;
  } cases[] = {
      {"", "1: expected a value, found nothing"},
      {"x := ", "6: expected a value, found nothing"},
      {"@x", R"(1: expected a value, found "@")"},
      {"\xA5", R"(1: expected a value, found "\xA5")"},
      {"1\0"s, R"(2: expected the end of the statement, found "\x00")"},
      {"1e5", R"(2: expected the end of the statement, found "e")"},
      {"NIL := 1", R"(5: expected the end of the statement, found ":")"},
      {"IS_SHELL() 1", R"(12: expected the end of the statement, found "1")"},
      {"SETALT(1", "9: expected a comma or a closing parenthesis, found nothing"},
      {"SETALT(SETALT())", R"(14: expected a comma or a closing parenthesis, found "(")"},
      {"SETALT(@nil)", R"(9: expected a variable, found "n")"},
      {"SETALT(- 1)", R"(9: expected a digit, found " ")"},
      {"1.", "3: expected a digit, found nothing"},
      {repeat("9", 309), "1: number out of range"},
      {R"( "a\")", "2: text without a closing quote"},
      {R"("a\n")", "3: " + bad_escape},
      {R"("a\x4")", "3: " + bad_escape},
      {R"("a\x-1")", "3: " + bad_escape},
      {R"("a\x)", "3: " + bad_escape},
      {R"("a\)", "3: " + bad_escape},
      {'"' + repeat("a", 65536) + '"', "1: text longer than 65535 bytes"},
      {"SETALT(1, x)", "11: unknown variable x"},
      {"x := x", "6: unknown variable x"},
      {R"(x := _CPXSTRIP("a"))", "6: undefined function _CPXSTRIP"},
  };
  // The faulty statement stands between two good ones. The 1 printed before it must remain, and
  // the absence of a 3 shows that the run ends at the fault.
  for (const auto& [statement, message] : cases) {
    // With the trace on, a call made in spite of the fault would show.
    EXPECT_EQ(run({"--trace", "1", statement, "3"}),
              fails("statement 2, column " + message, "1\n"));
  }
}

TEST(Runner, ReadsLinesOnlyWithoutStatementArguments) {
  // A carriage return before the newline and lines of blanks are ignored, and the last line needs
  // no newline.
  EXPECT_EQ(run({}, "x := 1\r\n\r\n \t\nx\r\n2"), prints("1\n2"));
  EXPECT_EQ(run({}, ""), (Outcome{0, "", ""}));
  EXPECT_EQ(run({"1"}, "2\n"), prints("1"));
  EXPECT_EQ(run({}, "1\n\n y\n4\n"), fails("line 3, column 2: unknown variable y", "1\n"));
}

TEST(Runner, TracesEachInterrupt) {
  // Numbers in the trace are hexadecimal: slot 20 is DL=14 and "A" is BL=41. The first call checks
  // three times, once for itself, once for the read and once for the write; the second has no text
  // to write and checks twice. The trace goes to the error stream, apart from the printed values.
  EXPECT_EQ(run({"--trace", R"(SETDATA(20, "A"))", "SETDATA(20)"}),
            (Outcome{0, "\"\"\n\"A\"\n",
                     "check            AH=F1 AL=00 -> AL=FF (loaded)\n"
                     "check            AH=F1 AL=00 -> AL=FF (loaded)\n"
                     "query getdata    AH=F1 AL=05 DL=14 CX=0000 -> BL=00 BH=01\n"
                     "check            AH=F1 AL=00 -> AL=FF (loaded)\n"
                     "send  putdata    AH=F1 AL=04 DL=14 CX=0000 BL=41 BH=00\n"
                     "send  putdata    AH=F1 AL=04 DL=14 CX=0001 BL=00 BH=01\n"
                     "check            AH=F1 AL=00 -> AL=FF (loaded)\n"
                     "check            AH=F1 AL=00 -> AL=FF (loaded)\n"
                     "query getdata    AH=F1 AL=05 DL=14 CX=0000 -> BL=41 BH=00\n"
                     "query getdata    AH=F1 AL=05 DL=14 CX=0001 -> BL=00 BH=01\n"}));
  // An option counts wherever it stands: --trace comes after the statement and still traces it.
  EXPECT_EQ(run({"--no-shell", "IS_SHELL()", "--trace"}),
            (Outcome{0, ".F.\n", "check            AH=F1 AL=00 -> AL=00 (absent)\n"}));
}

TEST(Runner, HelpOrAnUnknownOptionGivesTheUsageAndRunsNothing) {
  // The usage text is taken from the runner itself, so the comparisons below hold when its wording
  // changes.
  const std::string usage = run({"--help"}).out;
  EXPECT_TRUE(usage.starts_with("Usage: ledger-call ")) << usage;
  EXPECT_EQ(run({"1", "--help"}), (Outcome{0, usage, ""}));
  // A lone dash is an unknown option as well, while "-0" and "-2.90" in the first test must pass
  // as statements.
  for (const std::string option : {"--shell", "-t", "-"}) {
    const std::string complaint = "ledger-call: unknown option " + option + "\n";
    // Here the usage follows the complaint on the error stream; for --help it goes to the output
    // with status 0.
    EXPECT_EQ(run({"1", option}), (Outcome{2, "", complaint + usage}));
  }
}

}  // namespace
