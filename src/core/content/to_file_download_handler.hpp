#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Tovrane {

/// Streams a download into a file beside its target, which it replaces only on `CompleteContent`. A handler
/// that is destroyed before then leaves nothing behind.
class ToFileDownloadHandler {
public:
    /// Makes the folder. This and the operations below throw `Files::Error`. The file is written at most
    /// `receiveBufferSize` bytes at a time.
    ToFileDownloadHandler(std::filesystem::path filepath, std::size_t receiveBufferSize);
    ~ToFileDownloadHandler();
    ToFileDownloadHandler(const ToFileDownloadHandler&) = delete;
    ToFileDownloadHandler& operator=(const ToFileDownloadHandler&) = delete;

    /// False for an empty block.
    bool ReceiveData(std::string_view data);
    /// Hands what has arrived to `ReceiveData` in blocks of the receive buffer's size, and says how many.
    std::size_t receive(std::string_view arrived);
    void ReceiveContentLength(std::uint64_t contentLength) { expected_ = contentLength; }
    /// From 0 to 1; 0 while the length is unknown or announced as 0.
    float GetProgress() const;

    /// Holds all that has been received.
    const std::filesystem::path& partialFile() const { return partial_; }
    void CompleteContent();

private:
    std::filesystem::path filepath_;
    std::filesystem::path partial_;
    std::size_t receiveBufferSize_;
    std::ofstream fileStream_;
    std::uint64_t expected_ = 0;
    std::uint64_t received_ = 0;
};

}  // namespace Tovrane
