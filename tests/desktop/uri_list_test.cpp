/*
 * Two tables feed list texts to DroppedFileName, one of lists that must yield a path and one of
 * lists that must yield nullopt. Entries are tried in order: comments, blank lines, other schemes,
 * other hosts and malformed escapes are passed over until a local file turns up, and later files
 * are ignored. The path is compared as raw bytes, so it need not be UTF-8.
 */
#include "desktop/uri_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(DroppedFileName, DecodesTheFirstLocalFileByteForByte)
{
    const struct {
        std::string list;
        std::string path;
    } cases[] = {
        {"file:///home/a/b.png\r\n", "/home/a/b.png"},
        {"file:///home/a/b.png", "/home/a/b.png"},
        {"file:///x.png\n", "/x.png"},
        {"file://localhost/x.png\r\n", "/x.png"},
        {"FILE://LocalHost/x.png\r\n", "/x.png"},
        {"file:///with%20space%25.png\r\n", "/with space%.png"},
        // Escapes of bytes that are no UTF-8, in either case of hex digits.
        {"file:///pic%ff%FE.png\r\n", "/pic\xff\xfe.png"},
        {"file:///caf%C3%A9.png\r\n", "/caf\xc3\xa9.png"},
        {"# a comment\r\nfile:///second.png\r\n", "/second.png"},
        {"\r\nfile:///a.png\r\nfile:///b.png\r\n", "/a.png"},
        {"https://example.org/x.png\r\nfile:///local.png\r\n", "/local.png"},
        {"file://otherhost/x.png\r\nfile:///y.png\r\n", "/y.png"},
        {"file:///bad%zz.png\r\nfile:///good.png\r\n", "/good.png"},
    };
    for (const auto& c : cases) {
        const auto path = desktop::DroppedFileName(c.list);
        ASSERT_TRUE(path) << c.list;
        EXPECT_EQ(*path, c.path) << c.list;
    }
}

TEST(DroppedFileName, NamesNothingWithoutAWellFormedLocalFile)
{
    // A host must match whole, so localhostx is not local. An escape cut off by the end of the
    // text is malformed, and %00 is refused because a zero byte would end the path early in system
    // calls.
    for (const std::string& list : {""s, "\r\n"s, "# only a comment\r\n"s, "https://example.org/a.png"s,
                                   "file:/x.png"s, "file://"s, "file://localhost"s, "file://localhostx/a.png"s,
                                   "file:///a%2"s, "file:///a%"s, "file:///a%00b"s, "/plain/path.png"s})
        EXPECT_EQ(desktop::DroppedFileName(list), std::nullopt) << list;
}

} // namespace
