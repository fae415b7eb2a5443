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

// The asset tree's pictures are 8-bit RGBA PNGs: libpng reads those straight into the
// bitmap, without the two copies of every pixel that the general reader makes. Null for
// any other PNG (another layout, another colour space, too large) and for a broken one,
// which the general reader then reads, or tells why it cannot, as it always has.
std::shared_ptr<display::Bitmap> decodePlainPng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    const bool plain = image.format == PNG_FORMAT_RGBA && (image.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) == 0 &&
                       std::uint64_t(image.width) * image.height <= kMaxPixels;
    if (!plain) {
        png_image_free(&image);
        return nullptr;
    }
    auto bitmap = std::make_shared<display::Bitmap>(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap->pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

ImageLoader::ImageLoader(AssetRoot root, host::FrameQueue& queue, unsigned workers)
    : root_(std::move(root)), queue_(queue), workers_(workers) {
    // The PNG reader sets itself up on first use; done here, on this thread, the workers
    // find it ready.
    IMG_Init(IMG_INIT_PNG);
}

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
    if (png) {
        if (auto plain = decodePlainPng(bytes)) {
            SDL_RWclose(stream);
            return plain;
        }
    }
    SDL_Surface* decoded = png ? IMG_LoadPNG_RW(stream) : nullptr;
    SDL_RWclose(stream);
    if (jpeg) {
        std::string reason;
        auto bitmap = decodeJpeg(bytes, reason);
        if (!bitmap && error) *error = "broken JPEG picture: " + reason;
        return bitmap;
    }
    if (!png) {
        if (error) *error = "not a PNG or JPEG picture";
        return nullptr;
    }
    if (!decoded) return fail("broken PNG picture");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return fail("cannot convert the picture");

    auto bitmap = std::make_shared<display::Bitmap>(rgba->w, rgba->h);
    const std::size_t row = std::size_t(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap->pixels.data() + row * std::size_t(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace media
