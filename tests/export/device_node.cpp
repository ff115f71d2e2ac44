#include "device_node.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

bool MakeCharacterDevice(const std::string& path, unsigned major, unsigned minor)
{
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0 || chmod(path.c_str(), 0666) != 0)
        return false;
    // A nodev mount lets the node be made but refuses to open it.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        unlink(path.c_str());
        return false;
    }
    close(fd);
    return true;
}
