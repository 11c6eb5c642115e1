#pragma once

#include <string>
#include <string_view>

/// A few small values that outlast the program, in "preferences.json" in the data folder. A missing or damaged file
/// reads as empty. Changes stay in memory until `Save`. Main thread only.
namespace Engine::Preferences {

bool Has(std::string_view key);

int Integer(std::string_view key, int fallback);
void SetInteger(std::string_view key, int value);

/// Empty when the key has no value.
std::string Text(std::string_view key);
void SetText(std::string_view key, std::string_view value);

/// Throws `FileError`.
void Save();

/// Drops what was not saved; the file is read again when next needed.
void Reset();

}  // namespace Engine::Preferences
