// Linux: a module is a shared object whose file keeps its full symbol table (.symtab).
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "host/module_symbols.h"

namespace host {
namespace {

// Opening at the end lets tellg give the file size; an unreadable file yields an empty image,
// which SymbolValue turns into 0.
std::vector<char> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    std::vector<char> image(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(image.data(), static_cast<std::streamsize>(image.size()));
    return image;
}

template <typename T>
const T* At(const std::vector<char>& image, std::size_t offset, std::size_t count = 1) {
    // The check divides instead of multiplying, so a huge offset or count cannot wrap around; for
    // a 100-byte image, offset 90 with 8-byte records allows one record and rejects two.
    if (offset > image.size() || count > (image.size() - offset) / sizeof(T)) return nullptr;
    return reinterpret_cast<const T*>(image.data() + offset);
}

// The symbol's value (its offset from the load address), or 0.
ElfW(Addr) SymbolValue(const std::vector<char>& image, const std::string& symbol) {
    const auto* header = At<ElfW(Ehdr)>(image, 0);
    if (header == nullptr || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0) return 0;
    const auto* sections = At<ElfW(Shdr)>(image, header->e_shoff, header->e_shnum);
    if (sections == nullptr) return 0;
    for (std::size_t s = 0; s < header->e_shnum; ++s) {
        // Only full symbol tables are searched; sh_link names the section that holds their string
        // table.
        if (sections[s].sh_type != SHT_SYMTAB || sections[s].sh_link >= header->e_shnum) continue;
        const ElfW(Shdr)& names = sections[sections[s].sh_link];
        const std::size_t count = sections[s].sh_size / sizeof(ElfW(Sym));
        const auto* symbols = At<ElfW(Sym)>(image, sections[s].sh_offset, count);
        if (symbols == nullptr) return 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = names.sh_offset + symbols[i].st_name;
            const char* name = At<char>(image, at, symbol.size() + 1);
            // Comparing the terminating zero too keeps "foo" from matching "foobar"; undefined
            // entries only refer to other files and are skipped.
            if (name != nullptr && std::memcmp(name, symbol.c_str(), symbol.size() + 1) == 0 &&
                symbols[i].st_shndx != SHN_UNDEF) {
                return symbols[i].st_value;
            }
        }
    }
    // A symbol whose value is 0 also reads as not found.
    return 0;
}

}  // namespace

// The original file is read for the symbol table; the offset is then added to the load bias found
// through the link map of the loaded copy that holds importTable.
void* FindModuleSymbol(const LoadedModule& module, const std::string& symbol) {
    const ElfW(Addr) value = SymbolValue(ReadFile(module.path()), symbol);
    Dl_info info;
    link_map* map = nullptr;
    if (value == 0 ||
        dladdr1(module.importTable(), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) ==
            0 ||
        map == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(map->l_addr + value);
}

}  // namespace host
