/*
 * Replaces the device's services with ones held in memory, which a test can read and steer:
 * requests queue up, records sit in a map, and opened addresses are listed.
 */
#include "harness/FakeDevice.h"

#include <algorithm>
#include <cmath>

#include "util/Text.h"
#include "util/Url.h"

namespace solvane {

// Tickets count up from 1, so 0 is not handed out.
Http::Ticket FakeHttp::send(Request request, Completion completion) {
  out.push_back({std::move(request), std::move(completion), ++lastTicket_});
  return lastTicket_;
}

// Notes the ticket even if its request has left the queue. A request still there is dropped
// without its completion being called.
void FakeHttp::abort(Ticket ticket) {
  aborted.insert(ticket);
  std::erase_if(out, [ticket](const Exchange& exchange) { return exchange.ticket == ticket; });
}

FormVars MemoryStore::read(const std::string& name) const {
  const auto found = records.find(name);
  return found == records.end() ? FormVars{} : found->second;
}

bool MemoryStore::write(const std::string& name, const FormVars& record) {
  records[name] = record;
  return true;
}

bool FakeBrowser::open(const std::string& url) {
  if (refuses || !isWebAddress(url)) return false;
  opened.push_back(url);
  return true;
}

// Goes through open, so a refusing browser refuses forms too.
bool FakeBrowser::post(const std::string& url, const FormVars& form) { return open(url + " " + form.encode()); }

double RoughTypesetter::textHeight(const std::string& text, const TextStyle& style, double width) const {
  double lines = 0;
  for (const std::string& line : split(replaceAll(text, "\n", "\r"), "\r")) {
    lines += std::max(1.0, std::ceil(static_cast<double>(characterCount(line)) * style.size / width));
  }
  return lines * style.size * style.lineSpacing;
}

std::string RoughTypesetter::linkAt(const std::string& html, double, Point) const {
  const std::vector<std::string> links = split(html, "href=\"");
  return links.size() < 2 ? "" : split(links[1], "\"").front();
}

}  // namespace solvane
