#pragma once

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>

namespace solvane::server {

/// Beast's parser of a request, which also counts the fields of its head and trailers. Each field is kept with some
/// bookkeeping of its own, so that their number, and not only their bytes, bounds what a request holds.
class RequestParser : public boost::beast::http::request_parser<boost::beast::http::string_body> {
 public:
  /// The head and trailers together; the app sends some ten fields, and a browser some twenty.
  static constexpr int kMostFields = 100;
  /// What a field holds beyond its name and value.
  static constexpr std::size_t kFieldBookkeeping = 96;

 private:
  void on_field_impl(boost::beast::http::field name, boost::beast::string_view nameText,
                     boost::beast::string_view value, boost::beast::error_code& failure) override {
    if (++fields_ > kMostFields) {
      failure = boost::beast::http::error::header_limit;
      return;
    }
    get().insert(name, nameText, value);
  }

  int fields_ = 0;
};

}  // namespace solvane::server
