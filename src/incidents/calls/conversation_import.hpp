#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Turns the raw export of a spreadsheet of calls into call folders and their English text entries.
namespace Tovrane::ConversationImport {

/// The folder that holds "Calls" and "CustomCalls".
std::filesystem::path streamingAssets();

/// The export as well-formed XML. Throws for a row too long to be one.
std::string formatRawXml(std::string_view txt);

/// Writes a folder per call below `directoryParent / destDirectory` and gives the ids in order. Throws,
/// before anything is written, when the text is not XML or an id cannot name a folder.
std::vector<std::string> parseAndSave(std::string_view txt, const std::string& destDirectory,
                                      const std::filesystem::path& directoryParent = streamingAssets());

/// Imports the file that a tester has put into the data folder, and empties it. After a failure it stays.
void loadLocal();

}  // namespace Tovrane::ConversationImport
