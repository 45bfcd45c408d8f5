#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

// Reading and writing files a user names, which must be regular files. A
// FIFO, a device or a directory at the path is refused before anything is
// read or written: opening a FIFO that nothing reads would hold the program
// for good, reading /dev/zero would never end, and opening a device can
// itself do something. Nothing is opened in a way that can block.
namespace rt {

// What a file of this mode is, for messages: "a FIFO", "a folder".
const char* file_kind(mode_t mode);

// The system's message for an errno value.
std::string errno_text(int err);

// Why a file was refused, for each caller to word as it needs.
struct FileRefusal {
    enum class Reason { system, not_regular, too_large };
    Reason reason = Reason::system;
    int error = 0;    // the errno, for system
    mode_t mode = 0;  // the file's mode, for not_regular
};

// The refusal without the file's name, as in "it is a FIFO, not a regular
// file" or "it is larger than 1048576 bytes".
std::string describe(const FileRefusal& refusal, std::size_t max_bytes);

// The bytes of the regular file at `path`, when it holds at most
// `max_bytes`; the read stops past the bound should the file grow meanwhile.
std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_bytes, FileRefusal& refusal);
// The same, with the refusal described in `why`.
std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_bytes, std::string& why);

// Makes `bytes` the whole content of the regular file at `path`, or of a new
// file there. A file that is not regular is left untouched; a short write
// or a failed close (a full disk) is a failure, described in `why`.
bool write_regular_file(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace rt
