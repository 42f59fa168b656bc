#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/archive.hpp"
#include "engine/routine.hpp"

namespace Tovrane {

class ToFileDownloadHandler;

/// What differs between the call-voice archive and the packs while they are loaded.
struct ArchiveKind {
    /// Below the data folder.
    std::string_view folder;
    /// On the content server, with its closing slash.
    std::string_view serverPath;
    std::string_view overlayPrefix;
    /// The log's lines; those that end in a blank are followed by a name or a reason.
    std::string_view notFoundLine;
    std::string_view readLine;
    std::string_view errorLine;
    std::string_view abortedLine;
    std::string_view whileDownloadingLine;
    std::string_view afterDownloadingLine;
    /// Tells the player of a failed download, given the reason's text key.
    void (*reportFailure)(std::string_view messageKey);
};

/// Where a loader keeps one archive.
struct ArchiveSlot {
    std::unique_ptr<const Engine::Archive>& archive;
    /// Set while the archive is being loaded, so that a second load of it waits for none.
    bool& isOnLoad;
    /// KiB handed to the file at a time during a download.
    std::size_t receiveBufferKiB;
};

/// Loads one archive from the data folder, or downloads it, behind the overlay. Only an archive with the
/// CRC32 that the build recorded is loaded or stored. Nothing is loaded while the sign-in has failed.
class ArchiveLoader {
public:
    /// Seconds without a network, or without a byte, after which a download is given up.
    static constexpr float DOWNLOADING_TIMEOUT = 30;

    /// The map server's host, unless the preference "contentAddr" names another.
    static std::string contentServer();

    /// The loaded archive goes into `slot`.
    ArchiveLoader(const ArchiveKind& kind, std::string name, ArchiveSlot slot)
        : kind_(kind), name_(std::move(name)), slot_(slot) {}

    /// Fails quietly: after an update the stored archive is simply out of date. It does nothing while
    /// another load of the archive runs.
    Routine load();
    /// Loads it too.
    Routine download();

private:
    std::filesystem::path file() const;
    std::string address() const;
    std::uint32_t expectedCrc() const;
    void show(const std::string& message) const;

    /// These three throw when the download has failed.
    Routine receive(ToFileDownloadHandler& handler);
    Routine internetConnectionErrorCoroutine();
    void verify(const std::filesystem::path& downloaded) const;

    const ArchiveKind& kind_;
    std::string name_;
    ArchiveSlot slot_;
};

}  // namespace Tovrane
