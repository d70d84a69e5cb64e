/*
 * Decodes PNG and JPEG data from memory into rows of 8-bit pixels with three or four channels, and
 * encodes such pixels as PNG. Decode narrows the caller's size limits by the process-wide ones,
 * picks the decoder by the first bytes and empties the result again on failure. Both decoders
 * check the size in the header before they allocate pixels. Errors inside libpng and libjpeg come
 * back by longjmp, which runs no destructors, so buffers are owned by the outer functions
 * decode_png and decode_jpeg, which also release the library structures on every path after the
 * jump.
 */
#include "engine/render/ImageCodec.h"

#include <png.h>

// jpeglib.h needs size_t and FILE declared before it
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>

namespace engine {

namespace {

// Atomic, so that a decode on one thread can read the limits while another sets them. Width and
// height are stored separately, not as a pair.
std::atomic<int> g_maxWidth{ImageCodec::kMaxSide};
std::atomic<int> g_maxHeight{ImageCodec::kMaxSide};

// Progressive JPEGs go over the whole picture once per scan; real ones have about ten.
constexpr int kMaxJpegScans = 256;

// Text chunks and colour profiles are decompressed into memory; this bounds each one.
constexpr png_alloc_size_t kMaxPngChunkBytes = 8u * 1024u * 1024u;

// The limits must be positive, since they are compared as unsigned numbers; Decode makes sure of
// it by raising them to at least 1. Called before pixel memory is allocated, so an oversized
// header costs nothing.
bool fits(std::uint32_t width, std::uint32_t height, const ImageCodec::Limits& limits, std::string& why) {
    if (width == 0 || height == 0) {
        why = "the picture has no pixels";
        return false;
    }
    if (width > static_cast<std::uint32_t>(limits.maxWidth) || height > static_cast<std::uint32_t>(limits.maxHeight)) {
        why = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
              " pixels is larger than the allowed " + std::to_string(limits.maxWidth) + " x " +
              std::to_string(limits.maxHeight);
        return false;
    }
    return true;
}

// ---- PNG ----

struct PngSource {
    // Serves libpng as both its error pointer and its read pointer. The message is a fixed array,
    // so recording an error needs no allocation just before a jump.
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    char message[160] = {};
};

// libpng requires that its error handler does not return; the jump lands at the setjmp in
// png_decode.
void png_fail(png_structp png, png_const_charp message) {
    auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(src->message, sizeof src->message, "%s", message ? message : "damaged PNG data");
    png_longjmp(png, 1);
}

void png_ignore_warning(png_structp, png_const_charp) {}

void png_read_bytes(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // pos never exceeds size, so the subtraction cannot wrap. With size 100 and pos 96, a request
    // for 8 bytes exceeds the 4 left and fails. png_error does not return, so nothing is copied
    // then.
    if (count > src->size - src->pos) png_error(png, "the PNG data ends early");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

// Everything that lives across the jump is the caller's (`out`, `rows`) or set before it,
// so a failure deep inside libpng leaves nothing to undo here but the read structures.
bool png_decode(png_structp png, png_infop info, const ImageCodec::Limits& limits, ImageCodec::Image& out,
                std::vector<png_bytep>& rows, std::string& why) {
    // A libpng error returns here with `why` still empty, which tells decode_png to use the
    // message kept in the source.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!fits(width, height, limits, why)) return false;
    png_set_expand(png); // palette to RGB, gray below 8 bits to 8, transparency to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Has to be asked before the update below; it gives 7 for an interlaced picture and 1
    // otherwise.
    const int passes = png_set_interlace_handling(png);
    // From here on libpng reports the layout after the conversions, which is what the checks below
    // need.
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    if (png_get_bit_depth(png, info) != 8 || (channels != 3 && channels != 4)) {
        why = "unsupported PNG pixel layout";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // The rows are placed `stride` bytes apart, so a longer row from libpng would run into the
    // next one or past the end.
    if (png_get_rowbytes(png, info) != stride) {
        why = "unsupported PNG pixel layout";
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.channels = channels;
    if (passes > 1) {
        // interlaced rows are refined over seven passes: the whole picture is needed at once
        out.pixels.assign(stride * height, 0);
        rows.resize(height);
        // These pointers stay valid because the pixels are not resized again.
        for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.pixels.data() + stride * y;
        png_read_image(png, rows.data());
    } else {
        // the picture grows with the rows the data really holds
        for (png_uint_32 y = 0; y < height; ++y) {
            // A short file with a huge height in its header fails before memory for all its rows
            // is taken. The row address is computed after the resize, which may move the buffer.
            out.pixels.resize(stride * (y + 1));
            png_read_row(png, out.pixels.data() + stride * y, nullptr);
        }
    }
    // Reading stops with the pixels; chunks that follow them are not looked at.
    return true;
}

bool decode_png(const std::uint8_t* data, std::size_t size, const ImageCodec::Limits& limits, ImageCodec::Image& out,
                std::string& why) {
    PngSource src{data, size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, png_fail, png_ignore_warning);
    if (!png) {
        why = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        why = "out of memory";
        return false;
    }
    png_set_read_fn(png, &src, png_read_bytes);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    // Lives here and not in png_decode, because a jump out of libpng would skip its destructor
    // there.
    std::vector<png_bytep> rows;
    const bool ok = png_decode(png, info, limits, out, rows, why);
    png_destroy_read_struct(&png, &info, nullptr);
    // A reason set by our own checks goes first; an empty one means that libpng jumped.
    if (!ok && why.empty()) why = src.message[0] ? src.message : "damaged PNG data";
    return ok;
}

// ---- JPEG ----

struct JpegErrors {
    jpeg_error_mgr mgr; // first, so the library's pointer to it is a pointer to this
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's standard handler, which would end the process. The text is formatted first,
// while the error data is still at hand.
[[noreturn]] void jpeg_fail(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// The standard version prints warnings to stderr.
void jpeg_ignore_message(j_common_ptr) {}

// libjpeg calls this regularly while it decodes. Scan 256 still passes; at 257 the picture is
// given up, so a small file cannot keep the decoder busy with endless scans.
void jpeg_count_scans(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
        std::snprintf(errors->message, sizeof errors->message, "the JPEG has more than %d scans", kMaxJpegScans);
        std::longjmp(errors->jump, 1);
    }
}

// As with PNG: what lives across the jump is the caller's or set before it.
bool jpeg_decode(jpeg_decompress_struct& cinfo, JpegErrors& errors, const ImageCodec::Limits& limits,
                 ImageCodec::Image& out, std::vector<std::uint8_t>& row, std::string& why) {
    // Sets the jump target anew: errors from here on return to this function, while the setjmp in
    // decode_jpeg covers only the creation and the data source.
    if (setjmp(errors.jump)) return false;
    jpeg_read_header(&cinfo, TRUE);
    if (!fits(cinfo.image_width, cinfo.image_height, limits, why)) return false;
    // four-component pictures (CMYK, YCCK) are read as CMYK and turned into RGB here
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but not into RGB, so the last step for four inks is done in the
    // loop below.
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // the biggest buffers (a progressive picture's coefficients) stay within a few bytes
    // per allowed pixel
    cinfo.mem->max_memory_to_use = static_cast<long>(std::min<std::int64_t>(
        static_cast<std::int64_t>(limits.maxWidth) * limits.maxHeight * 8, std::int64_t{1} << 30));
    jpeg_start_decompress(&cinfo);
    const int components = cinfo.output_components;
    // The row buffer and the result are sized from these values, so any other layout is refused
    // before a line is read.
    if ((cmyk && components != 4) || (!cmyk && components != 3) || cinfo.output_width != cinfo.image_width ||
        cinfo.output_height != cinfo.image_height) {
        why = "unsupported JPEG pixel layout";
        return false;
    }
    const std::size_t width = cinfo.output_width;
    const std::size_t stride = width * 3;
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    out.channels = 3;
    row.resize(width * static_cast<std::size_t>(components));
    while (cinfo.output_scanline < cinfo.output_height) {
        // Read before the call below, which advances output_scanline.
        const std::size_t y = cinfo.output_scanline;
        JSAMPROW line = row.data();
        // A call that yields no line would leave output_scanline unchanged, and the loop would
        // never end.
        if (jpeg_read_scanlines(&cinfo, &line, 1) != 1) {
            why = "the JPEG data ends early";
            return false;
        }
        // Grows row by row as in the PNG path, and dst is taken only after the resize may have
        // moved the buffer.
        out.pixels.resize(stride * (y + 1));
        std::uint8_t* dst = out.pixels.data() + stride * y;
        if (!cmyk) {
            std::memcpy(dst, row.data(), stride);
            continue;
        }
        // Adobe's files store the inks inverted
        const bool inverted = cinfo.saw_Adobe_marker;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row.data() + x * 4;
            // Both k and c are turned so that 255 means no ink. Colour and black then multiply,
            // and adding 127 rounds to the nearest value: c = 200 and k = 128 give (25600 + 127) /
            // 255 = 100.
            const unsigned k = inverted ? p[3] : 255u - p[3];
            for (int ch = 0; ch < 3; ++ch) {
                const unsigned c = inverted ? p[ch] : 255u - p[ch];
                dst[x * 3 + static_cast<std::size_t>(ch)] = static_cast<std::uint8_t>((c * k + 127) / 255);
            }
        }
    }
    return true;
}

bool decode_jpeg(const std::uint8_t* data, std::size_t size, const ImageCodec::Limits& limits, ImageCodec::Image& out,
                 std::string& why) {
    // Zeroed, so that destroying it below also works if its creation fails.
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = jpeg_fail;
    errors.mgr.output_message = jpeg_ignore_message;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpeg_count_scans;
    std::vector<std::uint8_t> row;
    bool ok = false;
    // If a jump lands here, jpeg_decode has not been entered, so `ok` is still false and only the
    // cleanup is left.
    if (!setjmp(errors.jump)) {
        jpeg_create_decompress(&cinfo);
        // jpeg_create_decompress clears the structure except for the error manager, so the monitor
        // can be attached only afterwards.
        cinfo.progress = &progress;
        jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
        ok = jpeg_decode(cinfo, errors, limits, out, row, why);
    }
    jpeg_destroy_decompress(&cinfo);
    if (!ok && why.empty()) why = errors.message[0] ? errors.message : "damaged JPEG data";
    return ok;
}

} // namespace

ImageCodec::Limits ImageCodec::limits() {
    return {g_maxWidth.load(std::memory_order_relaxed), g_maxHeight.load(std::memory_order_relaxed)};
}

void ImageCodec::set_limits(Limits limits) {
    // Zero and negative limits become 1, so that the limits stay positive.
    g_maxWidth.store(std::max(limits.maxWidth, 1), std::memory_order_relaxed);
    g_maxHeight.store(std::max(limits.maxHeight, 1), std::memory_order_relaxed);
}

bool ImageCodec::Decode(const std::uint8_t* data, std::size_t size, Image& out, std::string* error) {
    return Decode(data, size, limits(), out, error);
}

bool ImageCodec::Decode(const std::uint8_t* data, std::size_t size, const Limits& bound, Image& out,
                        std::string* error) {
    const Limits global = limits();
    // The caller can tighten the process-wide limits but not widen them: with a global width of
    // 4096, a bound of 8000 gives 4096, a bound of 100 gives 100 and a bound of 0 gives 1.
    const Limits use{std::max(1, std::min(bound.maxWidth, global.maxWidth)),
                     std::max(1, std::min(bound.maxHeight, global.maxHeight))};
    std::string why;
    // Cleared first, so that nothing of an earlier picture is left in it.
    out = Image{};
    static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bool ok = false;
    if (!data || size == 0)
        why = "no picture data";
    else if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        ok = decode_png(data, size, use, out, why);
    else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        ok = decode_jpeg(data, size, use, out, why);
    else
        why = "not a PNG or JPEG picture";
    if (!ok) {
        // A decoder may have failed after some rows; the caller gets an empty image and not a
        // partial one. `error` is written only on failure.
        out = Image{};
        if (error) *error = why;
    }
    return ok;
}

// Returns an empty vector for refused input and for a failed encoding alike. The pixels must hold
// width * height * channels bytes without gaps between rows; a picture 2 wide with 4 channels has
// a stride of 8, or -8 when read from the bottom up.
std::vector<std::uint8_t> ImageCodec::EncodePng(const std::uint8_t* pixels, int width, int height, int channels,
                                                bool bottomUp) {
    std::vector<std::uint8_t> out;
    if (!pixels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        (channels != 3 && channels != 4))
        return out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // a negative stride reads the rows from the bottom up
    const png_int_32 stride = (bottomUp ? -1 : 1) * width * channels;
    png_alloc_size_t bytes = 0;
    // The first run only measures the size of the PNG; the second one writes it into a buffer of
    // that size.
    if (!png_image_write_get_memory_size(image, bytes, 0, pixels, stride, nullptr) || bytes == 0) {
        png_image_free(&image);
        return out;
    }
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, pixels, stride, nullptr)) {
        png_image_free(&image);
        out.clear();
        return out;
    }
    // The write stores the number of bytes really used in `bytes`, and the buffer is cut to it.
    out.resize(bytes);
    return out;
}

} // namespace engine
