/*
 * Turns the command line into options and statements, runs the statements in order, and maps the
 * outcome to an exit status. Statements come from the arguments or, when there are none, from the
 * input line by line; each is executed and its output flushed before the next is parsed. One
 * Multiplex and one Evaluator serve the whole run, so shell settings and variables carry over
 * between statements. Failures travel as exceptions: BadInput gains its line or statement number
 * in run_statements, and run prints the message.
 */
#include "runner/command.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/multiplex.h"
#include "host/resident_shell.h"
#include "runner/evaluator.h"
#include "runner/statement.h"
#include "runner/trace.h"

namespace runner {
namespace {

constexpr std::string_view USAGE =
    R"(Usage: ledger-call [--no-shell] [--trace] [--help] [STATEMENT ...]

Calls the native routines. Each argument is one statement; with none, each line
of standard input is one.

  --no-shell  run without the stand-in resident shell
  --trace     write each interrupt to standard error
  --help      show this text

Statements:
  NAME(argument, ...)  prints the result, then each argument passed by reference
  operand              prints a literal or a variable
  name := ...          keeps either of these in a variable, and prints nothing

An argument is an operand, @variable (by reference), or left empty (NIL).
Literals: 5  -2.9  .T.  .F.  NIL  "text, with the escapes \xHH \\ \""
)";

// Room for the longest texts in all of a routine's arguments, escaped throughout. Without a limit,
// input that never ends a line would use up the machine's memory.
constexpr std::size_t MAX_LINE = 4 << 20;

struct Options {
  bool shell = true;
  bool trace = false;
  bool help = false;
  std::optional<std::string_view> unknown;
  std::vector<std::string_view> statements;
};

// A negative number is a statement.
bool is_option(std::string_view argument) {
  // A first digit at index 1 marks a number: "-5" is a statement, while "-x5", with its digit at
  // index 2, and a lone "-" count as options.
  return argument.starts_with('-') && argument.find_first_of("0123456789") != 1;
}

Options read_options(const std::vector<std::string_view>& arguments) {
  Options options;
  for (const std::string_view argument : arguments) {
    if (!is_option(argument)) {
      options.statements.push_back(argument);
    } else if (argument == "--no-shell") {
      options.shell = false;
    } else if (argument == "--trace") {
      options.trace = true;
    } else if (argument == "--help") {
      options.help = true;
    } else if (!options.unknown) {
      // Only the first unknown option is kept, for the message.
      options.unknown = argument;
    }
  }
  return options;
}

// The next line without its LF or CRLF, or nothing at the end of the input.
std::optional<std::string> read_line(std::istream& in) {
  std::string line;
  for (char c = 0; in.get(c) && c != '\n'; line += c) {
    // Checked before c is appended, so a line of exactly 4194304 bytes passes and one more byte
    // fails at column 4194305. A CR counts too.
    if (line.size() == MAX_LINE) throw BadInput(MAX_LINE + 1, "line longer than 4 MiB");
  }
  if (in.bad()) throw std::runtime_error("cannot read the input");
  // A last line without LF also meets the end of the input, but it is not empty and is still
  // returned; the next call then gives nothing.
  if (in.eof() && line.empty()) return std::nullopt;
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

void flush(const Streams& streams) {
  if (!streams.out.flush()) throw std::runtime_error("cannot write the output");
}

// Throws, with a message for the user, at the first thing that goes wrong.
void run_statements(const Options& options, const Streams& streams) {
  host::Multiplex multiplex;
  if (options.shell) multiplex.handler = host::ResidentShell();
  if (options.trace) {
    multiplex.observer = [&](const Registers& request, const Registers& answer) {
      streams.err << trace_line(request, answer);
    };
  }

  Evaluator evaluator;
  const auto execute = [&](std::string_view source) {
    evaluator.execute(parse(source), streams.out);
    flush(streams);
    // The observer writes without checking, so a failed trace shows up here, after the statement
    // has run.
    if (!streams.err) throw std::runtime_error("cannot write the trace");
  };

  const bool from_input = options.statements.empty();
  // Declared outside the try block for the handler's message. Blank lines are skipped but counted,
  // so an error after one still names the right line.
  std::size_t number = 1;
  try {
    if (from_input) {
      for (; const auto line = read_line(streams.in); ++number) {
        if (line->find_first_not_of(BLANKS) != std::string::npos) execute(*line);
      }
    } else {
      for (; number <= options.statements.size(); ++number) execute(options.statements[number - 1]);
    }
  } catch (const BadInput& error) {
    throw std::runtime_error((from_input ? "line " : "statement ") + std::to_string(number) +
                             ", column " + std::to_string(error.column) + ": " + error.what());
  }
}

}  // namespace

int run(const std::vector<std::string_view>& arguments, const Streams& streams) {
  try {
    const Options options = read_options(arguments);
    // Comes before help and statements, so an unknown option anywhere among the arguments means
    // that nothing is executed.
    if (options.unknown) {
      streams.err << "ledger-call: unknown option " << *options.unknown << '\n' << USAGE;
      return 2;
    }
    if (options.help) {
      streams.out << USAGE;
      flush(streams);
    } else {
      run_statements(options, streams);
    }
    return 0;
  } catch (const std::exception& error) {
    streams.err << "ledger-call: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace runner
