#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/text_stream.h"

namespace {

// Writes all of `size` bytes to `fd`, retrying after interruptions and short writes.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Called by the stream with a run of its buffer; the file gets CR LF for every LF, in as few
// writes as the translation buffer allows.
ssize_t WriteTranslated(void* cookie, const char* data, std::size_t size) {
    const int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(cookie));
    char translated[8192];
    std::size_t used = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (used + 2 > sizeof translated) {
            if (!WriteAll(fd, translated, used)) return -1;
            used = 0;
        }
        if (data[i] == '\n') translated[used++] = '\r';
        translated[used++] = data[i];
    }
    if (!WriteAll(fd, translated, used)) return -1;
    return static_cast<ssize_t>(size);
}

int CloseFile(void* cookie) {
    return ::close(static_cast<int>(reinterpret_cast<std::intptr_t>(cookie)));
}

int OpenFlags(const char* mode) {
    if (std::strcmp(mode, "w") == 0) return O_WRONLY | O_CREAT | O_TRUNC;
    if (std::strcmp(mode, "a") == 0) return O_WRONLY | O_CREAT | O_APPEND;
    return -1;
}

}  // namespace

std::FILE* OpenTextStream(const char* path, const char* mode) {
    const int flags = path && mode ? OpenFlags(mode) : -1;
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = ::open(path, flags | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    const cookie_io_functions_t functions{nullptr, WriteTranslated, nullptr, CloseFile};
    std::FILE* stream =
        fopencookie(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)), "w", functions);
    if (stream == nullptr) ::close(fd);
    return stream;
}
