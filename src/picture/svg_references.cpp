/*
 * Scans an SVG's XML for href targets outside the picture, and unpacks a gzip-compressed SVG in
 * memory under a size limit. The scan reads its bytes as plain XML, so compressed input has to go
 * through InflatedSvg first. The functions share no state.
 */
#include "picture/svg_references.h"

#include <QXmlStreamReader>

#include <zlib.h>

#include <limits>

namespace picture {

bool RefersToOtherFiles(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() == u"a")
            continue;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            // The local name: xlink:href and a plain href alike.
            if (attribute.name() != u"href")
                continue;
            // Trimmed first, so " #id" counts as inside; "photo.png" and an empty target both
            // count as outside.
            const QStringView target = attribute.value().trimmed();
            if (!target.startsWith(u'#') && !target.startsWith(u"data:", Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

bool IsGzip(const QByteArray& bytes)
{
    return bytes.startsWith("\x1f\x8b");
}

std::optional<QByteArray> InflatedSvg(const QByteArray& compressed, std::size_t limit)
{
    // avail_in is a uInt: a longer input is refused rather than cut by the cast below.
    if (!IsGzip(compressed) || static_cast<unsigned long long>(compressed.size()) > std::numeric_limits<uInt>::max())
        return std::nullopt;
    z_stream stream{};
    // 16 more window bits: a gzip header, not zlib's own.
    if (inflateInit2(&stream, MAX_WBITS + 16) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    QByteArray text;
    char chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = sizeof chunk - stream.avail_out;
        // text never exceeds limit, so the subtraction cannot wrap. With limit 100000, a full
        // first chunk leaves 34464, and a second full one is refused before it is appended.
        if (made > limit - static_cast<std::size_t>(text.size())) {
            status = Z_MEM_ERROR;
            break;
        }
        text.append(chunk, static_cast<qsizetype>(made));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    // Input cut short never reaches Z_STREAM_END and gives nothing, not the part already inflated.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return text;
}

} // namespace picture
