/*
 * Writes a zip archive from a map of entry names to contents, replacing any file that was there.
 */
#include "support/zip_file.hpp"

#include <gtest/gtest.h>
#include <zip.h>

namespace Tovrane::Testing {

void writeZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The archive borrows the bytes and reads them in `zip_close`, so the map must outlive
        // that call.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace Tovrane::Testing
