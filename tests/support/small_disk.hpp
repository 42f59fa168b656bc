#pragma once

#include <cstddef>
#include <filesystem>

namespace Tovrane::Testing {

/// A disk of its own, in memory, mounted over a folder for as long as it lives, and hiding what the folder
/// held. Mounting needs a privilege that a test may lack: then `isMounted()` is false, and the folder is left
/// as it was.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return mounted_; }

    /// Takes up all the space that is left, until `makeRoom`.
    void fill();
    void makeRoom();
    /// Until `makeWritable`, every change fails as on a disk that is mounted read-only.
    void makeReadOnly();
    void makeWritable();

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

/// A way for a disk to refuse a write, the reason that the system then gives, and the way back.
struct DiskFault {
    const char* reason;
    void (SmallDisk::*make)();
    void (SmallDisk::*mend)();
};

inline constexpr DiskFault kDiskFaults[]{
    {"No space left on device", &SmallDisk::fill, &SmallDisk::makeRoom},
    {"Read-only file system", &SmallDisk::makeReadOnly, &SmallDisk::makeWritable},
};

}  // namespace Tovrane::Testing
