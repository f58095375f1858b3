/*
 * Checks that pictures come back unchanged from encoding and decoding, and that shortened, damaged
 * or oversized input is refused. One generated bitmap feeds both the engine's own format and PNG.
 * The later tests pin down which way texture rows count and when a missing sprite is an error.
 */
#include "engine/render/PictureFormat.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

/// Larger than a tile, with a clear, a plain and a patterned part.
Bitmap Patchwork() {
  Bitmap bitmap(801, 301);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 200; x < bitmap.width; ++x) {
      // The cast keeps the low eight bits, so the product wraps: 520 * 1 becomes 8. Columns below
      // 200 are never written.
      const auto shade = static_cast<uint8_t>(x < 520 ? 9 : x * y);
      bitmap.At(x, y) = {shade, 0, 7, 255};
    }
  }
  return bitmap;
}

TEST(Pictures, BakingLosesNothingAndATruncatedEntryIsRefused) {
  const std::string entry = EncodePicture(Patchwork(), {8, 3, 0.25F, 0});
  const std::optional<Picture> picture = ParsePicture(entry);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(DecodePicture(*picture).pixels == Patchwork().pixels);
  for (const size_t kept : {size_t{0}, size_t{70}, entry.size() - 1}) EXPECT_FALSE(ParsePicture(entry.substr(0, kept)));
}

TEST(Pictures, PngKeepsPixelsAndRefusesDamagedOrHugeFiles) {
  Texture texture(Patchwork());
  texture.SetPixel(0, 0, {1, 0.5F, 0, 0.5F});
  const std::string png = texture.ToPng();
  EXPECT_TRUE(Texture::Decode(png).Pixels().pixels == texture.Pixels().pixels);

  using namespace std::string_literals;
  // The `s` suffix keeps the bytes after the first zero; as a plain literal the string would end
  // after four.
  const std::string hugeJpeg = "\xff\xd8\xff\xc0\0\x11\x08\xff\0\xff\0\x03"s;
  const std::string hugePng = Texture(kMaxDecodedSide + 1, 1).ToPng();
  for (const std::string& bytes : {""s, "not a picture"s, png.substr(0, png.size() / 2), hugePng, hugeJpeg}) {
    EXPECT_FALSE(Texture::Decode(bytes));
  }
}

TEST(Pictures, TexturesCountFromTheBottomLeftAndIgnoreWhatLiesOutside) {
  Texture texture(8, 6, kBlack);
  // Clipped, this covers columns 0 to 3 and rows 0 to 2. `Pixels()` counts rows from the top, so
  // its row 5 is the texture's row 0.
  texture.Fill(-3, -3, 7, 6, kWhite);
  texture.Fill(50, 0, 4, 4, kWhite);
  EXPECT_EQ(texture.Pixels().At(3, 5), ToPixel(kWhite));
  EXPECT_EQ(texture.GetPixel(4, 0), kBlack);
  // Takes columns 3 and 4 of rows 2 and 3, where one pixel in four is white: 255 / 4 rounds to 64.
  const Texture corner = texture.Cropped(3, 2, 2, 2);
  EXPECT_EQ(corner.GetPixel(0, 0), kWhite);
  EXPECT_EQ(corner.GetPixel(0, 1), kBlack);
  EXPECT_EQ(corner.Scaled(1, 1).Pixels().At(0, 0), (Pixel{64, 64, 64, 255}));
}

using Sprites = EngineTest;

TEST_F(Sprites, AMissingOneIsAnErrorUnlessItWasOnlyLookedFor) {
  EXPECT_EQ(Sprite("common/effects/Dot"), Sprite::Find("common/effects/Dot"));
  EXPECT_FALSE(Sprite::Find("common/effects/Nothing"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_FALSE(Sprite("common/effects/Nothing"));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace lumo
