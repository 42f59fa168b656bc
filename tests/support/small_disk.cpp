/*
 * Mounts a tmpfs of a given size over a folder and makes writes there fail on demand, by filling
 * it up or by remounting it read-only. The constructor notes whether the mount worked, and the
 * destructor detaches it only then. The other methods don't look at that note, so `isMounted()`
 * must be checked first: on an unmounted folder `fill` would use up the disk underneath.
 */
#include "support/small_disk.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

namespace Tovrane::Testing {
namespace {

constexpr const char* kFiller = ".filler";

void remount(const std::filesystem::path& folder, unsigned long flags) {
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | flags, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "remount " + folder.string());
    }
}

}  // namespace

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Detached, so that nothing still open keeps it.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
    const int out = ::open((folder_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (out < 0) throw std::system_error(errno, std::generic_category(), "fill " + folder_.string());
    const std::array<char, 4096> block{};
    // Then smaller pieces, for the space that a whole block does not fit in.
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        // A short or failed write ends this size. The sizes go 4096, 2048 and so on down to 1,
        // whose half is 0.
        while (::write(out, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::close(out);
}

void SmallDisk::makeRoom() {
    std::filesystem::remove(folder_ / kFiller);
}

void SmallDisk::makeReadOnly() {
    remount(folder_, MS_RDONLY);
}

void SmallDisk::makeWritable() {
    // A remount sets the flags anew, so passing none clears `MS_RDONLY`.
    remount(folder_, 0);
}

}  // namespace Tovrane::Testing
