/*
 * Stands between the app and the server: an exchange leaves the queue, its request is put to the
 * server, and the answer goes to the app's completion whole, spoiled or not at all. The random
 * source decides each fault, so the same draws give the same faults.
 */
#include "monkey/BadNetwork.h"

#include <algorithm>
#include <array>

#include "util/Text.h"

namespace solvane {
namespace {

constexpr int kRepliesPerFault = 8;
constexpr std::array kWildValues{"",     "-1",  "0", "1",    "11",  "41",    "2147483647",   "-2147483648",
                                 "1e30", "0.5", "%", "%FF%", "@@@", "0000_", "99999_99999_", "@velmoracr@"};

// Walks the delivered fields only, so an id that was lost does not count, and neither does a body
// that no longer parses.
bool changesAnId(const std::string& answer, const std::string& delivered) {
  const FormVars truth = FormVars::parse(answer).value();
  return std::ranges::any_of(FormVars::parse(delivered).value_or(truth), [&](const auto& field) {
    return field.first.starts_with("id") && field.second != truth.get(field.first);
  });
}

}  // namespace

void BadNetwork::deliverOne(bool faults) {
  if (out.empty()) return;
  // Without faults the oldest request goes first; with them, any may.
  const auto chosen = out.begin() + (faults ? random_.below(static_cast<int>(out.size())) : 0);
  const auto [request, completion, ticket] = std::move(*chosen);
  out.erase(chosen);
  if (app_.http.aborted.contains(ticket)) {
    // The app has ended it, perhaps after the server had read it.
    if (random_.below(2) == 0) app_.ask(request);
    return;
  }

  const bool faulty = faults && random_.below(kRepliesPerFault) == 0;
  // About one reply in 64 is lost here, before the server acts. Losing it in spoil leaves the
  // server changed and the app unaware.
  if (faulty && random_.below(8) == 0) return completion(std::nullopt);  // it never reached the server

  const std::string answer = app_.ask(request).body;
  const std::optional<std::string> body = faulty ? spoil(answer) : answer;
  if (body && request.url.find("/getCreateWorkList/") != std::string::npos && changesAnId(answer, *body)) {
    misnamedACreation = true;
  }
  completion(body);
}

std::optional<std::string> BadNetwork::spoil(std::string body) {
  const int size = static_cast<int>(body.size());
  switch (random_.below(10)) {
    case 0: return std::nullopt;
    case 1: return body.substr(0, random_.below(size));
    case 2: return random_.below(10) == 0 ? "error=1" : "error=2";
    case 3:
      for (int i = 0; i < 3 && size > 0; ++i) body[random_.below(size)] = static_cast<char>(random_.below(256));
      return body;
    default: return withWildValue(body);
  }
}

std::string BadNetwork::withWildValue(const std::string& body) {
  std::vector<std::string> pairs = split(body, "&");
  // One to four rounds, which may hit the same pair twice. A pair without "=" is replaced whole,
  // as npos + 1 is 0.
  for (int i = random_.below(4); i >= 0; --i) {
    std::string& pair = pairs[random_.below(static_cast<int>(pairs.size()))];
    pair = pair.substr(0, pair.find('=') + 1) + percentEncode(kWildValues[random_.below(kWildValues.size())]);
  }
  return join(pairs, "&");
}

}  // namespace solvane
