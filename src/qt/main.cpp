/*
 * Starts the app and turns failures into an exit status. The command line is read first, then a
 * display is required and the runtime folder provided, since both must be settled before Qt
 * starts. Only then is the application object made and the window run inside it. A runtime error
 * from the window run may also be shown in a box; earlier ones go to the terminal alone.
 */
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
#include "util/CommandLine.h"

namespace solvane {
namespace {

constexpr std::string_view kUsage =
    "usage: solvane [--server URL] [--data-dir DIR]\n"
    "  --server URL    use that app server and start no local one\n"
    "  --data-dir DIR  keep the settings and all data in DIR\n";

constexpr std::string_view kVirtualDisplay = "; with xvfb-run -a before the command, it runs on a virtual one";

/// What the environment names as the display, such as "DISPLAY=:1"; empty when it names none.
std::string displayNamed() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (qEnvironmentVariableIsEmpty(name)) continue;
    // With two of them set it reads, for example, "DISPLAY=:1, WAYLAND_DISPLAY=wayland-0".
    named += (named.empty() ? "" : ", ") + std::string(name) + "=" + qgetenv(name).toStdString();
  }
  return named;
}

/// The toolkit would abort with a screenful of advice.
void requireDisplay() {
  if (!displayNamed().empty()) return;
  throw std::runtime_error("no display to open a window on, as DISPLAY and WAYLAND_DISPLAY are not set" +
                           std::string(kVirtualDisplay));
}

// Qt aborts after a fatal message once its handler returns, so this leaves the process first.
// Other messages are dropped.
void quitOnUnusableDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::cerr << "solvane: cannot open the display of " << displayNamed() << kVirtualDisplay << '\n';
  std::_Exit(EXIT_FAILURE);
}

// The order of the locals matters: each is destroyed before those above it, so the window goes
// before the app whose stage it refers to, and the app before the host.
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

  // Installed just for the application's construction, so later messages go to Qt's default
  // handler again.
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
    // Offscreen, nobody could dismiss the box and exec would not return.
    if (QApplication::platformName() != "offscreen") box.exec();
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace solvane

int main(int argc, char** argv) {
  try {
    return solvane::run(argc, argv);
  } catch (const solvane::UsageError& error) {
    std::cerr << solvane::usageRefusal("solvane", error.what()) << '\n';
    return solvane::kUsageStatus;
  } catch (const std::runtime_error& error) {
    std::cerr << "solvane: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
