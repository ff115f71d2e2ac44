/*
 * Makes a uniquely named directory and later deletes it with its content. The file helpers work in
 * binary, so "\r\n" passes unchanged.
 */
#include "scratch_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

ScratchDir::ScratchDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dct-test-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a scratch directory");
    path_ = name.data();
    // Open to every user, so a test can also act in it as an unprivileged one.
    std::filesystem::permissions(path_, std::filesystem::perms::all);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    // Each folder regains its owner's rights before the iterator descends into it, so one a test
    // locked can be emptied.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow,
                                     ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadWholeFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, like an empty file.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteWholeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}
