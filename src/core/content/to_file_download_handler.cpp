/*
 * Writes a download to a .part file in blocks and renames it over the target once complete. The
 * caller feeds receive() and finishes with CompleteContent, while GetProgress compares the bytes
 * written with the announced length.
 */
#include "core/content/to_file_download_handler.hpp"

#include <algorithm>

#include "engine/files.hpp"

namespace Tovrane {

namespace fs = std::filesystem;

// A receive buffer of 0 is raised to 1, as blocks of 0 bytes would keep receive() looping forever.
ToFileDownloadHandler::ToFileDownloadHandler(fs::path filepath, std::size_t receiveBufferSize)
    : filepath_(std::move(filepath)),
      partial_(filepath_.string() + ".part"),
      receiveBufferSize_(std::max<std::size_t>(receiveBufferSize, 1)) {
    std::error_code seenOnOpening;
    fs::create_directories(filepath_.parent_path(), seenOnOpening);
    fileStream_.open(partial_, std::ios::binary);
    if (!fileStream_) throw Files::Error("Cannot create " + partial_.string());
}

ToFileDownloadHandler::~ToFileDownloadHandler() {
    fileStream_.close();
    // After CompleteContent the file has been renamed, so there is nothing to remove.
    std::error_code ignored;
    fs::remove(partial_, ignored);
}

bool ToFileDownloadHandler::ReceiveData(std::string_view data) {
    if (data.empty()) return false;
    if (!fileStream_.write(data.data(), std::ssize(data)).flush()) {
        throw Files::Error("Cannot write " + partial_.string());
    }
    received_ += data.size();
    return true;
}

std::size_t ToFileDownloadHandler::receive(std::string_view arrived) {
    std::size_t blocks = 0;
    for (; !arrived.empty(); ++blocks) {
        // With a buffer of 4, 10 bytes go out as 4, 4 and 2, and the result is 3.
        const std::string_view block = arrived.substr(0, receiveBufferSize_);
        ReceiveData(block);
        arrived.remove_prefix(block.size());
    }
    return blocks;
}

float ToFileDownloadHandler::GetProgress() const {
    if (expected_ == 0) return 0;
    // 50 of 200 bytes give 0.25; more than was announced stays at 1.
    return std::min(1.f, static_cast<float>(received_) / static_cast<float>(expected_));
}

void ToFileDownloadHandler::CompleteContent() {
    fileStream_.close();
    std::error_code error;
    fs::rename(partial_, filepath_, error);
    if (error) throw Files::Error("Cannot replace " + filepath_.string() + ": " + error.message());
}

}  // namespace Tovrane
