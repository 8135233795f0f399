#pragma once
// The JSON the stores write (Epic's manifests, GOG's goggame-<id>.info), read without exceptions and with a
// nesting limit checked before the parser sees the text.
#include <nlohmann/json.hpp>

#include <string>

// The stores' files nest three or four levels; deeper ones are refused unparsed.
constexpr int maxJsonDepth = 64;

// The parsed text, or a discarded value with the reason.
nlohmann::json parseStoreJson(const std::wstring& text, std::wstring& reason);
// A member that is a string, as wide text; empty when it is missing or of another type.
std::wstring jsonText(const nlohmann::json& object, const char* name);
// A member that is true, or the string "true".
bool jsonTrue(const nlohmann::json& object, const char* name);
