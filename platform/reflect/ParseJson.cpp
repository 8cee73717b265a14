#include "platform/reflect/ParseJson.h"

#include <cstddef>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace mg {
namespace {

// Receives the parser's events and builds the value from them. The parser itself keeps its
// nesting in a list rather than on the call stack, so stopping here at the limit leaves no
// recursion anywhere on the way to a refusal.
template <typename J>
class DepthLimitedBuilder {
 public:
  using number_integer_t = typename J::number_integer_t;
  using number_unsigned_t = typename J::number_unsigned_t;
  using number_float_t = typename J::number_float_t;
  using string_t = typename J::string_t;
  using binary_t = typename J::binary_t;

  bool null() { return Add(J(nullptr)); }
  bool boolean(bool value) { return Add(J(value)); }
  bool number_integer(number_integer_t value) { return Add(J(value)); }
  bool number_unsigned(number_unsigned_t value) { return Add(J(value)); }
  bool number_float(number_float_t value, const string_t&) { return Add(J(value)); }
  bool string(string_t& value) { return Add(J(std::move(value))); }
  bool binary(binary_t& value) { return Add(J(std::move(value))); }
  bool start_object(std::size_t) { return Open(J::object()); }
  bool start_array(std::size_t) { return Open(J::array()); }
  bool key(string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const typename J::exception& failure) {
    error = failure.what();
    return false;
  }

  J root;
  std::string error;

 private:
  // The slot a new value lands in. Pointers to open containers stay valid: only the innermost
  // one grows, and nothing points into it.
  J& Place(J&& value) {
    if (open_.empty()) {
      root = std::move(value);
      return root;
    }
    J& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return parent.back();
    }
    J& member = parent[key_];  // a repeated key keeps its place and takes the later value
    member = std::move(value);
    return member;
  }
  bool Add(J&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(J&& container) {
    if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      error = fmt::format("JSON nested deeper than {} levels", kMaxJsonDepth);
      return false;
    }
    open_.push_back(&Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<J*> open_;
  string_t key_;
};

}  // namespace

template <typename J>
std::optional<J> ParseJson(std::string_view text, std::string* error) {
  DepthLimitedBuilder<J> builder;
  if (J::sax_parse(text, &builder)) return std::move(builder.root);
  if (error) *error = std::move(builder.error);
  return std::nullopt;
}

template std::optional<Json> ParseJson<Json>(std::string_view, std::string*);
template std::optional<nlohmann::json> ParseJson<nlohmann::json>(std::string_view, std::string*);

}  // namespace mg
