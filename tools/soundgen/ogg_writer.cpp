/*
 * Turns a Sound into Ogg Vorbis bytes and such bytes back into a Sound, all in memory. Encoding
 * passes samples through the vorbis analysis into packets, packets into the ogg stream, and
 * finished pages onto the output vector. The three header packets must go in before any audio, and
 * a write of zero frames must end the stream before the last flush. Decoding gives vorbisfile a
 * read callback over the byte vector and gathers interleaved floats.
 */
#include "ogg_writer.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace soundgen {

namespace {

constexpr int kSerialNumber = 0x4d617275;  // fixed: the output is the same on every run
constexpr std::size_t kFramesPerBlock = 1024;

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Every vorbis structure of one encoding, cleared in the reverse order of their making.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Stays false when libvorbis rejects the channels, rate or quality; then only `info` has been
    // initialised and only it is cleared.
    bool ready = false;

    Encoder(int channels, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, quality) != 0) return;
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "marubel soundgen");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerialNumber);
        ready = true;
    }
    ~Encoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }
    // `dsp` keeps a pointer to `info`, and `block` one to `dsp`, so a copy would point into the
    // original and both destructors would free the same buffers.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Moves every packet the analysis has finished into pages.
    void drain(std::vector<std::uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // A page comes out here only once enough packets have gathered; the remainder
                // waits in `stream` for a later call or the final flush.
                while (ogg_stream_pageout(&stream, &page))
                    appendPage(out, page);
            }
        }
    }
};

}  // namespace

std::vector<std::uint8_t> encodeOgg(const Sound& sound, float quality) {
    std::vector<std::uint8_t> out;
    Encoder e(sound.channels, quality);
    if (!e.ready) return out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page))  // the headers stand on pages of their own
        appendPage(out, page);

    const std::size_t frames = sound.frames();
    const auto channels = static_cast<std::size_t>(sound.channels);
    // One second, 44100 frames, goes in as 43 blocks of 1024 and a last one of 68.
    for (std::size_t start = 0; start < frames; start += kFramesPerBlock) {
        const std::size_t count = std::min(kFramesPerBlock, frames - start);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
        // Vorbis wants one array per channel, so the interleaved frames are split: in stereo,
        // frame 5 of the second block has its right sample at (1024 + 5) * 2 + 1 = 2059.
        for (std::size_t f = 0; f < count; ++f)
            for (std::size_t c = 0; c < channels; ++c)
                buffer[c][f] = sound.samples[(start + f) * channels + c];
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
        e.drain(out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    e.drain(out);
    while (ogg_stream_flush(&e.stream, &page))
        appendPage(out, page);
    return out;
}

namespace {

// Reads the file image from memory for vorbisfile.
struct MemoryFile {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    // `at` never passes the end, since each read is cut to what is left; at the end the result is
    // 0, which vorbisfile takes as end of file.
    const std::size_t left = file->bytes->size() - file->at;
    const std::size_t n = std::min(left, size * count);
    std::memcpy(into, file->bytes->data() + file->at, n);
    file->at += n;
    return size == 0 ? 0 : n / size;
}

}  // namespace

Sound decodeOgg(const std::vector<std::uint8_t>& bytes) {
    Sound sound;
    MemoryFile file{&bytes};
    OggVorbis_File vf;
    // With no seek callback vorbisfile reads straight through, and with no close callback the
    // bytes stay the caller's.
    ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return sound;
    sound.channels = ov_info(&vf, -1)->channels;
    const auto channels = static_cast<std::size_t>(sound.channels);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&vf, &pcm, 1024, &section);
        // Zero is the end of the stream and a negative value an error; either one stops the loop.
        if (got <= 0) break;
        for (long f = 0; f < got; ++f)
            for (std::size_t c = 0; c < channels; ++c)
                sound.samples.push_back(pcm[c][f]);
    }
    ov_clear(&vf);
    return sound;
}

}  // namespace soundgen
