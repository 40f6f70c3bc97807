#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "qt/Offscreen.h"

namespace solvane {
namespace {

constexpr const char* kRuntimeVariable = "XDG_RUNTIME_DIR";

std::vector<std::string> toolkitMessages;

void keep(QtMsgType, const QMessageLogContext&, const QString& message) {
  toolkitMessages.push_back(message.toStdString());
}

/// Starts and ends the toolkit, and returns what it said.
std::vector<std::string> messagesOfAStart() {
  toolkitMessages.clear();
  qInstallMessageHandler(keep);
  { const Offscreen toolkit; }
  qInstallMessageHandler(nullptr);
  return toolkitMessages;
}

TEST(RuntimeFolder, WithoutOneTheToolkitStartsInAPrivateFolderOfItsOwnAndSaysNothing) {
  ::unsetenv(kRuntimeVariable);
  EXPECT_THAT(messagesOfAStart(), testing::Not(testing::Contains(testing::HasSubstr(kRuntimeVariable))));

  const char* folder = std::getenv(kRuntimeVariable);
  ASSERT_NE(folder, nullptr);
  struct stat status {};
  ASSERT_EQ(::lstat(folder, &status), 0) << folder;
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_uid, ::geteuid());
  EXPECT_EQ(status.st_mode & ALLPERMS, S_IRWXU);
}

TEST(RuntimeFolder, OneThatIsSetIsLeftAsItIs) {
  const QTemporaryDir given;
  ::setenv(kRuntimeVariable, given.path().toUtf8().constData(), 1);
  messagesOfAStart();
  EXPECT_EQ(std::getenv(kRuntimeVariable), given.path().toStdString());
}

}  // namespace
}  // namespace solvane
