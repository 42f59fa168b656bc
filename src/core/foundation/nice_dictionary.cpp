/*
 * Reports the failed lookups and repeated keys of NiceDictionary, whose template code only calls
 * in here.
 */
#include "core/foundation/nice_dictionary.hpp"

#include "core/foundation/extensions.hpp"
#include "engine/diagnostics.hpp"
#include "engine/log.hpp"

namespace Tovrane {

NiceKeyNotFoundException::NiceKeyNotFoundException(std::string_view key)
    : std::out_of_range(fmt::format("{} - the key is not in the map", key)), Key(key) {}

void Detail::throwKeyNotFound(std::string_view key) {
    Log::error("Key/ID Not Found: '{}'", Utils::checkKey(key));
    throw NiceKeyNotFoundException(key);
}

// Unlike throwKeyNotFound this returns, and Add ends with it; the call stack shows who added the
// key again.
void Detail::logDuplicateKey(std::string_view key) {
    Log::error("Key/ID already exists error: '{}' \n{}", Utils::checkKey(key), Engine::callStack());
}

}  // namespace Tovrane
