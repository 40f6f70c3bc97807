// The programs as a script or a shell meets them: their command lines, standard streams and exit status.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. Handing it to posix_spawn is what passes a change
// made by Variable on to the started program.
extern char** environ;

namespace solvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// A status of -1 stands for a program that did not exit by itself, such as one ended by a signal.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string.
std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Starts the program with these words as its arguments, no shell between, its standard streams on the three files,
/// and returns its wait status.
int waitFor(const fs::path& program, std::vector<std::string> words, const fs::path& in, const fs::path& out,
            const fs::path& err) {
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // These opens happen in the child, before the program starts. Both output files are truncated,
  // so each run leaves only its own text.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  words.insert(words.begin(), program.string());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must not grow or change from here until
  // the spawn. That is why the program's name goes in before this loop.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  int status = 0;
  // The spawn's result is looked at first: if it failed, there is no child to wait for.
  if (failed || waitpid(pid, &status, 0) != pid) throw std::runtime_error("cannot run " + program.string());
  return status;
}

class Programs : public testing::Test {
 protected:
  // Runs after the locals of the test body are gone, so a file system mounted inside the folder
  // has been detached by then.
  ~Programs() override { fs::remove_all(folder_); }

  /// Runs the program that lies beside this one with the arguments and the input.
  Outcome run(const std::string& program, const std::vector<std::string>& arguments,
              const std::string& input = "") const {
    // The unnamed stream closes at the end of this statement, so the input is complete on disk
    // before the program opens it.
    std::ofstream(folder_ / "in") << input;
    // The link leads to the running test binary, so neither the working directory nor PATH matters
    // to finding its neighbours.
    const int status = waitFor(fs::read_symlink("/proc/self/exe").parent_path() / program, arguments, folder_ / "in",
                               folder_ / "out", folder_ / "err");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentsOf(folder_ / "out"), contentsOf(folder_ / "err")};
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  // The process id keeps test programs that run at once apart. Tests within one process use the
  // same name in turn, each after the one before has removed it.
  fs::path folder_ = [] {
    // With a space, as a path may have one.
    const fs::path folder = fs::temp_directory_path() / ("solvane programs " + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
  }();
};

/// Sets a variable of this process, and so of the programs that it starts, or takes it away, for as long as it lives.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string at once, as the pointer from getenv may not survive the set that
    // follows.
    if (const char* before = std::getenv(name)) before_ = before;
    set(value);
  }
  // Puts the old value back, or takes the variable away if there was none. Nested ones are undone
  // in reverse order, so the outermost restores the first value.
  ~Variable() { set(before_); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // No value removes the variable, which is not the same as setting it to an empty string.
  void set(const std::optional<std::string>& value) { value ? ::setenv(name_, value->c_str(), 1) : ::unsetenv(name_); }

  // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> before_;
};

const char* const kPrograms[] = {"solvane", "solvane-drive", "solvane-rules", "solvane-server", "solvane-works"};

TEST_F(Programs, HelpGoesToStandardOutputAndSucceeds) {
  for (const char* program : kPrograms) {
    for (const char* option : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(program) + " " + option);
      const Outcome help = run(program, {option});
      EXPECT_EQ(help.status, 0);
      // The space after the name matters: without it, the usage line of solvane-drive would also
      // pass for that of solvane.
      EXPECT_THAT(help.out, StartsWith(std::string("usage: ") + program + " "));
      EXPECT_EQ(help.err, "");
    }
  }
}

// Each refusal is compared whole, so a second line or a stray word fails as well. The case
// {"solvane", {"--server"}} expects "solvane: --server needs a value (see solvane --help)" and a
// line end.
TEST_F(Programs, ACommandLineThatCannotBeFollowedIsNamedInOneLine) {
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* why;
  } cases[] = {
      {"solvane", {"--seed", "1"}, "unknown option --seed"},
      {"solvane", {"--server"}, "--server needs a value"},
      {"solvane-drive", {"--seed", "x"}, "--seed needs a whole number"},
      {"solvane-drive", {"-v"}, "unknown option -v"},
      {"solvane-rules", {"--bogus"}, "unknown option --bogus"},
      {"solvane-rules", {"moves"}, "unexpected moves: queries come on standard input"},
      {"solvane-server", {"--port", "65536"}, "--port needs a whole number from 0 to 65535, not \"65536\""},
      {"solvane-server", {"--port", "eighty"}, "--port needs a whole number from 0 to 65535, not \"eighty\""},
      {"solvane-server", {"--port"}, "--port needs a value"},
      {"solvane-server", {"--data-dir", ""}, "--data-dir needs a value"},
      {"solvane-server", {"--verbose"}, "unknown option --verbose"},
      {"solvane-works", {"--bogus"}, "unknown option --bogus"},
      {"solvane-works", {"seven"}, "SEED needs a whole number, not \"seven\""},
      {"solvane-works", {"7", "0"}, "THREADS needs a whole number from 1 to 256, not \"0\""},
      {"solvane-works", {}, "a SEED, or reword, is needed"},
  };
  for (const auto& [program, arguments, why] : cases) {
    SCOPED_TRACE(std::string(program) + " " + testing::PrintToString(arguments));
    const Outcome refusal = run(program, arguments);
    // Status 2 is for a command line that is refused; the tests below expect 1 where a well-formed
    // one fails in the running.
    EXPECT_EQ(refusal.status, 2);
    EXPECT_EQ(refusal.err, std::string(program) + ": " + why + " (see " + program + " --help)\n");
    EXPECT_EQ(refusal.out, "");
  }
}

