/*
 * Packs and unpacks whole gzip streams in memory. Gzip and Gunzip each set up a zlib stream, and
 * Pump gives it all the input at once, gathers the output chunk by chunk and releases zlib's state
 * before it reports an unfinished stream.
 */
#include "engine/net/Gzip.h"

#include <array>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace Engine {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16; // 16 asks zlib for the gzip framing
constexpr int kMemoryLevel = 8;

std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, 16384> chunk{};
    int result = Z_OK;
    // A full chunk means that more may follow: 40000 bytes come as 16384, 16384 and 7232. Room
    // left without a stream end means zlib is stuck, as on input cut short.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    } while (result != Z_STREAM_END && stream.avail_out == 0);
    end(&stream);

    if (result != Z_STREAM_END) {
        throw std::runtime_error(std::string("gzip: ") + zError(result));
    }
    return output;
}

} // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    return Pump(stream, bytes, deflate, deflateEnd);
}

std::string Gunzip(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    return Pump(stream, bytes, inflate, inflateEnd);
}

} // namespace Engine
