/*
 * Reads, stores and renames whole files through POSIX calls, and checks names before they enter a
 * path. Failed steps end in fail, which turns errno into an Error. To store a file, write prepares
 * the folder and the temporary name, writeThrough fills, flushes and renames it, and write then
 * flushes the folder.
 */
#include "engine/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>

#include "engine/text.hpp"

namespace Tovrane::Engine::Files {
namespace {

namespace fs = std::filesystem;

// The default reason is built at the call, so errno is taken before formatting the message could
// change it.
[[noreturn]] void fail(std::string_view step, const fs::path& file,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw Error(fmt::format("Cannot {} {}: {}", step, file.string(), reason.message()));
}

// Owns one file descriptor and closes it on every way out, exceptions included. O_CLOEXEC keeps it
// from programs that this process starts.
class Descriptor {
public:
    Descriptor(const fs::path& file, int flags) : number_(::open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

void writeThrough(const fs::path& temporary, const fs::path& file, std::string_view bytes) {
    const Descriptor out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.isOpen()) fail("create", file);
    // write may take only part of the bytes: if 4 of 10 are written, the next round sends the
    // other 6. A call interrupted by a signal is tried again.
    while (!bytes.empty()) {
        const auto written = ::write(out.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) fail("write", file);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The flush has to come before the rename. Otherwise a power cut could leave the final name on
    // contents that never reached the disk.
    if (::fsync(out.number()) != 0) fail("flush", file);
    if (::rename(temporary.c_str(), file.c_str()) != 0) fail("replace", file);
}

}  // namespace

bool exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::vector<fs::path> list(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string read(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (!in.isOpen()) fail("open", file);
    std::string bytes;
    std::array<char, 1 << 16> block;
    // Only 0, the end of the file, ends the loop; -1 enters the body, where an interrupted call is
    // simply repeated.
    while (const auto count = ::read(in.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) fail("read", file);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void write(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail("make the folder of", file, error);

    // Hidden, so that nothing that lists the folder by name or ending takes it for a finished file.
    const fs::path temporary = folder / ("." + file.filename().string() + ".tmp");
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // After a failure it is removed, and the caller still gets the first error.
    try {
        writeThrough(temporary, file, bytes);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself survive a power cut.
    if (const Descriptor directory(folder, O_RDONLY); directory.isOpen()) ::fsync(directory.number());
}

fs::path setAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // For "a.json" this tries "a.json.damaged", then "a.json.damaged2", "a.json.damaged3" and so
    // on until a name is free.
    for (int number = 2; Files::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", file.string(), number);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) fail("set aside", file);
    return aside;
}

bool isSafeId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

bool isSafeName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL character in the searched set; as a plain C string the set would
    // end before it.
    return !name.empty() && name != "." && !Text::contains(name, "..") &&
           name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool isSafeRelativePath(std::string_view path) {
    return std::ranges::all_of(Text::split(path, '/'), isSafeName);
}

}  // namespace Tovrane::Engine::Files
