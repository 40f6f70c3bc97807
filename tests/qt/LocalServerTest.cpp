#include "qt/LocalServer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "qt/Offscreen.h"
#include "qt/QtHttp.h"

namespace solvane {
namespace {

struct LocalServerTest : testing::Test {
  /// The toolkit cannot remove a name that is not UTF-8.
  ~LocalServerTest() override { std::filesystem::remove_all(folder.path().toStdString()); }

  bool answers(const std::string& base) {
    std::optional<std::string> reply = "not completed";
    http.send({base + "webs/index"}, [&](std::optional<std::string> body) { reply = std::move(body); });
    http.settle();
    return reply.has_value();
  }

  Offscreen toolkit;
  QtHttp http;
  QTemporaryDir folder;
};

TEST_F(LocalServerTest, ItsFolderIsTheBytesThatItWasGiven) {
  const std::filesystem::path data = folder.path().toStdString() + "/app\xff\xfe";
  LocalServer server(data / "server");
  ASSERT_TRUE(answers(server.baseAddress()));
  EXPECT_TRUE(std::filesystem::exists(data / "server/solvane.db"));
}

}  // namespace
}  // namespace solvane
