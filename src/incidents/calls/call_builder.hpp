#pragma once

#include <memory>
#include <string>

namespace pugi {
class xml_node;
}

namespace Tovrane {

class Conversation;

/// Makes a call with its incident and its on-site scene from a `conversation` element. The pointer keeps all
/// three alive. Throws when the call cannot be played; a faulty element or action is only logged.
std::shared_ptr<Conversation> buildCall(const pugi::xml_node& conversationXML,
                                        const std::string& loadedFromPath);

}  // namespace Tovrane
