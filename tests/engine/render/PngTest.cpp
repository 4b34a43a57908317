/*
 * Writes small pictures to a temporary directory and reads them back, checking size, row order and
 * each channel, alpha included. Failed writes and reads must return false, and a failed read must
 * leave the picture empty.
 */
#include <gtest/gtest.h>

#include "engine/render/Png.h"
#include "tests/support/TempDir.h"

namespace engine::render {
namespace {

TEST(Png, WrittenPixelsReadBackTopRowFirst) {
  crash_test::TempDir dir;
  std::string path = (dir.path() / "shot.png").string();
  Pixels p;
  p.width = 3;
  p.height = 2;
  p.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,  // top row
            10, 20, 30, 255, 40, 50, 60, 128, 0, 0, 0, 255};
  std::string why;
  ASSERT_TRUE(WritePng(path, p, &why)) << why;
  Pixels back;
  ASSERT_TRUE(ReadPng(path, &back, &why)) << why;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, p.rgba);
  EXPECT_EQ(back.At(0, 0), 0xff0000ffu);
  // Second pixel of the second row: 40, 50, 60, 128 is 28 32 3c 80 in hex.
  EXPECT_EQ(back.At(1, 1), 0x28323c80u);
  // Column 5 is past the width of 3 and yields 0, which differs from opaque black, 0x000000ff.
  EXPECT_EQ(back.At(5, 0), 0u);  // outside
}

TEST(Png, FailuresAreReportedNotHidden) {
  crash_test::TempDir dir;
  Pixels p;
  p.width = p.height = 1;
  p.rgba = {1, 2, 3, 4};
  std::string why;
  EXPECT_FALSE(WritePng((dir.path() / "missing" / "shot.png").string(), p, &why));
  EXPECT_NE(why.find("cannot open"), std::string::npos) << why;
  // A picture without pixels is refused even though the path can be written.
  EXPECT_FALSE(WritePng((dir.path() / "empty.png").string(), Pixels{}, &why));
  Pixels back;
  EXPECT_FALSE(ReadPng((dir.path() / "none.png").string(), &back, &why));
  EXPECT_TRUE(back.empty());
}

}  // namespace
}  // namespace engine::render
