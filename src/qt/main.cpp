#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <cstdlib>
#include <iostream>

#include "qt/Host.h"
#include "qt/QtBrowser.h"
#include "qt/RuntimeFolder.h"
#include "qt/StageWindow.h"
#include "shell/App.h"
#include "stage/Clocks.h"

namespace solvane {
namespace {

constexpr std::string_view kUsage =
    "usage: solvane [--server URL] [--data-dir DIR]\n"
    "  --server URL    use that app server and start no local one\n"
    "  --data-dir DIR  keep the settings and all data in DIR\n";

/// The toolkit would abort with a screenful of advice.
void requireDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return;
  }
  throw std::runtime_error("no display to open a window on");
}

void quitOnUnusableDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::cerr << "solvane: the display cannot be opened\n";
  std::_Exit(EXIT_FAILURE);
}

int runWindow(const Options& options) {
  Host host(options);
  SystemClock clock;
  QtBrowser browser(&QDesktopServices::openUrl);
  App app(host.device(clock, browser, [] { QCoreApplication::exit(); }), host.settings());

  StageWindow window(app.stage(), host.typesetter());
  host.http().onCompleted([&window] { window.refresh(); });
  window.onCloseRequest([&app] { return app.confirmQuit(); });
  window.show();
  window.startFrames();
  return QApplication::exec();
}

int run(int argc, char** argv) {
  const Options options = Options::parse({argv + 1, argv + argc}, false);
  if (options.help) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  requireDisplay();
  provideRuntimeFolder();

  qInstallMessageHandler(quitOnUnusableDisplay);
  const QApplication application(argc, argv);
  qInstallMessageHandler(nullptr);
  QApplication::setDesktopFileName("solvane");
  try {
    return runWindow(options);
  } catch (const std::runtime_error& error) {
    // Started from a menu, there is no terminal to read.
    std::cerr << "solvane: " << error.what() << std::endl;
    QMessageBox box(QMessageBox::Critical, "Solvane", QString("起動できませんでした。\n\n") + error.what());
    if (QApplication::platformName() != "offscreen") box.exec();
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace solvane

int main(int argc, char** argv) {
  try {
    return solvane::run(argc, argv);
  } catch (const std::runtime_error& error) {
    std::cerr << "solvane: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