TEST_F(Programs, TheAppNamesTheDisplayThatItCannotOpenAndHowToRunWithoutOne) {
  // Held for the whole test, so that a Wayland session around the tests cannot lend the app a
  // window.
  const Variable wayland("WAYLAND_DISPLAY", std::nullopt);
  const std::string virtualOne = "; with xvfb-run -a before the command, it runs on a virtual one\n";
  {
    // These two last only to the closing brace. The second half sets both names again, and the
    // message then has to quote their values instead of calling them unset.
    const Variable display("DISPLAY", std::nullopt);
    const Variable platform("QT_QPA_PLATFORM", std::nullopt);
    const Outcome refusal = run("solvane", {"--data-dir", path("data")});
    EXPECT_EQ(refusal.status, 1);
    EXPECT_EQ(refusal.err,
              "solvane: no display to open a window on, as DISPLAY and WAYLAND_DISPLAY are not set" + virtualOne);
  }
  const Variable display("DISPLAY", ":4093");
  const Variable platform("QT_QPA_PLATFORM", "xcb");
  const Outcome refusal = run("solvane", {"--data-dir", path("data")});
  EXPECT_EQ(refusal.status, 1);
  EXPECT_EQ(refusal.err, "solvane: cannot open the display of DISPLAY=:4093, QT_QPA_PLATFORM=xcb" + virtualOne);
  // Both runs were given this folder, so neither may create it before the display is open.
  EXPECT_FALSE(fs::exists(path("data")));
}

/// Against a server that is not there, so that nothing waits for the local one.
std::vector<std::string> driveArguments(const std::string& dataDir) {
  return {"--server", "http://127.0.0.1:9/vlm/", "--seed", "1", "--data-dir", dataDir};
}

TEST_F(Programs, TheDriverGoesOnAfterAFailedCommandAndEndsInFailure) {
  // Six commands bring six lines of output: the note, the empty lines and the line of spaces get
  // no answer. The taps lie just past the edge, as 480 is the first x outside a stage 480 wide.
  // The final frames command still says ok, but the status stays 1.
  const Outcome failed = run("solvane-drive", driveArguments(path("data")),
                             "# a note, and a blank line\n\njump\npress no_such_mc\ntap 480 10\ntap 20 -0.5\nshot " +
                                 path("none/home.png") + "\n  \nframes 2\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.out, testing::MatchesRegex("error: unknown command \"jump\"\n"
                                                "error: no clip \"no_such_mc\" in no_such_mc\n"
                                                "error: 480 10 is off stage, which is 480 by 800\n"
                                                "error: 20 -0.5 is off stage, which is 480 by 800\n"
                                                "error: cannot write .*/none/home.png\n"
                                                "ok\n"));

  // The last command has no line end and must be carried out all the same.
  const Outcome carriedOut = run("solvane-drive", driveArguments(path("data")), "frames 2\nshot " + path("home.png"));
  EXPECT_EQ(carriedOut.status, 0);
  EXPECT_EQ(carriedOut.out, "ok\nok\n");
  EXPECT_TRUE(fs::exists(path("home.png")));
}

TEST_F(Programs, TheSettingsFileIsNamedWhereItIsAtFault) {
  fs::create_directories(path("data"));
  // The byte-order mark that some editors write first is no part of the first name.
  std::ofstream(path("data/settings.conf")) << "\xEF\xBB\xBFmessage_board = https://board.test/\n"
                                               "# server = https://old.test/vlm/\n\n"
                                               "server: https://app.test/vlm/\nsever = https://app.test/vlm/\n"
                                               "server = http://app.test/vlm/\n";
  const Outcome refused = run("solvane-drive", {"--data-dir", path("data")});
  EXPECT_EQ(refused.status, 1);
  const std::string file = path("data/settings.conf");
  // Notes and blank lines count in the numbering, which is how the line with the colon comes to be
  // the fourth.
  EXPECT_EQ(refused.err, "solvane: " + file + ":4: no \"=\" in \"server: https://app.test/vlm/\", passed over\n" +
                             "solvane: " + file + ":5: unknown name \"sever\", passed over\n" +
                             "solvane-drive: the server line of " + file +
                             " must be an https address, or an http address on this machine\n");

  // The --server option takes the place of the file's address, so that address no longer stops the
  // run. The passed-over lines may still be reported, so only the refusal is looked for.
  const Outcome overridden = run("solvane-drive", driveArguments(path("data")));
  EXPECT_EQ(overridden.status, 0);
  EXPECT_THAT(overridden.err, testing::Not(HasSubstr("must be")));
}

