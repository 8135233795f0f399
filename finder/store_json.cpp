/*
 * Parses a store's JSON text into an object and reads single members from it, with a missing
 * member or one of an unexpected type giving an empty or false result instead of an exception.
 */
#include "finder/store_json.h"

#include "library/text_convert.h"

namespace {

// Counts brackets in a plain loop, without recursion, and ignores those inside strings:
// {"a":"[[["} has depth 1. Unbalanced brackets are left for the parser to refuse.
int nestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool quoted = false, escaped = false;
  for (char c : text) {
    if (quoted) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

nlohmann::json parseStoreJson(const std::wstring& text, std::wstring& reason) {
  std::string bytes = wideToUtf8(text);
  if (nestingDepth(bytes) > maxJsonDepth) {
    reason = L"nested too deep";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
  nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
  if (parsed.is_discarded()) reason = L"not valid JSON";
  else if (!parsed.is_object()) reason = L"not a JSON object";
  // Valid JSON that is an array or a plain value is discarded too.
  return parsed.is_object() ? parsed : nlohmann::json(nlohmann::json::value_t::discarded);
}

std::wstring jsonText(const nlohmann::json& object, const char* name) {
  auto member = object.find(name);
  if (member == object.end() || !member->is_string()) return std::wstring();
  return utf8ToWide(member->get_ref<const std::string&>());
}

bool jsonTrue(const nlohmann::json& object, const char* name) {
  auto member = object.find(name);
  if (member == object.end()) return false;
  if (member->is_boolean()) return member->get<bool>();
  return member->is_string() && member->get_ref<const std::string&>() == "true";
}
