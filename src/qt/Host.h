#pragma once

#include <memory>

#include "qt/LocalServer.h"
#include "qt/Options.h"
#include "qt/QtHttp.h"
#include "qt/QtTypesetter.h"
#include "shell/Settings.h"
#include "stage/FileStore.h"
#include "stage/SeededRandom.h"

namespace solvane {

/// Where the app runs no server of its own.
class NoChildServer : public ChildServer {
 public:
  const std::string& trouble() const override { return none_; }

 private:
  std::string none_;
};

/// What the window and the off-screen driver both run the app on: the settings, its server, its store and the network.
class Host {
 public:
  /// Starts the local server unless another one is set. Throws a std::runtime_error that says what went wrong.
  explicit Host(const Options& options);

  /// Waits for the local server, so whatever else takes time should be done before.
  const Settings& settings();
  Device device(Clock& clock, Browser& browser, std::function<void()> quit);
  QtHttp& http() { return http_; }
  const QtTypesetter& typesetter() const { return typesetter_; }

 private:
  std::filesystem::path dataDir_;
  Settings settings_;
  FileStore store_;
  std::unique_ptr<LocalServer> localServer_;
  NoChildServer noChildServer_;
  QtHttp http_;
  QtTypesetter typesetter_;
  SeededRandom random_;
};

}  // namespace solvane