TEST_F(Programs, ASettingsFileThatCannotBeReadIsNamedAndTheAppGoesOn) {
  const std::string file = path("data/settings.conf");
  // Both kinds are unreadable even to the superuser, for whom a file without read permission would
  // still open.
  const struct {
    const char* what;
    void (*make)(const std::string& file);
  } cases[] = {
      {"a folder", [](const std::string& file) { fs::create_directories(file); }},
      {"a link to itself", [](const std::string& file) { fs::create_symlink(file, file); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    // Clears what the last case left. A link is removed itself and not followed, so the one to
    // itself is no obstacle.
    fs::remove_all(path("data"));
    fs::create_directories(path("data"));
    make(file);
    const Outcome carriedOut = run("solvane-drive", driveArguments(path("data")), "frames 1\n");
    EXPECT_EQ(carriedOut.status, 0);
    EXPECT_EQ(carriedOut.out, "ok\n");
    // The reason in brackets differs from case to case, so any text will do there, but nothing may
    // come before or after the line.
    EXPECT_THAT(carriedOut.err,
                testing::MatchesRegex("solvane: cannot read " + file + " \\(.+\\), so no setting is taken from it\n"));
  }
}

TEST_F(Programs, WithoutHomeTheAppAsksForAFolderInTheServersWords) {
  const Variable home("HOME", std::nullopt);
  // By the XDG convention this names the data folder ahead of HOME, so it has to go too.
  const Variable dataHome("XDG_DATA_HOME", std::nullopt);
  const Outcome server = run("solvane-server", {});
  const Outcome app = run("solvane-drive", {"--server", "http://127.0.0.1:9/vlm/"});
  EXPECT_EQ(server.err, "solvane-server: HOME is not set; name a folder with --data-dir\n");
  EXPECT_EQ(app.status, 1);
  EXPECT_EQ(app.err, "solvane-drive: HOME is not set; name a folder with --data-dir\n");
}

/// A folder on a file system of its own that can only be read, while it lives: one that the superuser can make.
class ReadOnlyFolder {
 public:
  // The order is fixed: mount writable, make the folders, then remount read-only. If the first
  // mount fails, the folders land on the ordinary file system, and the remount is not tried.
  explicit ReadOnlyFolder(const std::string& path) : path_(path) {
    fs::create_directories(path);
    mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "mode=0700,size=1m") == 0;
    fs::create_directories(path + "/server");
    fs::create_directories(path + "/stores");
    // Read-only at the level of the file system, as permission bits would not hold back the
    // superuser, who is the one able to mount.
    mounted_ = mounted_ && ::mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "mode=0700") == 0;
  }
  // Detaches even while something still uses the mount. Without this, the fixture could not remove
  // the folder, as nothing on a read-only file system can be deleted.
  ~ReadOnlyFolder() { ::umount2(path_.c_str(), MNT_DETACH); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool mounted() const { return mounted_; }

 private:
  std::string path_;
  bool mounted_ = false;
};

TEST_F(Programs, OnAReadOnlyFileSystemBothSaySo) {
  const ReadOnlyFolder data(path("readonly"));
  // Mounting needs rights that an ordinary user or a container often lacks, so the test is skipped
  // there instead of failing.
  if (!data.mounted()) GTEST_SKIP() << "no file system can be mounted here";

  const struct {
    const char* program;
    std::vector<std::string> arguments;
    std::string why;
  } cases[] = {
      {"solvane-server",
       {"--data-dir", path("readonly/server")},
       "solvane-server: cannot use the data folder " + path("readonly/server") + ": Read-only file system\n"},
      {"solvane-server",
       {"--data-dir", path("readonly/new")},
       "solvane-server: cannot use the data folder " + path("readonly/new") + ": Read-only file system\n"},
      {"solvane-drive", driveArguments(path("readonly")),
       "solvane-drive: " + path("readonly/stores") + ": Read-only file system\n"},
  };
  // The server is tried on a folder that exists and on one that it would have to create. The
  // driver gets the root of the mount, and its message names the stores folder below that.
  for (const auto& [program, arguments, why] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const Outcome refusal = run(program, arguments);
    EXPECT_EQ(refusal.status, 1);
    EXPECT_EQ(refusal.err, why);
  }
}

}  // namespace
}  // namespace solvane
