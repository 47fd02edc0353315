/*
 * Decodes PNG and JPEG bytes into premultiplied pixels, writes them back as PNG and makes
 * half-size copies. Decode reads the size from the header before SDL_image unpacks anything, then
 * converts to one fixed layout. EncodePng and Halved lend the same pixel memory to cairo and
 * pixman.
 */
#include "engine/drawing/bitmap.h"

#include <SDL_image.h>
#include <cairo.h>

#include "engine/drawing/owned.h"
#include "engine/drawing/pixman_image.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  // The cast matters where char is signed, as a byte of 0xff would otherwise set all the higher
  // bits. The bytes 1 and 2 give 258.
  for (char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::optional<glm::uvec2> PngSize(std::string_view bytes) {
  // The size stands right after the IHDR name, so 24 bytes cover the signature, the chunk's length
  // and name, and both numbers.
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR") return {};
  return glm::uvec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::optional<glm::uvec2> JpegSize(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return {};
  // A segment's length counts its own two bytes but not the marker: a length of 16 at offset 2
  // leads to offset 20. The bound keeps the reads up to offset 8 of a segment inside the data.
  for (size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2)
      return glm::uvec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    // Only tables, notes and comments are stepped over, so that the decoder cannot find another size than this does.
    const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool isNote = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    if (!isTable && !isNote) break;
  }
  return {};
}

/// Judges by the header alone, since a small file can unpack to gigabytes.
bool IsAcceptable(std::string_view bytes) {
  if (bytes.size() > Bitmap::kMaxEncodedBytes) return false;
  auto size = PngSize(bytes);
  if (!size) size = JpegSize(bytes);
  // The sizes are unsigned, so a huge one cannot pass as a negative number.
  return size && size->x <= Bitmap::kMaxSide && size->y <= Bitmap::kMaxSide;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, uint32_t fill) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (!IsAcceptable(bytes)) return {};
  // SDL_TRUE has the loader free the stream. The cast to int fits because of the limit on encoded
  // bytes.
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (!decoded) return {};
  const Surface straight(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!straight) return {};

  Bitmap bitmap({straight->w, straight->h});
  // The source rows may be padded, hence its own pitch, while the bitmap's rows are packed.
  SDL_PremultiplyAlpha(straight->w, straight->h, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.Stride());
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // Cairo asks for writable memory, though writing a PNG only reads it. Its ARGB32 is
  // premultiplied as well, so the pixels need no conversion.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, size.x, size.y, Stride()));
  const auto append = [](void* png, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  cairo_surface_write_to_png_stream(surface.get(), append, &png);
  return png;
}

Bitmap Bitmap::Halved() const {
  Bitmap half((size + 1) / 2);
  pixman_transform_t scale;
  // The scale leads from the half back to the source: a width of 5 becomes 3 at 5/3, and 4 becomes
  // 2 at 2, where each bilinear sample averages a block of four pixels.
  pixman_transform_init_scale(&scale, pixman_double_to_fixed(static_cast<double>(size.x) / half.size.x),
                              pixman_double_to_fixed(static_cast<double>(size.y) / half.size.y));
  const PixmanImage source = ViewOf(*this);
  pixman_image_set_transform(source.get(), &scale);
  pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Without padding, samples at the border would mix in transparent pixels.
  pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, ViewOf(half).get(), 0, 0, 0, 0, 0, 0, half.size.x,
                           half.size.y);
  return half;
}

}  // namespace engine
