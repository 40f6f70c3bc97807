#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "stage/Geometry.h"
#include "stage/Style.h"
#include "util/FormVars.h"

// All that the app asks of the machine it runs on. The toolkit implements these, and so do the tests.

namespace solvane {

class Http {
 public:
  struct Request {
    std::string url;
    std::optional<std::string> form;  ///< the body of a POST; a GET has none
  };
  /// No body: the connection failed, the status was an error or the body was too large.
  using Completion = std::function<void(std::optional<std::string> body)>;
  /// Names a request while it is out.
  using Ticket = std::uint64_t;

  virtual ~Http() = default;
  /// Never completes inside this call.
  virtual Ticket send(Request request, Completion completion) = 0;
  /// Ends a request that is out and closes its connection; its completion never runs. The server may have acted on it
  /// already. A request that has completed is left alone.
  virtual void abort(Ticket ticket) = 0;
};

/// Named records that outlast the run.
class Store {
 public:
  virtual ~Store() = default;
  /// Empty when the record is missing or damaged.
  virtual FormVars read(const std::string& name) const = 0;
  /// Replaces the record, wholly or not at all.
  virtual bool write(const std::string& name, const FormVars& record) = 0;
};

/// The system browser. Both operations refuse what is no http or https address.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual bool open(const std::string& url) = 0;
  virtual bool post(const std::string& url, const FormVars& form) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// Since some fixed moment; never goes back.
  virtual std::int64_t milliseconds() const = 0;
  /// Local time as "HH:MM".
  virtual std::string hourAndMinute() const = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  /// In [0, 1).
  virtual double fraction() = 0;
  int below(int bound) { return static_cast<int>(fraction() * bound); }
};

/// What only the fonts can tell.
class Typesetter {
 public:
  virtual ~Typesetter() = default;
  virtual double textHeight(const std::string& text, const TextStyle& style, double width) const = 0;
  virtual double pageHeight(const std::string& html, double width) const = 0;
  /// The address of the link at that point of the page, as written there; empty for none.
  virtual std::string linkAt(const std::string& html, double width, Point point) const = 0;
};

/// The server that the app runs for itself, where it runs one.
class ChildServer {
 public:
  virtual ~ChildServer() = default;
  /// Why no server can be started now, in the server's own words, while the app tries again; empty while one runs,
  /// and where the app runs none.
  virtual const std::string& trouble() const = 0;
};

struct Device {
  Http& http;
  Store& store;
  Browser& browser;
  Clock& clock;
  Random& random;
  Typesetter& typesetter;
  ChildServer& childServer;
  std::function<void()> quit;
};

}  // namespace solvane
