#include "platform/media/image/ImageLoader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace media {

namespace {

// Larger pictures than any the game holds are refused before their pixels are made.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

// One JPEG decode. It lives on the heap and only a pointer to it stands in the frame that
// calls setjmp, so nothing that frame holds changes between the jump and its landing.
struct JpegDecode {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    std::shared_ptr<display::Bitmap> bitmap;
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
    auto* decode = static_cast<JpegDecode*>(info->client_data);
    (*info->err->format_message)(info, decode->message);
    std::longjmp(decode->jump, 1);
}

// A warning is a picture the library would finish with made-up pixels (data cut short,
// damaged data): for a picture of the asset tree that is a broken file like any other.
void jpegMessage(j_common_ptr info, int level) {
    if (level < 0) jpegFailed(info);
}

std::shared_ptr<display::Bitmap> decodeJpeg(std::span<const std::uint8_t> bytes, std::string& error) {
    const auto decode = std::make_unique<JpegDecode>();
    jpeg_decompress_struct& info = decode->info;
    info.err = jpeg_std_error(&decode->errors);
    decode->errors.error_exit = jpegFailed;
    decode->errors.emit_message = jpegMessage;
    info.client_data = decode.get();
    if (setjmp(decode->jump)) {
        error = decode->message;
        jpeg_destroy_decompress(&decode->info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (std::uint64_t(info.image_width) * info.image_height > kMaxPixels) {
        std::snprintf(decode->message, sizeof decode->message, "picture of %u x %u pixels is too large",
                      info.image_width, info.image_height);
        std::longjmp(decode->jump, 1);
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    decode->bitmap = std::make_shared<display::Bitmap>(int(info.output_width), int(info.output_height));
    const std::size_t row = std::size_t(info.output_width) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = decode->bitmap->pixels.data() + row * info.output_scanline;
        jpeg_read_scanlines(&info, &line, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return std::move(decode->bitmap);
}

// Every PNG is read by libpng's reader over the bytes in memory, straight into the bitmap
// and converted to 8-bit RGBA whatever its layout (palette, grey, 16 bits). That reader
// stops at the end of the data: a chunk that claims more bytes than the file holds is a
// broken file at once, not a long read of nothing.
std::shared_ptr<display::Bitmap> decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        png_image_free(&image);
        return nullptr;
    }
    if (std::uint64_t(image.width) * image.height > kMaxPixels) {
        char message[80];
        std::snprintf(message, sizeof message, "picture of %u x %u pixels is too large", image.width, image.height);
        error = message;
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto bitmap = std::make_shared<display::Bitmap>(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap->pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

ImageLoader::ImageLoader(AssetRoot root, host::FrameQueue& queue, unsigned workers)
    : root_(std::move(root)), queue_(queue), workers_(workers) {}

std::shared_ptr<PendingFile> ImageLoader::start(const std::string& path, bool decodes) {
    auto file = std::make_shared<PendingFile>();
    // Only a hint of the work, for the order the workers take files in: the read itself
    // checks the path.
    std::error_code ec;
    const std::filesystem::path relative(path);
    const std::uintmax_t size = relative.is_relative() ? std::filesystem::file_size(root_.directory() / relative, ec) : 0;
    workers_.submit([this, file, path, decodes](bool run) {
        if (!run || file->cancelled()) {
            file->error = "cannot read '" + path + "': the load was given up";
        } else if (root_.read(path, file->bytes, file->error) && decodes) {
            file->picture = decode(file->bytes, &file->error);
            if (!file->picture) file->error = "cannot decode '" + path + "': " + file->error;
            file->bytes = {};
        }
        file->finish();
    }, ec ? 0 : std::uint64_t(size));
    return file;
}

std::shared_ptr<PendingFile> ImageLoader::startPicture(const std::string& path) { return start(path, true); }

std::shared_ptr<PendingFile> ImageLoader::startRead(const std::string& path) { return start(path, false); }

void ImageLoader::deliver(std::shared_ptr<PendingFile> picture, Loaded onLoaded, Failed onError) {
    queue_.postAfter(picture, [picture, onLoaded = std::move(onLoaded), onError = std::move(onError)] {
        if (picture->picture) {
            if (onLoaded) onLoaded(std::move(picture->picture));
        } else if (onError) {
            onError(picture->error);
        }
    });
}

void ImageLoader::load(const std::string& path, Loaded onLoaded, Failed onError) {
    deliver(startPicture(path), std::move(onLoaded), std::move(onError));
}

std::shared_ptr<display::Bitmap> ImageLoader::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* what) -> std::shared_ptr<display::Bitmap> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (bytes.empty()) {
        if (error) *error = "no picture data";
        return nullptr;
    }
    if (bytes.size() > std::size_t(INT_MAX)) {
        if (error) *error = "picture data too large";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return fail("cannot open the data");
    // The format is told by the content; only the two the asset tree holds are accepted.
    const bool png = IMG_isPNG(stream) != 0;
    const bool jpeg = !png && IMG_isJPG(stream) != 0;
    SDL_RWclose(stream);
    std::string reason;
    std::shared_ptr<display::Bitmap> bitmap;
    if (png) {
        bitmap = decodePng(bytes, reason);
        if (!bitmap) reason = "broken PNG picture: " + reason;
    } else if (jpeg) {
        bitmap = decodeJpeg(bytes, reason);
        if (!bitmap) reason = "broken JPEG picture: " + reason;
    } else {
        reason = "not a PNG or JPEG picture";
    }
    if (!bitmap && error) *error = reason;
    return bitmap;
}

}  // namespace media
