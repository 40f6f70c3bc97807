// Runs the real app off screen on a hand-stepped clock: one command a line in, one answer a line out.

#include <cstdlib>
#include <iostream>

#include "qt/Host.h"
#include "qt/Offscreen.h"
#include "shell/App.h"
#include "stage/Driver.h"
#include "stage/Geometry.h"
#include "util/CommandLine.h"
#include "util/Number.h"
#include "util/Text.h"
#include "util/Url.h"

namespace solvane {
namespace {

constexpr std::string_view kUsage =
    "usage: solvane-drive [--server URL] [--data-dir DIR] [--seed N]\n"
    "commands: press PATH | tap X Y | type PATH TEXT | frames N | settle | frame PATH | text PATH | shot FILE\n"
    "A command that cannot be carried out answers \"error: ...\"; the script goes on, and ends with status 1.\n"
    "Blank lines and lines that begin with # are passed over, unanswered.\n";
// Bounds a single frames command, ten million steps at most.
constexpr int kMostFrames = 10'000'000;

/// A script has no use for a browser window.
class NoBrowser : public Browser {
 public:
  // Opens nothing, but answers by the address alone, so the app sees success for a web address and
  // failure for any other.
  bool open(const std::string& url) override { return isWebAddress(url); }
  bool post(const std::string& url, const FormVars&) override { return isWebAddress(url); }
};

// Splits at the first blank only, so the rest keeps its own blanks: "type a.b x y" gives "type"
// and "a.b x y". Without a blank the rest is empty.
std::pair<std::string, std::string> firstWordAndRest(const std::string& line) {
  const std::size_t blank = line.find(' ');
  return {line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1)};
}

/// A point on the stage, as a press that a player makes lands there.
Point pointOf(const std::string& text) {
  const auto [x, y] = firstWordAndRest(text);
  if (!Number(x).valid() || !Number(y).valid()) throw DriveError("tap needs two numbers");
  const Point point{Number(x).valueOr(0), Number(y).valueOr(0)};
  // Refused here, so a mistyped coordinate is reported instead of passing as a tap that hits
  // nothing.
  if (!kStageRect.contains(point)) {
    throw DriveError(text + " is off stage, which is " + numberText(kStageRect.w) + " by " + numberText(kStageRect.h));
  }
  return point;
}

// Reads commands from standard input and carries them out on an app that it owns. The order of the
// members matters: app_ is built from host_, clock_ and browser_, and driver_ from the app's stage
// and the same clock, so each must come after what it uses.
class Script {
 public:
  explicit Script(const Options& options)
      : host_(options),
        app_(host_.device(clock_, browser_, [this] { quit_ = true; }), host_.settings()),
        driver_(app_.stage(), clock_) {}

  /// Goes on after a command that cannot be carried out, and tells at the end whether every one was.
  bool run() {
    bool carriedOut = true;
    // quit_ is tested before the read, so once the app has asked to quit no further line is taken
    // from the input.
    for (std::string line; !quit_ && std::getline(std::cin, line);) {
      if (trim(line).empty() || trim(line).starts_with('#')) continue;
      try {
        const auto [command, argument] = firstWordAndRest(line);
        // std::endl flushes, so a program that drives the script gets each answer before it sends
        // the next command.
        std::cout << answer(command, argument) << std::endl;
      } catch (const DriveError& error) {
        // Only a DriveError is answered and passed over. Other exceptions leave the loop and end
        // the run in main.
        std::cout << "error: " << error.what() << std::endl;
        carriedOut = false;
      }
    }
    return carriedOut;
  }

 private:
  std::string answer(const std::string& command, const std::string& argument) {
    if (command == "frame") return std::to_string(driver_.frame(argument));
    // Both kinds of line break are written as a backslash and an r, which keeps the answer on one
    // line.
    if (command == "text") return replaceAll(replaceAll(driver_.text(argument), "\r", "\\r"), "\n", "\\r");
    // Reached by all commands that return no value. A failure is thrown, so "ok" is given only
    // after the act went through.
    act(command, argument);
    return "ok";
  }

  void act(const std::string& command, const std::string& argument) {
    if (command == "press") {
      driver_.press(argument);
    } else if (command == "tap") {
      driver_.tap(pointOf(argument));
    } else if (command == "type") {
      const auto [path, text] = firstWordAndRest(argument);
      // The reverse of what the text command does: a backslash and an r in the script become a
      // real line break.
      driver_.type(path, replaceAll(text, "\\r", "\r"));
    } else if (command == "frames") {
      // Empty for a fraction, for text that is no number and for a count outside the range, so all
      // of these are refused alike.
      const auto count = Number(argument).within(0, kMostFrames);
      if (!count) throw DriveError("frames needs a whole number");
      driver_.frames(*count);
    } else if (command == "settle") {
      host_.http().settle();
    } else if (command == "shot") {
      if (!offscreen_.savePng(app_.stage().scene(), argument)) throw DriveError("cannot write " + argument);
    } else {
      throw DriveError("unknown command \"" + command + "\"");
    }
  }

  Offscreen offscreen_;
  Host host_;
  SteppedClock clock_;
  NoBrowser browser_;
  App app_;
  Driver driver_;
  bool quit_ = false;
};

}  // namespace
}  // namespace solvane

int main(int argc, char** argv) {
  using namespace solvane;
  try {
    const Options options = Options::parse({argv + 1, argv + argc}, true);
    if (options.help) {
      std::cout << kUsage;
      return EXIT_SUCCESS;
    }
    // One refused command is enough for a failing status, though the commands after it still ran.
    return Script(options).run() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const UsageError& error) {
    std::cerr << usageRefusal("solvane-drive", error.what()) << '\n';
    return kUsageStatus;
  } catch (const std::runtime_error& error) {
    // Failures outside a single command arrive here, such as a runtime error while the app is
    // being set up.
    std::cerr << "solvane-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
