// What an SVG picture would have Qt's renderer load besides itself: it opens
// the files an <image> names, so a picture could pull other pictures into the
// lesson, or hang it on a pipe. Only references inside the picture itself
// ("#id") and pictures carried in it ("data:") load nothing.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <optional>

namespace picture {

// Whether any element but a link names another file or address.
bool RefersToOtherFiles(const QByteArray& svg);

// The SVG text of a gzip-compressed SVG picture, inflated to at most limit
// bytes; nothing when it is no gzip stream, is damaged, or inflates beyond.
std::optional<QByteArray> InflatedSvg(const QByteArray& compressed, std::size_t limit);

// Whether the bytes start as a gzip stream does.
bool IsGzip(const QByteArray& bytes);

} // namespace picture
