#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "stage/Clocks.h"
#include "stage/Device.h"

namespace solvane {

/// Holds every request until a test answers it.
class FakeHttp : public Http {
 public:
  struct Exchange {
    Request request;
    Completion completion;
    Ticket ticket = 0;
  };

  Ticket send(Request request, Completion completion) override;
  /// Takes the request out of `out`, if it is still there.
  void abort(Ticket ticket) override;

  std::deque<Exchange> out;
  /// The tickets of the requests that the app has ended.
  std::set<Ticket> aborted;

 private:
  Ticket lastTicket_ = 0;
};

class MemoryStore : public Store {
 public:
  FormVars read(const std::string& name) const override;
  bool write(const std::string& name, const FormVars& record) override;

  std::map<std::string, FormVars> records;
};

class FakeBrowser : public Browser {
 public:
  bool open(const std::string& url) override;
  bool post(const std::string& url, const FormVars& form) override;

  /// A posted form follows its address after a blank.
  std::vector<std::string> opened;
  /// Opens nothing, as when no browser can be started.
  bool refuses = false;
};

/// Every draw gives `value`. At 0.9 none of the app's chances comes true.
class FixedRandom : public Random {
 public:
  double fraction() override { return value; }

  double value = 0.9;
};

/// Takes every character for a square one, and a page's first link for the one under any point.
class RoughTypesetter : public Typesetter {
 public:
  double textHeight(const std::string& text, const TextStyle& style, double width) const override;
  double pageHeight(const std::string&, double) const override { return 0; }
  std::string linkAt(const std::string& html, double width, Point point) const override;
};

/// Says what a test tells it to.
class FakeChildServer : public ChildServer {
 public:
  const std::string& trouble() const override { return words; }

  std::string words;
};

struct FakeDevice {
  FakeHttp http;
  MemoryStore store;
  FakeBrowser browser;
  SteppedClock clock;
  FixedRandom random;
  RoughTypesetter typesetter;
  FakeChildServer childServer;
  bool hasQuit = false;

  Device device() {
    return {http, store, browser, clock, random, typesetter, childServer, [this] { hasQuit = true; }};
  }
};

}  // namespace solvane
