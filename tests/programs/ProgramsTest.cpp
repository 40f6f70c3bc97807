// The programs as a script or a shell meets them: their command lines, standard streams and exit status.

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace solvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

class Programs : public testing::Test {
 protected:
  ~Programs() override { fs::remove_all(folder_); }

  /// Runs the program in build/bin with the arguments, as the shell reads them, and the input.
  Outcome run(const std::string& program, const std::string& arguments, const std::string& input = "") const {
    std::ofstream(folder_ / "in") << input;
    const std::string command = std::string(PROGRAMS) + "/" + program + " " + arguments + " <" + path("in") + " >" +
                                path("out") + " 2>" + path("err");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentsOf(folder_ / "out"), contentsOf(folder_ / "err")};
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  fs::path folder_ = [] {
    const fs::path folder = fs::temp_directory_path() / ("solvane-programs-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
  }();
};

TEST_F(Programs, HelpGoesToStandardOutputAndSucceeds) {
  for (const char* program : {"solvane", "solvane-drive", "solvane-rules", "solvane-server", "solvane-works"}) {
    SCOPED_TRACE(program);
    const Outcome help = run(program, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, StartsWith(std::string("usage: ") + program + " "));
    EXPECT_EQ(help.err, "");
  }
}

TEST_F(Programs, TheServerSaysWhatIsWrongWithItsCommandLine) {
  const struct {
    const char* arguments;
    const char* why;
  } cases[] = {
      {"--port 65536", "--port needs a whole number from 0 to 65535, not \"65536\""},
      {"--port eighty", "--port needs a whole number from 0 to 65535, not \"eighty\""},
      {"--port", "--port needs a value"},
      {"--data-dir ''", "--data-dir needs a value"},
      {"--verbose", "unknown option --verbose"},
  };
  for (const auto& [arguments, why] : cases) {
    SCOPED_TRACE(arguments);
    const Outcome refusal = run("solvane-server", arguments);
    EXPECT_EQ(refusal.status, 2);
    EXPECT_THAT(refusal.err, StartsWith(std::string("solvane-server: ") + why + "\nusage: "));
    EXPECT_EQ(refusal.out, "");
  }
}

/// Against a server that is not there, so that nothing waits for the local one.
std::string driveArguments(const std::string& dataDir) {
  return "--server http://127.0.0.1:9/vlm/ --seed 1 --data-dir " + dataDir;
}

TEST_F(Programs, TheDriverGoesOnAfterAFailedCommandAndEndsInFailure) {
  const Outcome failed = run("solvane-drive", driveArguments(path("data")),
                             "jump\npress no_such_mc\nshot " + path("none/home.png") + "\nframes 2\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.out, testing::MatchesRegex("error: unknown command \"jump\"\n"
                                                "error: no clip \"no_such_mc\" in no_such_mc\n"
                                                "error: cannot write .*/none/home.png\n"
                                                "ok\n"));

  const Outcome carriedOut = run("solvane-drive", driveArguments(path("data")), "frames 2\nshot " + path("home.png"));
  EXPECT_EQ(carriedOut.status, 0);
  EXPECT_EQ(carriedOut.out, "ok\nok\n");
  EXPECT_TRUE(fs::exists(path("home.png")));
}

TEST_F(Programs, TheSettingsFileIsNamedWhereItIsAtFault) {
  fs::create_directories(path("data"));
  std::ofstream(path("data/settings.conf")) << "# server = https://old.test/vlm/\n\nsever = https://app.test/vlm/\n"
                                               "message_board = https://board.test/\nserver = http://app.test/vlm/\n";
  const Outcome refused = run("solvane-drive", "--data-dir " + path("data"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "solvane: " + path("data/settings.conf") + ": unknown name \"sever\", passed over\n" +
                             "solvane-drive: the server line of " + path("data/settings.conf") +
                             " must be an https address, or an http address on this machine\n");

  const Outcome overridden = run("solvane-drive", driveArguments(path("data")));
  EXPECT_EQ(overridden.status, 0);
  EXPECT_THAT(overridden.err, testing::Not(HasSubstr("must be")));
}

TEST_F(Programs, WithoutHomeTheAppAsksForAFolderInTheServersWords) {
  std::map<std::string, std::string> before;
  for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
    if (const char* value = std::getenv(name)) before[name] = value;
    ::unsetenv(name);
  }
  const Outcome server = run("solvane-server", "");
  const Outcome app = run("solvane-drive", "--server http://127.0.0.1:9/vlm/");
  for (const auto& [name, value] : before) ::setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(server.err, "solvane-server: HOME is not set; name a folder with --data-dir\n");
  EXPECT_EQ(app.status, 1);
  EXPECT_EQ(app.err, "solvane-drive: HOME is not set; name a folder with --data-dir\n");
}

/// A folder on a file system of its own that can only be read, while it lives: one that the superuser can make.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& path) : path_(path) {
    fs::create_directories(path);
    mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "mode=0700,size=1m") == 0;
    fs::create_directories(path + "/server");
    fs::create_directories(path + "/stores");
    mounted_ = mounted_ && ::mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "mode=0700") == 0;
  }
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
  if (!data.mounted()) GTEST_SKIP() << "no file system can be mounted here";

  const struct {
    const char* program;
    std::string arguments;
    std::string why;
  } cases[] = {
      {"solvane-server", "--data-dir " + path("readonly/server"),
       "solvane-server: cannot use the data folder " + path("readonly/server") + ": Read-only file system\n"},
      {"solvane-server", "--data-dir " + path("readonly/new"),
       "solvane-server: cannot use the data folder " + path("readonly/new") + ": Read-only file system\n"},
      {"solvane-drive", driveArguments(path("readonly")),
       "solvane-drive: " + path("readonly/stores") + ": Read-only file system\n"},
  };
  for (const auto& [program, arguments, why] : cases) {
    SCOPED_TRACE(arguments);
    const Outcome refusal = run(program, arguments);
    EXPECT_EQ(refusal.status, 1);
    EXPECT_EQ(refusal.err, why);
  }
}

}  // namespace
}  // namespace solvane
