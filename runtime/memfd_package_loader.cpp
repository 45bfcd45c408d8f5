#include "runtime/memfd_package_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

#include "runtime/package_entry.h"

namespace rt {
namespace {

LoadedPackage failure(std::string why) { return {nullptr, std::move(why)}; }

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The dynamic loader maps the file's segments without checking that the
// file holds them; touching a page past the end of a cut-short library
// kills the process with SIGBUS. So every segment it maps must lie within
// the bytes. (Anything else about the library is the dynamic loader's to
// check.)
std::string elf_layout_problem(const std::vector<std::uint8_t>& bytes) {
    using Header = ElfW(Ehdr);
    using Segment = ElfW(Phdr);
    const std::uint64_t size = bytes.size();
    if (size < sizeof(Header) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) return "not an ELF library";
    Header h;
    std::memcpy(&h, bytes.data(), sizeof h);
    if (h.e_phentsize != sizeof(Segment)) return "unexpected ELF program header size";
    if (h.e_phoff > size || std::uint64_t{h.e_phnum} * sizeof(Segment) > size - h.e_phoff)
        return "ELF program headers past the end of the library";
    for (unsigned i = 0; i < h.e_phnum; ++i) {
        Segment seg;
        std::memcpy(&seg, bytes.data() + h.e_phoff + i * sizeof(Segment), sizeof seg);
        if (seg.p_type != PT_LOAD && seg.p_type != PT_DYNAMIC) continue;
        if (seg.p_offset > size || seg.p_filesz > size - seg.p_offset)
            return "ELF segment past the end of the library";
    }
    return {};
}

}  // namespace

LoadedPackage MemfdPackageLoader::load(const std::vector<std::uint8_t>& payload, int level, const PackageHost& host) {
    if (auto problem = elf_layout_problem(payload); !problem.empty()) return failure(problem);

    const std::string name = names_.memory_file_prefix + std::to_string(level);
    int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return failure(system_error("memfd_create"));
    if (!write_all(fd, payload.data(), payload.size())) {
        auto why = system_error("writing the package to memory");
        ::close(fd);
        return failure(why);
    }
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        auto why = system_error("sealing the package");
        ::close(fd);
        return failure(why);
    }

    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        ::close(fd);  // nothing was loaded under this path
        return failure(std::string("dlopen: ") + (why ? why : "unknown error"));
    }
    // From here on the library is loaded and stays so, with its descriptor.
    auto entry = reinterpret_cast<PackageEntry>(::dlsym(library, names_.entry_symbol.c_str()));
    if (!entry) return failure("the package exports no " + names_.entry_symbol);

    ClipPtr content;
    try {
        entry(&host, level, &content);
    } catch (const std::exception& e) {
        return failure(std::string("the package's entry point failed: ") + e.what());
    } catch (...) {
        return failure("the package's entry point failed");
    }
    if (!content) return failure("the package made no content");
    return {content, {}};
}

}  // namespace rt
