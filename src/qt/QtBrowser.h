#pragma once

#include <QTcpServer>
#include <QUrl>

#include "stage/Device.h"

namespace solvane {

class QtBrowser : public Browser {
 public:
  /// `launch` hands an address to the system.
  explicit QtBrowser(std::function<bool(const QUrl&)> launch);

  bool open(const std::string& url) override;
  /// A browser can only be handed an address. So it gets one on this machine, where a page that posts the form by
  /// itself is served once.
  bool post(const std::string& url, const FormVars& form) override;

 private:
  void serve(QTcpSocket& socket);

  std::function<bool(const QUrl&)> launch_;
  QTcpServer server_;
  QByteArray formPath_;
  QByteArray formPage_;
};

}  // namespace solvane
