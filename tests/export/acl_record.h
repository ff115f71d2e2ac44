#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// The binary form in which the kernel keeps a POSIX ACL in the
// system.posix_acl_access and system.posix_acl_default attributes: a version
// word, then tag, permission and id per entry, little-endian, in tag order.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};

inline constexpr std::uint16_t kAclUserObject = 0x01;
inline constexpr std::uint16_t kAclUser = 0x02;
inline constexpr std::uint16_t kAclGroupObject = 0x04;
inline constexpr std::uint16_t kAclMask = 0x10;
inline constexpr std::uint16_t kAclOther = 0x20;
inline constexpr std::uint32_t kAclNoId = 0xffffffff;

inline constexpr const char* kAccessAclName = "system.posix_acl_access";
inline constexpr const char* kDefaultAclName = "system.posix_acl_default";

inline std::string AclRecord(std::initializer_list<AclEntry> entries)
{
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int k = 0; k < size; ++k)
            bytes += static_cast<char>((value >> (8 * k)) & 0xffU);
    };
    constexpr std::uint32_t kVersion = 2;
    put(kVersion, 4);
    for (const AclEntry& entry : entries) {
        put(entry.tag, 2);
        put(entry.permissions, 2);
        put(entry.id, 4);
    }
    return bytes;
}

// rw for the owner, r for group and others, and rw for one more user.
inline std::string AclWithOneMoreUser(std::uint32_t user)
{
    return AclRecord({{kAclUserObject, 6, kAclNoId},
                      {kAclUser, 6, user},
                      {kAclGroupObject, 4, kAclNoId},
                      {kAclMask, 6, kAclNoId},
                      {kAclOther, 4, kAclNoId}});
}
