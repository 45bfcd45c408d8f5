// escape-pack: makes and checks the signed level packages that the game
// fetches from its content server.
//
//   escape-pack keygen OUT                          writes OUT.pub and OUT.key
//   escape-pack sign --key OUT.key --level N IN.so levelN.pkg
//   escape-pack verify --key OUT.pub --level N levelN.pkg
//
// Keys are lowercase hex text. The public key is what the build's
// ESCAPE_PACKAGE_PUBLIC_KEY setting holds.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "shell/package_format.h"

namespace {

// Returned only when verify has read both files and the package fails a check. Every other
// failure, such as bad arguments, an unreadable file or a thrown exception, gives exit_usage, so a
// script can tell a refused package from a run that never reached a verdict.
constexpr int exit_refused = 1;
constexpr int exit_usage = 2;

int usage() {
    std::cerr << "usage: escape-pack keygen OUT\n"
                 "       escape-pack sign --key SECRET --level N IN.so OUT\n"
                 "       escape-pack verify --key PUBLIC --level N FILE\n"
                 "N is a remote level, 5 to 16.\n";
    return exit_usage;
}

// An empty file gives an empty Bytes, not nullopt; nullopt means the file could not be read.
std::optional<shell::Bytes> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Stream buffer iterators copy raw bytes, whitespace included, which formatted extraction with
    // >> would skip.
    shell::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Creates the file with `mode` from the start (never widened and narrowed
// later) and refuses to overwrite one that exists.
bool write_new_file(const std::string& path, const std::string& text, mode_t mode) {
    // O_EXCL makes the existence test and the creation one atomic step, so an existing key is
    // never truncated. The process umask can still clear bits from `mode`.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        std::cerr << "escape-pack: cannot create " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    const char* p = text.data();
    std::size_t left = text.size();
    // write may accept fewer bytes than asked. With 65 bytes to go and a return of 40, p moves on
    // by 40 and left drops to 25 for the next round. EINTR means nothing was written, so the same
    // range is tried again.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::cerr << "escape-pack: cannot write " << path << ": " << std::strerror(errno) << "\n";
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Some write errors surface only at fsync or close, so success is reported only after both.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::cerr << "escape-pack: cannot write " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    return true;
}

// Unlike write_new_file, this replaces an existing file, so a package can be signed again to the
// same path.
bool write_file(const std::string& path, const shell::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so it must come before the test of the stream. The fail state is
    // sticky, which lets that one test cover open, write and close.
    out.close();
    if (!out) std::cerr << "escape-pack: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

std::optional<std::string> read_key_text(const std::string& path) {
    auto bytes = read_file(path);
    if (!bytes) {
        std::cerr << "escape-pack: cannot read key " << path << "\n";
        return std::nullopt;
    }
    // The text is passed on as read, including the newline that keygen puts after the hex.
    return std::string(bytes->begin(), bytes->end());
}

// --key K --level N followed by exactly `positional` file names.
struct Arguments {
    std::string key;
    std::uint32_t level = 0;
    std::vector<std::string> files;
};

// Options and file names may come in any order, and a repeated option takes its last value. A
// nullopt makes main print the usage text.
std::optional<Arguments> parse(int argc, char** argv, int from, std::size_t positional) {
    Arguments args;
    bool have_level = false;
    for (int i = from; i < argc; ++i) {
        std::string a = argv[i];
        // The value is taken as it stands, even if it begins with a dash. An option that is the
        // last argument has no value, so it falls to the dash branch below and is refused.
        if ((a == "--key" || a == "--level") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "--key") {
                args.key = v;
                continue;
            }
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), args.level);
            // The end test refuses trailing text: "12x" parses as 12 but stops at the x. "17"
            // parses whole and fails the range, while an empty or overflowing number sets ec.
            if (ec != std::errc() || end != v.data() + v.size() || args.level < 5 || args.level > 16) {
                std::cerr << "escape-pack: --level must be a remote level, 5 to 16\n";
                return std::nullopt;
            }
            have_level = true;
        } else if (!a.empty() && a[0] == '-') {
            return std::nullopt;
        } else {
            args.files.push_back(a);
        }
    }
    // The exact count is what lets sign and verify index files without a check of their own.
    if (args.key.empty() || !have_level || args.files.size() != positional) return std::nullopt;
    return args;
}

int keygen(const std::string& out) {
    auto keys = shell::generate_key_pair();
    // The secret key goes first, readable by its owner alone. If OUT.key already exists, keygen
    // stops here and leaves OUT.pub untouched.
    if (!write_new_file(out + ".key", shell::to_hex(keys.secret_key) + "\n", 0600)) return exit_usage;
    if (!write_new_file(out + ".pub", shell::to_hex(keys.public_key) + "\n", 0644)) return exit_usage;
    std::cout << "wrote " << out << ".key and " << out << ".pub\n";
    return 0;
}

int sign(const Arguments& args) {
    auto text = read_key_text(args.key);
    if (!text) return exit_usage;
    auto key = shell::secret_key_from_hex(*text);
    if (!key) {
        std::cerr << "escape-pack: " << args.key << " holds no secret key\n";
        return exit_usage;
    }
    auto payload = read_file(args.files[0]);
    if (!payload) {
        std::cerr << "escape-pack: cannot read " << args.files[0] << "\n";
        return exit_usage;
    }
    // The payload is already in memory and the package is built before write_file opens its
    // output, so an exception from build_package leaves an existing output file intact.
    if (!write_file(args.files[1], shell::build_package(*key, args.level, *payload))) return exit_usage;
    std::cout << "signed " << args.files[1] << " for level " << args.level << "\n";
    return 0;
}

int verify(const Arguments& args) {
    auto text = read_key_text(args.key);
    if (!text) return exit_usage;
    auto key = shell::public_key_from_hex(*text);
    if (!key) {
        std::cerr << "escape-pack: " << args.key << " holds no public key\n";
        return exit_usage;
    }
    auto bytes = read_file(args.files[0]);
    if (!bytes) {
        std::cerr << "escape-pack: cannot read " << args.files[0] << "\n";
        return exit_usage;
    }
    // The level comes from the command line, so the caller states which level the package is
    // expected to be for.
    auto verified = shell::verify_package(*key, args.level, *bytes);
    if (!verified.ok()) {
        // Both verdicts go to stdout as results; stderr is kept for errors that prevent one.
        std::cout << args.files[0] << ": refused by the " << shell::check_name(verified.check) << " check\n";
        return exit_refused;
    }
    std::cout << args.files[0] << ": good package for level " << args.level << ", " << verified.payload.size()
              << " bytes of payload\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    try {
        if (command == "keygen") return argc == 3 ? keygen(argv[2]) : usage();
        if (command == "sign") {
            // Parsing starts at index 2, past the program name and the command. sign needs two
            // files, input then output; verify needs one.
            auto args = parse(argc, argv, 2, 2);
            return args ? sign(*args) : usage();
        }
        if (command == "verify") {
            auto args = parse(argc, argv, 2, 1);
            return args ? verify(*args) : usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "escape-pack: " << e.what() << "\n";
        return exit_usage;
    }
    return usage();
}
